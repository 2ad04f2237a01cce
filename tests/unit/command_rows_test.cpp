// Checks of the command rows of every family: counts per block and range of
// the catalogue, the rules every row obeys (operation by name, status masks,
// a write mirrors a read), and full records whose field order the host's
// communication relies on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "items/common/command_table.h"
#include "items/families.h"

namespace {

using namespace item;

using Items = std::vector<std::pair<ItemId, ddlong>>;
using PerBlock = std::map<std::pair<ItemId, enumDDCommandOperationType>, int>;

// Returns the catalogue name as a view, used to label failures and to test prefixes and suffixes.
std::string_view nameOf(ItemId id) { return kItemCatalogue[id].name; }

// Reduces a row to its (variable, mask) pairs in slot order, so that two rows compare with ==. The
// same variables in a different order do not match.
Items itemsOf(const CommandRow& row) {
    Items items;
    for (const DataItemRow& item : row.dataItems()) items.emplace_back(item.variable, item.mask);
    return items;
}

// Collects a pointer to every row of every family through Family::commands. The pointers refer to
// the families' own tables, so they can be compared by address with what commandRow returns.
std::vector<const CommandRow*> allRows() {
    std::vector<const CommandRow*> rows;
    forEachRow(&Family::commands, [&](const CommandRow& row) { rows.push_back(&row); });
    return rows;
}

// The commands of each part of the catalogue, by block and operation.
struct Range {
    const char* name;
    // Tells whether a command ItemId belongs to this part of the catalogue.
    std::function<bool(ItemId)> owns;
    // The expected number of rows for each (block, operation) pair. A pair not listed is expected
    // to have no rows.
    PerBlock perBlock;
};

// The physical block's commands are scattered (2, 5, 8, 14 and 587–621), and the maker and
// transducer parts also address other blocks. All the counts add up to the 449 commands: 39 + 178
// + 2 + 49 + 47 + 49 + 43 + 42.
const Range kRanges[] = {
    {"physical block", [](ItemId id) { return id == 2 || id == 5 || id == 8 || id == 14 || (id >= 587 && id <= 621); },
     {{{physical_block, operationRead}, 29}, {{physical_block, operationWrite}, 10}}},
    {"maker", [](ItemId id) { return id >= 108 && id <= 432; },
     {{{transducer_block_1, operationRead}, 72},
      {{transducer_block_1, operationWrite}, 53},
      {{physical_block, operationRead}, 32},
      {{physical_block, operationWrite}, 19},
      {{function_block_11, operationRead}, 1},
      {{function_block_11, operationWrite}, 1}}},
    {"standard DTM support", [](ItemId id) { return id >= 433 && id <= 544; },
     {{{physical_block, operationRead}, 2}}},
    {"analog-input block 1", [](ItemId id) { return id >= 624 && id <= 785; },
     {{{function_block_1, operationRead}, 29}, {{function_block_1, operationWrite}, 20}}},
    {"analog-input block 2", [](ItemId id) { return id >= 786 && id <= 944; },
     {{{function_block_2, operationRead}, 28}, {{function_block_2, operationWrite}, 19}}},
    {"analog-input block 3", [](ItemId id) { return id >= 945 && id <= 1106; },
     {{{function_block_3, operationRead}, 29}, {{function_block_3, operationWrite}, 20}}},
    {"totalizer", [](ItemId id) { return id >= 1107 && id <= 1258; },
     {{{function_block_11, operationRead}, 26}, {{function_block_11, operationWrite}, 17}}},
    {"transducer block", [](ItemId id) { return id >= 1262 && id <= 1375; },
     {{{transducer_block_1, operationRead}, 25},
      {{transducer_block_1, operationWrite}, 15},
      {{physical_block, operationRead}, 1},
      {{physical_block, operationWrite}, 1}}},
};

TEST(CommandRows, EveryCatalogueCommandHasOneRowAndTheCountsPerBlockHold) {
    const std::vector<const CommandRow*> rows = allRows();
    // Exactly one row per catalogue command, for example 449 rows for 449 commands.
    EXPECT_EQ(rows.size(), static_cast<size_t>(itemCount(objectKindCommand)));
    // commandRow finds one row per id. If two rows shared an id, the lookup would return only one
    // of them, and the other fails here.
    for (const CommandRow* row : rows) EXPECT_EQ(commandRow(row->id), row) << nameOf(row->id) << " has two rows";
    // Checked both ways: a row must exist for each command, and no row may exist for an item of
    // any other kind.
    for (ItemId id = 1; id <= kLastItemId; ++id)
        EXPECT_EQ(commandRow(id) != nullptr, kItemCatalogue[id].kind == objectKindCommand) << nameOf(id);

    for (const Range& range : kRanges) {
        SCOPED_TRACE(range.name);
        PerBlock perBlock;
        for (const CommandRow* row : rows)
            if (range.owns(row->id)) ++perBlock[{row->block, row->operation}];
        EXPECT_EQ(perBlock, range.perBlock);
    }
}

// Each row names its command's own variables, masks the two halves of a
// status byte, and a write sends what a read of the same parameter returns;
// only the output scales differ, whose two reads each fill half the record.
TEST(CommandRows, RowsFollowTheRulesOfEveryCommand) {
    // The write_func*_AI_out_scale commands of the three analog-input blocks, the only writes
    // expected to match no single read.
    const std::vector<ItemId> splitScales = {write_func1_AI_out_scale, write_func2_AI_out_scale,
                                             write_func3_AI_out_scale};
    const std::vector<const CommandRow*> rows = allRows();
    for (const CommandRow* row : rows) {
        const std::string_view name = nameOf(row->id);
        SCOPED_TRACE(name);
        // The name must agree with the operation. The two checks together fail a name that carries
        // neither prefix.
        EXPECT_EQ(name.starts_with("read_"), row->isRead());
        EXPECT_EQ(name.starts_with("write_"), !row->isRead());
        EXPECT_EQ(kItemCatalogue[row->block].kind, objectKindBlock);
        EXPECT_GE(row->index, 0);
        const int count = row->itemCount();
        EXPECT_GE(count, 1);
        // A read carries at most 12 data items and a write at most 4.
        EXPECT_LE(count, row->isRead() ? 12 : 4);
        // Slots past itemCount, up to the kMaxDataItems capacity, must be empty. A stray item
        // after the count would otherwise go unchecked.
        for (int i = count; i < kMaxDataItems; ++i) EXPECT_FALSE(row->items[i].present());
        // This write's only item is a constant with no variable. It is checked in
        // SetUnitToBusWritesTheConstantOne.
        if (row->id == write_phys_pa_set_unit_to_bus) continue;

        for (const DataItemRow& item : row->dataItems()) {
            // A constant item has no variable to look up, so the test stops before indexing the
            // catalogue with it.
            ASSERT_FALSE(item.isConstant);
            const std::string_view variable = nameOf(item.variable);
            ASSERT_EQ(kItemCatalogue[item.variable].kind, objectKindVariable) << variable;
            // The mask follows the variable's name, for example func1_AI_out_status_quality gets
            // statusQualityMask, func1_AI_out_status_limit gets statusLimitMask, and
            // func1_AI_out_value gets 0.
            const ddlong mask = variable.ends_with("_status_quality") ? statusQualityMask
                                : variable.ends_with("_status_limit") ? statusLimitMask
                                                                      : 0;
            EXPECT_EQ(item.mask, mask) << variable;
        }
        if (!row->isRead()) {
            bool readAtIndex = false, mirrored = false;
            for (const CommandRow* read : rows) {
                // Only reads of the same block and relative index count as reads of the same
                // parameter.
                if (!read->isRead() || read->block != row->block || read->index != row->index) continue;
                readAtIndex = true;
                // One read with identical pairs in the same order is enough for the write to count
                // as mirrored.
                mirrored |= itemsOf(*read) == itemsOf(*row);
            }
            EXPECT_TRUE(readAtIndex);
            const bool split = std::find(splitScales.begin(), splitScales.end(), row->id) != splitScales.end();
            // For a split scale, write_func3_AI_out_scale sends (upper, lower, unit, decimal
            // point) while the reads fill in (upper, lower, filler, filler) and (filler, filler,
            // unit, decimal point). Neither read equals the write, so mirrored must be false there
            // and true for every other write.
            EXPECT_EQ(mirrored, !split) << "a write and the reads of its parameter";
        }
    }
}

// An expected row: the command, the block it addresses, the relative index, the operation and the
// (variable, mask) pairs in slot order.
struct Record {
    ItemId command;
    ItemId block;
    ddlong index;
    enumDDCommandOperationType operation;
    Items items;
};

TEST(CommandRows, RecordsKeepTheirFieldOrderFillersAndMasks) {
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
        // Header fields in record order, which is not ItemId order in block 1.
        {read_func1_AI_blk, function_block_1, 0, operationRead,
         {{func1_AI_blk_reserve, 0}, {func1_AI_blk_object, 0}, {func1_AI_blk_parent_class, 0},
          {func1_AI_blk_class, 0}, {func1_AI_blk_dd_reference, 0}, {func1_AI_blk_dd_rev, 0},
          {func1_AI_blk_profile, 0}, {func1_AI_blk_profile_rev, 0}, {func1_AI_blk_execution_time, 0},
          {func1_AI_blk_num_parameters, 0}, {func1_AI_blk_index_view_1, 0}, {func1_AI_blk_num_view_lists, 0}}},
        {read_phys_alarm, physical_block, 7, operationRead,
         {{phys_current_state_alarm_sum, 0}, {phys_unacknowledged_state_alarm_sum, 0},
          {phys_unreported_state_alarm_sum, 0}, {phys_disabled_state_alarm_sum, 0}}},
        // Value and status, the status byte split into quality and limit;
        // status after the value in OUT, before it in SIMULATE.
        {read_trans1_flow_velocity, transducer_block_1, 53, operationRead,
         {{trans1_flow_velocity_value, 0},
          {trans1_flow_velocity_status_quality, statusQualityMask},
          {trans1_flow_velocity_status_limit, statusLimitMask}}},
        {read_trans1_volume_flow, transducer_block_1, 17, operationRead,
         {{trans1_volume_flow_value, 0},
          {trans1_volume_flow_status_quality, statusQualityMask},
          {trans1_volume_flow_status_limit, statusLimitMask}}},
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
        // Variables whose ItemIds do not follow their commands or indices.
        {read_phys_diagnosis_extension, physical_block, 14, operationRead, {{phys_diagnosis_extension, 0}}},
        {read_phys_sw_rev_io, physical_block, 58, operationRead, {{phys_sw_rev_io, 0}}},
        {write_trans1_lock_access_code, transducer_block_1, 64, operationWrite, {{trans1_lock_access_code, 0}}},
        {read_phys_phys_troubleshooting, physical_block, 72, operationRead, {{phys_troubleshooting, 0}}},
        {write_func11_TOT_overflow, function_block_11, 37, operationWrite, {{func11_TOT_overflow, 0}}},
        {read_phys_pa_set_unit_to_bus, physical_block, 40, operationRead, {{phys_pa_set_unit_to_bus, 0}}},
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
    // Each case is labelled with its command name, and the test stops on a missing row before
    // dereferencing it.
    for (const Record& expected : records) {
        SCOPED_TRACE(nameOf(expected.command));
        const CommandRow* row = commandRow(expected.command);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->block, expected.block);
        EXPECT_EQ(row->index, expected.index);
        EXPECT_EQ(row->operation, expected.operation);
        EXPECT_EQ(itemsOf(*row), expected.items);
        // A read's items travel in the reply and a write's in the request, and the other side must
        // be empty. For example, read_phys_alarm has four reply items and no request items.
        EXPECT_EQ(row->isRead() ? row->replyItems().size() : row->requestItems().size(), expected.items.size());
        EXPECT_TRUE(row->isRead() ? row->requestItems().empty() : row->replyItems().empty());
    }
}

// The one row whose item is a constant. It writes the value 1 at index 40 of the physical block,
// with variable 0 and mask 0, in the request.
TEST(CommandRows, SetUnitToBusWritesTheConstantOne) {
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
