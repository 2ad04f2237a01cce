// Checks of the item catalogue and the dependency table against the counts
// and rows the device description fixes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "registration/dependency_table.h"

namespace {

// Row 0 of the catalogue is a reserved slot with id 0 and no name, so valid ItemIds run from 1 to
// kLastItemId and a row is found by indexing the array with its ItemId directly.
TEST(ItemCatalogue, RowsAreIndexedByItemIdAndNamesAreUnique) {
    EXPECT_EQ(kItemCatalogue[0].id, 0);
    EXPECT_EQ(kItemCatalogue[0].name, nullptr);

    std::set<std::string> names;
    // The bound is inclusive, so kLastItemId is itself a valid ItemId. ASSERT_EQ on the id stops
    // the test at the first misplaced row, because every later lookup by index would then read the
    // wrong row.
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        const CatalogueRow& row = kItemCatalogue[id];
        ASSERT_EQ(row.id, id);
        ASSERT_NE(row.name, nullptr) << "ItemId " << id;
        EXPECT_NE(row.name[0], '\0') << "ItemId " << id;
        // std::set::insert returns false in .second when the name is already present, so a second
        // row with the same name fails here and is reported by that name.
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate name " << row.name;
    }
    // With no duplicates the set holds one name per row, for example 1379 names for ItemIds 1 to
    // 1379.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kLastItemId));
}

TEST(ItemCatalogue, KindCountsAndBlockItemIds) {
    std::map<enumDDObjectKind, int> perKind;
    std::vector<ItemId> blocks;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        // operator[] starts a kind's count at 0 the first time that kind is seen.
        ++perKind[kItemCatalogue[id].kind];
        if (kItemCatalogue[id].kind == objectKindBlock) blocks.push_back(id);
    }
    // The seven counts add up to the whole catalogue: 548 + 449 + 300 + 48 + 15 + 13 + 6 = 1379,
    // which is kLastItemId. A kind that appears in the catalogue but is missing from this map
    // makes the comparison fail.
    const std::map<enumDDObjectKind, int> expected = {
        {objectKindVariable, 548}, {objectKindCommand, 449},   {objectKindMenu, 300}, {objectKindMethod, 48},
        {objectKindCollection, 15}, {objectKindUnit, 13}, {objectKindBlock, 6},
    };
    EXPECT_EQ(perKind, expected);
    // The counts everything else reads.
    EXPECT_EQ(kLastItemId, 1379);
    // itemCount must agree with the table walk for every kind. A kind with no rows, such as
    // objectKindRecord, must report 0.
    for (const auto& [kind, count] : expected) EXPECT_EQ(itemCount(kind), count) << kind;
    EXPECT_EQ(itemCount(objectKindRecord), 0);
    // The loop runs in ascending ItemId order, so the block ids are listed ascending. Each id
    // falls inside one of the ranges checked in the next test, from 545 in 545–623 to 1261 in
    // 1259–1372.
    EXPECT_EQ(blocks, (std::vector<ItemId>{545, 671, 821, 980, 1137, 1261}));
}

