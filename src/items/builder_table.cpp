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

// Each kind of row: where a family keeps it, the kind of the items it builds
// and the procedure that applies it.
template <class Row, FamilyRows<Row> Family::*Rows, enumDDObjectKind Kind, RowProcedure<Row> Build>
struct RowKind {
    using Type = Row;
    static constexpr FamilyRows<Row> Family::*rows = Rows;
    static constexpr enumDDObjectKind kind = Kind;
    static constexpr RowProcedure<Row> build = Build;
};

// Calls `visit` with every kind of row.
template <class Visit>
void forEachRowKind(Visit visit) {
    visit(RowKind<VariableRow, &Family::variables, objectKindVariable, buildVariable>{});
    visit(RowKind<CommandRow, &Family::commands, objectKindCommand, buildCommand>{});
    visit(RowKind<BlockRow, &Family::blocks, objectKindBlock, buildBlock>{});
    visit(RowKind<UnitRelationRow, &Family::unitRelations, objectKindUnit, buildUnitRelation>{});
    visit(RowKind<MenuRow, &Family::menus, objectKindMenu, buildMenu>{});
    visit(RowKind<CollectionRow, &Family::collections, objectKindCollection, buildCollection>{});
    visit(RowKind<MethodRow, &Family::methods, objectKindMethod, buildMethod>{});
}

// The builders of the rows of a list of families, and the rows refused: one
// whose ItemId names no item, one whose item is of another kind, and one for
// an item that an earlier row builds already (the earlier row stays).
struct BuilderArray {
    ItemBuilder entries[kItemTableSize];
    bool built[kItemTableSize] = {};
    std::vector<RowFault> faults;

    explicit BuilderArray(std::span<const Family> list) {
        for (int k = 1; k < kItemTableSize; ++k) entries[k] = untouchedBuilder();
        for (const Family& family : list) {
            forEachRowKind([&]<class Kind>(Kind) {
                using Row = typename Kind::Type;
                for (const Row& row : family.*Kind::rows)
                    place(family, row.id, Kind::kind, builderFor<Row, Kind::build>(row));
            });
        }
    }

    void place(const Family& family, ItemId id, enumDDObjectKind kind, ItemBuilder builder) {
        if (!isItemId(id)) {
            faults.push_back({RowFault::notAnItem, family.name, id, kind});
        } else if (kItemCatalogue[id].kind != kind) {
            faults.push_back({RowFault::otherKind, family.name, id, kind});
        } else if (built[id]) {
            faults.push_back({RowFault::builtTwice, family.name, id, kind});
        } else {
            entries[id] = builder;
            built[id] = true;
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
