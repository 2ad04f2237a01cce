// The three analog-input blocks as the host reads them back: the attributes
// that follow current values (display format, status lists, hysteresis
// default, the unit text), what a host without values gets, and what sets
// each block apart.
#include <gtest/gtest.h>

#include <array>
#include <functional>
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
#include "items/common/command_table.h"
#include "items/families.h"
#include "null_host.h"

namespace {

using namespace item;

std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : std::string("<none>"); }
// Item names come from the catalogue. The host keys its values by these names and logs its reads
// by them.
std::string_view nameOf(ItemId id) { return kItemCatalogue[id].name; }

// Returns the enumerator values in list order. The status-list expectations compare whole ordered
// vectors, so the order matters.
std::vector<ddlong> values(const CDDType& type) {
    std::vector<ddlong> out;
    for (const CDDEnumerator& e : type.enumerators().entries()) out.push_back(e.getValue());
    return out;
}

std::vector<std::string> methods(const CDDVariable& v) {
    std::vector<std::string> out;
    if (v.postEditActions() == nullptr) return {"<none>"};
    for (const CDDDefinition& d : v.postEditActions()->entries()) out.push_back(d.getName().str());
    return out;
}

// The items each block has of its own, by block (1, 2, 3).
struct BlockItems {
    // Holds one ItemId per role. The case tables pick a role through a pointer to member, so a
    // single table covers all three blocks.
    ItemId block, outValue, outQuality, outLimit, targetMode, decimalPoint, outUpper, outLower, outUnit, unitText,
        channel, hysteresis, upperAlarmLimit, lowerWarningLimit, simulationQuality, simulationLimit, timeStamp,
        hysteresisCheck;
};

// Index 0 to 2 stands for blocks 1 to 3. kFamilies uses the same order, and the strategy row
// relies on that to get a family from an element's position.
const BlockItems kBlocks[3] = {
    {function_block_1, func1_AI_out_value, func1_AI_out_status_quality, func1_AI_out_status_limit,
     func1_AI_target_mode, func1_AI_out_decimal_point, func1_AI_out_upper_range_value, func1_AI_out_lower_range_value,
     func1_AI_out_unit, func1_AI_out_unit_text, func1_AI_channel, func1_AI_alarm_hys, func1_AI_hi_hi_lim,
     func1_AI_lo_lim, func1_AI_simulate_status_quality, func1_AI_simulate_status_limit, func1_AI_hi_alm_time_stamp,
     method_check_func1_AI_alarm_hys},
    {function_block_2, func2_AI_out_value, func2_AI_out_status_quality, func2_AI_out_status_limit,
     func2_AI_target_mode, func2_AI_out_decimal_point, func2_AI_out_upper_range_value, func2_AI_out_lower_range_value,
     func2_AI_out_unit, func2_AI_out_unit_text, func2_AI_channel, func2_AI_alarm_hys, func2_AI_hi_hi_lim,
     func2_AI_lo_lim, func2_AI_simulate_status_quality, func2_AI_simulate_status_limit, func2_AI_hi_alm_time_stamp,
     method_check_func2_AI_alarm_hys},
    {function_block_3, func3_AI_out_value, func3_AI_out_status_quality, func3_AI_out_status_limit,
     func3_AI_target_mode, func3_AI_out_decimal_point, func3_AI_out_upper_range_value, func3_AI_out_lower_range_value,
     func3_AI_out_unit, func3_AI_out_unit_text, func3_AI_channel, func3_AI_alarm_hys, func3_AI_hi_hi_lim,
     func3_AI_lo_lim, func3_AI_simulate_status_quality, func3_AI_simulate_status_limit, func3_AI_hi_alm_time_stamp,
     method_check_func3_AI_alarm_hys},
};

const char* const kFamilies[3] = {"analog-input block 1", "analog-input block 2", "analog-input block 3"};

// A name that is not found is reported as a failure. A static empty family is then returned, so
// the caller still gets a valid reference and goes on.
const Family& familyNamed(std::string_view name) {
    for (const Family& family : families())
        if (name == family.name) return family;
    ADD_FAILURE() << "no family " << name;
    static const Family none;
    return none;
}

