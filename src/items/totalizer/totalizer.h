// The totalizer function block.
//
// Its header, standard parameters and limit alarm records are the shape that
// every block shares, filled with the totalizer's items and its own header
// classes (parent class 5 "Calculation", class 8 "Totalizer"). The rows of
// its own parameters (total and status, unit, channel, control, limits) and
// its commands are in variables.cpp and commands.cpp.
#pragma once

#include <span>

#include "calc/item_ids.h"
#include "items/common/block_builder.h"
#include "items/common/block_parameters.h"
#include "items/totalizer/texts.h"

namespace totalizer {

inline constexpr StandardParameters kStandard = {
    .block = item::function_block_11,
    .ids = {
        .reserve = item::func11_TOT_blk_reserve,
        .object = item::func11_TOT_blk_object,
        .parentClass = item::func11_TOT_blk_parent_class,
        .blockClass = item::func11_TOT_blk_class,
        .ddReference = item::func11_TOT_blk_dd_reference,
        .ddRevision = item::func11_TOT_blk_dd_rev,
        .profile = item::func11_TOT_blk_profile,
        .profileRevision = item::func11_TOT_blk_profile_rev,
        .executionTime = item::func11_TOT_blk_execution_time,
        .numParameters = item::func11_TOT_blk_num_parameters,
        .indexView1 = item::func11_TOT_blk_index_view_1,
        .numViewLists = item::func11_TOT_blk_num_view_lists,
        .staticRevision = item::func11_TOT_st_rev,
        .tag = item::func11_TOT_tag_desc,
        .strategy = item::func11_TOT_strategy,
        .alertKey = item::func11_TOT_alert_key,
        .targetMode = item::func11_TOT_target_mode,
        .actualMode = item::func11_TOT_actual_mode,
        .permittedMode = item::func11_TOT_permitted_mode,
        .normalMode = item::func11_TOT_normal_mode,
        .currentAlarmSum = item::func11_TOT_current_state_alarm_sum,
        .unacknowledgedAlarmSum = item::func11_TOT_unacknowledged_state_alarm_sum,
        .unreportedAlarmSum = item::func11_TOT_unreported_state_alarm_sum,
        .disabledAlarmSum = item::func11_TOT_disabled_state_alarm_sum,
        .batchId = item::func11_TOT_batch_id,
        .batchUnit = item::func11_TOT_batch_unit,
        .batchOperation = item::func11_TOT_batch_operation,
        .batchPhase = item::func11_TOT_batch_phase,
    },
    .commands = {
        .readHeader = item::read_func11_TOT_blk,
        .readStaticRevision = item::read_func11_TOT_st_rev,
        .readTag = item::read_func11_TOT_tag_desc,
        .writeTag = item::write_func11_TOT_tag_desc,
        .readStrategy = item::read_func11_TOT_strategy,
        .writeStrategy = item::write_func11_TOT_strategy,
        .readAlertKey = item::read_func11_TOT_alert_key,
        .writeAlertKey = item::write_func11_TOT_alert_key,
        .readTargetMode = item::read_func11_TOT_target_mode,
        .writeTargetMode = item::write_func11_TOT_target_mode,
        .readMode = item::read_func11_TOT_mode,
        .readAlarmSum = item::read_func11_TOT_alarm,
        .readBatch = item::read_func11_TOT_batch_information,
        .writeBatch = item::write_func11_TOT_batch_information,
    },
    .parentClass = {.enumerators = kCalculationParentClass, .maxIndex = 5},
    .blockClass = {.enumerators = kTotalizerClass, .maxIndex = 8},
};

inline constexpr AlarmRecords kAlarmRecords = {
    .block = item::function_block_11,
    .records = {
        {item::func11_TOT_hi_hi_alm_unacknowledged, item::func11_TOT_hi_hi_alm_state,
         item::func11_TOT_hi_hi_alm_time_stamp, item::func11_TOT_hi_hi_alm_subcode, item::func11_TOT_hi_hi_alm_value,
         item::read_func11_TOT_hi_hi_alm},
        {item::func11_TOT_hi_alm_unacknowledged, item::func11_TOT_hi_alm_state, item::func11_TOT_hi_alm_time_stamp,
         item::func11_TOT_hi_alm_subcode, item::func11_TOT_hi_alm_value, item::read_func11_TOT_hi_alm},
        {item::func11_TOT_lo_alm_unacknowledged, item::func11_TOT_lo_alm_state, item::func11_TOT_lo_alm_time_stamp,
         item::func11_TOT_lo_alm_subcode, item::func11_TOT_lo_alm_value, item::read_func11_TOT_lo_alm},
        {item::func11_TOT_lo_lo_alm_unacknowledged, item::func11_TOT_lo_lo_alm_state,
         item::func11_TOT_lo_lo_alm_time_stamp, item::func11_TOT_lo_lo_alm_subcode, item::func11_TOT_lo_lo_alm_value,
         item::read_func11_TOT_lo_lo_alm},
    },
    .firstIndex = 22,
    .timeStampType = varType18,
};

// The rows of the block, gathered by the family.
std::span<const BlockRow> blocks();
std::span<const VariableRow> variables();
std::span<const CommandRow> commands();

}  // namespace totalizer
