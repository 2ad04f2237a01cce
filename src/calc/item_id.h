// Item identifiers of the device description.
#pragma once

#include "ddmodel/base.h"

// The identifier of an item: 1 to 1379, fixed per item; 0 names no item.
using ItemId = ddlong;

inline constexpr ItemId kLastItemId = 1379;
// Every per-item table has one entry per ItemId; entry 0 holds nothing.
inline constexpr int kItemTableSize = kLastItemId + 1;

constexpr bool isItemId(ItemId id) { return id >= 1 && id <= kLastItemId; }
