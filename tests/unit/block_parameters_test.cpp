// The shape of the standard block parameters and the limit alarm records:
// what a block's record leaves out, what it overrides, and the record order
// of the commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calc/item_ids.h"
#include "items/ai_blocks/instances.h"
#include "items/common/block_parameters.h"

namespace {

using namespace item;

// Collects the ids of the rows in row order, so that tests can check both which parameters are
// present and where they stand.
std::vector<ItemId> idsOf(std::span<const VariableRow> rows) {
    std::vector<ItemId> ids;
    for (const VariableRow& row : rows) ids.push_back(row.id);
    return ids;
}

// Lists the variable each data item of a command refers to, in the order the command carries them.
std::vector<ItemId> variablesOf(const CommandRow& row) {
    std::vector<ItemId> ids;
    for (const DataItemRow& item : row.dataItems()) ids.push_back(item.variable);
    return ids;
}

// An override row for block 2's class parameter; the test recognises it by its label "own" in
// place of the standard row's.
constexpr VariableRow kOwnClass[] = {
    {.id = func2_AI_blk_class, .label = "own", .type = varTypeUnsigned, .size = 1, .handling = Handling::Read},
};

// Block 2, which has no strategy, without its batch record either.
constexpr StandardParameterIds kWithoutBatch = [] {
    // Starts from block 2's standard ids and zeroes the four batch ids, so the batch parameters
    // count as missing just as ItemId 0 does in the checks below.
    StandardParameterIds ids = ai_blocks::kBlock2.standard;
    ids.batchId = ids.batchUnit = ids.batchOperation = ids.batchPhase = 0;
    return ids;
}();

// A block without strategy and batch, with one row of its own.
constexpr StandardParameters kPartial = {
    .block = function_block_2,
    .ids = kWithoutBatch,
    // A strategy command without a strategy variable is left out as well.
    .commands = {.readHeader = read_func2_AI_blk,
                 .readStaticRevision = read_func2_AI_st_rev,
                 .readStrategy = read_func1_AI_strategy,
                 .writeAlertKey = write_func2_AI_alert_key,
                 .readMode = read_func2_AI_mode,
                 .readBatch = read_func2_AI_batch_information},
    .overrides = kOwnClass,
};

TEST(BlockParameters, MissingParametersAreLeftOutWithTheirCommandsAndOverridesTakeTheirPlace) {
    constexpr auto variables = standardParameterVariables(kPartial);
    EXPECT_EQ(variables.count, 23u);
    const std::vector<ItemId> ids = idsOf(variables.span());
    // Neither the zero id, the zeroed batch id nor block 1's strategy id may appear: a missing
    // parameter leaves no row behind.
    for (ItemId missing : {ItemId{0}, ItemId{func2_AI_batch_id}, ItemId{func1_AI_strategy}})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), missing), 0);
    for (const VariableRow& row : variables.span()) {
        // The override's label must replace the standard label for this id.
        if (row.id == func2_AI_blk_class) {
            EXPECT_STREQ(row.label, "own");
        }
    }

    // Only four commands survive: the strategy command is dropped because the ids have no strategy
    // variable, and the batch command because its variables were zeroed.
    constexpr auto commands = standardParameterCommands(kPartial);
    ASSERT_EQ(commands.count, 4u);
    const CommandRow& header = commands.rows[0];
    EXPECT_EQ(header.id, read_func2_AI_blk);
    EXPECT_EQ(header.index, 0);
    EXPECT_EQ(variablesOf(header),
              (std::vector<ItemId>{func2_AI_blk_reserve, func2_AI_blk_object, func2_AI_blk_parent_class,
                                   func2_AI_blk_class, func2_AI_blk_dd_reference, func2_AI_blk_dd_rev,
                                   func2_AI_blk_profile, func2_AI_blk_profile_rev, func2_AI_blk_execution_time,
                                   func2_AI_blk_num_parameters, func2_AI_blk_index_view_1,
                                   func2_AI_blk_num_view_lists}));
    EXPECT_EQ(commands.rows[1].id, read_func2_AI_st_rev);
    EXPECT_EQ(commands.rows[2].id, write_func2_AI_alert_key);
    // The index is not the row's position: the alert-key write sits in row 2 but keeps index 4.
    EXPECT_EQ(commands.rows[2].index, 4);
    EXPECT_EQ(commands.rows[2].operation, operationWrite);
    EXPECT_EQ(commands.rows[3].id, read_func2_AI_mode);
    // The mode command reads actual, permitted and normal mode, in that order.
    EXPECT_EQ(variablesOf(commands.rows[3]),
              (std::vector<ItemId>{func2_AI_actual_mode, func2_AI_permitted_mode, func2_AI_normal_mode}));
}

TEST(BlockParameters, AlarmRecordsFollowEachOtherFromTheFirstIndex) {
    // Four record slots, of which the second and third are empty; indices count from 22.
    constexpr AlarmRecords records = {
        .block = function_block_11,
        .records = {{func11_TOT_hi_hi_alm_unacknowledged, func11_TOT_hi_hi_alm_state, func11_TOT_hi_hi_alm_time_stamp,
                     func11_TOT_hi_hi_alm_subcode, func11_TOT_hi_hi_alm_value, read_func11_TOT_hi_hi_alm},
                    {},
                    {},
                    {func11_TOT_lo_lo_alm_unacknowledged, func11_TOT_lo_lo_alm_state, func11_TOT_lo_lo_alm_time_stamp,
                     func11_TOT_lo_lo_alm_subcode, func11_TOT_lo_lo_alm_value, read_func11_TOT_lo_lo_alm}},
        .firstIndex = 22,
        .timeStampType = varType15,
        .timeStampSize = 1,
    };
    constexpr auto variables = alarmRecordVariables(records);
    // Only the two filled records give variables, five each, so 2 × 5 = 10.
    EXPECT_EQ(variables.count, 10u);
    EXPECT_EQ(variables.rows[2].id, func11_TOT_hi_hi_alm_time_stamp);
    // The time stamp takes its type and size from the record set, not from a fixed default.
    EXPECT_EQ(variables.rows[2].type, varType15);
    EXPECT_EQ(variables.rows[2].size, 1);

    constexpr auto commands = alarmRecordCommands(records);
    ASSERT_EQ(commands.count, 2u);
    EXPECT_EQ(commands.rows[0].index, 22);
    EXPECT_EQ(commands.rows[1].id, read_func11_TOT_lo_lo_alm);
    // Empty slots still use up an index: lo_lo is the fourth slot, so 22 + 3 = 25.
    EXPECT_EQ(commands.rows[1].index, 25);
    // The read command's data items follow the record's field order.
    EXPECT_EQ(variablesOf(commands.rows[1]),
              (std::vector<ItemId>{func11_TOT_lo_lo_alm_unacknowledged, func11_TOT_lo_lo_alm_state,
                                   func11_TOT_lo_lo_alm_time_stamp, func11_TOT_lo_lo_alm_subcode,
                                   func11_TOT_lo_lo_alm_value}));
}

}  // namespace
