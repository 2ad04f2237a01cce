// The builders of all items, indexed by ItemId, assembled once from the
// rows of every item family. Entry 0 is empty.
#pragma once

#include "calc/item_builder.h"

const ItemBuilder* itemBuilders();

// Where a family hands in the builders of its items.
class BuilderTableFiller {
public:
    explicit BuilderTableFiller(ItemBuilder* table) : table_(table) {}
    void set(ItemId id, ItemBuilder builder) { table_[id] = builder; }

private:
    ItemBuilder* table_;
};
