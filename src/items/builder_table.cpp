// The builder table, assembled once from the rows of every item family.
// Items whose family does not build them yet keep the untouched builder.
#include "calc/builder_table.h"

#include <cassert>

#include "calc/item_catalogue.h"
#include "items/families.h"
#include "methods/method_builder.h"
#include "views/common/menu_builder.h"

namespace {

CDDObject* returnUntouched(CAttributeCalculation&, CalculationContext, CDDObject* object, const void*) {
    return object;
}

// The builder that applies a row: the procedure of the row's kind on it.
ItemBuilder builderOf(const VariableRow& row) { return builderFor<VariableRow, buildVariable>(row); }
ItemBuilder builderOf(const CommandRow& row) { return builderFor<CommandRow, buildCommand>(row); }
ItemBuilder builderOf(const BlockRow& row) { return builderFor<BlockRow, buildBlock>(row); }
ItemBuilder builderOf(const UnitRelationRow& row) { return builderFor<UnitRelationRow, buildUnitRelation>(row); }
ItemBuilder builderOf(const MenuRow& row) { return builderFor<MenuRow, buildMenu>(row); }
ItemBuilder builderOf(const CollectionRow& row) { return builderFor<CollectionRow, buildCollection>(row); }
ItemBuilder builderOf(const MethodRow& row) { return builderFor<MethodRow, buildMethod>(row); }

// The builders of the rows of a list of families, and the rows refused: one
// whose ItemId names no item, one whose item is of another kind, and one for
// an item that an earlier row builds already (the earlier row stays).
struct BuilderArray {
    ItemBuilder entries[kItemTableSize];
    std::vector<RowFault> faults;

    explicit BuilderArray(std::span<const Family> list) {
        for (int k = 1; k < kItemTableSize; ++k) entries[k] = untouchedBuilder();
        ItemPlaces places;
        for (const Family& family : list) {
            forEachRowKind([&]<class Row>(FamilyRows<Row> Family::*rows, enumDDObjectKind kind) {
                placeRows(family, rows, kind, places, faults,
                          [this](const Row& row) { entries[row.id] = builderOf(row); });
            });
        }
    }
};

const BuilderArray& builderArray() {
    static const BuilderArray table(families());
    // A fault in the rows is a fault of the device description as compiled.
    assert(table.faults.empty() && "an item family hands in a row the builder table refuses");
    return table;
}

}  // namespace

ItemBuilder untouchedBuilder() { return ItemBuilder{&returnUntouched, nullptr}; }

const ItemBuilder* itemBuilders() { return builderArray().entries; }

std::vector<RowFault> rowFaults(std::span<const Family> list) { return BuilderArray(list).faults; }
