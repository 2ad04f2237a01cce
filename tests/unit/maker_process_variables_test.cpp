// The variables of the maker's process parameters as the host reads them
// back: one variable of each kind of departure from the usual shape, the two
// enumerator lists that follow current values, and the variables that leave
// handling and constant unit as they came.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/families.h"
#include "null_host.h"

namespace {

using namespace item;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The family is found by its name. If no family matches, a non-fatal failure is recorded and a
// static empty Family is returned, so callers iterate over no rows instead of reading through a
// dangling reference.
const Family& processFamily() {
    for (const Family& family : families())
        if (std::string_view(family.name) == "maker process parameters") return family;
    ADD_FAILURE() << "no family of the maker's process parameters";
    static const Family none;
    return none;
}

std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : std::string("<none>"); }

// Returns the enumerator values in list order, not sorted, so checks pin the order in which a
// builder appends them.
std::vector<ddlong> values(const CDDVariable& v) {
    std::vector<ddlong> out;
    for (const CDDEnumerator& e : v.typeInfo()->enumerators().entries()) out.push_back(e.getValue());
    return out;
}

class MakerProcessVariables : public ::testing::Test {
protected:
    // Each test starts with the calculation attached and its items defined. The host's call log is
    // then cleared so that the calls made while defining are not counted by any test.
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    // A copy of the item's registered skeleton, as the host hands it in.
    std::unique_ptr<CDDVariable> skeleton(ItemId id) {
        // The skeleton is the object registered with the host during defineItems, looked up by
        // item id.
        const CDDObject* registered = host.registered(id);
        EXPECT_NE(registered, nullptr) << "ItemId " << id;
        // When nothing is registered, the failure is already recorded. A variable with a default
        // definition is returned so the test can go on without a null pointer.
        if (registered == nullptr) return std::make_unique<CDDVariable>(CDDDefinition());
        // The clone is owned by the returned pointer. The cast gives the variable interface the
        // tests read back.
        return std::unique_ptr<CDDVariable>(dynamic_cast<CDDVariable*>(registered->clone()));
    }

