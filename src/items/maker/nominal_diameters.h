// Which nominal diameters each pipe standard admits.
//
// One table serves both users: the builder of `trans1_nominal_diameter`
// offers the diameters whose rule holds for the current pipe standard, and
// the method `meth_set_trans1_nominal_diameter` checks the diameter after the
// pipe standard was edited.
//
// Each rule is a diameter code with its description and the condition over
// `trans1_pipe_standard` under which a pipe standard admits it; a rule
// without a condition admits the diameter for every standard. A condition is
// evaluated left to right with short-circuit, and every comparison reads the
// pipe standard afresh (the builder through the host's values, the method
// through its context), so both make the same comparisons in the same order.
//
// Codes 0, 1 and 20 have no rule; the list never offers them, and the method
// leaves a diameter without a restricting rule alone.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "calc/item_ids.h"
#include "items/common/condition.h"
#include "items/common/variable_builder.h"
#include "items/maker/texts.h"

namespace nominal_diameter {

inline constexpr ItemId kPipeStandard = item::trans1_pipe_standard;

// The pipe standards (values of `trans1_pipe_standard`) that the rules name.
inline constexpr auto kDin = eq(kPipeStandard, 0) || eq(kPipeStandard, 1);
inline constexpr auto kDn50 = eq(kPipeStandard, 0) || eq(kPipeStandard, 1) || eq(kPipeStandard, 6) ||
                              eq(kPipeStandard, 7);
inline constexpr auto kDn450 = eq(kPipeStandard, 0) || eq(kPipeStandard, 1) ||
                               (ge(kPipeStandard, 6) && le(kPipeStandard, 10));
inline constexpr auto kDn700 = (ge(kPipeStandard, 0) && le(kPipeStandard, 3)) || eq(kPipeStandard, 5);
inline constexpr auto kDn800 = (ge(kPipeStandard, 0) && le(kPipeStandard, 3)) || eq(kPipeStandard, 5) ||
                               (ge(kPipeStandard, 8) && le(kPipeStandard, 10));
inline constexpr auto kDn1200 = eq(kPipeStandard, 0) || eq(kPipeStandard, 1) || eq(kPipeStandard, 3) ||
                                eq(kPipeStandard, 5) || (ge(kPipeStandard, 8) && le(kPipeStandard, 10));
inline constexpr auto kDn1400 = eq(kPipeStandard, 0) || eq(kPipeStandard, 1) ||
                                (ge(kPipeStandard, 8) && le(kPipeStandard, 10));

struct Rule {
    EnumeratorRow entry;
    // Absent: every pipe standard admits the diameter.
    Condition admittedWhen = {};
};

// In the order the list offers them; 3 ("DN80/3IN") is admitted everywhere
// and is the value a refused diameter is reset to.
inline constexpr Rule kRules[] = {
    {.entry = {2, "DN50/2IN"}, .admittedWhen = kDn50},
    {.entry = {3, "DN80/3IN"}},
    {.entry = {4, "DN100/4IN"}},
    {.entry = {5, "DN150/6IN"}},
    {.entry = {6, "DN200/8IN"}},
    {.entry = {7, "DN250/10IN"}},
    {.entry = {8, "DN300/12IN"}},
    {.entry = {9, "DN400/16IN"}},
    {.entry = {10, "DN450/18IN"}, .admittedWhen = kDn450},
    {.entry = {11, "DN500/20IN"}},
    {.entry = {12, "DN600/24IN"}},
    {.entry = {13, "DN700/28IN"}, .admittedWhen = kDn700},
    {.entry = {14, "DN750/30IN"}, .admittedWhen = kDin},
    {.entry = {15, "DN800/32IN"}, .admittedWhen = kDn800},
    {.entry = {16, "DN900/36IN"}, .admittedWhen = kDn700},
    {.entry = {17, "DN1000/40IN"}, .admittedWhen = kDn700},
    {.entry = {18, "DN1200/48IN"}, .admittedWhen = kDn1200},
    {.entry = {19, "DN1400/54IN"}, .admittedWhen = kDn1400},
    {.entry = {21, "DN1600/64IN"}, .admittedWhen = kDin},
    {.entry = {22, "DN1800/72IN"}, .admittedWhen = kDin},
    {.entry = {23, "DN2000/80IN"}, .admittedWhen = kDin},
    {.entry = {24, maker::kOthers}},
};

inline constexpr int kResetDiameter = 3;

// The rules as the variable builder's enumerator steps: for each diameter a
// guard with the rule's condition and a step with the diameter. The guard of
// a diameter without a condition is absent and applies as an empty step, so
// the diameter that follows it is always offered.
inline constexpr auto kEnumeratorSteps = [] {
    std::array<EnumeratorStep, 2 * std::size(kRules)> steps{};
    for (std::size_t k = 0; k < std::size(kRules); ++k) {
        steps[2 * k] = {.guard = {.when = kRules[k].admittedWhen, .then = 1}};
        steps[2 * k + 1] = {.entries = std::span<const EnumeratorRow>(&kRules[k].entry, 1)};
    }
    return steps;
}();

// The rule of a diameter code, or null for a code without one (0, 1, 20 and
// codes outside 2 to 24).
const Rule* ruleOf(int diameterCode);

// True when some pipe standard may refuse the diameter (its rule has a
// condition): 2, 10, 13 to 19 and 21 to 23.
bool restricted(int diameterCode);

// The diameter codes that `pipeStandard` admits, in list order.
std::vector<int> allowedDiameterCodes(int pipeStandard);

// Reads the pipe standard once for each comparison it is called for; no
// value (nullopt) matches no comparison.
using PipeStandardRead = std::function<std::optional<long>()>;

// Whether the diameter passes with the pipe standard that `read` delivers:
// a diameter without a restricting rule passes without a read; otherwise the
// rule's comparisons are made in order, each with a fresh read, stopping as
// soon as the result is decided.
bool allowedReading(int diameterCode, const PipeStandardRead& read);

}  // namespace nominal_diameter

// Whether `pipeStandard` admits `diameterCode`. A code without a restricting
// rule (also 0, 1, 20 and codes outside 2 to 24) is never refused.
bool nominalDiameterAllowed(int pipeStandard, int diameterCode);
