// Method items: the row of each of the 48 methods (its attributes and its
// body), the builder that applies a row, and what method builders share.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_id.h"
#include "items/families.h"
#include "methods/method_run.h"

// Clears the method class flags 2, 15, 14, 9, 10, 11, 16, 13, 18, 12, in this
// order (the numbers of the variable classes).
void resetMethodClass(CDDMethodClass* flags);

// The attributes a method builder sets, one step each: A access, C class
// (reset, then the flag), L label, H help.
enum class MethodStep : std::uint8_t { Access, Class, Label, Help };

// The order of a builder's steps: access, class and label once each, help
// at most once. A list that breaks this does not compile.
class MethodOrder {
public:
    consteval MethodOrder(std::initializer_list<MethodStep> steps) {  // NOLINT: rows give the list directly
        if (!isValid(std::span<const MethodStep>(steps.begin(), steps.size())))
            throw "a method order sets access, class and label once each and help at most once";
        for (MethodStep step : steps) steps_[count_++] = step;
    }

    static constexpr bool isValid(std::span<const MethodStep> steps) {
        int count[4] = {};
        for (MethodStep step : steps) ++count[static_cast<int>(step)];
        return count[0] == 1 && count[1] == 1 && count[2] == 1 && count[3] <= 1;
    }

    constexpr const MethodStep* begin() const { return steps_.data(); }
    constexpr const MethodStep* end() const { return steps_.data() + count_; }
    constexpr bool has(MethodStep step) const {
        for (MethodStep s : *this)
            if (s == step) return true;
        return false;
    }

private:
    std::array<MethodStep, 4> steps_ = {};
    std::uint8_t count_ = 0;
};

// An entry that does more than run its body (it prepares the body's input).
using MethodEntry = int (*)(const MethodCall& call);

struct MethodRow {
    ItemId id = 0;
    enumDDAccessType access = accessOffline;
    enumDDMethodClass flag = methodClassFlag14;
    // Set once, directly to the text; an unlabelled method gets "".
    const char* label = "";
    // Null: no help call.
    const char* help = nullptr;
    // The order in which the builder sets the attributes. Validity and the
    // attributes' availability follow.
    MethodOrder order = {MethodStep::Access, MethodStep::Class, MethodStep::Label};
    // The statements; null for a method without statements.
    void (*body)(MethodRun&) = nullptr;
    // Null: the entry runs `body` in the frame.
    MethodEntry entry = nullptr;
};

CDDObject* buildMethod(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                       const MethodRow& row);

// The row of every method item, indexed by ItemId (null for other items),
// from the method rows of `list`, refused as the builder table refuses them:
// a row whose ItemId names no item or no method, and one for a method that
// an earlier row holds already (the earlier row stays). executeMethod runs
// the index of all families.
struct MethodIndex {
    const MethodRow* rows[kItemTableSize] = {};
    std::vector<RowFault> faults;

    explicit MethodIndex(std::span<const Family> list);
};
