// Checks of the command rows of the analog-input blocks, the totalizer and
// the two support reads of the standard DTM part: counts per block, the
// catalogue coverage, the status-mask rule, write-mirrors-read and a few
// full records whose field order the host's communication relies on.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "items/common/command_table.h"

namespace {

using namespace item;

// One command family of a function block or the totalizer, with the catalogue span it covers and
// its expected operation counts.
struct FamilyCase {
    const char* name;
    // Returns the family's rows as a span over its table.
    std::span<const CommandRow> (*rows)();
    ItemId block;
    ItemId firstId;  // the family's commands are the catalogue's commands in [firstId, lastId]
    ItemId lastId;
    // The reads and writes add up to the family's row count, for example 29 + 20 = 49 rows for
    // ai_block_1.
    int reads;
    int writes;
};

const FamilyCase kFamilies[] = {
    {"ai_block_1", aiBlock1Commands, function_block_1, 624, 785, 29, 20},
    {"ai_block_2", aiBlock2Commands, function_block_2, 786, 944, 28, 19},
    {"ai_block_3", aiBlock3Commands, function_block_3, 945, 1106, 29, 20},
    {"totalizer", totalizerCommands, function_block_11, 1107, 1258, 26, 17},
};

// The size check comes first, so the start position passed to compare never underflows when suffix
// is longer than s.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Copies the catalogue name into a std::string for endsWith and for the prefix tests.
std::string nameOf(ItemId id) { return kItemCatalogue[id].name; }

// Every row of a family: its own block, ascending ItemIds, a command item of
// the catalogue found again through commandRow, a name that tells the operation,
// variable items only with the mask that the variable's name calls for.
void checkRows(std::span<const CommandRow> rows, ItemId block) {
    // previous starts at 0, below every valid ItemId, so the first row passes and each later row
    // must have a strictly larger id.
    ItemId previous = 0;
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(nameOf(row.id));
        EXPECT_GT(row.id, previous);
        previous = row.id;
        EXPECT_EQ(kItemCatalogue[row.id].kind, objectKindCommand);
        // The lookup must return the address of this very row, so the family's span is the same
        // table that commandRow searches.
        EXPECT_EQ(commandRow(row.id), &row);
        EXPECT_EQ(row.block, block);
        EXPECT_GE(row.index, 0);
        const std::string name = nameOf(row.id);
        // rfind(prefix, 0) == 0 can only match at position 0, so it acts as a starts-with test.
        EXPECT_EQ(row.isRead(), name.rfind("read_", 0) == 0);
        EXPECT_EQ(!row.isRead(), name.rfind("write_", 0) == 0);
        // A row with no items fails here before its items are examined.
        ASSERT_GT(row.itemCount(), 0);
        for (const DataItemRow& item : row.dataItems()) {
            // None of these families may hold constant items, so every item names a variable.
            EXPECT_FALSE(item.isConstant);
            ASSERT_EQ(kItemCatalogue[item.variable].kind, objectKindVariable);
            const std::string variable = nameOf(item.variable);
            const ddlong expected = endsWith(variable, "_status_quality") ? statusQualityMask
                                    : endsWith(variable, "_status_limit") ? statusLimitMask
                                                                            : 0;
            EXPECT_EQ(item.mask, expected) << variable;
        }
    }
}

TEST(FunctionBlockCommands, FamiliesCoverTheirCatalogueRangeWithTheExpectedReadsAndWrites) {
    for (const FamilyCase& family : kFamilies) {
        SCOPED_TRACE(family.name);
        const std::span<const CommandRow> rows = family.rows();
        checkRows(rows, family.block);

        int reads = 0, writes = 0;
        // The ternary picks which counter to increment.
        for (const CommandRow& row : rows) (row.isRead() ? reads : writes)++;
        EXPECT_EQ(reads, family.reads);
        EXPECT_EQ(writes, family.writes);

        std::vector<ItemId> catalogueCommands, rowIds;
        // The catalogue's commands in the span, in ascending order. Comparing them with the row
        // ids proves that the family covers every one of them, in order, with nothing from
        // outside.
        for (ItemId id = family.firstId; id <= family.lastId; ++id)
            if (kItemCatalogue[id].kind == objectKindCommand) catalogueCommands.push_back(id);
        for (const CommandRow& row : rows) rowIds.push_back(row.id);
        EXPECT_EQ(rowIds, catalogueCommands);
    }
}