class AiBlocks : public ::testing::Test {
protected:
    // The host is bound to the calculation and the calculation attached to the host before
    // defineItems registers the items. The calls from that registration are then cleared, so each
    // test's log of reads starts empty.
    void SetUp() override {
        host.bindCalculation(&calc);
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    // A copy of the item's registered skeleton, built as the host asks for it.
    template <class Object = CDDVariable>
    std::unique_ptr<Object> build(ItemId id) {
        const CDDObject* skeleton = host.registered(id);
        EXPECT_NE(skeleton, nullptr) << "ItemId " << id;
        std::unique_ptr<Object> object(dynamic_cast<Object*>(skeleton->clone()));
        EXPECT_NE(object, nullptr) << nameOf(id);
        // calculateAttributes5 must hand back the same object it was given, filled in place.
        EXPECT_EQ(calc.calculateAttributes5(host.context(), object.get()), object.get());
        return object;
    }

    // Stores a value under the item's name; the host answers later reads of that item with it.
    void set(ItemId id, const CDDCommonVariant& value) { host.setValue(std::string(nameOf(id)), value); }
    // Gives the names passed to getVariableValue since the last clearCalls, in the order they were
    // read.
    std::vector<std::string> reads() const { return host.arguments("getVariableValue"); }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// The rows as a whole.

TEST_F(AiBlocks, EveryVariableOfTheThreeBlocksIsBuiltWithItsCatalogueClasses) {
    // Block 2 has one variable fewer than blocks 1 and 3. The total of 224, checked at the end,
    // together with the insert check, shows that no variable belongs to two families.
    const size_t counts[3] = {75, 74, 75};
    std::set<ItemId> built;
    for (int b = 0; b < 3; ++b) {
        const Family& family = familyNamed(kFamilies[b]);
        EXPECT_EQ(family.variables.size(), counts[b]) << kFamilies[b];
        for (const VariableRow& row : family.variables) EXPECT_TRUE(built.insert(row.id).second) << nameOf(row.id);
        ASSERT_EQ(family.blocks.size(), 1u);
        EXPECT_EQ(family.blocks[0].id, kBlocks[b].block);
    }
    // Every variable of the blocks' ranges, the fillers among them.
    for (ItemId id = func1_AI_blk_dd_reference; id <= dummy_float_value3; ++id) {
        const CatalogueRow& entry = kItemCatalogue[id];
        const std::string_view name = entry.name;
        const bool ours = name.starts_with("func1_AI") || name.starts_with("func2_AI") ||
                          name.starts_with("func3_AI") || name.starts_with("dummy_");
        if (entry.kind != objectKindVariable || !ours) continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(built.count(id));
        auto v = build(id);
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
        EXPECT_EQ(v->variableClass().onMask(), entry.classMask);
        EXPECT_TRUE(v->label().has_value());
    }
    EXPECT_EQ(built.size(), 224u);
}

// ---------------------------------------------------------------------------
// Attributes that follow current values.

// The display format of the scaled values: D decimals within +-999999999,
// D+1 significant digits beyond; the value is read twice unless the first
// test already finds it large, the decimal point once.
TEST_F(AiBlocks, DisplayFormatFollowsTheValueAndTheDecimalPoint) {
    struct Case {
        int block;
        ItemId BlockItems::*variable;
        CDDCommonVariant value;
        CDDCommonVariant decimalPoint;
        const char* format;
    };
    // For example, 999999999 at point 2 is within the bound and gives .2f, while 1.0e9 at point 2
    // is beyond it and gives 2+1 = 3 significant digits, .3g. The last cases show point 8, 255 or
    // -1 giving 7.4f or 8.4g, and a point given as the double 2.0 acting like 2.
    const Case cases[] = {
        {0, &BlockItems::outValue, 999999999, 2, ".2f"},
        {0, &BlockItems::outValue, -999999999, 2, ".2f"},
        {0, &BlockItems::outValue, 1.0e9, 2, ".3g"},
        {0, &BlockItems::outValue, -1.0e9, 2, ".3g"},
        {0, &BlockItems::outValue, 12.5, 0, ".0f"},
        {1, &BlockItems::outValue, 2.0e9, 0, ".1g"},
        {1, &BlockItems::upperAlarmLimit, 3.4e38, 2, ".3g"},
        {1, &BlockItems::upperAlarmLimit, 50, 2, ".2f"},
        {2, &BlockItems::lowerWarningLimit, 12.5, 7, ".7f"},
        {2, &BlockItems::lowerWarningLimit, -3.4e38, 7, ".8g"},
        {2, &BlockItems::hysteresis, 12.5, 8, "7.4f"},
        {0, &BlockItems::hysteresis, 1.0e10, 255, "8.4g"},
        {0, &BlockItems::upperAlarmLimit, 1.0, -1, "7.4f"},
        {1, &BlockItems::hysteresis, 0.5, 2.0, ".2f"},
    };
    for (const Case& c : cases) {
        const BlockItems& b = kBlocks[c.block];
        const ItemId variable = b.*c.variable;
        SCOPED_TRACE(std::string(nameOf(variable)) + " " + dtmhost::variantText(c.value) + " point " +
                     dtmhost::variantText(c.decimalPoint));
        set(variable, c.value);
        set(b.decimalPoint, c.decimalPoint);
        // The log is cleared after the two sets, so reads() covers only this one build.
        host.clearCalls();
        auto v = build(variable);
        EXPECT_EQ(text(v->typeInfo()->displayFormat()), c.format);
        // The edit format is %G in every case, whatever the value or the point.
        EXPECT_EQ(text(v->typeInfo()->editFormat()), "%G");

        // The reads are expected in this order. The hysteresis first reads the lower and then the
        // upper range. Then comes the variable, and a second read of it unless its value is above
        // 999999999, so -1.0e9 is read twice but 1.0e9 once. The decimal point follows, and for
        // OUT value the target mode comes last.
        std::vector<std::string> expected;
        if (variable == b.hysteresis) expected = {std::string(nameOf(b.outLower)), std::string(nameOf(b.outUpper))};
        expected.emplace_back(nameOf(variable));
        if (!(c.value > CDDCommonVariant(999999999))) expected.emplace_back(nameOf(variable));
        expected.emplace_back(nameOf(b.decimalPoint));
        if (variable == b.outValue) expected.emplace_back(nameOf(b.targetMode));
        EXPECT_EQ(reads(), expected);
    }
}

// MAN mode (target mode 16) makes value, quality and limit writable, write
// put first, drops qualities 2 and 5 and names the status method after an
// edit; a good or good-cascade quality leaves the limits OK and constant.
TEST_F(AiBlocks, StatusListsFollowTheModeAndTheQuality) {
    // The full list has 25 quality codes. The manual list below is the same list in the same order
    // without 2 and 5, which leaves 23.
    const std::vector<ddlong> all = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                     20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
    const std::vector<ddlong> manual = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23,
                                        0,  1,  3,  4,  6,  7};
    struct Case {
        int block;
        int targetMode;
        int quality;
        bool man;
        std::vector<ddlong> limits;
    };
    // Only mode 16 counts as MAN here; mode 24 expects no MAN. Qualities 32 and 48 expect limits
    // {0, 3}, and qualities 33, 16 and 0 expect all four.
    const Case cases[] = {
        {0, 16, 32, true, {0, 3}},       {1, 8, 48, false, {0, 3}},      {2, 128, 33, false, {0, 1, 2, 3}},
        {0, 24, 16, false, {0, 1, 2, 3}}, {1, 16, 0, true, {0, 1, 2, 3}}, {2, 16, 48, true, {0, 3}},
    };
    for (const Case& c : cases) {
        const BlockItems& b = kBlocks[c.block];
        SCOPED_TRACE(std::string(nameOf(b.block)) + " mode " + std::to_string(c.targetMode) + " quality " +
                     std::to_string(c.quality));
        set(b.targetMode, c.targetMode);
        set(b.outQuality, c.quality);
        const std::string mode(nameOf(b.targetMode)), quality(nameOf(b.outQuality));
        const std::vector<std::string> postEdit =
            c.man ? std::vector<std::string>{"method_set_status_limit_1"} : std::vector<std::string>{};

        host.clearCalls();
        auto q = build(b.outQuality);
        EXPECT_EQ(values(*q->typeInfo()), c.man ? manual : all);
        EXPECT_EQ(methods(*q), postEdit);
        EXPECT_EQ(q->writeHandling(), std::optional<bool>(c.man));
        EXPECT_EQ(q->readHandling(), std::optional<bool>(true));
        // Building the quality reads the target mode three times and nothing else.
        EXPECT_EQ(reads(), std::vector<std::string>(3, mode));

        host.clearCalls();
        auto l = build(b.outLimit);
        EXPECT_EQ(values(*l->typeInfo()), c.limits);
        EXPECT_EQ(*l->typeInfo()->maxEnumIndex(), 3);
        EXPECT_FALSE(l->typeInfo()->defaultValue().has_value());
        EXPECT_EQ(methods(*l), postEdit);
        EXPECT_EQ(l->writeHandling(), std::optional<bool>(c.man));
        // The limit reads the quality once, again unless it is 32, and then the mode twice. For
        // example, quality 48 gives quality, quality, mode, mode.
        std::vector<std::string> limitReads = {quality};
        if (c.quality != 32) limitReads.push_back(quality);
        limitReads.insert(limitReads.end(), {mode, mode});
        EXPECT_EQ(reads(), limitReads);

        auto value = build(b.outValue);
        EXPECT_EQ(value->writeHandling(), std::optional<bool>(c.man));
        // OUT value follows MAN for write handling but has no post-edit list at all, not even an
        // empty one.
        EXPECT_EQ(value->postEditActions(), nullptr);

        // The simulated status follows its own quality, and names the method always.
        set(b.simulationQuality, c.quality);
        auto simulated = build(b.simulationLimit);
        EXPECT_EQ(values(*simulated->typeInfo()), c.limits);
        EXPECT_EQ(methods(*simulated), std::vector<std::string>{"method_set_status_limit_1"});
        // The simulated quality gets the manual list in every case, whatever mode is set.
        EXPECT_EQ(values(*build(b.simulationQuality)->typeInfo()), manual);
    }
}

// One hundredth of the output span, in the model's variant arithmetic: a
// whole quotient stays an integer, any other is floating.
TEST_F(AiBlocks, HysteresisDefaultIsAHundredthOfTheOutputSpan) {
    struct Case {
        int block;
        CDDCommonVariant upper;
        CDDCommonVariant lower;
        VariantKind kind;
        double expected;
    };
    // As worked examples: (100 - 0) / 100 = 1 stays Int, and 36 / 100 = 0.36 turns Double. Upper 0
    // with lower 100 gives -1, so the range's order is not checked. The float 1.5 gives 0.015 as a
    // Double.
    const Case cases[] = {
        {0, 100, 0, VariantKind::Int, 1},        {0, 36, 0, VariantKind::Double, 0.36},
        {1, 36.0, 0.0, VariantKind::Double, 0.36}, {1, 50, 50, VariantKind::Int, 0},
        {2, 0, 100, VariantKind::Int, -1},       {2, 1.5f, 0, VariantKind::Double, 0.015},
    };
    for (const Case& c : cases) {
        const BlockItems& b = kBlocks[c.block];
        SCOPED_TRACE(std::string(nameOf(b.hysteresis)) + " " + dtmhost::variantText(c.upper) + " - " +
                     dtmhost::variantText(c.lower));
        set(b.outUpper, c.upper);
        set(b.outLower, c.lower);
        auto v = build(b.hysteresis);
        ASSERT_TRUE(v->typeInfo()->defaultValue().has_value());
        EXPECT_EQ(v->typeInfo()->defaultValue()->kind(), c.kind);
        EXPECT_NEAR(v->typeInfo()->defaultValue()->getDouble(), c.expected, 1e-9);
        // The hysteresis names its own block's check method as its only post-edit action.
        EXPECT_EQ(methods(*v), std::vector<std::string>{std::string(nameOf(b.hysteresisCheck))});
    }
}

// The output unit of block 1: the profile's codes, the textual unit, then the
// device's own codes; the textual unit is the user's text at this request.
TEST_F(AiBlocks, UnitListOffersTheProfileCodesTheUsersTextAndTheDeviceCodes) {
    set(func1_AI_out_unit_text, CDDCommonVariant("my %s unit"));
    host.clearCalls();
    auto v = build(func1_AI_out_unit);
    const CDDType& t = *v->typeInfo();
    // Only the unit text is read; the unit's own value is never asked for.
    EXPECT_EQ(reads(), std::vector<std::string>{"func1_AI_out_unit_text"});
    EXPECT_EQ(t.size(), std::optional<int>(2));
    // The largest index is the code of the last entry, 32814.
    EXPECT_EQ(t.maxEnumIndex(), std::optional<ddlong>(32814));
    ASSERT_TRUE(t.defaultValue().has_value());
    EXPECT_EQ(t.defaultValue()->kind(), VariantKind::Int);
    EXPECT_EQ(t.defaultValue()->getInt(), 1349);

    const auto& e = t.enumerators().entries();
    // Entries 0 to 536 are profile codes, with a jump from 1520 to 1551 between positions 520 and
    // 521. Positions 537 to 541 hold 1996, 1998, 1999, 1997 and then 1995, which carries the
    // user's text. The device codes start at 32768 and are not in ascending order.
    ASSERT_EQ(e.size(), 589u);
    using Entry = std::pair<ddlong, std::string>;
    auto at = [&](size_t i) { return Entry(e[i].getValue(), text(e[i].description())); };
    EXPECT_EQ(at(0), Entry(1000, "K"));
    EXPECT_EQ(at(520).first, 1520);
    EXPECT_EQ(at(521).first, 1551);
    EXPECT_EQ(at(536).first, 1566);
    EXPECT_EQ(at(537), Entry(1996, "Not used  |de|Nicht verwendet  |fr|Non utilisé  "
                                                            "|it|Non utilizzato  |es|No utilizado"));
    EXPECT_EQ(at(538).first, 1998);
    EXPECT_EQ(at(539).first, 1999);
    EXPECT_EQ(at(540), Entry(1997, " "));
    EXPECT_EQ(at(541), Entry(1995, "my %s unit"));
    EXPECT_EQ(at(542), Entry(32768, "dm³/s"));
    EXPECT_EQ(at(546).first, 32780);
    EXPECT_EQ(at(549).first, 32776);
    EXPECT_EQ(at(553).first, 32772);
    EXPECT_EQ(at(557).first, 32783);
    EXPECT_EQ(at(588), Entry(32814, "Imp bbl/d PETR."));

    // Every code appears once: 589 distinct values for 589 entries.
    std::set<ddlong> distinct;
    for (size_t i = 0; i < e.size(); ++i) {
        distinct.insert(e[i].getValue());
        for (ddlong code = e[i].getValue(); code == 1521 || code == 1550 || code == 1567 || code == 1994;)
            ADD_FAILURE() << "code " << code;
    }
    EXPECT_EQ(distinct.size(), 589u);
    // Help texts are checked for a sample of codes. The entry that carries the user's text, and
    // code 1046, have empty help.
    const std::map<ddlong, std::string> helps = {
        {1995, ""},
        {1046, ""},
        {1349, "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|Mètres cube par heure  |it|Metri cubi all'ora  "
               "|es|Metros cúbicos por hora"},
        {1077, "Hertz; 1 Hz = 1 s-1"},
        {32768, "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
                "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"},
        {32814, "Imp barrel/d (petrochemicals)"},
    };
    for (const CDDEnumerator& entry : e) {
        if (auto h = helps.find(entry.getValue()); h != helps.end()) {
            EXPECT_EQ(text(entry.help()), h->second) << entry.getValue();
        }
    }
    EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));

    // The text is read at every request, not kept.
    set(func1_AI_out_unit_text, CDDCommonVariant(""));
    // The empty text set just before shows up at position 541, so each build uses the text read at
    // that request.
    EXPECT_EQ(text(build(func1_AI_out_unit)->typeInfo()->enumerators().getAt(541).description()), "");
}

