// Checks of the command rows of the physical block, the flow transducer block
// and the maker's parameters: counts per block, the rules every row obeys,
// and the records whose shape is unusual.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "items/common/command_table.h"

namespace {

using namespace item;

// One family's rows, together with the ItemIds it owns and its expected counts per (block,
// operation).
struct Family {
    const char* name;
    std::span<const CommandRow> (*rows)();
    bool (*owns)(ItemId);  // the command ItemIds the family holds
    // Keyed by the block a row addresses and its operation. The maker family, for example,
    // addresses three blocks.
    std::map<std::pair<ItemId, enumDDCommandOperationType>, int> perBlock;
};

// The counts add up per family: 39 for the physical block, 42 for the transducer block and 72 + 53
// + 32 + 19 + 1 + 1 = 178 for the maker.
const Family kFamilies[] = {
    {"physical block", physicalBlockCommands,
     [](ItemId id) { return id == 2 || id == 5 || id == 8 || id == 14 || (id >= 587 && id <= 621); },
     {{{physical_block, operationRead}, 29}, {{physical_block, operationWrite}, 10}}},
    {"transducer block", transducerBlockCommands, [](ItemId id) { return id >= 1262 && id <= 1375; },
     {{{transducer_block_1, operationRead}, 25},
      {{transducer_block_1, operationWrite}, 15},
      {{physical_block, operationRead}, 1},
      {{physical_block, operationWrite}, 1}}},
    {"maker", makerCommands, [](ItemId id) { return id >= 108 && id <= 432; },
     {{{transducer_block_1, operationRead}, 72},
      {{transducer_block_1, operationWrite}, 53},
      {{physical_block, operationRead}, 32},
      {{physical_block, operationWrite}, 19},
      {{function_block_11, operationRead}, 1},
      {{function_block_11, operationWrite}, 1}}},
};

// The size check keeps substr's start position from underflowing.
bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The row's (variable, mask) pairs in slot order, compared with == below.
std::vector<std::pair<ItemId, ddlong>> references(const CommandRow& row) {
    std::vector<std::pair<ItemId, ddlong>> out;
    for (const DataItemRow& item : row.dataItems()) out.emplace_back(item.variable, item.mask);
    return out;
}

TEST(CommandsPt, EveryCommandOfTheFamilyHasOneRowAndTheCountsPerBlockHold) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        std::map<std::pair<ItemId, enumDDCommandOperationType>, int> perBlock;
        ItemId previous = 0;
        for (const CommandRow& row : family.rows()) {
            // Rows must be sorted by strictly ascending ItemId, and previous starts at 0, below
            // every valid id.
            EXPECT_GT(row.id, previous) << "rows out of ItemId order";
            previous = row.id;
            // No row may lie outside the family's ids.
            EXPECT_TRUE(family.owns(row.id)) << "ItemId " << row.id;
            EXPECT_EQ(commandRow(row.id), &row) << "ItemId " << row.id;
            ++perBlock[{row.block, row.operation}];
        }
        EXPECT_EQ(perBlock, family.perBlock);
        // The other direction: every command among the owned ids must have some row. Together with
        // the check above, this ties the family to its span.
        for (ItemId id = 1; id <= kLastItemId; ++id) {
            if (family.owns(id) && kItemCatalogue[id].kind == objectKindCommand) {
                EXPECT_NE(commandRow(id), nullptr) << "no row for " << kItemCatalogue[id].name;
            }
        }
    }
}

// Each row names its command's own variables, masks the two halves of a
// status byte, and a write sends what a read of the same parameter returns.
TEST(CommandsPt, RowsFollowTheRulesOfEveryCommand) {
    for (const Family& family : kFamilies) {
        for (const CommandRow& row : family.rows()) {
            const std::string_view name = kItemCatalogue[row.id].name;
            SCOPED_TRACE(name);
            EXPECT_EQ(kItemCatalogue[row.id].kind, objectKindCommand);
            // Only the read_ prefix is tested here. A row that is not a read counts as a write
            // whatever its name.
            EXPECT_EQ(name.starts_with("read_"), row.isRead());
            EXPECT_EQ(kItemCatalogue[row.block].kind, objectKindBlock);
            EXPECT_GE(row.index, 0);
            const int count = row.itemCount();
            EXPECT_GE(count, 1);
            EXPECT_LE(count, row.isRead() ? 12 : 4);
            for (int i = count; i < kMaxDataItems; ++i) EXPECT_FALSE(row.items[i].present());
            // This write carries a constant rather than a variable. It is checked in
            // SetUnitToBusWritesTheConstantOne.
            if (row.id == write_phys_pa_set_unit_to_bus) continue;

            for (const DataItemRow& item : row.dataItems()) {
                // Stops before kItemCatalogue would be indexed with the variable of a constant
                // item.
                ASSERT_FALSE(item.isConstant);
                const std::string_view variable = kItemCatalogue[item.variable].name;
                EXPECT_EQ(kItemCatalogue[item.variable].kind, objectKindVariable) << variable;
                const ddlong mask = endsWith(variable, "_status_quality") ? statusQualityMask
                                    : endsWith(variable, "_status_limit") ? statusLimitMask
                                                                          : 0;
                EXPECT_EQ(item.mask, mask) << variable;
            }
            if (!row.isRead()) {
                bool mirrored = false;
                // The write is mirrored when a read of the same block and index carries identical
                // pairs. Unlike in the function-block tests there is no exception for split
                // records, so every write in these families must match a read exactly.
                for (const CommandRow& read : family.rows())
                    mirrored |= read.isRead() && read.block == row.block && read.index == row.index &&
                                references(read) == references(row);
                EXPECT_TRUE(mirrored) << "no read of the same parameter carries the same items";
            }
        }
    }
}

