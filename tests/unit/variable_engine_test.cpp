// The builder procedures on rows made for the test: the options no single
// family shows, and the conditional parts that later families plug in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "calc/item_ids.h"
#include "items/common/block_builder.h"
#include "items/common/variable_builder.h"
#include "dtmhost/reference_host.h"

namespace {

using ::testing::ElementsAre;

class VariableEngine : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    // Builds `row` onto a fresh variable object of item `row.id`.
    std::unique_ptr<CDDVariable> build(const VariableRow& row) {
        auto variable = std::make_unique<CDDVariable>(*calc.definition(row.id));
        EXPECT_EQ(buildVariable(calc, host.context(), variable.get(), row), variable.get());
        return variable;
    }

    static std::vector<ddlong> values(const CDDType& type) {
        std::vector<ddlong> r;
        for (const auto& e : type.enumerators().entries()) r.push_back(e.getValue());
        return r;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

constexpr EnumeratorRow kAlways[] = {{0, "off"}};
constexpr EnumeratorRow kMetric[] = {{3, "DN 80"}, {4, "DN 100"}};
constexpr EnumeratorRow kOther[] = {{9, "custom"}};
constexpr EnumeratorRow kFromValue[] = {{1995, "", "", item::phys_tag_desc}};

void pipeDependentEnumerators(VariableRun& run) {
    run.addEnumerators(kAlways);
    if (run.reads().eq(item::trans1_pipe_standard, 11))
        run.addEnumerators(kOther);
    else
        run.addEnumerators(kMetric);
}

void spanDefault(VariableRun& run) {
    CDDCommonVariant hundred(100);
    const CDDCommonVariant& lower = run.reads().read(item::func1_AI_out_lower_range_value);
    const CDDCommonVariant& upper = run.reads().read(item::func1_AI_out_upper_range_value);
    run.putDefault((upper - lower) / hundred);
}

const char* decimalFormat(VariableRun& run) {
    CDDCommonVariant s = run.reads().select(item::func1_AI_out_decimal_point);
    if (ValueReads::is(s, 0)) return ".0f";
    if (ValueReads::is(s, 1)) return ".1f";
    return ".2f";
}

void modeHandling(VariableRun& run) {
    if (run.reads().eq(item::func1_AI_target_mode, 128)) {
        run.putHandling(handlingWrite);
        run.putHandling(handlingRead);
    } else {
        run.putHandling(handlingRead);
    }
}

bool neverPostEdit(VariableRun&) { return false; }

constexpr VariableHooks kHooks = {.enumerators = pipeDependentEnumerators,
                                  .defaultValue = spanDefault,
                                  .displayFormat = decimalFormat,
                                  .handling = modeHandling,
                                  .postEditCondition = neverPostEdit};

TEST_F(VariableEngine, ConditionalPartsFollowTheValuesRead) {
    const VariableRow row = {.id = item::trans1_nominal_diameter,
                             .label = "Nominal size",
                             .classes = {classFlag14},
                             .type = varTypeEnumerated,
                             .size = 1,
                             .postEdit = item::meth_set_trans1_nominal_diameter,
                             .hooks = &kHooks};
    host.setValue("trans1_pipe_standard", CDDCommonVariant(2));
    host.setValue("func1_AI_out_upper_range_value", CDDCommonVariant(100.0f));
    host.setValue("func1_AI_out_lower_range_value", CDDCommonVariant(40.0f));
    host.setValue("func1_AI_out_decimal_point", CDDCommonVariant(1));
    host.setValue("func1_AI_target_mode", CDDCommonVariant(128));
    auto v = build(row);

    EXPECT_THAT(values(*v->typeInfo()), ElementsAre(0, 3, 4));
    ASSERT_TRUE(v->typeInfo()->defaultValue().has_value());
    EXPECT_DOUBLE_EQ(v->typeInfo()->defaultValue()->getDouble(), 0.6);
    EXPECT_EQ(*v->typeInfo()->displayFormat(), ".1f");
    EXPECT_EQ(v->readHandling(), true);
    EXPECT_EQ(v->writeHandling(), true);
    // The conditional action list is given, empty.
    ASSERT_NE(v->postEditActions(), nullptr);
    EXPECT_EQ(v->postEditActions()->getCount(), 0);
    // Reads in the order of the steps: default, format, enumerators, handling.
    EXPECT_THAT(host.arguments("getVariableValue"),
                ElementsAre("func1_AI_out_lower_range_value", "func1_AI_out_upper_range_value",
                            "func1_AI_out_decimal_point", "trans1_pipe_standard", "func1_AI_target_mode"));
    EXPECT_EQ(host.count("getServer"), 5);

    host.setValue("trans1_pipe_standard", CDDCommonVariant(11));
    host.setValue("func1_AI_out_decimal_point", CDDCommonVariant(7));
    host.setValue("func1_AI_target_mode", CDDCommonVariant(8));
    v = build(row);
    EXPECT_THAT(values(*v->typeInfo()), ElementsAre(0, 9));
    EXPECT_EQ(*v->typeInfo()->displayFormat(), ".2f");
    EXPECT_EQ(v->writeHandling(), false);
}

TEST_F(VariableEngine, FixedOptionsLandAsWritten) {
    constexpr DedicatedValueRow dedicated[] = {{-1, "not used"}, {0, "off"}};
    const VariableRow row = {.id = item::trans1_calibration_factor,
                             .help = "",
                             .classes = {classDynamic, classFlag14},
                             .type = varTypeFloat,
                             .defaultValue = intValue(3120),
                             .displayFormat = "5.4f",
                             .editFormat = "7.6f",
                             .editFormatFirst = true,
                             .minimum = doubleValue(-273.15),
                             .maximum = intValue(1000),
                             .dedicatedValues = dedicated,
                             .constantUnit = "\xC2\xB5s",
                             .handling = Handling::Read,
                             .preEdit = item::method_phys_ident_number_remember,
                             .postEdit = item::method_phys_ident_number_remember,
                             .order = StepOrder::ClassesTwice};
    auto v = build(row);
    const CDDType& t = *v->typeInfo();
    EXPECT_EQ(*v->label(), "");
    EXPECT_EQ(*v->help(), "");
    EXPECT_EQ(v->variableClass().onMask(), (1u << 9) | (1u << 14));
    EXPECT_EQ(*t.scalingFactor(), 1.0);
    EXPECT_EQ(*t.displayFormat(), "5.4f");
    EXPECT_EQ(*t.editFormat(), "7.6f");
    EXPECT_EQ(*t.maxRangeNo(), 0);
    EXPECT_EQ(t.minValues().at(0).kind(), VariantKind::Double);
    EXPECT_EQ(t.maxValues().at(0).kind(), VariantKind::Int);
    EXPECT_EQ(t.defaultValue()->kind(), VariantKind::Int);  // an int default of a float variable
    ASSERT_EQ(t.dedicatedValues().getCount(), 2);
    EXPECT_EQ(t.dedicatedValues().getAt(0).getValue().getInt(), -1);
    EXPECT_EQ(*v->constantUnit(), "\xC2\xB5s");
    EXPECT_EQ(v->readHandling(), true);
    EXPECT_EQ(v->writeHandling(), false);
    EXPECT_EQ(v->preEditActions()->getAt(0).name(), "method_phys_ident_number_remember");
    EXPECT_EQ(v->postEditActions()->getAt(0).name(), "method_phys_ident_number_remember");
    EXPECT_EQ(v->postReadActions(), nullptr);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(VariableEngine, EnumeratorDescribedByAValueReadsItWhenBuilt) {
    const VariableRow row = {.id = item::func1_AI_out_unit, .classes = {classFlag14}, .type = varTypeEnumerated,
                             .size = 2, .maxIndex = 0, .enumerators = kFromValue};
    host.setValue("phys_tag_desc", CDDCommonVariant("my unit"));
    auto v = build(row);
    ASSERT_EQ(v->typeInfo()->enumerators().getCount(), 1);
    EXPECT_EQ(*v->typeInfo()->enumerators().getAt(0).description(), "my unit");
    EXPECT_EQ(*v->typeInfo()->enumerators().getAt(0).help(), "");
    EXPECT_EQ(*v->typeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(host.arguments("getVariableValue"), std::vector<std::string>{"phys_tag_desc"});
}

TEST_F(VariableEngine, ObjectOfAnotherClassComesBackUntouched) {
    const VariableRow row = {.id = item::trans1_nominal_diameter, .label = "x", .type = varTypeEnumerated};
    CDDMenu menu(*calc.definition(item::trans1_nominal_diameter));
    EXPECT_EQ(buildVariable(calc, host.context(), &menu, row), &menu);
    EXPECT_FALSE(menu.label().has_value());
}

TEST_F(VariableEngine, HostFaultInAHookLeavesNothingBehind) {
    const VariableRow row = {.id = item::trans1_nominal_diameter, .type = varTypeEnumerated, .hooks = &kHooks};
    for (int n = 1; n <= 8; ++n) {
        host.failAt(n);
        try {
            build(row);
        } catch (const dtmhost::HostFault&) {
        }
    }
    host.failAt(0);
}

TEST_F(VariableEngine, BlockNumberFollowsItsCondition) {
    const BlockRow row = {.id = item::function_block_11,
                          .type = blockTypeFunction,
                          .numberCondition = {.variable = item::phys_ident_number, .equals = 0, .then = 3, .otherwise = 4}};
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