    std::unique_ptr<CDDVariable> build(ItemId id) {
        auto v = skeleton(id);
        // calculateAttributes5 must return the same object it was handed, not a new one.
        EXPECT_EQ(calc.calculateAttributes5(host.context(), v.get()), v.get());
        return v;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// The rows as a whole.

TEST_F(MakerProcessVariables, RowsAreTheVariablesOfItemIds260To432) {
    std::vector<ItemId> ids;
    for (const VariableRow& row : processFamily().variables) ids.push_back(row.id);
    std::set<ItemId> expected;
    // The expected ids are every catalogue id in the range whose kind is variable. Commands and
    // other kinds in the same range are skipped.
    for (ItemId id = trans1_flow_velocity_value; id <= write_trans1_store_sound_velo_liquid; ++id)
        if (kItemCatalogue[id].kind == objectKindVariable) expected.insert(id);
    // The count pins the number of rows, and the set comparison pins which ids they are.
    EXPECT_EQ(ids.size(), 61u);
    EXPECT_EQ(std::set<ItemId>(ids.begin(), ids.end()), expected);

    // Every variable is built, with the class flags of its skeleton.
    for (ItemId id : ids) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        auto v = build(id);
        ASSERT_NE(v->typeInfo(), nullptr);
        // After the build, the class mask still equals the mask the catalogue gives the skeleton.
        EXPECT_EQ(v->variableClass().onMask(), kItemCatalogue[id].classMask);
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
    }
    // Only the two lists that follow current values ask the host.
    EXPECT_THAT(host.arguments("getVariableValue"),
                ElementsAre("phys_ident_number", "trans1_lock_access_status"));
}

// ---------------------------------------------------------------------------
// One variable of each kind of departure from the usual shape.

struct Bound {
    VariantKind kind;
    double value;
};

TEST_F(MakerProcessVariables, EachVariantKeepsItsFormatsRangeDefaultAndKinds) {
    // In Case, an empty optional means the attribute must be absent after the build. size and
    // maxEnumIndex are compared as optionals, so absent and zero differ.
    struct Case {
        const char* variant;
        ItemId id;
        enumDDVariableType type;
        std::uint64_t classes;
        std::optional<int> size;
        std::optional<std::string> display, edit;
        std::optional<int> maxRangeNo;
        std::optional<Bound> minimum, maximum, defaultValue;
        std::optional<ddlong> maxEnumIndex;
    };
    // k14 is the mask of classFlag14 alone, and kDynamic14 adds classDynamic. These are the two
    // class masks the variants carry.
    constexpr std::uint64_t k14 = 1u << classFlag14;
    constexpr std::uint64_t kDynamic14 = k14 | 1u << classDynamic;
    using V = VariantKind;
    // Each row is one variant. In "float default as integer", the bounds are Double 0.0 and 100.0
    // while the default stays an Int of 50, so the builder must keep the variant kind given for
    // each value rather than convert it.
    const Case cases[] = {
        {"class step before the label", trans1_flow_velocity_value, varTypeFloat, kDynamic14, {}, "16.4f", "%G", -1,
         {}, {}, Bound{V::Double, 0.0}, {}},
        {"dynamic string", trans1_sensor_position, varTypeString, kDynamic14, 16, {}, {}, {}, {}, {}, {}, {}},
        {"float default as integer", trans1_low_flow_cutoff_off_value, varTypeFloat, k14, {}, "4.0f", "%G", 0,
         Bound{V::Double, 0.0}, Bound{V::Double, 100.0}, Bound{V::Int, 50}, {}},
        {"float bounds as integers", trans1_diag_alarm_delay, varTypeFloat, k14, {}, "3.0f", "%G", 0,
         Bound{V::Int, 0}, Bound{V::Int, 100}, Bound{V::Int, 0}, {}},
        {"negated bound", trans1_liquid_temperature, varTypeFloat, k14, {}, "6.2f", "%G", 0,
         Bound{V::Double, -273.15}, Bound{V::Double, 726.85}, Bound{V::Double, 20.0}, {}},
        {"own edit format only", trans1_sensor_reynolds_number, varTypeFloat, k14, {}, "%G", "5.4f", 0,
         Bound{V::Double, 0.0}, Bound{V::Double, 1e21}, {}, {}},
        {"own display and edit format", trans1_pressure_shock_surpres, varTypeFloat, k14, {}, "5.1f", "5.1f", 0,
         Bound{V::Double, 0.0}, Bound{V::Double, 100.0}, Bound{V::Double, 0.0}, {}},
        {"minimum without maximum", trans1_reference_value, varTypeFloat, k14, {}, "5.4f", "%G", 0,
         Bound{V::Double, 0.0}, {}, Bound{V::Int, 5}, {}},
        {"float without default", trans1_srv_delta_t, varTypeFloat, k14, {}, "5.2f", "%G", -1, {}, {}, {}, {}},
        {"enumerated without default", trans1_system_positive_zero_return, varTypeEnumerated, k14, 1, {}, {}, {},
         {}, {}, {}, 1},
        {"enumerated with default", trans1_pipe_material, varTypeEnumerated, k14, 1, {}, {}, {}, {}, {},
         Bound{V::Int, 2}, 0},
        {"unsigned", trans1_profibus_device_id, varTypeUnsigned, k14, 2, "%u", "%u", -1, {}, {},
         Bound{V::Int, 5423}, {}},
    };
    // When no bound is expected, the map must be empty. When one is expected, the map must hold
    // exactly one entry, keyed 0. The ASSERTs inside the lambda end only the lambda, not the test.
    auto expectBound = [](const std::map<int, CDDCommonVariant>& bounds, const std::optional<Bound>& bound) {
        if (!bound) {
            EXPECT_TRUE(bounds.empty());
            return;
        }
        ASSERT_EQ(bounds.size(), 1u);
        ASSERT_EQ(bounds.count(0), 1u);
        EXPECT_EQ(bounds.at(0).kind(), bound->kind);
        EXPECT_DOUBLE_EQ(bounds.at(0).getDouble(), bound->value);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(t.getType(), c.type);
        EXPECT_EQ(v->variableClass().onMask(), c.classes);
        EXPECT_EQ(t.size(), c.size);
        // A scaling factor of 1.0 is present for float and unsigned variables. The string and
        // enumerated variants must have none.
        bool arithmetic = c.type == varTypeFloat || c.type == varTypeUnsigned;
        EXPECT_EQ(t.scalingFactor(), arithmetic ? std::optional<double>(1.0) : std::nullopt);
        // The formats are turned into optional strings so that an absent format and a present one
        // compare directly with the case.
        EXPECT_EQ(t.displayFormat() ? std::optional<std::string>(t.displayFormat()->str()) : std::nullopt, c.display);
        EXPECT_EQ(t.editFormat() ? std::optional<std::string>(t.editFormat()->str()) : std::nullopt, c.edit);
        EXPECT_EQ(t.maxRangeNo(), c.maxRangeNo);
        expectBound(t.minValues(), c.minimum);
        expectBound(t.maxValues(), c.maximum);
        // Presence must agree before the default is dereferenced. When one is expected, both its
        // kind and its value are checked.
        ASSERT_EQ(t.defaultValue().has_value(), c.defaultValue.has_value());
        if (c.defaultValue) {
            EXPECT_EQ(t.defaultValue()->kind(), c.defaultValue->kind);
            EXPECT_DOUBLE_EQ(t.defaultValue()->getDouble(), c.defaultValue->value);
        }
        EXPECT_EQ(t.maxEnumIndex(), c.maxEnumIndex);
    }
}

// Texts keep their blanks, missing sections and odd forms; every enumerator
// help is the empty text.
TEST_F(MakerProcessVariables, TextsAreKeptByteForByte) {
    auto pipe = build(trans1_sensor_path_length);
    EXPECT_EQ(text(pipe->help()), "trans_sensor_path_length_help");
    auto factor = build(trans1_sensor_calibration_factor);
    // The language separators and the texts between them are compared verbatim.
    EXPECT_EQ(text(factor->label()), "P-Factor|de|K-Faktor|fr|Facteur calibration|it|Fattore calibraz");
    auto shock = build(trans1_pressure_shock_surpres);
    EXPECT_EQ(text(shock->label()), "Pressur shock suppres  |de|Druckstossunterdrückung");
    // For this variable the help is the same text as the label.
    EXPECT_EQ(text(shock->help()), text(shock->label()));

    auto cable = build(trans1_sensor_cable_length);
    const auto& cables = cable->typeInfo()->enumerators();
    // The cable-length list has four entries. Only the first description is pinned.
    ASSERT_EQ(cables.getCount(), 4);
    EXPECT_EQ(text(cables.getAt(0).description()),
              "Length  5 m / 15 feet|de|Länge  5 m / 15 feet|fr|Len.  5 m / 15 feet|it|Len.  5 m / 15 feet");
    for (const CDDEnumerator& e : cables.entries()) EXPECT_EQ(text(e.help()), "");

    auto quality = build(trans1_profibus_out_value_status_quality);
    ASSERT_EQ(quality->typeInfo()->enumerators().getCount(), 25);
    EXPECT_EQ(text(quality->typeInfo()->enumerators().getAt(0).description()),
              "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");
    // The 25 values are checked in list order. The list is not sorted, so a builder that reorders
    // them fails this check.
    EXPECT_THAT(values(*quality), ElementsAreArray({32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                                    20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7}));
    auto temperature = build(trans1_temp_units);
    // Only the help of the second enumerator is pinned here.
    EXPECT_EQ(text(temperature->typeInfo()->enumerators().getAt(1).help()),
              "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI");
}

// ---------------------------------------------------------------------------
// Enumerators that follow current values.

TEST_F(MakerProcessVariables, BlockSelectionOffersItsFurtherBlocksOnlyOnTheMakersModel) {
    // Each case sets the ident number and the model on the host, then names the enumerator values
    // expected and the variables the build must read, in order.
    struct Case {
        int ident, measid;
        std::vector<ddlong> enumerators;
        std::vector<std::string> reads;
    };
    const std::vector<std::string> both = {"phys_ident_number", "phys_measid"};
    // Ident 1 with model 32 offers nine entries. Any other model, or an ident of 0, leaves the two
    // fixed entries. The last row repeats the first, so a value from an earlier build is not
    // reused.
    const Case cases[] = {
        {1, 32, {0, 1, 2, 3, 4, 5, 6, 7, 8}, both},
        {1, 31, {0, 1}, both},
        {0, 32, {0, 1}, {"phys_ident_number"}},  // the model is not asked for
        {1, 32, {0, 1, 2, 3, 4, 5, 6, 7, 8}, both},  // read afresh after a change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ident " << c.ident << ", model " << c.measid);
        host.setValue("phys_ident_number", CDDCommonVariant(c.ident));
        host.setValue("phys_measid", CDDCommonVariant(c.measid));
        // The calls made by setValue and by earlier builds are cleared, so the counts below cover
        // this build alone.
        host.clearCalls();
        auto v = build(trans1_profibus_block_selection);
        EXPECT_EQ(values(*v), c.enumerators);
        EXPECT_EQ(host.arguments("getVariableValue"), c.reads);
        // Each value read is preceded by its own getServer call, so the number of getServer calls
        // equals the number of reads.
        EXPECT_EQ(host.count("getServer"), static_cast<int>(c.reads.size()));
        // Whatever the list, the maximum enumerator index is 0 and the default is 1.
        EXPECT_EQ(v->typeInfo()->maxEnumIndex(), std::optional<ddlong>(0));
        EXPECT_EQ(v->typeInfo()->defaultValue()->getInt(), 1);
        // The description of the last entry tells the two lists apart: the nine-entry list ends on
        // one text and the two-entry list on another.
        EXPECT_EQ(text(v->typeInfo()->enumerators().getAt(c.enumerators.size() - 1).description()),
                  c.enumerators.size() == 9 ? "Analog Output 1" : "Analog Input 2");
    }
}

TEST_F(MakerProcessVariables, SystemResetOffersRestoringWithServiceAccessOnly) {
    // Only access status 2 adds entries 2 and 3. Statuses 0, 1 and 3 leave the two fixed entries.
    for (int status : {0, 1, 2, 3}) {
        SCOPED_TRACE(status);
        host.setValue("trans1_lock_access_status", CDDCommonVariant(status));
        host.clearCalls();
        auto v = build(trans1_system_reset);
        const std::vector<ddlong> expected =
            status == 2 ? std::vector<ddlong>{0, 1, 2, 3} : std::vector<ddlong>{0, 1};
        EXPECT_EQ(values(*v), expected);
        // The status is read exactly once, whatever its value.
        EXPECT_EQ(host.arguments("getVariableValue"), std::vector<std::string>{"trans1_lock_access_status"});
        EXPECT_EQ(v->typeInfo()->maxEnumIndex(), std::optional<ddlong>(0));
        EXPECT_EQ(v->typeInfo()->defaultValue()->getInt(), 0);
        if (status == 2) {
            const auto& e = v->typeInfo()->enumerators();
            EXPECT_EQ(text(e.getAt(2).description()), "Restore original sensor data  |de|Original Aufnehmerdaten");
            EXPECT_EQ(text(e.getAt(3).description()),
                      "Restore original transmitter data  |de|Original Transmitterdaten");
            // The added entry's help is present and empty.
            EXPECT_EQ(text(e.getAt(3).help()), "");
        }
    }
}

// A host that delivers no value: no comparison matches, so only the fixed
// enumerators are given, and the model is not asked for after a missing
// ident number.
TEST_F(MakerProcessVariables, ValuesTheHostDoesNotDeliverLeaveTheConditionalEnumeratorsOut) {
    // The null host delivers no values, and the build is given a null context.
    test::NullValueHost nullHost;
    CAttributeCalculation c;
    c.attach(&nullHost);
    c.defineItems();
    // Each pair is an item and the number of value reads its build may make. Both make one read.
    for (auto [id, reads] : {std::pair{trans1_profibus_block_selection, 1}, std::pair{trans1_system_reset, 1}}) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        // valueReads is cumulative, so the difference isolates the reads of this one build.
        int before = nullHost.valueReads();
        CDDVariable v(*c.definition(id));
        EXPECT_EQ(c.calculateAttributes5(nullptr, &v), &v);
        EXPECT_EQ(values(v), (std::vector<ddlong>{0, 1}));
        EXPECT_EQ(nullHost.valueReads() - before, reads);
        // Even with no values delivered, the build completes and marks the variable available.
        EXPECT_EQ(v.attributesAvailable(), std::optional<bool>(true));
    }
}

