// The unit relations as the host reads them back: the table of all thirteen,
// what a fixed relation and the one relation that follows a value give, and
// what the host sees of each build.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/families.h"
#include "null_host.h"

namespace {

using namespace item;

std::vector<std::string> names(const CDDVariableDefinitionSet* set) {
    std::vector<std::string> out;
    if (set == nullptr) return out;
    for (const CDDDefinition& d : set->entries()) out.push_back(d.name().str());
    return out;
}

std::string unitOf(const CDDUnit& unit) { return unit.unit() ? unit.unit()->name().str() : "<none>"; }

// Builds the relation `id` onto a fresh object, as the host asks for it.
std::unique_ptr<CDDUnit> build(CAttributeCalculation& calc, CalculationContext context, ItemId id) {
    auto unit = std::make_unique<CDDUnit>(*calc.definition(id));
    EXPECT_EQ(calc.calculateAttributes5(context, unit.get()), unit.get());
    return unit;
}

class UnitRelations : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    std::unique_ptr<CDDUnit> build(ItemId id) { return ::build(calc, host.context(), id); }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// The table.

// Every unit relation of the catalogue has one row; the re-read sets have the
// sizes the device description gives, 88 variables in all, each in one
// relation only, none the unit variable of its own relation.
TEST(UnitRelationTable, HoldsTheThirteenRelationsWithTheirRereadCounts) {
    const std::map<ItemId, size_t> expected = {
        {unitrelation_trans1_sim_value, 1},
        {unitrelation_trans1_sim_value_flow, 1},
        {unitrelation_trans1_volume_flow_units_ex, 8},
        {unitrelation_trans1_sound_velocity_units, 16},
        {unitrelation_trans1_profibus_out_value, 1},
        {unitrelation_trans1_viscosity_units, 1},
        {unitrelation_trans1_temp_units, 1},
        {AI_1_OUT_SCALE_UNIT, 13},
        {AI_2_OUT_SCALE_UNIT, 13},
        {AI_3_OUT_SCALE_UNIT, 13},
        {func11_tot_unit_relation, 7},
        {unitrelation_trans1_nominal_size, 12},
        {unitrelation_trans1_zero_point, 1},
    };
    std::set<ItemId> catalogued;
    for (const CatalogueRow& row : kItemCatalogue)
        if (row.name != nullptr && row.kind == objectKindUnit) catalogued.insert(row.id);

    std::map<ItemId, size_t> counts;
    std::multiset<ItemId> reread;
    forEachRow(&Family::unitRelations, [&](const UnitRelationRow& row) {
        SCOPED_TRACE(kItemCatalogue[row.id].name);
        counts[row.id] = row.reread.size();
        std::vector<ItemId> units = {row.unitVariable};
        if (row.unitChoice.present()) units = {row.unitChoice.then, row.unitChoice.otherwise};
        for (ItemId unit : units) {
            EXPECT_EQ(kItemCatalogue[unit].type, varTypeEnumerated) << kItemCatalogue[unit].name;
            for (ItemId variable : row.reread) EXPECT_NE(variable, unit);
        }
        for (ItemId variable : row.reread) {
            EXPECT_EQ(kItemCatalogue[variable].kind, objectKindVariable) << variable;
            reread.insert(variable);
        }
    });
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(std::set<ItemId>(catalogued.begin(), catalogued.end()).size(), counts.size());
    for (ItemId id : catalogued) EXPECT_TRUE(counts.count(id)) << kItemCatalogue[id].name;
    EXPECT_EQ(reread.size(), 88u);
    EXPECT_EQ(std::set<ItemId>(reread.begin(), reread.end()).size(), 88u) << "a variable stands in two relations";
}

// ---------------------------------------------------------------------------
// A fixed relation.

// The unit, then the re-read set in the table's order; the host is not asked
// for anything, so a host that fails on its next operation is never reached.
TEST_F(UnitRelations, FixedRelationPutsUnitAndRereadSetWithoutAHostCall) {
    host.failAt(1);
    auto unit = build(unitrelation_trans1_nominal_size);
    host.failAt(0);
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(unitOf(*unit), "trans1_nominal_size_units");
    EXPECT_EQ(names(unit->reread()),
              (std::vector<std::string>{"trans1_nominal_size", "trans1_circumference", "trans1_pipe_diameter",
                                        "trans1_wall_thickness", "trans1_liner_thickness",
                                        "trans1_sensor_wire_length", "trans1_sensor_distance",
                                        "trans1_sensor_path_length", "trans1_sensor_dev_sensor",
                                        "trans1_sensor_dev_path_length", "trans1_reference_value",
                                        "trans1_disp_wall_thickness"}));
    EXPECT_EQ(unit->attributesAvailable(), std::optional<bool>(true));

    // A second build hands over a new set: the same entries, not twice as many.
    calc.calculateAttributes5(host.context(), unit.get());
    EXPECT_EQ(unit->reread()->getCount(), 12);
}

TEST_F(UnitRelations, RelationsOfTheOtherBlocksNameTheirUnitFirstAndLastRereadVariables) {
    struct Case {
        ItemId id;
        const char* unit;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {unitrelation_trans1_sim_value, "trans1_sound_velocity_units", "trans1_sim_value", "trans1_sim_value"},
        {unitrelation_trans1_volume_flow_units_ex, "trans1_volume_flow_units", "trans1_volume_flow_value",
         "phys_hmi_100pc_value"},
        {unitrelation_trans1_sound_velocity_units, "trans1_sound_velocity_units", "trans1_sound_velocity_value",
         "func3_AI_simulate_value"},
        {AI_1_OUT_SCALE_UNIT, "func1_AI_out_unit", "func1_AI_out_value", "func1_AI_FSafeValue"},
        {AI_3_OUT_SCALE_UNIT, "func3_AI_out_unit", "func3_AI_out_value", "func3_AI_FSafeValue"},
        {func11_tot_unit_relation, "func11_TOT_unit_tot", "func11_TOT_total_value", "func11_TOT_alarm_hys"},
        {unitrelation_trans1_zero_point, "trans1_zero_point_units", "trans1_zero_point", "trans1_zero_point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto unit = build(c.id);
        const std::vector<std::string> reread = names(unit->reread());
        EXPECT_EQ(unitOf(*unit), c.unit);
        ASSERT_FALSE(reread.empty());
        EXPECT_EQ(reread.front(), c.first);
        EXPECT_EQ(reread.back(), c.last);
    }
    EXPECT_TRUE(host.calls().empty());
}

// ---------------------------------------------------------------------------
// The relation that follows the output block selection.

TEST_F(UnitRelations, ProfibusOutValueTakesTheVolumeFlowUnitOnlyForSelectionOne) {
    struct Case {
        int selection;
        const char* unit;
    };
    const Case cases[] = {
        {1, "trans1_volume_flow_units"},
        {0, "trans1_sound_velocity_units"},
        {2, "trans1_sound_velocity_units"},
        {8, "trans1_sound_velocity_units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        host.setValue("trans1_profibus_block_selection", CDDCommonVariant(c.selection));
        host.clearCalls();
        auto unit = build(unitrelation_trans1_profibus_out_value);
        EXPECT_EQ(unitOf(*unit), c.unit);
        EXPECT_EQ(names(unit->reread()), std::vector<std::string>{"trans1_profibus_out_value"});
        EXPECT_EQ(unit->attributesAvailable(), std::optional<bool>(true));
        // One read of the selection, through a fresh server.
        ASSERT_EQ(host.calls().size(), 2u);
        EXPECT_EQ(host.calls()[0].operation, "getServer");
        EXPECT_EQ(host.calls()[1].operation, "getVariableValue");
        EXPECT_EQ(host.calls()[1].argument, "trans1_profibus_block_selection");
    }
}

// A selection the host does not deliver matches nothing: the other unit.
TEST(UnitRelationWithoutValue, ProfibusOutValueTakesTheSoundVelocityUnit) {
    test::NullValueHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.defineItems();
    auto unit = build(calc, nullptr, unitrelation_trans1_profibus_out_value);
    EXPECT_EQ(host.valueReads(), 1);
    EXPECT_EQ(unitOf(*unit), "trans1_sound_velocity_units");
    EXPECT_EQ(names(unit->reread()), std::vector<std::string>{"trans1_profibus_out_value"});
    EXPECT_EQ(unit->attributesAvailable(), std::optional<bool>(true));
}

// A host fault while the selection is read passes to the caller; the value
// read so far is freed, and nothing was put on the object.
TEST_F(UnitRelations, HostFaultDuringTheReadPassesOnAndLeavesTheObjectUntouched) {
    auto unit = std::make_unique<CDDUnit>(*calc.definition(unitrelation_trans1_profibus_out_value));
    host.failAt(2);
    EXPECT_THROW(calc.calculateAttributes5(host.context(), unit.get()), dtmhost::HostFault);
    host.failAt(0);
    EXPECT_FALSE(unit->unit().has_value());
    EXPECT_EQ(unit->reread(), nullptr);
    EXPECT_FALSE(unit->attributesAvailable().has_value());
}

}  // namespace
