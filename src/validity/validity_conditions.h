// Validity conditions: one per variable, method and menu item. Most items
// are always valid; the others hold a condition over current values.
#pragma once

#include <span>

#include "calc/item_id.h"
#include "items/common/condition.h"

struct ConditionRow {
    ItemId item;
    Condition condition;
};

// The items whose validity depends on values.
std::span<const ConditionRow> conditionalValidity();

// The condition of every item, indexed by ItemId; absent (always valid) for
// the items without one.
const Condition* validityConditions();
