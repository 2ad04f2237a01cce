// The item catalogue: every item of the device description by ItemId, made
// from the item list.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "calc/item_id.h"
#include "ddmodel/base.h"  // enumDDObjectKind, enumDDVariableType, enumDDVariableClassType

// One row per item: ItemId, name, kind; for a variable also the type code and
// class mask of its skeleton.
struct CatalogueRow {
    ItemId id;
    enumDDObjectKind kind;
    const char* name;
    enumDDVariableType type{};   // variables only (0 otherwise)
    std::uint32_t classMask{};  // variables only: bit i = class value i on
};

// The class mask with the bit of each given class value set.
constexpr std::uint32_t classes(std::initializer_list<int> flags) {
    std::uint32_t mask = 0;
    for (int flag : flags) mask |= 1u << flag;
    return mask;
}

// Indexed by ItemId; entry 0 is empty (id 0, name nullptr).
inline constexpr CatalogueRow kItemCatalogue[kItemTableSize] = {
    {},
#define DTM_ITEM(itemId, identifier, itemName, itemKind) {.id = itemId, .kind = itemKind, .name = itemName},
#define DTM_VARIABLE(itemId, identifier, itemName, typeCode, ...)                                  \
    {.id = itemId, .kind = objectKindVariable, .name = itemName, .type = typeCode, \
     .classMask = classes({__VA_ARGS__})},
#include "calc/item_list.def"
};

// How many items of `kind` the device description has.
constexpr int itemCount(enumDDObjectKind kind) {
    int count = 0;
    for (ItemId id = 1; id <= kLastItemId; ++id) count += kItemCatalogue[id].kind == kind ? 1 : 0;
    return count;
}
