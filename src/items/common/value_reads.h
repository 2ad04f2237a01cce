// Reads of the device's current values and their comparisons with integer
// constants, as conditions and builders use them.
//
// Every comparison reads its variable afresh from the host (getServer, then
// getVariableValue); the value read stays in the run's temporary-object list
// until the run ends. Conditions are written with C++'s && and || so that the
// order and number of reads is the order of evaluation, left to right, with
// short-circuit. Only the selector of a SELECT is read once and copied.
#pragma once

#include "calc/attribute_calculation.h"
#include "calc/item_id.h"
#include "calc/temp_object_list.h"

class ValueReads {
public:
    ValueReads(const CAttributeCalculation& calc, CalculationContext context, TempObjectList& temps)
        : calc_(calc), context_(context), temps_(temps) {}

    // The current value of `variable`, kept in the run's list.
    const CDDCommonVariant& read(ItemId variable) {
        return *temps_.keep(calc_.readVariableValue(context_, variable));
    }

    // `variable` OP n: the constant is made first, then the value is read,
    // then the model's operator compares value (left) with constant (right).
    bool eq(ItemId variable, int n) { CDDCommonVariant c(n); return read(variable) == c; }
    bool ne(ItemId variable, int n) { CDDCommonVariant c(n); return read(variable) != c; }
    bool lt(ItemId variable, int n) { CDDCommonVariant c(n); return read(variable) < c; }
    bool le(ItemId variable, int n) { CDDCommonVariant c(n); return read(variable) <= c; }
    bool gt(ItemId variable, int n) { CDDCommonVariant c(n); return read(variable) > c; }
    bool ge(ItemId variable, int n) { CDDCommonVariant c(n); return read(variable) >= c; }

    // The selector copy of a SELECT: `variable` is read once and copied.
    CDDCommonVariant select(ItemId variable) {
        CDDCommonVariant selector;
        selector = read(variable);
        return selector;
    }
    // A CASE of a SELECT: the selector copy equals n.
    static bool is(const CDDCommonVariant& selector, int n) { CDDCommonVariant c(n); return selector == c; }

    CalculationContext context() const { return context_; }
    const CAttributeCalculation& calc() const { return calc_; }
    TempObjectList& temps() { return temps_; }

private:
    const CAttributeCalculation& calc_;
    CalculationContext context_;
    TempObjectList& temps_;
};
