// The variable builder on rows made for the test: the options no single
// family shows, the conditional parts (guarded enumerators, handling and
// post-edit choices, hooks), values the host does not deliver, and faults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/common/block_builder.h"
#include "items/common/variable_builder.h"
#include "null_host.h"

namespace {

using ::testing::ElementsAre;

std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : std::string("<none>"); }

// SetUp attaches before defineItems and clears the log after it, so each test sees only the calls
// made by its own builds.
class VariableEngine : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    // Builds `row` onto a fresh variable object of item `row.id`.
    std::unique_ptr<CDDVariable> build(const VariableRow& row) {
        // Uses the catalogue definition of row.id, which must exist after defineItems;
        // buildVariable from the variable builder must hand back the same object pointer.
        auto variable = std::make_unique<CDDVariable>(*calc.definition(row.id));
        EXPECT_EQ(buildVariable(calc, host.context(), variable.get(), row), variable.get());
        return variable;
    }

    // Keeps the builder's order, so ElementsAre checks order as well as values.
    static std::vector<ddlong> values(const CDDType& type) {
        std::vector<ddlong> r;
        for (const auto& e : type.enumerators().entries()) r.push_back(e.getValue());
        return r;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// Conditional parts.

constexpr EnumeratorRow kAlways[] = {{0, "off"}};
constexpr EnumeratorRow kMetric[] = {{3, "DN 80"}, {4, "DN 100"}};
constexpr EnumeratorRow kOther[] = {{9, "custom"}};
constexpr EnumeratorRow kService[] = {{7, "service"}};
// The fourth field names phys_tag_desc, whose value becomes the enumerator's description at build
// time; if no value is delivered, the description is the empty string.
constexpr EnumeratorRow kFromValue[] = {{1995, "", "", item::phys_tag_desc}};

// Each eq compares the value the host delivers for the item with a constant; a value that is not
// delivered never matches, so the ELSE branch applies.
constexpr auto kOtherPipe = eq(item::trans1_pipe_standard, 11);
constexpr auto kManufacturerIdent = eq(item::phys_ident_number, 1);
constexpr auto kServiceAccess = eq(item::trans1_lock_access_status, 2);
constexpr auto kOutOfService = eq(item::func1_AI_target_mode, 128);

// Fixed entries, an IF/ELSE, then a nested IF inside an IF.
constexpr EnumeratorStep kPipeSteps[] = {
    {.entries = kAlways},
    {.guard = {.when = kOtherPipe, .then = 1, .otherwise = 1}},
    {.entries = kOther},
    {.entries = kMetric},
    {.guard = {.when = kManufacturerIdent, .then = 2}},
    {.guard = {.when = kServiceAccess, .then = 1}},
    {.entries = kService},
};

// Puts a default only when both range ends are delivered: (upper - lower) / 100, for example (100
// - 40) / 100 = 0.6. It reads the lower end first, which is why that name heads the recorded
// reads.
void spanDefault(VariableRun& run) {
    CDDCommonVariant hundred(100);
    const CDDCommonVariant* lower = run.reads().read(item::func1_AI_out_lower_range_value);
    const CDDCommonVariant* upper = run.reads().read(item::func1_AI_out_upper_range_value);
    if (lower != nullptr && upper != nullptr) run.putDefault((*upper - *lower) / hundred);
}

// Reads the decimal-point setting once: 0 gives ".0f" and 1 gives ".1f"; any other value, or none
// delivered, gives ".2f".
const char* decimalFormat(VariableRun& run) {
    ValueReads::Selector s = run.reads().select(item::func1_AI_out_decimal_point);
    if (s.is(0)) return ".0f";
    if (s.is(1)) return ".1f";
    return ".2f";
}

constexpr VariableHooks kHooks = {.defaultValue = spanDefault, .displayFormat = decimalFormat};

// Handling is ReadWrite only when the target mode is 128 and Read otherwise; the post-edit method
// is kept only when the access status is 2, and otherwise the list is put but left empty.
constexpr VariableRow kConditionalRow = {
    .id = item::trans1_nominal_diameter,
    .label = "Nominal size",
    .classes = {classFlag14},
    .type = varTypeEnumerated,
    .size = 1,
    .enumeratorSteps = kPipeSteps,
    .handlingChoice = {.when = kOutOfService, .then = Handling::ReadWrite, .otherwise = Handling::Read},
    .postEdit = item::meth_set_trans1_nominal_diameter,
    .postEditWhen = kServiceAccess,
    .hooks = &kHooks,
};

TEST_F(VariableEngine, ConditionalPartsFollowTheValuesRead) {
    host.setValue("trans1_pipe_standard", CDDCommonVariant(2));
    host.setValue("func1_AI_out_upper_range_value", CDDCommonVariant(100.0f));
    host.setValue("func1_AI_out_lower_range_value", CDDCommonVariant(40.0f));
    host.setValue("func1_AI_out_decimal_point", CDDCommonVariant(1));
    host.setValue("func1_AI_target_mode", CDDCommonVariant(128));
    host.setValue("phys_ident_number", CDDCommonVariant(1));
    host.setValue("trans1_lock_access_status", CDDCommonVariant(2));
    auto v = build(kConditionalRow);

    // Trace through the steps: the fixed entry gives 0; pipe standard 2 is not 11, so the ELSE
    // step (the metric entries 3, 4) is taken and the custom entry skipped; ident 1 enters the
    // next two steps, and access status 2 adds 7.
    EXPECT_THAT(values(*v->typeInfo()), ElementsAre(0, 3, 4, 7));
    ASSERT_TRUE(v->typeInfo()->defaultValue().has_value());
    EXPECT_DOUBLE_EQ(v->typeInfo()->defaultValue()->getDouble(), 0.6);
    EXPECT_EQ(*v->typeInfo()->displayFormat(), ".1f");
    EXPECT_EQ(v->readHandling(), true);
    EXPECT_EQ(v->writeHandling(), true);
    ASSERT_NE(v->postEditActions(), nullptr);
    EXPECT_EQ(v->postEditActions()->getCount(), 1);
    // Reads in the order of the steps: default, format, enumerators,
    // handling, post-edit condition.
    EXPECT_THAT(host.arguments("getVariableValue"),
                ElementsAre("func1_AI_out_lower_range_value", "func1_AI_out_upper_range_value",
                            "func1_AI_out_decimal_point", "trans1_pipe_standard", "phys_ident_number",
                            "trans1_lock_access_status", "func1_AI_target_mode", "trans1_lock_access_status"));
    // One getServer for each of the eight reads; the access status is read twice, once for the
    // nested guard and once for the post-edit condition, so values are not reused between steps.
    EXPECT_EQ(host.count("getServer"), 8);

    // The other branches: ELSE of the first guard, the nested guard not
    // reached, read-only handling, the post-edit list given empty.
    host.clearCalls();
    host.setValue("trans1_pipe_standard", CDDCommonVariant(11));
    host.setValue("func1_AI_out_decimal_point", CDDCommonVariant(7));
    host.setValue("func1_AI_target_mode", CDDCommonVariant(8));
    host.setValue("phys_ident_number", CDDCommonVariant(0));
    host.setValue("trans1_lock_access_status", CDDCommonVariant(3));
    v = build(kConditionalRow);
    // Pipe standard 11 takes the custom entry and skips the metric ones; ident 0 skips both the
    // nested guard and the service entry, so the access status is read only once, for the
    // post-edit condition, seven reads in all.
    EXPECT_THAT(values(*v->typeInfo()), ElementsAre(0, 9));
    EXPECT_EQ(*v->typeInfo()->displayFormat(), ".2f");
    EXPECT_EQ(v->readHandling(), true);
    EXPECT_EQ(v->writeHandling(), false);
    ASSERT_NE(v->postEditActions(), nullptr);
    EXPECT_EQ(v->postEditActions()->getCount(), 0);
    EXPECT_THAT(host.arguments("getVariableValue"),
                ElementsAre("func1_AI_out_lower_range_value", "func1_AI_out_upper_range_value",
                            "func1_AI_out_decimal_point", "trans1_pipe_standard", "phys_ident_number",
                            "func1_AI_target_mode", "trans1_lock_access_status"));
}

// A host that delivers no value: every comparison fails, so the ELSE and
// default branches apply, and nothing is dereferenced.
TEST_F(VariableEngine, ValuesTheHostDoesNotDeliverMatchNothing) {
    // A separate calculation on a host that delivers no value, built with a nullptr context.
    test::NullValueHost nullHost;
    CAttributeCalculation c;
    c.attach(&nullHost);
    c.defineItems();
    CDDVariable v(*c.definition(item::trans1_nominal_diameter));
    buildVariable(c, nullptr, &v, kConditionalRow);
    // No value matches, so the metric ELSE is taken and the nested guard is skipped; the span hook
    // puts no default, the format falls to ".2f", write is off and the post-edit list is empty but
    // present.
    EXPECT_THAT(values(*v.typeInfo()), ElementsAre(0, 3, 4));
    EXPECT_FALSE(v.typeInfo()->defaultValue().has_value());
    EXPECT_EQ(*v.typeInfo()->displayFormat(), ".2f");
    EXPECT_EQ(v.writeHandling(), false);
    EXPECT_EQ(v.postEditActions()->getCount(), 0);

    const VariableRow described = {.id = item::func1_AI_out_unit, .type = varTypeEnumerated, .enumerators = kFromValue};
    CDDVariable unit(*c.definition(item::func1_AI_out_unit));
    buildVariable(c, nullptr, &unit, described);
    ASSERT_EQ(unit.typeInfo()->enumerators().getCount(), 1);
    EXPECT_EQ(*unit.typeInfo()->enumerators().getAt(0).description(), "");
    // Seven reads for the conditional row (lower, upper, decimal point, pipe standard, ident,
    // target mode, access status for the post-edit condition), plus one for the tag description,
    // make eight.
    EXPECT_EQ(nullHost.valueReads(), 8);
}

// Before defineItems a method named by an action list has no definition:
// the list is given without it.
TEST_F(VariableEngine, ActionMethodsNotDefinedYetAreLeftOut) {
    // This calculation never runs defineItems, so the named methods have no definition; the
    // variable is therefore built from a hand-made definition, and its action lists come out
    // present but empty while attributes are still marked available.
    CAttributeCalculation fresh;
    fresh.attach(&host);
    const VariableRow row = {.id = item::phys_ident_number,
                             .type = varTypeEnumerated,
                             .preEdit = item::method_phys_ident_number_remember,
                             .postRead = item::convertphys_software_rev2integer};
    CDDVariable v(CDDDefinition(item::phys_ident_number, "phys_ident_number", objectKindVariable));
    buildVariable(fresh, host.context(), &v, row);
    ASSERT_NE(v.preEditActions(), nullptr);
    EXPECT_EQ(v.preEditActions()->getCount(), 0);
    EXPECT_EQ(v.postReadActions()->getCount(), 0);
    EXPECT_EQ(v.attributesAvailable(), std::optional<bool>(true));
}

TEST_F(VariableEngine, EnumeratorDescribedByAValueReadsItWhenBuilt) {
    const VariableRow row = {.id = item::func1_AI_out_unit, .classes = {classFlag14}, .type = varTypeEnumerated,
                             .size = 2, .maxIndex = 0, .enumerators = kFromValue};
    // The "%s" in the delivered text is kept verbatim, not used as a format.
    host.setValue("phys_tag_desc", CDDCommonVariant("my unit %s"));
    auto v = build(row);
    ASSERT_EQ(v->typeInfo()->enumerators().getCount(), 1);
    EXPECT_EQ(*v->typeInfo()->enumerators().getAt(0).description(), "my unit %s");
    // Help comes out as an empty string rather than absent, and the only read is the tag
    // description.
    EXPECT_EQ(*v->typeInfo()->enumerators().getAt(0).help(), "");
    EXPECT_EQ(*v->typeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(host.arguments("getVariableValue"), std::vector<std::string>{"phys_tag_desc"});
}

// ---------------------------------------------------------------------------
// Step orders and action lists.

TEST_F(VariableEngine, StepOrderAndActionListsLandAsWritten) {
    // The row gives no label and an empty help: both come out as empty strings, whereas
    // kBoundedFloat, which gives no help, leaves help absent.
    const VariableRow row = {.id = item::trans1_calibration_factor,
                             .help = "",
                             .classes = {classDynamic, classFlag14},
                             .type = varTypeFloat,
                             .displayFormat = "5.4f",
                             .editFormat = "7.6f",
                             .editFormatFirst = true,
                             .handling = Handling::Read,
                             .preEdit = item::method_phys_ident_number_remember,
                             .postEdit = item::method_phys_ident_number_remember,
                             .order = StepOrder::ClassesTwice};
    auto v = build(row);
    EXPECT_EQ(*v->label(), "");
    EXPECT_EQ(*v->help(), "");
    // The two class flags are combined into one mask, which the test expects to be bits 9 and 14.
    EXPECT_EQ(v->variableClass().onMask(), (1u << 9) | (1u << 14));
    EXPECT_EQ(*v->typeInfo()->displayFormat(), "5.4f");
    EXPECT_EQ(*v->typeInfo()->editFormat(), "7.6f");
    // Handling::Read gives read on and write off.
    EXPECT_EQ(v->readHandling(), true);
    EXPECT_EQ(v->writeHandling(), false);
    EXPECT_EQ(v->preEditActions()->getAt(0).name(), "method_phys_ident_number_remember");
    EXPECT_EQ(v->postEditActions()->getAt(0).name(), "method_phys_ident_number_remember");
    // No post-read method gives a null list, not an empty one; since the row has no condition, the
    // host is never called.
    EXPECT_EQ(v->postReadActions(), nullptr);
    EXPECT_TRUE(host.calls().empty());
}

// A menu is not a variable: the builder returns it unchanged and puts no label.
TEST_F(VariableEngine, ObjectOfAnotherClassComesBackUntouched) {
    const VariableRow row = {.id = item::trans1_nominal_diameter, .label = "x", .type = varTypeEnumerated};
    CDDMenu menu(*calc.definition(item::trans1_nominal_diameter));
    EXPECT_EQ(buildVariable(calc, host.context(), &menu, row), &menu);
    EXPECT_FALSE(menu.label().has_value());
}

// ---------------------------------------------------------------------------
// Fixed options: formats, ranges, dedicated values, unit.

constexpr DedicatedValueRow kNamedValues[] = {{-1, "Off"}, {0, "Automatic"}, {5, "Five"}};

// The minimum is written as a double and the maximum as an integer; each keeps its own kind, as
// the checks after the loop show.
constexpr VariableRow kBoundedFloat = {
    .label = "Flow",
    .classes = {classDynamic, classFlag14},
    .type = varTypeFloat,
    .defaultValue = doubleValue(1.5),
    .displayFormat = "5.4f",
    .minimum = doubleValue(-273.15),
    .maximum = intValue(100),
    .constantUnit = "%",
    .handling = Handling::ReadWrite,
};
// The default is written as an integer on a float variable and stays of integer kind; getDouble
// still reads 3120.0.
constexpr VariableRow kFloatWithBothFormats = {
    .classes = {classFlag14},
    .type = varTypeFloat,
    .defaultValue = intValue(3120),
    .displayFormat = ".2f",
    .editFormat = "7.6f",
    .editFormatFirst = true,
    .minimum = intValue(0),
};
// An integer with named values and no range, so its formats are "%d" and maxRangeNo is -1.
constexpr VariableRow kNamedInteger = {
    .classes = {classLocal},
    .type = varTypeInteger,
    .size = 1,
    .defaultValue = intValue(0),
    .dedicatedValues = kNamedValues,
};

TEST_F(VariableEngine, FormatsRangeDedicatedValuesAndUnitOfOtherRows) {
    struct Case {
        const char* name;
        const VariableRow* row;
        const char* display;
        const char* edit;
        int maxRangeNo;
        std::optional<double> minimum, maximum;
        double defaultValue;
        VariantKind defaultKind;
    };
    const Case cases[] = {
        {"bounded float", &kBoundedFloat, "5.4f", "%G", 0, -273.15, 100.0, 1.5, VariantKind::Double},
        {"float with both formats", &kFloatWithBothFormats, ".2f", "7.6f", 0, 0.0, {}, 3120.0, VariantKind::Int},
        {"named integer", &kNamedInteger, "%d", "%d", -1, {}, {}, 0.0, VariantKind::Int},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hand-made definition with id 1 named probe, so these rows need no catalogue entry.
        CDDVariable v(CDDDefinition(1, "probe", objectKindVariable));
        EXPECT_EQ(buildVariable(calc, host.context(), &v, *c.row), &v);
        const CDDType& t = *v.typeInfo();
        // Every row gets a scaling factor of 1.0, though none of them gives one.
        EXPECT_EQ(t.scalingFactor(), std::optional<double>(1.0));
        EXPECT_EQ(text(t.displayFormat()), c.display);
        EXPECT_EQ(text(t.editFormat()), c.edit);
        EXPECT_EQ(t.maxRangeNo(), std::optional<int>(c.maxRangeNo));
        EXPECT_EQ(t.minValues().count(0), c.minimum ? 1u : 0u);
        EXPECT_EQ(t.maxValues().count(0), c.maximum ? 1u : 0u);
        // Together with the counts at index 0, the total size rules out range entries at any other
        // index.
        EXPECT_EQ(t.minValues().size() + t.maxValues().size(), (c.minimum ? 1u : 0u) + (c.maximum ? 1u : 0u));
        if (c.minimum) {
            EXPECT_DOUBLE_EQ(t.minValues().at(0).getDouble(), *c.minimum);
        }
        if (c.maximum) {
            EXPECT_DOUBLE_EQ(t.maxValues().at(0).getDouble(), *c.maximum);
        }
        ASSERT_TRUE(t.defaultValue().has_value());
        EXPECT_EQ(t.defaultValue()->kind(), c.defaultKind);
        EXPECT_DOUBLE_EQ(t.defaultValue()->getDouble(), c.defaultValue);
    }

    // A minimum or maximum keeps the kind it was written in.
    CDDVariable bounded(CDDDefinition(1, "probe", objectKindVariable));
    buildVariable(calc, host.context(), &bounded, kBoundedFloat);
    EXPECT_EQ(bounded.typeInfo()->minValues().at(0).kind(), VariantKind::Double);
    EXPECT_EQ(bounded.typeInfo()->maxValues().at(0).kind(), VariantKind::Int);
    EXPECT_EQ(text(bounded.constantUnit()), "%");
    EXPECT_FALSE(bounded.help().has_value());

    CDDVariable named(CDDDefinition(1, "probe", objectKindVariable));
    buildVariable(calc, host.context(), &named, kNamedInteger);
    std::vector<std::pair<int, std::string>> entries;
    // Dedicated values keep the table's order and integer kind, and each gets an empty help.
    for (const CDDDedicatedValue& d : named.typeInfo()->dedicatedValues().entries()) {
        EXPECT_EQ(d.getValue().kind(), VariantKind::Int);
        EXPECT_EQ(text(d.help()), "");
        entries.emplace_back(d.getValue().getInt(), text(d.description()));
    }
    EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>{{-1, "Off"}, {0, "Automatic"}, {5, "Five"}}));
    EXPECT_FALSE(named.constantUnit().has_value());
}

