// The flow transducer block and the set-unit-to-bus variables as the host
// reads them back after a build: the rows as a whole, the class list that
// follows the parent class, the twins, the unit list, and the builders that
// leave out a call.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "ddmodel/json.h"
#include "dtmhost/reference_host.h"
#include "items/families.h"
#include "null_host.h"
#include "object_json.h"

namespace {

using namespace item;

// Searches families() by name in order and returns the first match; when none matches it records a
// non-fatal failure and returns a default-constructed static Family, so the caller loops over
// empty row lists instead of crashing.
const Family& familyNamed(std::string_view name) {
    for (const Family& family : families())
        if (name == family.name) return family;
    ADD_FAILURE() << "no family " << name;
    static const Family none;
    return none;
}

std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : std::string("<none>"); }

// Keeps the enumerators in the order the type holds them, so comparing with a vector checks order
// as well as membership.
std::vector<ddlong> values(const CDDType& type) {
    std::vector<ddlong> out;
    for (const CDDEnumerator& e : type.enumerators().entries()) out.push_back(e.getValue());
    return out;
}

// Builds onto a fresh object and expects calculateAttributes5 to hand back the same pointer; the
// object is returned even when that expectation fails, so later checks still run; the context may
// be nullptr, as with the null-value host.
std::unique_ptr<CDDVariable> buildVariable(IAttributeCalculation& calc, CalculationContext context,
                                           const CDDDefinition& definition) {
    auto variable = std::make_unique<CDDVariable>(definition);
    EXPECT_EQ(calc.calculateAttributes5(context, variable.get()), variable.get());
    return variable;
}

// SetUp attaches the host before defineItems and clears the call log afterwards, so call counts
// and arguments in each test cover only the builds the test makes.
class TransducerBlock : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    // Dereferences the definition without a check, so `id` must be one that defineItems defined.
    std::unique_ptr<CDDVariable> build(ItemId id) { return buildVariable(calc, host.context(), *calc.definition(id)); }

    // Declared before calc, so calc, which holds the host's address after attach, is destroyed
    // first.
    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// The rows as a whole.

// Every item of the block's range and of set unit to bus but the two methods
// has a row in some family; the transducer family's variables are those of
// the catalogue, with its type and its final class flags.
TEST_F(TransducerBlock, RowsCoverTheBlockAndEveryVariableOfItsRange) {
    // Collects the ids of every variable, command, block and unit relation row across all
    // families, so an item only has to appear in one of them.
    std::set<ItemId> withRow;
    for (const Family& family : families()) {
        for (const VariableRow& row : family.variables) withRow.insert(row.id);
        for (const CommandRow& row : family.commands) withRow.insert(row.id);
        for (const BlockRow& row : family.blocks) withRow.insert(row.id);
        for (const UnitRelationRow& row : family.unitRelations) withRow.insert(row.id);
    }
    std::set<ItemId> variables;
    // Walks the id range of the block and set unit to bus, skipping the ids between the last
    // transducer variable and set unit to bus, and skipping methods, which have no row; only
    // variables go into the set that the family is compared with.
    for (ItemId id = transducer_block_1; id <= phys_pa_set_unit_to_bus_online; ++id) {
        if (id > read_trans1_sound_velocity_upper_limit && id < phys_pa_set_unit_to_bus) continue;
        if (kItemCatalogue[id].kind == objectKindMethod) continue;
        EXPECT_TRUE(withRow.count(id)) << kItemCatalogue[id].name;
        if (kItemCatalogue[id].kind == objectKindVariable) variables.insert(id);
    }
    std::vector<ItemId> rows;
    for (const VariableRow& row : familyNamed("transducer block").variables) rows.push_back(row.id);
    EXPECT_EQ(rows.size(), 48u);
    EXPECT_EQ(std::set<ItemId>(rows.begin(), rows.end()), variables);

    for (ItemId id : rows) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        // Every row except the class is built against a host that fails on its first operation, so
        // any host call would throw; the class reads its parent class, so for it failAt(0) leaves
        // the host working, and the value is reset after each build.
        host.failAt(id == trans1_blk_class ? 0 : 1);
        auto v = build(id);
        host.failAt(0);
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(v->typeInfo()->getType(), kItemCatalogue[id].type);
        EXPECT_EQ(v->variableClass().onMask(), kItemCatalogue[id].classMask);
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
    }
    // Only the class asks the host for a value.
    EXPECT_EQ(host.count("getVariableValue"), 1);
}