// ---------------------------------------------------------------------------
// A host that delivers no value and no block: every comparison fails, so the
// last branch applies, and nothing is dereferenced.

TEST_F(AiBlocks, ValuesTheHostDoesNotDeliverMatchNothing) {
    test::NullValueHost nullHost;
    CAttributeCalculation c;
    c.attach(&nullHost);
    c.defineItems();
    // Builds straight from the calculation's definition, with no context, instead of from a
    // registered skeleton.
    auto built = [&](ItemId id) {
        auto v = std::make_unique<CDDVariable>(*c.definition(id));
        EXPECT_EQ(c.calculateAttributes5(nullptr, v.get()), v.get());
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true)) << nameOf(id);
        return v;
    };
    for (const BlockItems& b : kBlocks) {
        SCOPED_TRACE(nameOf(b.block));
        auto value = built(b.outValue);
        // With no value delivered, the display format falls back to 7.4f, the same format the odd
        // decimal points gave above.
        EXPECT_EQ(text(value->typeInfo()->displayFormat()), "7.4f");
        EXPECT_EQ(value->writeHandling(), std::optional<bool>(false));

        auto quality = built(b.outQuality);
        // The quality list is the full 25 codes, and the post-edit list exists but is empty, where
        // a missing list would be null.
        EXPECT_EQ(quality->typeInfo()->enumerators().getCount(), 25);
        ASSERT_NE(quality->postEditActions(), nullptr);
        EXPECT_EQ(quality->postEditActions()->getCount(), 0);
        EXPECT_EQ(built(b.outLimit)->typeInfo()->enumerators().getCount(), 4);
        EXPECT_EQ(built(b.simulationLimit)->typeInfo()->enumerators().getCount(), 4);

        auto hysteresis = built(b.hysteresis);
        EXPECT_FALSE(hysteresis->typeInfo()->defaultValue().has_value());
        EXPECT_EQ(text(hysteresis->typeInfo()->displayFormat()), "7.4f");

        auto unit = built(b.outUnit);
        const CDDEnumeratorSet& units = unit->typeInfo()->enumerators();
        // Entry 541 still exists with code 1995; only its description is empty.
        EXPECT_EQ(text(units.getAt(541).description()), "");
        EXPECT_EQ(units.getAt(541).getValue(), 1995);

        // Blocks 1 and 3 both use the block-1 read command here. With no block from the host, the
        // command's block stays null.
        CDDCommand read(*c.definition(b.block == function_block_2 ? read_func2_AI_out : read_func1_AI_out));
        c.calculateAttributes5(nullptr, &read);
        EXPECT_EQ(read.block(), nullptr);
        EXPECT_EQ(read.attributesAvailable(), std::optional<bool>(true));
    }
}

