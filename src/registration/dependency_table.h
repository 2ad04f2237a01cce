// Which items the host recomputes when a variable's value changes.
#pragma once

#include <span>

#include "calc/item_id.h"

struct DependencyRow {
    ItemId variable;
    std::span<const ItemId> dependents{};  // items to recompute when the variable changes
};

// The 548 entries in registration order (not ItemId order): one per variable.
extern const DependencyRow kDependencyTable[548];
