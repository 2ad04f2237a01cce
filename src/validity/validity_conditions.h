// Validity conditions: one per variable, method and menu item. Most items
// are always valid; the others compare current variable values with
// integer constants.
#pragma once

#include <span>

#include "calc/item_id.h"
#include "items/common/value_reads.h"

// A condition reads what it needs through `reads` and answers true for valid.
using ValidityCondition = bool (*)(ValueReads& reads);

struct ConditionRow {
    ItemId item;
    ValidityCondition condition;
};

// The items whose validity depends on values.
std::span<const ConditionRow> conditionalValidity();

// The condition of every variable, method and menu item, indexed by ItemId;
// null for an ItemId that has none (0, and items of the other kinds).
const ValidityCondition* validityConditions();
