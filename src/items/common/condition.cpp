/*
 * Evaluates a condition's node array by recursion from the root. Each comparison goes to
 * ValueReads, and the results are combined with C++'s own short-circuit operators.
 */
#include "items/common/condition.h"

#include "items/common/value_reads.h"

namespace {

using condition::kNone;
using condition::Node;
using condition::Op;

bool evaluate(const Node* nodes, std::uint8_t index, ValueReads& reads) {
    const Node& n = nodes[index];
    switch (n.op) {
        case Op::Eq: return reads.eq(n.variable, n.constant);
        case Op::Ne: return reads.ne(n.variable, n.constant);
        case Op::Lt: return reads.lt(n.variable, n.constant);
        case Op::Le: return reads.le(n.variable, n.constant);
        case Op::Gt: return reads.gt(n.variable, n.constant);
        case Op::Ge: return reads.ge(n.variable, n.constant);
        case Op::Not: return !evaluate(nodes, n.left, reads);
        case Op::And: return evaluate(nodes, n.left, reads) && evaluate(nodes, n.right, reads);
        case Op::Or: return evaluate(nodes, n.left, reads) || evaluate(nodes, n.right, reads);
        case Op::Select: {
            ValueReads::Selector selector = reads.select(n.variable);
            // Cases are chained through `right` until kNone. The first case whose constant matches
            // the selector, read once, evaluates its body at `left`.
            for (std::uint8_t c = n.left; c != kNone; c = nodes[c].right)
                if (selector.is(nodes[c].constant)) return evaluate(nodes, nodes[c].left, reads);
            return false;
        }
        // Case nodes are reached only through their Select's loop, so meeting one here gives
        // false.
        case Op::Case: break;
    }
    return false;
}

}  // namespace

bool Condition::holds(ValueReads& reads) const {
    // A default Condition has no nodes, so it holds without any read.
    return nodes_ == nullptr || evaluate(nodes_, root_, reads);
}
