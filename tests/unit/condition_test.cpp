// The condition vocabulary: the reads a condition makes (order, short
// circuit, a selection's one read), its answers, and values the host does
// not deliver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/common/condition.h"
#include "items/common/value_reads.h"
#include "null_host.h"

namespace {

using namespace item;
using ::testing::ElementsAre;

constexpr auto kMeasurement = [](int n) { return eq(trans1_sensor_measurement, n); };
// A AND (B OR C), and NOT A OR B.
constexpr auto kClampOnEven = kMeasurement(1) && (eq(trans1_sensor_config, 1) || eq(trans1_sensor_config, 3));
constexpr auto kUnlessModel66 = !eq(phys_measid, 32) || ne(trans1_sensor_measurement, 0);
constexpr auto kByModel = select(phys_measid, when(16, ge(phys_hmi_assign_line_1, 4) && le(phys_hmi_assign_line_1, 6)),
                                 when(32, ne(phys_hmi_assign_line_1, 0)));

class Conditions : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
    }

    // Evaluates `c` on fresh reads; `reads` gets the variables read, in order.
    bool holds(Condition c, std::vector<std::string>& reads) {
        host.clearCalls();
        TempObjectList temps;
        ValueReads r(calc, host.context(), temps);
        bool result = c.holds(r);
        reads = host.arguments("getVariableValue");
        return result;
    }

    void set(const char* name, int value) { host.setValue(name, CDDCommonVariant(value)); }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

TEST_F(Conditions, ReadEveryOperandAfreshLeftToRightWithShortCircuit) {
    struct Case {
        int measurement, config;
        bool holds;
        std::vector<std::string> reads;
    };
    const Case cases[] = {
        {2, 1, false, {"trans1_sensor_measurement"}},
        {1, 1, true, {"trans1_sensor_measurement", "trans1_sensor_config"}},
        {1, 3, true, {"trans1_sensor_measurement", "trans1_sensor_config", "trans1_sensor_config"}},
        {1, 0, false, {"trans1_sensor_measurement", "trans1_sensor_config", "trans1_sensor_config"}},
    };
    for (const Case& c : cases) {
        set("trans1_sensor_measurement", c.measurement);
        set("trans1_sensor_config", c.config);
        std::vector<std::string> reads;
        EXPECT_EQ(holds(kClampOnEven, reads), c.holds) << c.measurement << "/" << c.config;
        EXPECT_EQ(reads, c.reads);
    }
}

TEST_F(Conditions, NotAndAbsentConditions) {
    std::vector<std::string> reads;
    set("phys_measid", 16);
    EXPECT_TRUE(holds(kUnlessModel66, reads));
    EXPECT_THAT(reads, ElementsAre("phys_measid"));
    set("phys_measid", 32);
    set("trans1_sensor_measurement", 0);
    EXPECT_FALSE(holds(kUnlessModel66, reads));
    EXPECT_THAT(reads, ElementsAre("phys_measid", "trans1_sensor_measurement"));
    EXPECT_TRUE(holds(Condition(), reads));
    EXPECT_TRUE(reads.empty());
}

TEST_F(Conditions, ASelectionReadsItsSelectorOnceAndTakesTheFirstMatchingCase) {
    struct Case {
        int model, line;
        bool holds;
        std::vector<std::string> reads;
    };
    const Case cases[] = {
        {16, 5, true, {"phys_measid", "phys_hmi_assign_line_1", "phys_hmi_assign_line_1"}},
        {16, 2, false, {"phys_measid", "phys_hmi_assign_line_1"}},
        {32, 2, true, {"phys_measid", "phys_hmi_assign_line_1"}},
        {32, 0, false, {"phys_measid", "phys_hmi_assign_line_1"}},
        {48, 5, false, {"phys_measid"}},
    };
    for (const Case& c : cases) {
        set("phys_measid", c.model);
        set("phys_hmi_assign_line_1", c.line);
        std::vector<std::string> reads;
        EXPECT_EQ(holds(kByModel, reads), c.holds) << c.model << "/" << c.line;
        EXPECT_EQ(reads, c.reads);
    }
}

// No value matches no comparison: == and != alike are false, NOT of a
// failed comparison holds, a selection takes no case.
TEST_F(Conditions, ValuesTheHostDoesNotDeliverMatchNoComparison) {
    test::NullValueHost nullHost;
    CAttributeCalculation c;
    c.attach(&nullHost);
    c.defineItems();
    TempObjectList temps;
    ValueReads r(c, nullptr, temps);
    EXPECT_FALSE(Condition(eq(phys_measid, 0)).holds(r));
    EXPECT_FALSE(Condition(ne(phys_measid, 0)).holds(r));
    EXPECT_FALSE(Condition(le(phys_measid, 0)).holds(r));
    EXPECT_TRUE(Condition(kUnlessModel66).holds(r));
    EXPECT_FALSE(Condition(kByModel).holds(r));
    EXPECT_FALSE(r.select(phys_measid).is(0));
    EXPECT_EQ(nullHost.valueReads(), 6);

    // No server: nothing is read at all.
    nullHost.noServer = true;
    EXPECT_EQ(r.read(phys_measid), nullptr);
    EXPECT_EQ(nullHost.valueReads(), 6);
}

// Guards in a list: IF, IF/ELSE, nested IF.
struct Row {
    int value = 0;
    Guard guard = {};
};

TEST_F(Conditions, GuardedListsApplyTheRowsOfTheBranchTaken) {
    constexpr auto kService = eq(trans1_lock_access_status, 2);
    constexpr auto kIdent = eq(phys_ident_number, 1);
    const Row rows[] = {
        {1},
        {.guard = {.when = kService, .then = 3, .otherwise = 1}},
        {2},
        {.guard = {.when = kIdent, .then = 1}},
        {3},
        {4},
        {5},
    };
    struct Case {
        int access, ident;
        std::vector<int> applied;
    };
    for (const Case& c : {Case{2, 1, {1, 2, 3, 5}}, Case{2, 0, {1, 2, 5}}, Case{1, 1, {1, 4, 5}}}) {
        set("trans1_lock_access_status", c.access);
        set("phys_ident_number", c.ident);
        TempObjectList temps;
        ValueReads r(calc, host.context(), temps);
        std::vector<int> applied;
        applyGuarded(std::span<const Row>(rows), r, [&](const Row& row) { applied.push_back(row.value); });
        EXPECT_EQ(applied, c.applied) << c.access << "/" << c.ident;
    }
}

}  // namespace
