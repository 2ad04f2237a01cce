// The builder table, assembled once from the rows of every item family.
// Items whose family does not build them yet keep the untouched builder.
#include "calc/builder_table.h"

#include "items/families.h"

namespace {

CDDObject* returnUntouched(CAttributeCalculation&, CalculationContext, CDDObject* object, const void*) {
    return object;
}

struct BuilderArray {
    ItemBuilder entries[kItemTableSize];

    BuilderArray() {
        for (int k = 1; k < kItemTableSize; ++k) entries[k] = untouchedBuilder();
        for (const Family& family : families()) {
            for (const VariableRow& row : family.variables) set(row.id, builderFor<VariableRow, buildVariable>(row));
            for (const CommandRow& row : family.commands) set(row.id, builderFor<CommandRow, buildCommand>(row));
            for (const BlockRow& row : family.blocks) set(row.id, builderFor<BlockRow, buildBlock>(row));
            for (const UnitRelationRow& row : family.unitRelations)
                set(row.id, builderFor<UnitRelationRow, buildUnitRelation>(row));
            for (const MenuRow& row : family.menus) set(row.id, builderFor<MenuRow, buildMenu>(row));
            for (const CollectionRow& row : family.collections)
                set(row.id, builderFor<CollectionRow, buildCollection>(row));
            for (const MethodRow& row : family.methods) set(row.id, builderFor<MethodRow, buildMethod>(row));
        }
    }

    void set(ItemId id, ItemBuilder builder) {
        if (isItemId(id)) entries[id] = builder;
    }
};

}  // namespace

ItemBuilder untouchedBuilder() { return ItemBuilder{&returnUntouched, nullptr}; }

const ItemBuilder* itemBuilders() {
    static const BuilderArray table;
    return table.entries;
}
