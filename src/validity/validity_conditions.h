// Validity conditions: one per variable, method and menu item. Most items
// are always valid; the others hold a condition over current values.
#pragma once

#include <span>
#include <vector>

#include "calc/item_id.h"
#include "calc/item_places.h"
#include "items/common/condition.h"

struct ConditionRow {
    ItemId item;
    Condition condition;
};

// The items whose validity depends on values.
std::span<const ConditionRow> conditionalValidity();

// A row that the condition table refuses: its ItemId names no item, its item
// has no validity (it is no variable, method or menu), or an earlier row
// gives its item a condition already.
struct ConditionFault {
    Refusal what;
    ItemId item;
};

// The condition of every item of `rows`, indexed by ItemId; absent (always
// valid) for the items without one. A row is refused as the builder table
// refuses one (the earlier row of an item stays), and told in `faults`.
struct ConditionTable {
    Condition entries[kItemTableSize] = {};
    std::vector<ConditionFault> faults;

    explicit ConditionTable(std::span<const ConditionRow> rows);
};

// The condition table of conditionalValidity().
const Condition* validityConditions();