// The span 433–544 contains only two commands, both reads addressed to the physical block.
TEST(FunctionBlockCommands, DtmSupportReadsAreTheOnlyCommandsBetweenTheMakersAndThePhysicalBlock) {
    const std::span<const CommandRow> rows = dtmViewCommands();
    checkRows(rows, physical_block);
    std::vector<ItemId> catalogueCommands, rowIds;
    for (ItemId id = 433; id <= 544; ++id)
        if (kItemCatalogue[id].kind == objectKindCommand) catalogueCommands.push_back(id);
    for (const CommandRow& row : rows) rowIds.push_back(row.id);
    EXPECT_EQ(rowIds, catalogueCommands);
    EXPECT_EQ(rowIds, (std::vector<ItemId>{read_phys_ident_number_DIAGNOSTIC, read_phys_software_rev_numeric}));
}

// A write sends the record that a read of the same parameter receives; only
// the output scales differ, whose two reads each fill half of the record.
TEST(FunctionBlockCommands, EveryWriteMirrorsAReadOfTheSameParameter) {
    // The output-scale writes, whose record is split across two reads.
    const std::vector<ItemId> splitScales = {write_func1_AI_out_scale, write_func2_AI_out_scale,
                                             write_func3_AI_out_scale};
    for (const FamilyCase& family : kFamilies) {
        const std::span<const CommandRow> rows = family.rows();
        for (const CommandRow& write : rows) {
            if (write.isRead()) continue;
            SCOPED_TRACE(nameOf(write.id));
            bool readAtIndex = false, mirrored = false;
            for (const CommandRow& read : rows) {
                // Only the index is compared. checkRows has already shown that every row of a
                // family addresses the same block.
                if (!read.isRead() || read.index != write.index) continue;
                readAtIndex = true;
                // Reads with a different number of items cannot match.
                if (read.itemCount() != write.itemCount()) continue;
                bool same = true;
                // Variables and masks are compared slot by slot, so the order of the items
                // matters.
                for (int i = 0; i < read.itemCount(); ++i)
                    same = same && read.items[i].variable == write.items[i].variable &&
                           read.items[i].mask == write.items[i].mask;
                // One identical read among those at the index is enough.
                mirrored = mirrored || same;
            }
            EXPECT_TRUE(readAtIndex);
            bool split = false;
            // A split scale must match no single read, and every other write must match one.
            for (ItemId id : splitScales) split = split || id == write.id;
            EXPECT_EQ(mirrored, !split);
        }
    }
}

using Items = std::vector<std::pair<ItemId, ddlong>>;

// Looks the row up by command id. A missing row gives an empty list, so the comparison fails
// instead of dereferencing null.
Items itemsOf(ItemId command) {
    const CommandRow* row = commandRow(command);
    Items items;
    if (row != nullptr)
        for (const DataItemRow& item : row->dataItems()) items.emplace_back(item.variable, item.mask);
    return items;
}

// An expected row, matched by command id and compared field by field.
struct RecordCase {
    ItemId command;
    ItemId block;
    ddlong index;
    enumDDCommandOperationType operation;
    Items items;
};