// failAt(1) proves the block build makes no host call; describe then gives its type, number, kind
// and availability as one JSON string.
TEST_F(TransducerBlock, BlockItemIsTheTransducerBlockNumberOne) {
    CDDBlock block(*calc.definition(transducer_block_1), blockKind0);
    host.failAt(1);
    EXPECT_EQ(calc.calculateAttributes5(host.context(), &block), &block);
    host.failAt(0);
    EXPECT_EQ(test::describe(block), R"({"type":1,"number":1,"blockKind":0,"attributesAvailable":true})");
}

// ---------------------------------------------------------------------------
// The class follows the parent class.

TEST_F(TransducerBlock, ClassListFollowsTheParentClassReadOnce) {
    struct Case {
        int parentClass;
        std::vector<ddlong> classes;  // before 250 to 253
    };
    // Parent classes 5, 6, 7 and 252 each give the one-entry list, and a value not listed behaves
    // like them, as the null-value test below shows.
    const Case cases[] = {
        {1, {1, 2, 3}}, {2, {1, 2, 3, 16, 17, 18}}, {3, {1, 2, 3, 4, 5}}, {4, {1, 2, 4}},
        {6, {1}},       {5, {1}},                   {7, {1}},             {252, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parentClass);
        // The value is set before clearing the log, so the recorded arguments show only the reads
        // made by this build.
        host.setValue("trans1_blk_parent_class", CDDCommonVariant(c.parentClass));
        host.clearCalls();
        auto v = build(trans1_blk_class);
        std::vector<ddlong> expected = c.classes;
        // The four values 250 to 253 are appended for every parent class; for example, parent
        // class 4 expects 1, 2, 4, 250, 251, 252, 253.
        expected.insert(expected.end(), {250, 251, 252, 253});
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(values(t), expected);
        ASSERT_TRUE(t.defaultValue().has_value());
        // The default and the highest enumerator index do not depend on the parent class.
        EXPECT_EQ(t.defaultValue()->getInt(), 5);
        EXPECT_EQ(t.maxEnumIndex(), std::optional<ddlong>(0));
        EXPECT_EQ(host.arguments("getVariableValue"), std::vector<std::string>{"trans1_blk_parent_class"});
        const std::string first = text(t.enumerators().getAt(0).description());
        // Only single-entry lists have their first description checked, and parent class 6 carries
        // a different description from the other single-entry cases.
        if (c.parentClass == 6) {
            EXPECT_EQ(first, "trans_DI_blk_class_IO");
        } else if (c.classes.size() == 1) {
            EXPECT_EQ(first, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar");
        }
    }
}

// A parent class the host does not deliver gives the list of any other
// parent class.
TEST(TransducerBlockWithoutValues, ClassListWithoutAParentClassIsTheOtherList) {
    // This host delivers no value, so the single read of the parent class matches no case and
    // gives 1 followed by 250 to 253; the context is nullptr because this host needs none.
    test::NullValueHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.defineItems();
    auto v = buildVariable(calc, nullptr, *calc.definition(trans1_blk_class));
    EXPECT_EQ(host.valueReads(), 1);
    EXPECT_EQ(values(*v->typeInfo()), (std::vector<ddlong>{1, 250, 251, 252, 253}));
    EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
}

// ---------------------------------------------------------------------------
// Status byte, twins and unit list.

TEST_F(TransducerBlock, SoundVelocityStatusVariablesAreTheirVolumeFlowTwins) {
    // Descriptions are compared as whole JSON strings, so every attribute of each sound-velocity
    // status variable must equal that of its volume-flow twin.
    EXPECT_EQ(test::describe(*build(trans1_sound_velocity_status_quality)),
              test::describe(*build(trans1_volume_flow_status_quality)));
    EXPECT_EQ(test::describe(*build(trans1_sound_velocity_status_limit)),
              test::describe(*build(trans1_volume_flow_status_limit)));

    auto quality = build(trans1_volume_flow_status_quality);
    // The expected order is exactly the order the builder puts the values in, not sorted: the 32
    // group first, then the 16 group, then 0 to 7.
    EXPECT_EQ(values(*quality->typeInfo()), (std::vector<ddlong>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                                                 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(quality->typeInfo()->defaultValue()->getInt(), 0);
    EXPECT_EQ(text(quality->typeInfo()->enumerators().getAt(0).description()),
              "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");
    auto limit = build(trans1_volume_flow_status_limit);
    // Unlike quality, limit has four values, a highest index of 3 and no default.
    EXPECT_EQ(values(*limit->typeInfo()), (std::vector<ddlong>{0, 1, 2, 3}));
    EXPECT_EQ(limit->typeInfo()->maxEnumIndex(), std::optional<ddlong>(3));
    EXPECT_FALSE(limit->typeInfo()->defaultValue().has_value());
    EXPECT_EQ(text(limit->typeInfo()->enumerators().getAt(0).description()), "OK  |fr|OK  |it|OK  |es|OK");
}

TEST_F(TransducerBlock, VolumeFlowUnitListHas84CodesFromCubicCentimetresToImperialBarrels) {
    auto v = build(trans1_volume_flow_units);
    const CDDType& t = *v->typeInfo();
    const auto& units = t.enumerators().entries();
    // Asserted rather than expected, so the indexed reads of entries 4, 16 and 27 below are never
    // out of range.
    ASSERT_EQ(units.size(), 84u);
    EXPECT_EQ(units.front().getValue(), 1511);
    EXPECT_EQ(text(units.front().description()), "cm³/s");
    EXPECT_EQ(text(units.front().help()), "Cubic centimeter per second");
    EXPECT_EQ(units.back().getValue(), 32814);
    EXPECT_EQ(text(units.back().description()), "Imp bbl/d PETR.");
    EXPECT_EQ(text(units.back().help()), "Imp barrel/d (petrochemicals)");
    // The default l/s is the 17th code; 1355 is milliliters per day here.
    EXPECT_EQ(units[16].getValue(), 1351);
    // The default must be the value of entry 16 itself, not only a value that appears somewhere in
    // the list.
    EXPECT_EQ(t.defaultValue()->getInt(), 1351);
    EXPECT_EQ(text(units[27].description()), "ml/d");
    EXPECT_EQ(units[27].getValue(), 1355);
    EXPECT_EQ(text(units[4].help()),
              "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
              "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo");
    // 84 distinct values for 84 entries means no unit code occurs twice.
    std::set<ddlong> distinct;
    for (const CDDEnumerator& e : units) distinct.insert(e.getValue());
    EXPECT_EQ(distinct.size(), 84u);
}

// ---------------------------------------------------------------------------
// Formats, ranges and missing calls.

TEST_F(TransducerBlock, FloatFormatsAndRangesAreThoseOfTheDeviceDescription) {
    // A negative maxRangeNo marks a variable without a range, and the check at 236 ties this to an
    // empty minimum list.
    struct Case {
        ItemId id;
        const char* display;
        const char* edit;
        int maxRangeNo;
        double defaultValue;
    };
    const Case cases[] = {
        {trans1_calibration_factor, ".6f", "8.6f", 0, 1.0},
        {trans1_low_flow_cutoff, "7.6f", "%G", 0, 0.0},
        {trans1_nominal_size, "%G", "%G", -1, 50.0},
        {trans1_volume_flow_value, "16.4f", "%G", -1, 0.0},
        {trans1_volume_flow_lower_limit, "%G", "%G", -1, -26397.9},
        {trans1_zero_point, "5.4f", "%G", -1, 0.0},
        {trans1_sound_velocity_upper_limit, "%G", "%G", -1, 2000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        // Formats are compared as text; "%G" is the format these variables show when no other one
        // is put.
        EXPECT_EQ(text(t.displayFormat()), c.display);
        EXPECT_EQ(text(t.editFormat()), c.edit);
        EXPECT_EQ(t.maxRangeNo(), std::optional<int>(c.maxRangeNo));
        ASSERT_TRUE(t.defaultValue().has_value());
        EXPECT_EQ(t.defaultValue()->kind(), VariantKind::Double);
        EXPECT_EQ(t.defaultValue()->getDouble(), c.defaultValue);
        // A range number of 0 must come with a minimum and -1 with none; the two ranged rows have
        // their bounds checked below.
        EXPECT_EQ(t.minValues().empty(), c.maxRangeNo < 0);
    }
    auto calibration = build(trans1_calibration_factor);
    // Compared with EXPECT_EQ, so the stored doubles must equal these literals exactly.
    EXPECT_EQ(calibration->typeInfo()->minValues().at(0).getDouble(), 0.1);
    EXPECT_EQ(calibration->typeInfo()->maxValues().at(0).getDouble(), 9.9);
    auto cutoff = build(trans1_low_flow_cutoff);
    EXPECT_EQ(cutoff->typeInfo()->maxValues().at(0).getDouble(), 999999.0);
}

// The object comes with read off, write on and a help of its own, so a
// builder that leaves out a call shows it.
TEST_F(TransducerBlock, BuildersThatLeaveOutACallKeepWhatTheObjectHad) {
    struct Case {
        ItemId id;
        const char* label;
        const char* help;  // the object's own help when the builder puts none
        bool read, write;
    };
    const Case cases[] = {
        // Has a write command, yet its builder puts no handling.
        {trans1_calibration_factor, "Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
                                    "|it|Fattore di compensazione  |es|Factor de compensación",
         nullptr, false, true},
        // The empty label alone, no help call; read-only although written.
        {phys_pa_set_unit_to_bus, "", "host help", true, false},
        {phys_pa_set_unit_to_bus_offline, "Set unit to bus  |de|Setze Einheit", "Set unit to bus  |de|Setze Einheit",
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        // The object is preloaded with a help of its own, read off and write on, so any attribute
        // the builder does not put keeps these values and shows it; the build's return value is
        // not checked here.
        CDDVariable v(*calc.definition(c.id));
        v.putHelp(CStrPP("host help"));
        v.putHandling(handlingRead, false);
        v.putHandling(handlingWrite, true);
        calc.calculateAttributes5(host.context(), &v);
        EXPECT_EQ(text(v.label()), c.label);
        // A null help means the case does not check help at all.
        if (c.help != nullptr) {
            EXPECT_EQ(text(v.help()), c.help);
        }
        EXPECT_EQ(v.readHandling(), std::optional<bool>(c.read));
        EXPECT_EQ(v.writeHandling(), std::optional<bool>(c.write));
    }
}

TEST_F(TransducerBlock, PostEditActionsNameTheirOneMethod) {
    struct Case {
        ItemId id;
        ItemId method;  // 0: no list
    };
    const Case cases[] = {
        {trans1_zero_point, method_float_sync_trans1_sensor_zero_point_trans1_zero_point},
        {phys_pa_set_unit_to_bus_offline, set_unit_to_bus_offline_post_edit},
        {phys_pa_set_unit_to_bus_online, set_unit_to_bus_online_post_edit},
        {phys_pa_set_unit_to_bus, 0},
        {trans1_zero_point_units, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        // A variable without post-edit actions has a null list, which is distinct from an empty
        // list; rows with a method expect exactly one entry carrying that id.
        const CDDDefinitionList* list = v->postEditActions();
        if (c.method == 0) {
            EXPECT_EQ(list, nullptr);
            continue;
        }
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getCount(), 1);
        EXPECT_EQ(list->getAt(0).getID(), c.method);
    }
    // Each local offers the one value that confirms it.
    auto local = build(phys_pa_set_unit_to_bus_online);
    // The online variable offers the single value 1 with a confirming description and no default.
    EXPECT_EQ(values(*local->typeInfo()), std::vector<ddlong>{1});
    EXPECT_EQ(text(local->typeInfo()->enumerators().getAt(0).description()), "confirm|de|Bestätigen");
    EXPECT_FALSE(local->typeInfo()->defaultValue().has_value());
}

}  // namespace