// The items of one block of the device lie together; each range has a fixed
// mix of kinds.
TEST(ItemCatalogue, KindCountsPerItemIdRange) {
    // One contiguous span of ItemIds and the number of each kind inside it. The seven counts of a
    // range add up to its length, for example 12 + 4 = 16 for ItemIds 1 to 16.
    struct Range {
        ItemId first, last;
        int variables, commands, menus, methods, collections, units, blocks;
    };
    const Range ranges[] = {
        {1, 16, 12, 4, 0, 0, 0, 0, 0},          {17, 107, 0, 0, 91, 0, 0, 0, 0},
        {108, 259, 65, 67, 2, 16, 0, 2, 0},     {260, 432, 61, 111, 0, 1, 0, 0, 0},
        {433, 544, 24, 2, 59, 20, 2, 5, 0},     {545, 623, 42, 35, 0, 1, 0, 0, 1},
        {624, 785, 75, 49, 32, 1, 3, 1, 1},     {786, 944, 74, 47, 32, 1, 3, 1, 1},
        {945, 1106, 75, 49, 32, 1, 3, 1, 1},    {1107, 1258, 72, 43, 27, 5, 3, 1, 1},
        {1259, 1372, 45, 40, 25, 0, 1, 2, 1},   {1373, 1379, 3, 2, 0, 2, 0, 0, 0},
    };
    // next holds the ItemId at which the following range must start, so the ranges have to tile
    // the catalogue with no gap and no overlap.
    ItemId next = 1;
    for (const Range& r : ranges) {
        // A gap or an overlap would shift every later range, so the test stops at the first one.
        ASSERT_EQ(r.first, next);
        // The map is rebuilt for each range. Kinds that are absent read as 0 through operator[],
        // which matches the zero columns.
        std::map<enumDDObjectKind, int> got;
        for (ItemId id = r.first; id <= r.last; ++id) ++got[kItemCatalogue[id].kind];
        SCOPED_TRACE("ItemIds " + std::to_string(r.first) + " to " + std::to_string(r.last));
        EXPECT_EQ(got[objectKindVariable], r.variables);
        EXPECT_EQ(got[objectKindCommand], r.commands);
        EXPECT_EQ(got[objectKindMenu], r.menus);
        EXPECT_EQ(got[objectKindMethod], r.methods);
        EXPECT_EQ(got[objectKindCollection], r.collections);
        EXPECT_EQ(got[objectKindUnit], r.units);
        EXPECT_EQ(got[objectKindBlock], r.blocks);
        next = r.last + 1;
    }
    // After the last range next is 1380, which proves the ranges end exactly at kLastItemId.
    EXPECT_EQ(next, kLastItemId + 1);
}

// Only variables carry a type code and a class mask. Every other kind must leave both fields at 0.
TEST(ItemCatalogue, TypeCodeAndClassMaskTallies) {
    std::map<int, int> perType;
    std::map<std::uint32_t, int> perMask;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        const CatalogueRow& row = kItemCatalogue[id];
        if (row.kind == objectKindVariable) {
            ++perType[row.type];
            ++perMask[row.classMask];
        } else {
            EXPECT_EQ(row.type, 0) << "ItemId " << id;
            EXPECT_EQ(row.classMask, 0u) << "ItemId " << id;
        }
    }
    // The type tallies add up to the 548 variables: 119 + 88 + 98 + 162 + 32 + 37 + 4 + 8 = 548.
    EXPECT_EQ(perType, (std::map<int, int>{{0, 119}, {2, 88}, {3, 98}, {4, 162}, {5, 32}, {7, 37}, {15, 4}, {18, 8}}));
    // The mask tallies add up to 548 as well. NamedRows writes the same masks as shifts, for
    // example 1u << 14 is 16384 and (1u << 9) | (1u << 14) is 16896.
    EXPECT_EQ(perMask, (std::map<std::uint32_t, int>{
                           {16384, 338}, {16896, 134}, {4096, 45}, {18432, 16}, {33280, 12}, {1024, 2}, {4, 1}}));
}

