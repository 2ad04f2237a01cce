// The rows handed to the tables indexed by ItemId: the rows of the item
// families to the builder table and (the methods) to the method index, the
// validity conditions to the condition table. Every row finds its own item,
// of a kind its table holds, and no item has two rows in a table; a table
// refuses a row that does not, and keeps the first row of an item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/item_catalogue.h"
#include "items/families.h"
#include "methods/method_builder.h"
#include "validity/validity_conditions.h"
#include "views/common/menu_builder.h"

namespace {

std::string describe(const char* source, ItemId id, Refusal what) {
    const char* text = what == Refusal::notAnItem ? "no item" : what == Refusal::otherKind ? "other kind" : "twice";
    return std::string(source) + ": " + std::to_string(id) + " " + text;
}

std::string describe(const RowFault& fault) { return describe(fault.family, fault.id, fault.what); }
std::string describe(const ConditionFault& fault) { return describe("conditions", fault.item, fault.what); }

template <class Fault>
std::vector<std::string> describe(const std::vector<Fault>& faults) {
    std::vector<std::string> out;
    for (const Fault& fault : faults) out.push_back(describe(fault));
    return out;
}

ItemId firstItemOf(enumDDObjectKind kind) {
    for (ItemId id = 1; id <= kLastItemId; ++id)
        if (kItemCatalogue[id].kind == kind) return id;
    return 0;
}

TEST(FamilyRows, EveryItemIsBuiltByExactlyOneRowOfItsKind) {
    EXPECT_EQ(describe(rowFaults(families())), std::vector<std::string>{});
    EXPECT_EQ(describe(MethodIndex(families()).faults), std::vector<std::string>{});
    EXPECT_EQ(describe(ConditionTable(conditionalValidity()).faults), std::vector<std::string>{});

    std::vector<int> rowsOf(kItemTableSize, 0);
    auto count = [&](const auto& row) { ++rowsOf[static_cast<std::size_t>(row.id)]; };
    forEachRowKind([&](auto rows, enumDDObjectKind) { forEachRow(rows, count); });
    for (ItemId id = 1; id <= kLastItemId; ++id)
        EXPECT_EQ(rowsOf[static_cast<std::size_t>(id)], 1) << kItemCatalogue[id].name;
}

// For one kind of row: rows without an item, a row on an item of another
// kind, and a second row for an item, in the same family and in a later one.
// `faultsOf(list, first)` makes the table from `list` and answers its
// faults; `first` is the row that must hold the item.
template <class Row, class FaultsOf>
void expectFaultsRefused(FamilyRows<Row> Family::*rows, enumDDObjectKind kind, FaultsOf faultsOf) {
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

    const std::vector<RowFault> faults = faultsOf(std::span<const Family>(list), &earlierRows[0]);
    const std::string o = std::to_string(own);
    EXPECT_EQ(describe(faults), (std::vector<std::string>{
                                    "earlier: 0 no item",
                                    "earlier: -1 no item",
                                    "earlier: " + std::to_string(kLastItemId + 1) + " no item",
                                    "earlier: " + std::to_string(other) + " other kind",
                                    "earlier: " + o + " twice",
                                    "later: " + o + " twice",
                                }));
    for (const RowFault& fault : faults) EXPECT_EQ(fault.rowKind, kind);
}

TEST(FamilyRows, RowsWithoutTheirItemAreRefusedForEveryKind) {
    forEachRowKind([](auto rows, enumDDObjectKind kind) {
        expectFaultsRefused(rows, kind, [](std::span<const Family> list, const void*) { return rowFaults(list); });
    });
}

TEST(FamilyRows, TheMethodIndexRefusesRowsAsTheBuilderTableAndKeepsTheFirst) {
    expectFaultsRefused(&Family::methods, objectKindMethod, [](std::span<const Family> list, const MethodRow* first) {
        const MethodIndex index(list);
        EXPECT_EQ(index.rows[first->id], first);
        EXPECT_EQ(index.rows[0], nullptr);
        return index.faults;
    });
}

constexpr auto kFirstCondition = eq(1, 1);
constexpr auto kSecondCondition = ne(1, 1);

// Rows without an item, a row on an item without validity (a command), and a
// second row for an item; variables, methods and menus take a condition.
TEST(ConditionTable, RefusesRowsAsTheBuilderTableAndKeepsTheFirst) {
    const ItemId variable = firstItemOf(objectKindVariable);
    const ItemId method = firstItemOf(objectKindMethod);
    const ItemId menu = firstItemOf(objectKindMenu);
    const ItemId command = firstItemOf(objectKindCommand);
    const ConditionRow rows[] = {
        {variable, kFirstCondition},        {0, kSecondCondition},       {-1, kSecondCondition},
        {kLastItemId + 1, kSecondCondition}, {command, kSecondCondition}, {method, kFirstCondition},
        {menu, kFirstCondition},            {variable, kSecondCondition},
    };
    const ConditionTable table(rows);
    EXPECT_EQ(describe(table.faults), (std::vector<std::string>{
                                          "conditions: 0 no item",
                                          "conditions: -1 no item",
                                          "conditions: " + std::to_string(kLastItemId + 1) + " no item",
                                          "conditions: " + std::to_string(command) + " other kind",
                                          "conditions: " + std::to_string(variable) + " twice",
                                      }));
    for (ItemId id : {variable, method, menu})
        EXPECT_EQ(table.entries[id].nodes().data(), Condition(kFirstCondition).nodes().data()) << id;
    EXPECT_FALSE(table.entries[0].present());
    EXPECT_FALSE(table.entries[command].present());
}

}  // namespace
