// Reads of the device's current values and their comparisons with integer
// constants, as conditions, builders and method bodies use them.
//
// Every comparison reads its variable afresh from the host (getServer, then
// getVariableValue); the value read stays in the run's temporary-object list
// until the run ends. Only the selector of a SELECT is read once and copied.
//
// A value the host does not deliver (no server, no definition yet, or a null
// answer) is no value: it matches no comparison, so every comparison with it
// is false and a selection on it takes no case.
//
// A builder's reads note their answers in the run's HostAnswers, so that the
// run can take its decisions once more without reading again.
#pragma once

#include <optional>

#include "calc/calculation.h"
#include "calc/host_answers.h"
#include "calc/item_id.h"
#include "calc/temp_object_list.h"

class ValueReads {
public:
    ValueReads(const CAttributeCalculation& calc, CalculationContext context, TempObjectList& temps,
               HostAnswers* answers = nullptr)
        : calc_(calc), context_(context), temps_(temps), answers_(answers) {}

    // The current value of `variable`, kept in the run's list; null when the
    // host delivers none.
    const CDDCommonVariant* read(ItemId variable) {
        auto ask = [this, variable]() -> const CDDCommonVariant* {
            return temps_.keep(calc_.readVariableValue(context_, variable));
        };
        return answers_ != nullptr ? answers_->get(ask) : ask();
    }

    // `variable` OP n: the constant is made first, then the value is read,
    // then the model's operator compares value (left) with constant (right).
    bool eq(ItemId variable, int n) { CDDCommonVariant c(n); auto* v = read(variable); return v && *v == c; }
    bool ne(ItemId variable, int n) { CDDCommonVariant c(n); auto* v = read(variable); return v && *v != c; }
    bool lt(ItemId variable, int n) { CDDCommonVariant c(n); auto* v = read(variable); return v && *v < c; }
    bool le(ItemId variable, int n) { CDDCommonVariant c(n); auto* v = read(variable); return v && *v <= c; }
    bool gt(ItemId variable, int n) { CDDCommonVariant c(n); auto* v = read(variable); return v && *v > c; }
    bool ge(ItemId variable, int n) { CDDCommonVariant c(n); auto* v = read(variable); return v && *v >= c; }

    // The selector copy of a SELECT: `variable` is read once and copied.
    class Selector {
    public:
        explicit Selector(const CDDCommonVariant* value) {
            if (value != nullptr) {
                value_.emplace();
                *value_ = *value;
            }
        }
        // A CASE: the copy equals n. No value equals nothing.
        bool is(int n) const { CDDCommonVariant c(n); return value_.has_value() && *value_ == c; }
        const std::optional<CDDCommonVariant>& value() const { return value_; }

    private:
        std::optional<CDDCommonVariant> value_;
    };
    Selector select(ItemId variable) { return Selector(read(variable)); }

    CalculationContext context() const { return context_; }
    const CAttributeCalculation& calc() const { return calc_; }
    TempObjectList& temps() { return temps_; }

private:
    const CAttributeCalculation& calc_;
    CalculationContext context_;
    TempObjectList& temps_;
    HostAnswers* answers_;
};
