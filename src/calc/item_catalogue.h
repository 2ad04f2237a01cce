// The item catalogue: every item of the device description by ItemId.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "calc/item_id.h"
#include "ddmodel/base.h"  // enumDDObjectKind, enumDDVariableType

// One row per item: ItemId, name, kind; for a variable also the type code and
// class mask of its skeleton.
struct CatalogueRow {
    ItemId id;
    enumDDObjectKind kind;
    const char* name;
    enumDDVariableType type{};   // variables only (0 otherwise)
    std::uint32_t classMask{};  // variables only: bit i = class value i on
};

// Indexed by ItemId; entry 0 is empty (id 0, name nullptr).
extern const CatalogueRow kItemCatalogue[kItemTableSize];

// The class mask with the bit of each given class value set.
constexpr std::uint32_t classes(std::initializer_list<int> flags) {
    std::uint32_t mask = 0;
    for (int flag : flags) mask |= 1u << flag;
    return mask;
}
