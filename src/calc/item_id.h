// Item identifiers of the device description.
#pragma once

#include "ddmodel/base.h"

// The identifier of an item: 1 to kLastItemId, fixed per item; 0 names no item.
using ItemId = ddlong;

namespace item_list {
// One byte per line of the item list, to count them.
inline constexpr char kLines[] = {
#define DTM_ITEM(id, identifier, name, kind) 0,
#include "calc/item_list.def"
};
}  // namespace item_list

// The list runs from ItemId 1 without gaps (item_catalogue.cpp checks that),
// so the number of its lines is also the last ItemId.
inline constexpr ItemId kLastItemId = sizeof(item_list::kLines);

// Every per-item table has one entry per ItemId; entry 0 holds nothing.
inline constexpr int kItemTableSize = kLastItemId + 1;

constexpr bool isItemId(ItemId id) { return id >= 1 && id <= kLastItemId; }