// An expected row: the command, the block, the relative index, the operation and the (variable,
// mask) pairs.
struct Record {
    ItemId command;
    ItemId block;
    ddlong index;
    enumDDCommandOperationType operation;
    std::vector<std::pair<ItemId, ddlong>> items;
};

// Rows whose records hold fillers, split status bytes or variables far from their command. These
// cases check only the fields and items, not which side of the exchange the items travel on.
TEST(CommandsPt, RecordsOfUnusualShape) {
    const Record records[] = {
        // Block record read field by field into fillers; the same filler recurs.
        {read_MGX_profile_rev, physical_block, 0, operationRead,
         {{MGX_dummy_8bit, 0}, {MGX_dummy_8bit, 0}, {MGX_dummy_8bit, 0}, {MGX_dummy_8bit, 0},
          {MGX_dummy_32bit, 0}, {MGX_dummy_16bit, 0}, {MGX_dummy_16bit, 0}, {MGX_phys_profile_rev, 0},
          {MGX_dummy_8bit, 0}, {MGX_dummy_16bit, 0}, {MGX_dummy_16bit, 0}, {MGX_dummy_8bit, 0}}},
        {read_trans1_blk, transducer_block_1, 0, operationRead,
         {{trans1_blk_reserve, 0}, {trans1_blk_object, 0}, {trans1_blk_parent_class, 0}, {trans1_blk_class, 0},
          {trans1_blk_dd_reference, 0}, {trans1_blk_dd_rev, 0}, {trans1_blk_profile, 0},
          {trans1_blk_profile_rev, 0}, {trans1_blk_execution_time, 0}, {trans1_blk_highest_rel_offset, 0},
          {trans1_blk_index_view_1, 0}, {trans1_blk_num_view_lists, 0}}},
        {read_phys_alarm, physical_block, 7, operationRead,
         {{phys_current_state_alarm_sum, 0}, {phys_unacknowledged_state_alarm_sum, 0},
          {phys_unreported_state_alarm_sum, 0}, {phys_disabled_state_alarm_sum, 0}}},
        // Value and status, the status byte split into quality and limit.
        {read_trans1_flow_velocity, transducer_block_1, 53, operationRead,
         {{trans1_flow_velocity_value, 0},
          {trans1_flow_velocity_status_quality, statusQualityMask},
          {trans1_flow_velocity_status_limit, statusLimitMask}}},
        {read_trans1_volume_flow, transducer_block_1, 17, operationRead,
         {{trans1_volume_flow_value, 0},
          {trans1_volume_flow_status_quality, statusQualityMask},
          {trans1_volume_flow_status_limit, statusLimitMask}}},
        // Variables whose ItemIds do not follow their commands or indices.
        {read_phys_diagnosis_extension, physical_block, 14, operationRead, {{phys_diagnosis_extension, 0}}},
        {read_phys_sw_rev_io, physical_block, 58, operationRead, {{phys_sw_rev_io, 0}}},
        {write_trans1_lock_access_code, transducer_block_1, 64, operationWrite, {{trans1_lock_access_code, 0}}},
        {read_phys_phys_troubleshooting, physical_block, 72, operationRead, {{phys_troubleshooting, 0}}},
        {write_func11_TOT_overflow, function_block_11, 37, operationWrite, {{func11_TOT_overflow, 0}}},
        {read_phys_pa_set_unit_to_bus, physical_block, 40, operationRead, {{phys_pa_set_unit_to_bus, 0}}},
    };
    // ASSERT_NE stops the case on a missing row before row is dereferenced.
    for (const Record& expected : records) {
        SCOPED_TRACE(kItemCatalogue[expected.command].name);
        const CommandRow* row = commandRow(expected.command);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->block, expected.block);
        EXPECT_EQ(row->index, expected.index);
        EXPECT_EQ(row->operation, expected.operation);
        EXPECT_EQ(references(*row), expected.items);
    }
}

// The only item is the constant 1, written at index 40 of the physical block. It travels in the
// request, and the reply is empty.
TEST(CommandsPt, SetUnitToBusWritesTheConstantOne) {
    const CommandRow* row = commandRow(write_phys_pa_set_unit_to_bus);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->block, physical_block);
    EXPECT_EQ(row->index, 40);
    EXPECT_EQ(row->operation, operationWrite);
    ASSERT_EQ(row->itemCount(), 1);
    EXPECT_TRUE(row->items[0].isConstant);
    EXPECT_EQ(row->items[0].constant, 1);
    EXPECT_EQ(row->items[0].variable, 0);
    EXPECT_EQ(row->items[0].mask, 0);
    EXPECT_TRUE(row->replyItems().empty());
    EXPECT_EQ(row->requestItems().size(), 1u);
}

}  // namespace
