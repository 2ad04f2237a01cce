/*
 * Answers which nominal diameters a pipe standard admits from the rules in kRules. ruleOf finds a
 * diameter's rule by a linear scan of the table. allowedReading evaluates the rule's condition
 * nodes, taking the last node as the root. nominalDiameterAllowed and allowedDiameterCodes feed it
 * a fixed pipe standard in place of a live read.
 */
#include "items/maker/nominal_diameters.h"

namespace nominal_diameter {

namespace {

using condition::Node;
using condition::Op;

// Evaluates a rule's condition with `read` standing for every read of the
// pipe standard: left to right, short-circuit, one read per comparison.
bool evaluate(std::span<const Node> nodes, std::uint8_t index, const PipeStandardRead& read) {
    const Node& n = nodes[index];
    auto compare = [&](auto op) {
        // An absent value makes every comparison false, Ne included, so under a Not it turns into
        // true.
        std::optional<long> value = read();
        return value.has_value() && op(*value, static_cast<long>(n.constant));
    };
    switch (n.op) {
        case Op::Eq: return compare(std::equal_to<>());
        case Op::Ne: return compare(std::not_equal_to<>());
        case Op::Lt: return compare(std::less<>());
        case Op::Le: return compare(std::less_equal<>());
        case Op::Gt: return compare(std::greater<>());
        case Op::Ge: return compare(std::greater_equal<>());
        case Op::Not: return !evaluate(nodes, n.left, read);
        // With kDin and pipe standard 0, the first Eq holds and Or stops after a single read.
        case Op::And: return evaluate(nodes, n.left, read) && evaluate(nodes, n.right, read);
        case Op::Or: return evaluate(nodes, n.left, read) || evaluate(nodes, n.right, read);
        case Op::Select:
        case Op::Case: break;  // the rules select nothing
    }
    // Reached only by Select and Case, which count as not admitted.
    return false;
}

}  // namespace

const Rule* ruleOf(int diameterCode) {
    for (const Rule& rule : kRules)
        if (rule.entry.value == diameterCode) return &rule;
    return nullptr;
}

bool restricted(int diameterCode) {
    const Rule* rule = ruleOf(diameterCode);
    return rule != nullptr && rule->admittedWhen.present();
}

bool allowedReading(int diameterCode, const PipeStandardRead& read) {
    const Rule* rule = ruleOf(diameterCode);
    if (rule == nullptr || !rule->admittedWhen.present()) return true;
    std::span<const Node> nodes = rule->admittedWhen.nodes();
    // The last node is the root, so node indices must fit in one byte.
    return evaluate(nodes, static_cast<std::uint8_t>(nodes.size() - 1), read);
}

std::vector<int> allowedDiameterCodes(int pipeStandard) {
    std::vector<int> codes;
    for (const Rule& rule : kRules) {
        int code = static_cast<int>(rule.entry.value);
        // For pipe standard 4 no condition holds, which leaves the codes 3 to 9, 11, 12 and 24.
        if (nominalDiameterAllowed(pipeStandard, code)) codes.push_back(code);
    }
    return codes;
}

}  // namespace nominal_diameter

bool nominalDiameterAllowed(int pipeStandard, int diameterCode) {
    // Every read returns the same value, so the number of reads does not change the answer.
    return nominal_diameter::allowedReading(diameterCode, [pipeStandard] { return std::optional<long>(pipeStandard); });
}