// Spot checks of single rows at the edges and inside the ranges, including the first and last
// ItemId and a block row.
TEST(ItemCatalogue, NamedRows) {
    struct Case {
        ItemId id;
        const char* name;
        enumDDObjectKind kind;
        int type;
        std::uint32_t classMask;
    };
    const Case cases[] = {
        {1, "__MGX__phys_device_man_id", objectKindVariable, 2, 1u << 14},
        {2, "read__MGX__phys_device_man_id", objectKindCommand, 0, 0},
        {10, "__MGX__dummy__8bit", objectKindVariable, 3, 1u << 14},
        {19, "Tab_s_VQ_Std_View_Online", objectKindMenu, 0, 0},
        {1353, "Tab_s_VQ_Std_View", objectKindMenu, 0, 0},
        {143, "trans1_nominal_diameter", objectKindVariable, 4, 1u << 14},
        {150, "trans1_lock_access_status", objectKindVariable, 4, 1u << 12},
        {243, "phys_troubleshooting", objectKindVariable, 4, 1u << 2},
        {244, "read_phys_phys_troubleshooting", objectKindCommand, 0, 0},
        {260, "trans1_flow_velocity_value", objectKindVariable, 2, (1u << 9) | (1u << 14)},
        {487, "unitrelation_trans1_profibus_out_value", objectKindUnit, 0, 0},
        {559, "phys_tag_desc", objectKindVariable, 7, 1u << 14},
        {715, "func1_AI_hi_hi_alm_time_stamp", objectKindVariable, 18, (1u << 9) | (1u << 14)},
        {876, "func2_AI_hi_hi_alm_time_stamp", objectKindVariable, 15, (1u << 9) | (1u << 14)},
        {1107, "method_set_status_limit_1", objectKindMethod, 0, 0},
        {1171, "func11_TOT_channel_DIAGNOSTIC", objectKindVariable, 4, 1u << 14},
        {1261, "transducer_block_1", objectKindBlock, 0, 0},
        {1334, "unitrelation_trans1_zero_point", objectKindUnit, 0, 0},
        {1379, "phys_pa_set_unit_to_bus_online", objectKindVariable, 4, 1u << 12},
    };
    for (const Case& c : cases) {
        const CatalogueRow& row = kItemCatalogue[c.id];
        SCOPED_TRACE("ItemId " + std::to_string(c.id));
        // EXPECT_STREQ compares the text, so equal names stored at different addresses still pass.
        EXPECT_STREQ(row.name, c.name);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.classMask, c.classMask);
    }
    // The named constants carry the ItemIds.
    EXPECT_EQ(item::MGX_phys_device_man_id, 1);
    EXPECT_EQ(item::MGX_dummy_8bit, 10);
    EXPECT_EQ(item::trans1_nominal_diameter, 143);
    EXPECT_EQ(item::phys_pa_set_unit_to_bus_online, 1379);
}

// Every dependency row must name a catalogue variable, and each variable must appear in exactly
// one row.
TEST(DependencyTable, RegistersEveryVariableExactlyOnce) {
    std::map<ItemId, int> seen;
    for (const DependencyRow& row : kDependencyTable) {
        // The bound is checked before kItemCatalogue is indexed with the value. ASSERT stops the
        // loop at the first id out of range.
        ASSERT_TRUE(isItemId(row.variable)) << row.variable;
        EXPECT_EQ(kItemCatalogue[row.variable].kind, objectKindVariable) << "ItemId " << row.variable;
        ++seen[row.variable];
    }
    // A variable that never appears reads as 0 in seen and fails, and one that is listed twice
    // reads as 2.
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        if (kItemCatalogue[id].kind != objectKindVariable) continue;
        EXPECT_EQ(seen[id], 1) << kItemCatalogue[id].name;
    }
}

// The registration order is fixed. Only the first row has any dependents.
TEST(DependencyTable, OrderAndDependents) {
    std::vector<ItemId> order;
    for (const DependencyRow& row : kDependencyTable) order.push_back(row.variable);

    // Taking begin() + 4 needs at least four rows. Fewer rows would make the range invalid before
    // the comparison runs.
    EXPECT_EQ(std::vector<ItemId>(order.begin(), order.begin() + 4), (std::vector<ItemId>{274, 1373, 183, 246}));
    // The twelve identification variables in ascending ItemId, then the two
    // set-unit-to-bus copies.
    EXPECT_EQ(std::vector<ItemId>(order.end() - 14, order.end()),
              (std::vector<ItemId>{1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 15, 16, 1379, 1377}));

    // ASSERT keeps the [0] access below in bounds.
    ASSERT_EQ(kDependencyTable[0].dependents.size(), 1u);
    EXPECT_EQ(kDependencyTable[0].dependents[0], 487);
    // The one dependent, 487, is a unit item, not a variable.
    EXPECT_EQ(kItemCatalogue[487].kind, objectKindUnit);
    // Every row after the first must have an empty dependents list.
    for (std::size_t i = 1; i < std::size(kDependencyTable); ++i) {
        EXPECT_TRUE(kDependencyTable[i].dependents.empty()) << "entry " << i;
    }
}

}  // namespace