TEST(FunctionBlockCommands, RecordsKeepTheirFieldOrderFillersAndMasks) {
    const RecordCase cases[] = {
        // Header fields in record order, which is not ItemId order in block 1.
        {read_func1_AI_blk, function_block_1, 0, operationRead,
         {{func1_AI_blk_reserve, 0}, {func1_AI_blk_object, 0}, {func1_AI_blk_parent_class, 0},
          {func1_AI_blk_class, 0}, {func1_AI_blk_dd_reference, 0}, {func1_AI_blk_dd_rev, 0},
          {func1_AI_blk_profile, 0}, {func1_AI_blk_profile_rev, 0}, {func1_AI_blk_execution_time, 0},
          {func1_AI_blk_num_parameters, 0}, {func1_AI_blk_index_view_1, 0}, {func1_AI_blk_num_view_lists, 0}}},
        // The two halves of an output scale, with their fillers.
        {read_func2_AI_out_scale, function_block_2, 12, operationRead,
         {{func2_AI_out_upper_range_value, 0}, {func2_AI_out_lower_range_value, 0}, {dummy_2bytes_value2, 0},
          {dummy_1byte_value2, 0}}},
        {read_func2_AI_out_scale_2, function_block_2, 12, operationRead,
         {{dummy_float_value2, 0}, {dummy_float_value2, 0}, {func2_AI_out_unit, 0},
          {func2_AI_out_decimal_point, 0}}},
        {write_func3_AI_out_scale, function_block_3, 12, operationWrite,
         {{func3_AI_out_upper_range_value, 0}, {func3_AI_out_lower_range_value, 0}, {func3_AI_out_unit, 0},
          {func3_AI_out_decimal_point, 0}}},
        // Status after the value in OUT, before it in SIMULATE.
        {write_func1_AI_out, function_block_1, 10, operationWrite,
         {{func1_AI_out_value, 0},
          {func1_AI_out_status_quality, statusQualityMask},
          {func1_AI_out_status_limit, statusLimitMask}}},
        {read_func3_AI_simulate, function_block_3, 34, operationRead,
         {{func3_AI_simulate_status_quality, statusQualityMask},
          {func3_AI_simulate_status_limit, statusLimitMask},
          {func3_AI_simulate_value, 0},
          {func3_AI_simulation_enabled, 0}}},
        {read_func11_TOT_total, function_block_11, 10, operationRead,
         {{func11_TOT_total_value, 0},
          {func11_TOT_total_status_quality, statusQualityMask},
          {func11_TOT_total_status_limit, statusLimitMask}}},
        // Two reads of the totalizer's channel into different variables.
        {read_func11_TOT_channel, function_block_11, 12, operationRead, {{func11_TOT_channel, 0}}},
        {read_func11_TOT_channel_DIAGNOSTIC, function_block_11, 12, operationRead,
         {{func11_TOT_channel_DIAGNOSTIC, 0}}},
        {read_func11_TOT_lo_lo_alm, function_block_11, 25, operationRead,
         {{func11_TOT_lo_lo_alm_unacknowledged, 0}, {func11_TOT_lo_lo_alm_state, 0},
          {func11_TOT_lo_lo_alm_time_stamp, 0}, {func11_TOT_lo_lo_alm_subcode, 0}, {func11_TOT_lo_lo_alm_value, 0}}},
        // Second reads of physical-block parameters, into support variables.
        {read_phys_software_rev_numeric, physical_block, 8, operationRead,
         {{phys_software_rev_000, 0}, {phys_software_rev_001, 0}, {phys_software_rev_002, 0},
          {phys_software_rev_003, 0}, {phys_software_rev_004, 0}, {phys_software_rev_005, 0},
          {phys_software_rev_rest, 0}}},
        {read_phys_ident_number_DIAGNOSTIC, physical_block, 24, operationRead, {{phys_ident_number_DIAGNOSTIC, 0}}},
        // Relative indices that block 2 shares with the others despite its missing strategy.
        {write_func2_AI_alert_key, function_block_2, 4, operationWrite, {{func2_AI_alert_key, 0}}},
        {read_func2_AI_pv_ftime, function_block_2, 16, operationRead, {{func2_AI_pv_ftime, 0}}},
        {write_func3_AI_channel, function_block_3, 14, operationWrite, {{func3_AI_channel, 0}}},
    };
    // ASSERT_NE stops the case on a missing row before row is dereferenced.
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(nameOf(c.command));
        const CommandRow* row = commandRow(c.command);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->block, c.block);
        EXPECT_EQ(row->index, c.index);
        EXPECT_EQ(row->operation, c.operation);
        EXPECT_EQ(itemsOf(c.command), c.items);
        // Both sides are cast to int so the two sizes compare with the same type.
        EXPECT_EQ(static_cast<int>(row->isRead() ? row->replyItems().size() : row->requestItems().size()),
                  static_cast<int>(c.items.size()));
        // A read must send no items, and a write must receive none.
        EXPECT_TRUE(row->isRead() ? row->requestItems().empty() : row->replyItems().empty());
    }
}

}  // namespace
