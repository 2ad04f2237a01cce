// Conditions over the device's current values, as data.
//
// A condition compares the value of one variable with an integer constant
// (==, !=, <, <=, >, >=) and combines comparisons with &&, || and !. It is
// written as a C++ expression over the shapes below and kept as a constant:
//
//     inline constexpr auto kServiceAccess = eq(item::trans1_lock_access_status, 2);
//     inline constexpr auto kFlowMeasurement =
//         ge(item::trans1_sensor_measurement, 1) && le(item::trans1_sensor_measurement, 3);
//
// Rows refer to such a constant through a `Condition`. Evaluation follows
// C++'s own rules: left to right with short-circuit, and every comparison
// reads its variable afresh, so the order and the number of host reads are
// those of the expression as written. A `select` reads its selector once and
// compares that copy with each case in turn, the first case that matches
// decides; with no matching case the selection is false.
//
// A value that the host does not deliver matches no comparison: every
// comparison with it is false, and a selection on it takes no case.
#pragma once

#include <cstdint>
#include <span>

#include "calc/item_id.h"

class ValueReads;

namespace condition {

enum class Op : std::uint8_t { Eq, Ne, Lt, Le, Gt, Ge, Not, And, Or, Select, Case };

inline constexpr std::uint8_t kNone = 0xFF;

// One node of a condition. Comparisons use `variable` and `constant`; Not,
// And and Or name their operands by node index; a Select names its selector
// variable and its first Case; a Case names its constant, its body and the
// next Case.
struct Node {
    Op op = Op::Eq;
    std::uint8_t left = kNone;
    std::uint8_t right = kNone;
    ItemId variable = 0;
    int constant = 0;
};

// The nodes of one condition; the last node is the root.
template <int N>
struct Nodes {
    static_assert(N >= 1 && N < kNone, "a condition holds 1 to 254 nodes");
    Node node[N] = {};
};

// Copies `from` into `into` at `offset`, moving the operand indexes along.
template <int N, int M>
constexpr void place(Nodes<N>& into, int offset, const Nodes<M>& from) {
    for (int i = 0; i < M; ++i) {
        Node n = from.node[i];
        if (n.left != kNone) n.left = static_cast<std::uint8_t>(n.left + offset);
        if (n.right != kNone) n.right = static_cast<std::uint8_t>(n.right + offset);
        into.node[offset + i] = n;
    }
}

template <int A, int B>
constexpr Nodes<A + B + 1> join(Op op, const Nodes<A>& a, const Nodes<B>& b) {
    Nodes<A + B + 1> r;
    place(r, 0, a);
    place(r, A, b);
    r.node[A + B] = Node{.op = op, .left = A - 1, .right = A + B - 1};
    return r;
}

constexpr Nodes<1> compare(Op op, ItemId variable, int constant) {
    Nodes<1> r;
    r.node[0] = Node{.op = op, .variable = variable, .constant = constant};
    return r;
}

// One case of a selection: the selector equals `constant`, and `body` decides.
template <int N>
struct CaseOf {
    int constant;
    Nodes<N> body;
};

template <int... N>
constexpr auto selectNodes(ItemId selector, const CaseOf<N>&... cases) {
    constexpr int kCases = sizeof...(N);
    constexpr int kTotal = (N + ... + 0) + kCases + 1;
    Nodes<kTotal> r;
    int offset = 0;
    int caseIndex[kCases > 0 ? kCases : 1] = {};
    int bodyRoot[kCases > 0 ? kCases : 1] = {};
    int k = 0;
    auto placeBody = [&](const auto& c) {
        place(r, offset, c.body);
        offset += static_cast<int>(sizeof(c.body.node) / sizeof(Node));
        bodyRoot[k++] = offset - 1;
    };
    (placeBody(cases), ...);
    k = 0;
    int constants[kCases > 0 ? kCases : 1] = {cases.constant...};
    for (int i = 0; i < kCases; ++i) caseIndex[i] = offset + i;
    for (int i = 0; i < kCases; ++i)
        r.node[caseIndex[i]] = Node{.op = Op::Case,
                                    .left = static_cast<std::uint8_t>(bodyRoot[i]),
                                    .right = static_cast<std::uint8_t>(i + 1 < kCases ? caseIndex[i + 1] : kNone),
                                    .constant = constants[i]};
    r.node[kTotal - 1] = Node{.op = Op::Select,
                              .left = static_cast<std::uint8_t>(kCases > 0 ? caseIndex[0] : kNone),
                              .variable = selector};
    return r;
}

}  // namespace condition

