// What the status of a block's output offers, as the analog-input blocks and
// the totalizer share it: in MAN mode the qualities a user may set, else
// every quality; with a good or good-cascade quality only the limits OK and
// constant, else every limit. The output and its status are written only in
// MAN mode, and then write before read.
#pragma once

#include "items/ai_blocks/texts.h"
#include "items/common/condition.h"
#include "items/common/status_codes.h"
#include "items/common/variable_builder.h"
#include "items/common/vocabulary.h"

namespace ai_blocks {

// The block whose target mode is `TargetMode` in MAN mode.
template <ItemId TargetMode>
struct InManMode {
    static constexpr auto kCondition = block_mode::manMode(TargetMode);
    static constexpr EnumeratorStep kQualities[] = {
        {.guard = {.when = kCondition, .then = 1, .otherwise = 1}},
        {.entries = kManualQualities},
        {.entries = status_codes::kQualities},
    };
    static constexpr Choice<Handling> kWritable = {
        .when = kCondition, .then = Handling::WriteRead, .otherwise = Handling::Read};
};

// The limits that the quality `Quality` admits.
template <ItemId Quality>
struct LimitsOfQuality {
    static constexpr auto kGood = status_quality::good(Quality);
    static constexpr EnumeratorStep kLimits[] = {
        {.guard = {.when = kGood, .then = 1, .otherwise = 1}},
        {.entries = kConstantLimits},
        {.entries = status_codes::kLimits},
    };
};

}  // namespace ai_blocks