// One range value missing is enough to leave the hysteresis without default.
TEST_F(AiBlocks, HysteresisHasNoDefaultWhenARangeValueIsMissing) {
    // Answers 100 for every variable except the one whose id equals missing. The first case,
    // missing 0, expects a default as if every value were delivered.
    struct OneMissing : test::NullValueHost {
        ItemId missing = 0;
        CDDCommonVariant* getVariableValue(CalculationContext, CDDDefinition* variable) override {
            return variable->getID() == missing ? nullptr : new CDDCommonVariant(100);
        }
    };
    for (ItemId missing : {ItemId{0}, ItemId{func2_AI_out_lower_range_value}, ItemId{func2_AI_out_upper_range_value}}) {
        OneMissing host;
        host.missing = missing;
        CAttributeCalculation c;
        c.attach(&host);
        c.defineItems();
        CDDVariable v(*c.definition(func2_AI_alarm_hys));
        c.calculateAttributes5(nullptr, &v);
        // With both range values at 100 the span is 0 and a default exists. With either one
        // missing there is none, yet attributes are still available.
        EXPECT_EQ(v.typeInfo()->defaultValue().has_value(), missing == 0) << missing;
        EXPECT_EQ(v.attributesAvailable(), std::optional<bool>(true));
    }
}

// ---------------------------------------------------------------------------
// What sets the three blocks apart: one row per difference, checked on all
// three blocks.

