/*
 * Picks a printf-style format for a scaled value from one row per decimal point, and puts a
 * default equal to one hundredth of a span. Both functions read current values through the
 * caller's ValueReads or VariableRun. The only thing either writes is that one default.
 */
#include "items/ai_blocks/value_rules.h"

#include "items/common/variable_builder.h"

namespace ai_blocks {

namespace {

struct DecimalPointFormat {
    int decimalPoint;
    const char* normal;
    const char* large;
};

// Row D pairs D fixed decimals with D+1 significant digits. For example, point 2 gives ".2f", or
// ".3g" once the value lies beyond ±999999999.
constexpr DecimalPointFormat kFormats[] = {
    {0, ".0f", ".1g"}, {1, ".1f", ".2g"}, {2, ".2f", ".3g"}, {3, ".3f", ".4g"},
    {4, ".4f", ".5g"}, {5, ".5f", ".6g"}, {6, ".6f", ".7g"}, {7, ".7f", ".8g"},
};
constexpr DecimalPointFormat kOtherDecimalPoint = {-1, "7.4f", "8.4g"};

constexpr int kLargeBound = 999999999;

}  // namespace

const char* decimalPointDisplayFormat(ValueReads& reads, ItemId value, ItemId decimalPoint) {
    const bool large = reads.gt(value, kLargeBound) || reads.lt(value, -kLargeBound);
    const ValueReads::Selector point = reads.select(decimalPoint);
    const DecimalPointFormat* row = &kOtherDecimalPoint;
    for (const DecimalPointFormat& format : kFormats)
        if (point.is(format.decimalPoint)) {
            row = &format;
            break;
        }
    return large ? row->large : row->normal;
}

void putHundredthOfSpan(VariableRun& run, ItemId lower, ItemId upper) {
    const CDDCommonVariant hundred(100);
    const CDDCommonVariant* low = run.reads().read(lower);
    const CDDCommonVariant* high = run.reads().read(upper);
    if (low == nullptr || high == nullptr) return;
    const CDDCommonVariant hundredth = (*high - *low) / hundred;
    // An empty quotient, as from values that are not numbers, leaves the variable without a
    // default.
    if (hundredth.isEmpty()) return;
    run.putDefault(hundredth);
}

}  // namespace ai_blocks