// The shapes a condition is written in.
constexpr condition::Nodes<1> eq(ItemId variable, int n) { return condition::compare(condition::Op::Eq, variable, n); }
constexpr condition::Nodes<1> ne(ItemId variable, int n) { return condition::compare(condition::Op::Ne, variable, n); }
constexpr condition::Nodes<1> lt(ItemId variable, int n) { return condition::compare(condition::Op::Lt, variable, n); }
constexpr condition::Nodes<1> le(ItemId variable, int n) { return condition::compare(condition::Op::Le, variable, n); }
constexpr condition::Nodes<1> gt(ItemId variable, int n) { return condition::compare(condition::Op::Gt, variable, n); }
constexpr condition::Nodes<1> ge(ItemId variable, int n) { return condition::compare(condition::Op::Ge, variable, n); }

template <int A, int B>
constexpr condition::Nodes<A + B + 1> operator&&(const condition::Nodes<A>& a, const condition::Nodes<B>& b) {
    return condition::join(condition::Op::And, a, b);
}

template <int A, int B>
constexpr condition::Nodes<A + B + 1> operator||(const condition::Nodes<A>& a, const condition::Nodes<B>& b) {
    return condition::join(condition::Op::Or, a, b);
}

template <int A>
constexpr condition::Nodes<A + 1> operator!(const condition::Nodes<A>& a) {
    condition::Nodes<A + 1> r;
    condition::place(r, 0, a);
    r.node[A] = condition::Node{.op = condition::Op::Not, .left = A - 1};
    return r;
}

// A case of a selection: `when(16, body)`.
template <int N>
constexpr condition::CaseOf<N> when(int constant, const condition::Nodes<N>& body) {
    return {constant, body};
}

// The selector is read once; the first case whose constant it equals
// decides; no matching case (or no value) gives false.
template <int... N>
constexpr auto select(ItemId selector, const condition::CaseOf<N>&... cases) {
    return condition::selectNodes(selector, cases...);
}

// A reference to a condition kept as a constant. An absent condition holds.
class Condition {
public:
    constexpr Condition() = default;
    template <int N>
    constexpr Condition(const condition::Nodes<N>& c)  // NOLINT: rows name conditions directly
        : nodes_(c.node), root_(N - 1) {}

    constexpr bool present() const { return nodes_ != nullptr; }
    // Reads what the condition needs through `reads`; true when it holds.
    bool holds(ValueReads& reads) const;

    // The nodes, for inspection; the root is the last one.
    constexpr std::span<const condition::Node> nodes() const {
        return nodes_ == nullptr ? std::span<const condition::Node>() : std::span(nodes_, root_ + 1u);
    }

private:
    const condition::Node* nodes_ = nullptr;
    std::uint8_t root_ = 0;
};

// A value chosen by a condition: `then` while it holds, else (also when a
// value it compares is not delivered) `otherwise`.
template <class T>
struct Choice {
    Condition when = {};
    T then = {};
    T otherwise = {};

    constexpr bool present() const { return when.present(); }
    T choose(ValueReads& reads) const { return when.holds(reads) ? then : otherwise; }
};

// A guard in a list of rows: the `then` rows that follow it apply when
// `when` holds, the `otherwise` rows after those when it does not. Guards
// nest: a guarded group may hold guards of its own, counted with their rows.
struct Guard {
    Condition when = {};
    std::uint16_t then = 0;
    std::uint16_t otherwise = 0;

    constexpr bool present() const { return when.present(); }
};

// Applies a list of rows that may hold guards (rows with a present `guard`
// member): `visit` receives every row that applies, in list order.
template <class Row, class Visit>
void applyGuarded(std::span<const Row> rows, ValueReads& reads, Visit&& visit) {
    for (std::size_t i = 0; i < rows.size();) {
        const Row& row = rows[i];
        if (!row.guard.present()) {
            visit(row);
            ++i;
            continue;
        }
        std::size_t thenBegin = i + 1;
        std::size_t elseBegin = thenBegin + row.guard.then;
        std::size_t end = elseBegin + row.guard.otherwise;
        if (row.guard.when.holds(reads))
            applyGuarded(rows.subspan(thenBegin, row.guard.then), reads, visit);
        else
            applyGuarded(rows.subspan(elseBegin, row.guard.otherwise), reads, visit);
        i = end;
    }
}