TEST_F(AiBlocks, InstancesDifferOnlyWhereTheirPartsSay) {
    struct Difference {
        const char* what;
        std::function<std::string(const BlockItems&)> observe;
        std::array<std::string, 3> expected;
    };
    // Names the variant's kind with its value, so that an Int 36 and a Double 36 compare as
    // different strings.
    auto intOrDouble = [](const std::optional<CDDCommonVariant>& v) {
        if (!v) return std::string("none");
        return std::string(v->kind() == VariantKind::Int ? "int " : "double ") + dtmhost::variantText(*v);
    };
    const Difference differences[] = {
        {"block number",
         [&](const BlockItems& b) {
             auto block = build<CDDBlock>(b.block);
             // A missing type falls back to blockTypePhysical and a missing number to -1, so
             // neither can match a real number unnoticed.
             return std::to_string(block->type().value_or(blockTypePhysical)) + "/" +
                    std::to_string(block->number().value_or(-1));
         },
         {"2/1", "2/2", "2/3"}},
        {"channel",
         [&](const BlockItems& b) {
             auto v = build(b.channel);
             const CDDEnumeratorSet& e = v->typeInfo()->enumerators();
             // The channel's default, its first enumerator's value and description, and the count
             // show that each block offers exactly one channel.
             return intOrDouble(v->typeInfo()->defaultValue()) + " " + std::to_string(e.getAt(0).getValue()) + " " +
                    text(e.getAt(0).description()) + " " + std::to_string(e.getCount());
         },
         {"int 273 273 Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica 1",
          "int 293 293 Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono 1",
          "int 309 309 Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus. 1"}},
        {"OUT value label", [&](const BlockItems& b) { return text(build(b.outValue)->label()); },
         {"Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
          "Sound velocity CH1  |de|Schallgeschwindigkeit K1  |fr|Sound velocity CH1  |it|Velocita suono CH1",
          "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1  |fr|Vitesse ecoul. CH1  |it|Velocita flus. CH1"}},
        {"OUT upper range default",
         [&](const BlockItems& b) { return intOrDouble(build(b.outUpper)->typeInfo()->defaultValue()); },
         {"int 36", "int 10", "int 10"}},
        {"strategy",
         [&](const BlockItems& b) {
             // &b - kBlocks gives b's index, since every call passes an element of kBlocks.
             const Family& family = familyNamed(kFamilies[&b - kBlocks]);
             int strategies = 0;
             // A bool adds as 0 or 1, so this counts the variables and commands whose names end in
             // _AI_strategy.
             for (const VariableRow& row : family.variables)
                 strategies += std::string_view(nameOf(row.id)).ends_with("_AI_strategy");
             for (const CommandRow& row : family.commands)
                 strategies += std::string_view(nameOf(row.id)).ends_with("_AI_strategy");
             return std::to_string(family.variables.size()) + " variables, " +
                    std::to_string(family.commands.size()) + " commands, " + std::to_string(strategies) +
                    " strategy items";
         },
         {"75 variables, 49 commands, 3 strategy items", "74 variables, 47 commands, 0 strategy items",
          "75 variables, 49 commands, 3 strategy items"}},
        {"alarm time stamp",
         [&](const BlockItems& b) {
             auto v = build(b.timeStamp);
             const CDDType& t = *v->typeInfo();
             // Prints the type's number with its size, or "none" when no size is set.
             return std::to_string(t.getType()) + " size " + (t.size() ? std::to_string(*t.size()) : "none");
         },
         {"18 size none", "15 size 1", "18 size none"}},
        {"output unit",
         [&](const BlockItems& b) {
             auto v = build(b.outUnit);
             const CDDType& t = *v->typeInfo();
             std::string code1303;
             for (const CDDEnumerator& e : t.enumerators().entries())
                 if (e.getValue() == 1303) code1303 = text(e.description());
             // The count, the largest index and the default tell the block-1 unit list apart. Code
             // 1303's description shows that blocks 2 and 3 use a different text for the same
             // code.
             return std::to_string(t.enumerators().getCount()) + " codes to " + std::to_string(*t.maxEnumIndex()) +
                    ", " + intOrDouble(t.defaultValue()) + ", 1303 " + code1303;
         },
         {"589 codes to 32814, int 1349, 1303 µS/mm", "542 codes to 1999, int 1061, 1303 mS/mm",
          "542 codes to 1999, int 1061, 1303 mS/mm"}},
        {"hysteresis check", [&](const BlockItems& b) { return methods(*build(b.upperAlarmLimit))[0]; },
         {"method_check_func1_AI_alarm_hys", "method_check_func2_AI_alarm_hys", "method_check_func3_AI_alarm_hys"}},
    };
    // Each difference is checked on all three blocks, so a value that matches one block but is
    // wrong for another fails with that block's number.
    for (const Difference& d : differences)
        for (int b = 0; b < 3; ++b) EXPECT_EQ(d.observe(kBlocks[b]), d.expected[b]) << d.what << ", block " << b + 1;
}

}  // namespace