// ---------------------------------------------------------------------------
// Host faults.

// A row that reads a value after its bit enumerators were built: the fault
// passes to the caller and every empty method definition kept so far is
// released (the sanitizer build reports a leak otherwise).
constexpr BitEnumeratorRow kProbeBits[] = {{0, "None"}, {0x01, "One"}, {0x02, "Two"}};
constexpr auto kAutomaticMode = eq(item::phys_target_mode, 8);
// The bit enumerators are put before the handling choice reads phys_target_mode, so a host fault
// during that read comes after they are already on the object.
constexpr VariableRow kReadingBits = {
    .label = "Probe",
    .help = "Probe help",
    .classes = {classFlag14},
    .type = varTypeBitEnumerated,
    .size = 1,
    .bitEnumerators = kProbeBits,
    .handling = Handling::Read,
    .handlingChoice = {.when = kAutomaticMode, .then = Handling::WriteRead, .otherwise = Handling::Read},
    .postEdit = item::method_phys_ident_number_remember,
};

TEST_F(VariableEngine, HostFaultMidBuildPassesAndLeaksNothing) {
    for (int failing : {1, 2}) {  // getServer, then getVariableValue
        SCOPED_TRACE(failing);
        CDDVariable v(CDDDefinition(1, "probe", objectKindVariable));
        host.failAt(failing);
        EXPECT_THROW(buildVariable(calc, host.context(), &v, kReadingBits), dtmhost::HostFault);
        // What was put before the fault stays with the object; nothing after.
        ASSERT_NE(v.typeInfo(), nullptr);
        EXPECT_EQ(v.typeInfo()->bitEnumerators().getCount(), 3);
        EXPECT_EQ(v.postEditActions(), nullptr);
        EXPECT_FALSE(v.attributesAvailable().has_value());
    }
    host.failAt(0);
    // With target mode 8, WriteRead replaces the fixed Read, so both read and write come out on.
    host.setValue("phys_target_mode", CDDCommonVariant(8));
    CDDVariable v(CDDDefinition(1, "probe", objectKindVariable));
    buildVariable(calc, host.context(), &v, kReadingBits);
    EXPECT_EQ(v.readHandling(), std::optional<bool>(true));
    EXPECT_EQ(v.writeHandling(), std::optional<bool>(true));
    EXPECT_EQ(v.attributesAvailable(), std::optional<bool>(true));
}

constexpr auto kProfileIdent = eq(item::phys_ident_number, 0);

TEST_F(VariableEngine, BlockNumberFollowsItsCondition) {
    const BlockRow row = {.id = item::function_block_11,
                          .type = blockTypeFunction,
                          .numberChoice = {.when = kProfileIdent, .then = 3, .otherwise = 4}};
    // Ident 0 matches and gives block number 3, while ident 1 gives 4; type and kind stay as
    // written, and each build reads the ident once, two reads in all.
    for (auto [ident, number] : {std::pair{0, 3}, std::pair{1, 4}}) {
        host.setValue("phys_ident_number", CDDCommonVariant(ident));
        CDDBlock block(*calc.definition(item::function_block_11), blockKind0);
        buildBlock(calc, host.context(), &block, row);
        EXPECT_EQ(*block.type(), blockTypeFunction);
        EXPECT_EQ(*block.number(), number);
        EXPECT_EQ(block.blockKind(), blockKind0);
        EXPECT_EQ(*block.attributesAvailable(), true);
    }
    EXPECT_EQ(host.count("getVariableValue"), 2);
}

}  // namespace
