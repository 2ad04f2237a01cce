// Validity of variables, methods and menus as the host asks for it: the
// conditions on current values, with the order and number of host reads,
// the always-valid items, and the reports for identifiers of another kind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/item_catalogue.h"
#include "dtmhost/session.h"

using dtmhost::HostFault;
using dtmhost::Session;

namespace {

// The variables that the conditions read.
const std::string kLock = "trans1_lock_access_status";
const std::string kMeas = "trans1_sensor_measurement";
const std::string kLiner = "trans1_liner_material";
const std::string kConfig = "trans1_sensor_config";
const std::string kModel = "phys_measid";
const std::string kLine1 = "phys_hmi_assign_line_1";
const std::string kLine2 = "phys_hmi_assign_line_2";
const std::string kIdent = "phys_ident_number";

using Values = std::vector<std::pair<std::string, int>>;
using Reads = std::vector<std::string>;

// Repeats one read n times; for example, times(kMeas, 3) is three reads of
// trans1_sensor_measurement.
Reads times(const std::string& variable, int n) { return Reads(static_cast<size_t>(n), variable); }
// Concatenates in order and keeps duplicates, because each host read counts. lock + lock is two
// reads of the lock variable.
Reads operator+(Reads a, const Reads& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One set of current values, the answer it gives and the variables read,
// in the order read.
struct Case {
    // Only these variables are written before the request. Any other variable keeps whatever an
    // earlier case or item set, because the session lives for the whole test.
    Values values;
    // The validity answer expected for these values.
    bool valid;
    // The exact sequence of host reads. A formula that stops early shows fewer reads:
    // CustomerOrServiceAccess reads the lock once for value 1 but twice for values 0, 2 and 3.
    Reads reads;
};

// Items that share one formula, and the cases that exercise it.
struct Shape {
    // Also the suffix of the generated test name, so it must be a valid identifier and unique
    // among shapes.
    std::string name;
    // Every item listed must give the same answers and reads for every case.
    std::vector<std::string> items;
    // Run in order for each item, so later cases inherit values that earlier cases left behind.
    std::vector<Case> cases;
};

// Lets gtest print a Shape parameter by its name instead of dumping its bytes.
void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

// Rebuilt on every call. It feeds both the parameterized suite and conditionalItems, so both
// always see the same table.
std::vector<Shape> shapes() {
    // One-read sequences, written short so the cases below can add them up.
    const Reads lock{kLock}, meas{kMeas}, model{kModel};
    // Read counts trace the formula's order of tests. In FlowOrWallThicknessMeasurement,
    // measurement 0 or 2 decides after two reads, while 4 or 5 needs a third. In
    // HundredPercentValueByModel, model 0 or 33 stops after the model read and never reads the
    // display lines.
    return {
        {"ServiceAccess",
         {"phys_operation_hours", "trans1_sensor_reynolds_number", "trans1_srv_delta_t", "trans1_srv_act_transit_time",
          "trans1_srv_nom_transit_time", "trans1_srv_time_flight_min", "trans1_srv_time_flight_max",
          "trans1_srv_burst_frequency", "trans1_srv_rcv_frequency", "trans1_srv_reson_frequency",
          "trans1_srv_burst_voltage", "trans1_srv_gain_amp", "trans1_srv_status_amp",
          "Tab_s_VQ_Z61_Service_Analyse_Online", "Tab_s_VQ_Z61_Amp_Operation_Online", "Tab_s_VQ_Z61_Service_Analyse",
          "Tab_s_VQ_Z61_Amp_Operation"},
         {{{{kLock, 0}}, false, lock},
          {{{kLock, 1}}, false, lock},
          {{{kLock, 2}}, true, lock},
          {{{kLock, 3}}, false, lock}}},
        {"CustomerOrServiceAccess",
         {"local_lock_private_code"},
         {{{{kLock, 0}}, false, lock + lock},
          {{{kLock, 1}}, true, lock},
          {{{kLock, 2}}, true, lock + lock},
          {{{kLock, 3}}, false, lock + lock}}},
        {"PipeSoundVelocityMeasurement",
         {"meth_trans1_store_sound_velo_pipe", "trans1_disp_sound_velo_pipe", "trans1_reference_value",
          "trans1_store_sound_velo_pipe"},
         {{{{kMeas, 4}}, true, meas}, {{{kMeas, 3}}, false, meas}, {{{kMeas, 5}}, false, meas}}},
        {"LiquidSoundVelocityMeasurement",
         {"meth_trans1_store_sound_velo_liquid", "trans1_disp_sound_velo_liquid", "trans1_store_sound_velo_liquid"},
         {{{{kMeas, 3}}, true, meas}, {{{kMeas, 4}}, false, meas}, {{{kMeas, 2}}, false, meas}}},
        {"WallThicknessMeasurement",
         {"meth_trans1_store_wall_thickness", "trans1_disp_wall_thickness", "trans1_store_wall_thickness"},
         {{{{kMeas, 5}}, true, meas}, {{{kMeas, 4}}, false, meas}, {{{kMeas, 0}}, false, meas}}},
        {"InsertionSensors",
         {"trans1_sensor_path_length", "trans1_sensor_dev_sensor", "trans1_sensor_dev_path_length"},
         {{{{kMeas, 2}}, true, meas}, {{{kMeas, 1}}, false, meas}, {{{kMeas, 3}}, false, meas}}},
        {"AnyMeasurement",
         {"trans1_liquid_sound_velocity"},
         {{{{kMeas, 0}}, false, meas}, {{{kMeas, 5}}, true, meas}, {{{kMeas, 1}}, true, meas}}},
        {"FlowMeasurement",
         {"trans1_sound_velocity_pipe", "trans1_circumference", "trans1_pipe_diameter", "trans1_liner_material"},
         {{{{kMeas, 0}}, false, meas},
          {{{kMeas, 1}}, true, meas + meas},
          {{{kMeas, 3}}, true, meas + meas},
          {{{kMeas, 4}}, false, meas + meas},
          {{{kMeas, 5}}, false, meas + meas}}},
        {"FlowOrWallThicknessMeasurement",
         {"trans1_wall_thickness"},
         {{{{kMeas, 0}}, false, times(kMeas, 2)},
          {{{kMeas, 2}}, true, times(kMeas, 2)},
          {{{kMeas, 4}}, false, times(kMeas, 3)},
          {{{kMeas, 5}}, true, times(kMeas, 3)}}},
        {"PipeOrWallMeasurement",
         {"trans1_sound_velocity_pipe_long"},
         {{{{kMeas, 4}}, true, meas},
          {{{kMeas, 5}}, true, meas + meas},
          {{{kMeas, 0}}, false, meas + meas},
          {{{kMeas, 3}}, false, meas + meas}}},
        {"FlowMeasurementWithLiner",
         {"trans1_sound_velocity_liner", "trans1_liner_thickness"},
         {{{{kMeas, 0}, {kLiner, 1}}, false, meas},
          {{{kMeas, 4}, {kLiner, 1}}, false, meas + meas},
          {{{kMeas, 2}, {kLiner, 0}}, false, meas + meas + Reads{kLiner}},
          {{{kMeas, 2}, {kLiner, 3}}, true, meas + meas + Reads{kLiner}},
          {{{kMeas, 1}, {kLiner, 4}}, true, meas + meas + Reads{kLiner}}}},
        {"ClampOnEvenTraverses",
         {"trans1_sensor_position"},
         {{{{kMeas, 1}, {kConfig, 1}}, true, meas + Reads{kConfig}},
          {{{kMeas, 1}, {kConfig, 3}}, true, meas + times(kConfig, 2)},
          {{{kMeas, 1}, {kConfig, 0}}, false, meas + times(kConfig, 2)},
          {{{kMeas, 1}, {kConfig, 4}}, false, meas + times(kConfig, 2)},
          {{{kMeas, 2}, {kConfig, 1}}, false, meas}}},
        {"ClampOnOddTraverses",
         {"trans1_sensor_wire_length"},
         {{{{kMeas, 1}, {kConfig, 0}}, true, meas + Reads{kConfig}},
          {{{kMeas, 1}, {kConfig, 2}}, true, meas + times(kConfig, 2)},
          {{{kMeas, 1}, {kConfig, 3}}, false, meas + times(kConfig, 2)},
          {{{kMeas, 1}, {kConfig, 4}}, false, meas + times(kConfig, 2)},
          {{{kMeas, 0}, {kConfig, 0}}, false, meas}}},
        {"Model32NeedsMeasurement",
         {"local_sensor_type_1", "local_sensor_type_2", "trans1_sensor_type", "trans1_sensor_cable_length"},
         {{{{kModel, 16}, {kMeas, 0}}, true, model},
          {{{kModel, 0}, {kMeas, 0}}, true, model},
          {{{kModel, 32}, {kMeas, 0}}, false, model + meas},
          {{{kModel, 32}, {kMeas, 4}}, true, model + meas}}},
        {"Model32NeedsFlowMeasurement",
         {"local_sensor_config_1", "local_sensor_config_2", "trans1_sensor_config", "trans1_sensor_distance"},
         {{{{kModel, 16}, {kMeas, 0}}, true, model},
          {{{kModel, 32}, {kMeas, 0}}, false, model + times(kMeas, 3)},
          {{{kModel, 32}, {kMeas, 1}}, true, model + meas},
          {{{kModel, 32}, {kMeas, 3}}, true, model + times(kMeas, 3)},
          {{{kModel, 32}, {kMeas, 4}}, false, model + times(kMeas, 3)}}},
        {"HundredPercentValueByModel",
         {"phys_hmi_100pc_value"},
         {// No matching model: the display lines are not read.
          {{{kModel, 0}, {kLine1, 2}, {kLine2, 2}}, false, model},
          {{{kModel, 33}, {kLine1, 5}, {kLine2, 2}}, false, model},
          {{{kModel, 16}, {kLine1, 0}, {kLine2, 0}}, false, model + Reads{kLine1} + times(kLine2, 2)},
          {{{kModel, 16}, {kLine1, 2}, {kLine2, 0}}, true, model + Reads{kLine1}},
          {{{kModel, 16}, {kLine1, 0}, {kLine2, 2}}, true, model + Reads{kLine1, kLine2}},
          {{{kModel, 16}, {kLine1, 0}, {kLine2, 14}}, true, model + Reads{kLine1} + times(kLine2, 2)},
          {{{kModel, 16}, {kLine1, 5}, {kLine2, 0}}, false, model + Reads{kLine1} + times(kLine2, 2)},
          {{{kModel, 32}, {kLine1, 5}, {kLine2, 2}}, true, model + times(kLine1, 2)},
          {{{kModel, 32}, {kLine1, 4}, {kLine2, 0}}, true, model + times(kLine1, 2)},
          {{{kModel, 32}, {kLine1, 1}, {kLine2, 2}}, false, model + Reads{kLine1}},
          {{{kModel, 32}, {kLine1, 7}, {kLine2, 0}}, false, model + times(kLine1, 2)}}},
        {"DisplayFormatByModel",
         {"phys_hmi_format"},
         {{{{kModel, 1}, {kLine1, 1}, {kLine2, 1}}, false, model},
          {{{kModel, 16}, {kLine1, 0}, {kLine2, 0}}, false, model + times(kLine1, 10) + times(kLine2, 10)},
          {{{kModel, 16}, {kLine1, 1}, {kLine2, 0}}, true, model + Reads{kLine1}},
          {{{kModel, 16}, {kLine1, 31}, {kLine2, 0}}, true, model + times(kLine1, 10)},
          {{{kModel, 16}, {kLine1, 12}, {kLine2, 9}}, true, model + times(kLine1, 10) + times(kLine2, 4)},
          {{{kModel, 16}, {kLine1, 0}, {kLine2, 31}}, true, model + times(kLine1, 10) + times(kLine2, 10)},
          // Line 2's own assignments (bargraph, tag name) do not count.
          {{{kModel, 16}, {kLine1, 0}, {kLine2, 14}}, false, model + times(kLine1, 10) + times(kLine2, 10)},
          {{{kModel, 16}, {kLine1, 0}, {kLine2, 37}}, false, model + times(kLine1, 10) + times(kLine2, 10)},
          {{{kModel, 32}, {kLine1, 0}, {kLine2, 1}}, false, model + Reads{kLine1}},
          {{{kModel, 32}, {kLine1, 12}, {kLine2, 0}}, true, model + Reads{kLine1}}}},
        {"OtherPipeHasNoNominalDiameter",
         {"trans1_nominal_diameter"},
         {{{{"trans1_pipe_standard", 11}}, false, {"trans1_pipe_standard"}},
          {{{"trans1_pipe_standard", 0}}, true, {"trans1_pipe_standard"}},
          {{{"trans1_pipe_standard", 10}}, true, {"trans1_pipe_standard"}}}},
        {"SimulatedMeasurandAboveFlow",
         {"trans1_sim_value"},
         {{{{"trans1_sim_measurand", 3}}, true, {"trans1_sim_measurand"}},
          {{{"trans1_sim_measurand", 1}}, false, {"trans1_sim_measurand"}},
          {{{"trans1_sim_measurand", 0}}, false, {"trans1_sim_measurand"}}}},
        {"SimulatedFlow",
         {"trans1_sim_value_flow"},
         {{{{"trans1_sim_measurand", 1}}, true, {"trans1_sim_measurand"}},
          {{{"trans1_sim_measurand", 3}}, false, {"trans1_sim_measurand"}},
          {{{"trans1_sim_measurand", 0}}, false, {"trans1_sim_measurand"}}}},
        {"LowFlowCutoffAssigned",
         {"trans1_low_flow_cutoff_off_value", "trans1_low_flow_cutoff"},
         {{{{"trans1_low_flow_cutoff_assign", 0}}, false, {"trans1_low_flow_cutoff_assign"}},
          {{{"trans1_low_flow_cutoff_assign", 1}}, true, {"trans1_low_flow_cutoff_assign"}}}},
        {"Block3PagesNeedMakerIdentNumber",
         {"Tab_s_func3_Online", "Page_display_func3_online", "Page_diagnosis_func3", "OnlineWindow_S_alarm_func3",
          "OnlineWindow_M_alarm_func3", "Page_display_func3", "OnlineDialog_simulation_func3", "Tab_s_func3",
          "Tab_m_func3"},
         {{{{kIdent, 1}}, true, {kIdent}}, {{{kIdent, 0}}, false, {kIdent}}}},
        // Each block reads only its own fail-safe type: the other blocks'
        // types are set to the opposite answer.
        {"Block1FailSafeDefault",
         {"func1_AI_FSafeValue"},
         {{{{"func1_AI_FSafeType", 0}, {"func2_AI_FSafeType", 1}, {"func3_AI_FSafeType", 1}},
           true,
           {"func1_AI_FSafeType"}},
          {{{"func1_AI_FSafeType", 1}, {"func2_AI_FSafeType", 0}, {"func3_AI_FSafeType", 0}},
           false,
           {"func1_AI_FSafeType"}},
          {{{"func1_AI_FSafeType", 2}}, false, {"func1_AI_FSafeType"}}}},
        {"Block2FailSafeDefault",
         {"func2_AI_FSafeValue"},
         {{{{"func2_AI_FSafeType", 0}, {"func1_AI_FSafeType", 1}, {"func3_AI_FSafeType", 1}},
           true,
           {"func2_AI_FSafeType"}},
          {{{"func2_AI_FSafeType", 1}, {"func1_AI_FSafeType", 0}, {"func3_AI_FSafeType", 0}},
           false,
           {"func2_AI_FSafeType"}}}},
        {"Block3FailSafeDefault",
         {"func3_AI_FSafeValue"},
         {{{{"func3_AI_FSafeType", 0}, {"func1_AI_FSafeType", 1}, {"func2_AI_FSafeType", 1}},
           true,
           {"func3_AI_FSafeType"}},
          {{{"func3_AI_FSafeType", 2}, {"func1_AI_FSafeType", 0}, {"func2_AI_FSafeType", 0}},
           false,
           {"func3_AI_FSafeType"}}}},
        {"TotalizerUnitNeedsChannel",
         {"func11_TOT_unit_tot"},
         {{{{"func11_TOT_channel", 273}}, true, {"func11_TOT_channel"}},
          {{{"func11_TOT_channel", 0}}, false, {"func11_TOT_channel"}}}},
    };
}

// The items whose validity depends on values, as the shapes name them.
std::set<std::string> conditionalItems() {
    // A set, so an item named by more than one shape would count once when the totals are compared
    // below.
    std::set<std::string> items;
    for (const Shape& shape : shapes()) items.insert(shape.items.begin(), shape.items.end());
    return items;
}

// Each test gets a fresh session, started before the test body, so host values and records never
// carry over between tests.
class Validity : public ::testing::Test {
protected:
    void SetUp() override { session.start(); }

    // Throws instead of returning null, so a misspelled item name fails the test with that name
    // rather than dereferencing null.
    const CDDObject& registered(const std::string& name) {
        const CDDObject* object = session.item(name);
        if (object == nullptr) throw std::invalid_argument("no item " + name);
        return *object;
    }

    // The answer for `name` with the given values; the call record holds the
    // request's host calls afterwards.
    bool ask(const std::string& name, const Values& values = {}) {
        // Values are written before the record is cleared, so only the request's own host calls
        // remain for expectReads to check.
        for (const auto& [variable, value] : values) session.host().setValue(variable, CDDCommonVariant(value));
        clearRecord();
        // Asks through the session and returns its answer for the registered object of that name.
        return session.validity(registered(name));
    }

    // Forgets the calls so far and marks the messages so far as old.
    void clearRecord() {
        // Clears the call record. The error list is not cleared; instead, its current length is
        // remembered.
        session.host().clearCalls();
        // errorMark_ is the number of messages already seen. reported() starts its slice there.
        errorMark_ = session.host().errors().size();
    }
    // The messages reported since the last clearRecord.
    std::vector<std::string> reported() {
        const auto& errors = session.host().errors();
        // The slice is valid while errorMark_ does not exceed the size, which holds as long as the
        // error list only grows.
        return {errors.begin() + static_cast<std::ptrdiff_t>(errorMark_), errors.end()};
    }

    // The request made exactly these reads, each one getServer followed by
    // getVariableValue, and no other host call.
    void expectReads(const Reads& reads) {
        // Each expected read becomes two entries. Reads{kLock} expects "getServer", then
        // "getVariableValue trans1_lock_access_status".
        std::vector<std::string> expected, actual;
        for (const std::string& variable : reads) {
            expected.push_back("getServer");
            expected.push_back("getVariableValue " + variable);
        }
        // A call with no argument is compared by its operation alone; otherwise the operation and
        // argument are joined by one blank.
        for (const auto& call : session.host().calls())
            actual.push_back(call.argument.empty() ? call.operation : call.operation + " " + call.argument);
        EXPECT_EQ(actual, expected);
        // A correct read sequence must also leave no new message and no protocol error with the
        // host.
        EXPECT_TRUE(reported().empty());
        EXPECT_TRUE(session.host().protocolErrors().empty());
    }

    // A fresh session on the module file for each test.
    Session session{DTM_MODULE_FILE};
    // Starts at zero, so reported() covers all messages until the first clearRecord.
    size_t errorMark_ = 0;
};

// The fixture plus one Shape per test instance.
class ValidityCondition : public Validity, public ::testing::WithParamInterface<Shape> {};

// Runs every case against every item of the shape, in table order, checking both the answer and
// the exact reads of each request.
TEST_P(ValidityCondition, AnswersAndReadsAsItsFormula) {
    const Shape& shape = GetParam();
    for (const std::string& item : shape.items) {
        for (size_t i = 0; i < shape.cases.size(); ++i) {
            const Case& c = shape.cases[i];
            SCOPED_TRACE(item + ", case " + std::to_string(i));
            // ask clears the record after setting the values, so expectReads sees only this
            // request.
            EXPECT_EQ(ask(item, c.values), c.valid);
            expectReads(c.reads);
        }
    }
}

// The name generator uses the shape name, so a failure names its shape, for example
// Shapes/ValidityCondition.AnswersAndReadsAsItsFormula/ServiceAccess.
INSTANTIATE_TEST_SUITE_P(Shapes, ValidityCondition, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return info.param.name; });

// Every variable, method and menu item whose validity does not depend on
// values answers true without any host call, whatever the values are.
TEST_F(Validity, AllOtherItemsAreValidWithoutAHostCall) {
    // The items excluded here are the ones the parameterized shapes check.
    const std::set<std::string> conditional = conditionalItems();
    // Values under which every conditional item above is invalid.
    for (const auto& [variable, value] : Values{{kLock, 0}, {kMeas, 0}, {kModel, 32}, {kLine1, 0}, {kLine2, 0},
                                                {kIdent, 0}, {"func1_AI_FSafeType", 1}, {"func11_TOT_channel", 0}})
        session.host().setValue(variable, CDDCommonVariant(value));

    // Per-kind counts, keyed by the object-kind value, used below to check the totals against the
    // catalogue.
    std::map<int, int> alwaysValid, withCondition;
    std::set<std::string> seen;
    for (const auto& object : session.host().registeredObjects()) {
        const CDDDefinition& definition = *object->getcDefinition();
        int kind = definition.getKind();
        // Only variables, methods and menus have validity, so every other kind of registered
        // object is skipped.
        if (kind != objectKindVariable && kind != objectKindMethod && kind != objectKindMenu) continue;
        const std::string name = definition.name().str();
        // Conditional items are counted but not asked, because the values set above make them
        // invalid.
        if (conditional.count(name) != 0) {
            ++withCondition[kind];
            seen.insert(name);
            continue;
        }
        SCOPED_TRACE(name);
        clearRecord();
        // With values under which every conditional item is false, a true answer here shows the
        // item has no condition.
        EXPECT_TRUE(session.validity(*object));
        // Not even a read: an unconditional item must answer without touching the host.
        EXPECT_TRUE(session.host().calls().empty());
        ++alwaysValid[kind];
    }
    // Every name in the shapes must be a registered variable, method or menu. A shape naming an
    // unknown or other-kind item fails here.
    EXPECT_EQ(seen, conditional);
    // The shapes hold 54 variables, 3 methods and 13 menus, 70 items in all.
    EXPECT_EQ(withCondition[objectKindVariable], 54);
    EXPECT_EQ(withCondition[objectKindMethod], 3);
    EXPECT_EQ(withCondition[objectKindMenu], 13);
    for (int kind : {objectKindVariable, objectKindMethod, objectKindMenu})
        EXPECT_EQ(alwaysValid[kind], itemCount(static_cast<enumDDObjectKind>(kind)) - withCondition[kind]) << kind;
    // No messages at all over the whole test.
    EXPECT_TRUE(session.host().errors().empty());
}

TEST_F(Validity, EachRequestReadsTheCurrentValue) {
    // The answer follows each change of the value: false, true, then false again.
    EXPECT_FALSE(ask("trans1_low_flow_cutoff", {{"trans1_low_flow_cutoff_assign", 0}}));
    EXPECT_TRUE(ask("trans1_low_flow_cutoff", {{"trans1_low_flow_cutoff_assign", 1}}));
    EXPECT_FALSE(ask("trans1_low_flow_cutoff", {{"trans1_low_flow_cutoff_assign", 0}}));
    // Only the third request is in the record, with a single read, so each request reads again
    // instead of reusing an earlier value.
    expectReads({"trans1_low_flow_cutoff_assign"});
}

// The values are compared by the model's operators, with the value read as
// left operand and an int constant as right operand.
TEST_F(Validity, ValuesOfAnotherKindCompareByTheModelsRules) {
    // Like ask, but takes a variant of any kind, where ask only writes int values.
    auto askWith = [&](const std::string& item, const std::string& variable, const CDDCommonVariant& value) {
        session.host().setValue(variable, value);
        clearRecord();
        return session.validity(registered(item));
    };
    // ServiceAccess is true only for lock value 2. So float 2.0 equal to int 2 gives true, 2.5
    // gives false, and a long 2 gives true.
    EXPECT_TRUE(askWith("phys_operation_hours", kLock, CDDCommonVariant(2.0f)));
    expectReads({kLock});
    EXPECT_FALSE(askWith("phys_operation_hours", kLock, CDDCommonVariant(2.5f)));
    EXPECT_TRUE(askWith("phys_operation_hours", kLock, CDDCommonVariant::fromLong(2)));
    // Measurand 1.5 is valid for SimulatedMeasurandAboveFlow but not for SimulatedFlow. The first
    // compares above 1, while the second needs equality with 1, which 1.5 fails.
    EXPECT_TRUE(askWith("trans1_sim_value", "trans1_sim_measurand", CDDCommonVariant(1.5)));
    EXPECT_FALSE(askWith("trans1_sim_value_flow", "trans1_sim_measurand", CDDCommonVariant(1.5)));
    // A text is neither equal nor ordered against a number.
    EXPECT_FALSE(askWith("phys_operation_hours", kLock, CDDCommonVariant("2")));
    // trans1_nominal_diameter is invalid only for pipe standard 11. The text "11" does not equal
    // the number, so the item stays valid.
    EXPECT_TRUE(askWith("trans1_nominal_diameter", "trans1_pipe_standard", CDDCommonVariant("11")));
    expectReads({"trans1_pipe_standard"});
    // The selector copy keeps the kind of the value read.
    session.host().setValue(kLine1, CDDCommonVariant(5));
    EXPECT_TRUE(askWith("phys_hmi_100pc_value", kModel, CDDCommonVariant(32.0f)));
    expectReads({kModel, kLine1, kLine1});
}

using Operation = bool (IAttributeCalculation::*)(CalculationContext, CDDObject*);
// The three validity operations of the interface, called directly by ValidityRequest so that any
// object can be passed.
constexpr Operation kVariableValidity = &IAttributeCalculation::calculateVariableValidity;
constexpr Operation kMethodValidity = &IAttributeCalculation::calculateMethodValidity;
constexpr Operation kMenuValidity = &IAttributeCalculation::calculateMenuValidity;

// The fixed prefix that begins every validity message. Tests compare it byte for byte.
const std::string kPrefix = ":   0,  0 : ";
const std::string kVariableText = "illegal object ID (calculate Variable validity) for object ";
const std::string kMethodText = "illegal object ID (calculate Method validity) for object ";
const std::string kMenuText = "illegal object ID (calculate Menu validity) for object ";

// Calls the interface directly with an object the test owns, skipping the session's lookup. The
// record is cleared first.
class ValidityRequest : public Validity {
protected:
    bool request(Operation operation, CDDObject& object) {
        clearRecord();
        return (session.calculation().*operation)(session.host().context(), &object);
    }
    // A clone owned by the test, so the registered object itself is never passed to a request.
    std::unique_ptr<CDDObject> copyOf(const std::string& name) { return std::unique_ptr<CDDObject>(registered(name).clone()); }
};

// Each operation gets an item of another kind. It must answer false and report exactly one message
// naming the item.
TEST_F(ValidityRequest, ItemIdOfAnotherKindIsReportedOnce) {
    struct Row {
        Operation operation;
        std::string item;
        std::string message;
    };
    const std::vector<Row> rows{
        {kVariableValidity, "read__MGX__phys_device_man_id", kPrefix + kVariableText + "read__MGX__phys_device_man_id"},
        {kVariableValidity, "Tab_s_VQ_Z61_Service_Analyse", kPrefix + kVariableText + "Tab_s_VQ_Z61_Service_Analyse"},
        {kMethodValidity, "phys_operation_hours", kPrefix + kMethodText + "phys_operation_hours"},
        {kMethodValidity, "physical_block", kPrefix + kMethodText + "physical_block"},
        {kMenuValidity, "meth_trans1_store_wall_thickness", kPrefix + kMenuText + "meth_trans1_store_wall_thickness"},
        {kMenuValidity, "unitrelation_trans1_zero_point", kPrefix + kMenuText + "unitrelation_trans1_zero_point"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        auto object = copyOf(row.item);
        EXPECT_FALSE(request(row.operation, *object));
        EXPECT_THAT(reported(), ::testing::ElementsAre(row.message));
        // No condition ran: the only host calls are those of the report.
        ASSERT_EQ(session.host().calls().size(), 2u);
        EXPECT_EQ(session.host().calls()[0].operation, "getErrorLog");
        EXPECT_EQ(session.host().calls()[1].operation, "reportError");
    }
}

// ItemIds 0, one past kLastItemId, 4000 and the largest ddlong are all outside the catalogue.
// Every operation must report them with the object's own name, here "x".
TEST_F(ValidityRequest, ItemIdsOutsideTheCatalogueAreReportedWithTheObjectsName) {
    const std::vector<std::pair<Operation, std::string>> operations{
        {kVariableValidity, kVariableText}, {kMethodValidity, kMethodText}, {kMenuValidity, kMenuText}};
    for (ddlong id : {0, kLastItemId + 1, 4000, std::numeric_limits<ddlong>::max()}) {
        for (const auto& [operation, text] : operations) {
            SCOPED_TRACE(id);
            CDDVariable object(CDDDefinition(id, "x", objectKindVariable));
            EXPECT_FALSE(request(operation, object));
            EXPECT_THAT(reported(), ::testing::ElementsAre(kPrefix + text + "x"));
        }
    }
    // The exact bytes of one message, prefix and blanks included.
    CDDMenu menu(CDDDefinition(0, "Menu  name ", objectKindMenu));
    EXPECT_FALSE(request(kMenuValidity, menu));
    EXPECT_THAT(reported(), ::testing::ElementsAre(":   0,  0 : illegal object ID (calculate Menu validity) for object Menu  name "));
}

// Negative ItemIds answer false silently, down to the smallest ddlong: no host call and no
// message.
TEST_F(ValidityRequest, NegativeItemIdIsFalseWithoutMessageOrHostCall) {
    for (ddlong id : {-1, -246, std::numeric_limits<ddlong>::min()}) {
        for (Operation operation : {kVariableValidity, kMethodValidity, kMenuValidity}) {
            SCOPED_TRACE(id);
            CDDVariable object(CDDDefinition(id, "negative", objectKindVariable));
            EXPECT_FALSE(request(operation, object));
            EXPECT_TRUE(session.host().calls().empty());
        }
    }
    EXPECT_TRUE(session.host().errors().empty());
}

// Only the ItemId selects the condition: neither the object's class nor the
// kind in its definition is consulted.
TEST_F(ValidityRequest, ConditionIsChosenByItemIdAlone) {
    // Lock 2 makes the lock-reading condition true. The object is a menu with a menu kind, yet the
    // variable request still reads the lock and answers true.
    session.host().setValue(kLock, CDDCommonVariant(2));
    CDDMenu menu(CDDDefinition(246, "not_the_hours", objectKindMenu));
    EXPECT_TRUE(request(kVariableValidity, menu));
    expectReads({kLock});

    // A variable object still gets the other-kind report under variable validity, because its
    // ItemId decides.
    CDDVariable variable(CDDDefinition(39, "not_a_tab", objectKindMenu));
    EXPECT_FALSE(request(kVariableValidity, variable));
    EXPECT_THAT(reported(), ::testing::ElementsAre(kPrefix + kVariableText + "not_a_tab"));
    // No getServer means no condition read anything before the report.
    EXPECT_EQ(session.host().count("getServer"), 0);
}

// A failing host operation passes to the caller; the values read before it
// are deleted on the way (the sanitizer build checks for leaks), and the
// next request answers normally.
TEST_F(ValidityRequest, HostFaultPassesToTheCaller) {
    // phys_hmi_format makes 21 reads here: 42 host operations.
    for (const auto& [variable, value] : Values{{kModel, 16}, {kLine1, 0}, {kLine2, 0}})
        session.host().setValue(variable, CDDCommonVariant(value));
    // Model 16 with both display lines at 0 gives 21 reads, 42 host operations. That covers
    // failures at the first and the last operation.
    auto format = copyOf("phys_hmi_format");
    for (int n : {1, 2, 3, 21, 42}) {
        SCOPED_TRACE(n);
        clearRecord();
        // The n-th host operation of the request fails. The record then holds exactly n calls, so
        // nothing runs after the failing one.
        session.host().failAt(n);
        EXPECT_THROW(request(kVariableValidity, *format), HostFault);
        EXPECT_EQ(session.host().calls().size(), static_cast<size_t>(n));
    }
    // Failure is switched off, and the same object is asked again.
    session.host().failAt(0);
    session.host().setValue(kLine2, CDDCommonVariant(31));
    EXPECT_TRUE(request(kVariableValidity, *format));
    expectReads(Reads{kModel} + times(kLine1, 10) + times(kLine2, 10));

    // The report itself may fail too.
    auto command = copyOf("read__MGX__phys_device_man_id");
    // The report makes getErrorLog then reportError, so the second operation is the report itself.
    // Its failure also reaches the caller.
    session.host().failAt(2);
    EXPECT_THROW(request(kVariableValidity, *command), HostFault);
    // Switched off again, so nothing later in the test hits a planned failure.
    session.host().failAt(0);
}

}  // namespace
