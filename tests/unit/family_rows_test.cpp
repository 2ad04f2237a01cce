// The rows the item families hand to the builder table: every row finds its
// own item, of its own kind, and no item is built by two rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/item_catalogue.h"
#include "items/families.h"
#include "methods/method_builder.h"
#include "views/common/menu_builder.h"

namespace {

std::string describe(const RowFault& fault) {
    static const char* const what[] = {"no item", "other kind", "built twice"};
    return std::string(fault.family) + ": " + std::to_string(fault.id) + " " + what[fault.what];
}

std::vector<std::string> describe(const std::vector<RowFault>& faults) {
    std::vector<std::string> out;
    for (const RowFault& fault : faults) out.push_back(describe(fault));
    return out;
}

ItemId firstItemOf(enumDDObjectKind kind) {
    for (ItemId id = 1; id <= kLastItemId; ++id)
        if (kItemCatalogue[id].kind == kind) return id;
    return 0;
}

TEST(FamilyRows, EveryItemIsBuiltByExactlyOneRowOfItsKind) {
    EXPECT_EQ(describe(rowFaults(families())), std::vector<std::string>{});

    std::vector<int> rowsOf(kItemTableSize, 0);
    auto count = [&](const auto& row) { ++rowsOf[static_cast<std::size_t>(row.id)]; };
    forEachRowKind([&](auto rows, enumDDObjectKind) { forEachRow(rows, count); });
    for (ItemId id = 1; id <= kLastItemId; ++id)
        EXPECT_EQ(rowsOf[static_cast<std::size_t>(id)], 1) << kItemCatalogue[id].name;
}

// For one kind of row: rows without an item, a row on an item of another
// kind, and a second row for an item, in the same family and in a later one.
template <class Row>
void expectFaultsRefused(FamilyRows<Row> Family::*rows, enumDDObjectKind kind) {
    SCOPED_TRACE(kind);
    const ItemId own = firstItemOf(kind);
    const ItemId other = firstItemOf(kind == objectKindMenu ? objectKindCommand : objectKindMenu);
    ASSERT_NE(own, 0);
    const Row earlierRows[] = {{.id = own}, {.id = 0}, {.id = -1}, {.id = kLastItemId + 1}, {.id = other}, {.id = own}};
    const Row laterRows[] = {{.id = own}};
    Family earlier{.name = "earlier"}, later{.name = "later"};
    earlier.*rows = earlierRows;
    later.*rows = laterRows;
    const Family list[] = {earlier, later};

    const std::vector<RowFault> faults = rowFaults(list);
    const std::string o = std::to_string(own);
    EXPECT_EQ(describe(faults), (std::vector<std::string>{
                                    "earlier: 0 no item",
                                    "earlier: -1 no item",
                                    "earlier: " + std::to_string(kLastItemId + 1) + " no item",
                                    "earlier: " + std::to_string(other) + " other kind",
                                    "earlier: " + o + " built twice",
                                    "later: " + o + " built twice",
                                }));
    for (const RowFault& fault : faults) EXPECT_EQ(fault.rowKind, kind);
}

TEST(FamilyRows, RowsWithoutTheirItemAreRefusedForEveryKind) {
    forEachRowKind([](auto rows, enumDDObjectKind kind) { expectFaultsRefused(rows, kind); });
}

}  // namespace