// A fault at the second read passes to the caller; the value read first is
// released (the sanitizer build reports a leak otherwise).
TEST_F(MakerProcessVariables, HostFaultAtTheSecondReadPassesAndLeaksNothing) {
    // Ident 1 makes the builder go on to read the model. That second read is the one made to fail.
    host.setValue("phys_ident_number", CDDCommonVariant(1));
    // The fourth host call, which is the second getVariableValue, is made to fail.
    host.failAt(4);  // getServer, getVariableValue, getServer, getVariableValue
    auto v = skeleton(trans1_profibus_block_selection);
    EXPECT_THROW(calc.calculateAttributes5(host.context(), v.get()), dtmhost::HostFault);
    // The fixed entries are already in place when the fault occurs. Read handling and availability
    // stay empty, so the variable is not marked as built.
    EXPECT_EQ(values(*v), (std::vector<ddlong>{0, 1}));
    EXPECT_FALSE(v->readHandling().has_value());
    EXPECT_FALSE(v->attributesAvailable().has_value());
}

// ---------------------------------------------------------------------------
// Handling and constant unit.

// The object comes with read off, write on and a unit of its own, so each
// outcome shows: eight variables make no handling call at all, and two of
// them no constant-unit call either.
TEST_F(MakerProcessVariables, UntouchedHandlingAndUnitStayAsHandedIn) {
    // In Case, an empty read or write value means the value handed in must survive: false for read
    // and true for write. unit is the constant unit expected after the build.
    struct Case {
        ItemId id;
        std::optional<bool> read, write;  // empty: as handed in (false, true)
        const char* unit;
    };
    const Case cases[] = {
        {trans1_sensor_dev_sensor, {}, {}, "handed in"},
        {trans1_sensor_dev_path_length, {}, {}, "handed in"},
        {trans1_srv_burst_frequency, {}, {}, "Hz"},
        {trans1_srv_rcv_frequency, {}, {}, "Hz"},
        {trans1_srv_reson_frequency, {}, {}, "Hz"},
        {trans1_srv_burst_voltage, {}, {}, "V"},
        {trans1_srv_gain_amp, {}, {}, "handed in"},
        {trans1_srv_status_amp, {}, {}, "handed in"},
        {trans1_srv_act_transit_time, true, false, "µs"},
        {trans1_sensor_wire_length, true, false, "handed in"},  // read only although it has a write command
        {trans1_system_flow_damping, true, true, "s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = skeleton(c.id);
        // These values are set on the clone before the build, so the build meets them as the
        // object's incoming state.
        v->putHandling(handlingRead, false);
        v->putHandling(handlingWrite, true);
        v->putConstantUnit(CStrPP("handed in"));
        calc.calculateAttributes5(host.context(), v.get());
        // Where the case gives no value, the expectation falls back to the value handed in.
        EXPECT_EQ(v->readHandling(), c.read ? c.read : std::optional<bool>(false));
        EXPECT_EQ(v->writeHandling(), c.write ? c.write : std::optional<bool>(true));
        // "handed in" means the build left the incoming unit as it was.
        EXPECT_EQ(text(v->constantUnit()), c.unit);
    }
}

}  // namespace
