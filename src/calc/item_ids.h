// One constant per item of the device description, valued with its ItemId
// and named with the item's identifier (the item list explains how the
// identifier follows from the name).
#pragma once

#include "calc/item_id.h"

namespace item {
enum Id : ItemId {
#define DTM_ITEM(id, identifier, name, kind) identifier = id,
#include "calc/item_list.def"
};
}  // namespace item
