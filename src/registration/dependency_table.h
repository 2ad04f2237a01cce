// Which items the host recomputes when a variable's value changes.
#pragma once

#include <span>

#include "calc/item_catalogue.h"

struct DependencyRow {
    ItemId variable;
    std::span<const ItemId> dependents{};  // items to recompute when the variable changes
};

// One entry per variable, in registration order (not ItemId order).
extern const DependencyRow kDependencyTable[itemCount(objectKindVariable)];
