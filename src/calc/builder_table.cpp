/*
 * Builds the builder table once, on the first call: entry 0 stays empty, every other ItemId starts
 * with a builder that returns its object unchanged, and then the item families overwrite their own
 * entries.
 */
#include "calc/builder_table.h"

#include "calc/families.h"

namespace {

CDDObject* returnUntouched(CAttributeCalculation&, CalculationContext, CDDObject* object, const void*) {
    return object;
}

struct BuilderArray {
    ItemBuilder entries[kItemTableSize];

    BuilderArray() {
        for (int k = 1; k < kItemTableSize; ++k) entries[k] = untouchedBuilder();
        BuilderTableFiller filler(entries);
        addFamilyBuilders(filler);
    }
};

}  // namespace

ItemBuilder untouchedBuilder() { return ItemBuilder{&returnUntouched, nullptr}; }

const ItemBuilder* itemBuilders() {
    static const BuilderArray table;
    return table.entries;
}
