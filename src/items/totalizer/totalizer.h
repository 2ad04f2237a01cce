// The totalizer function block.
//
// Its record names its items by field. Its header, standard parameters and
// limit alarm records are the shape that every block shares, filled from
// the record and with its own header classes (parent class 5 "Calculation",
// class 8 "Totalizer"). The rows of its own parameters (total and status,
// unit, channel, control, limits) and its commands are in variables.cpp and
// commands.cpp.
#pragma once

#include <span>

#include "calc/item_ids.h"
#include "items/common/block_builder.h"
#include "items/common/block_parameters.h"
#include "items/totalizer/texts.h"
#include "views/blocks/alarm_view_ids.h"
#include "views/texts.h"

namespace totalizer {

// The totalizer's own parameters beyond its standard parameters and alarm
// records.
struct TotalizerIds {
    ItemId totalValue = 0;
    ItemId totalQuality = 0;
    ItemId totalLimit = 0;
    ItemId unit = 0;
    ItemId channel = 0;
    // The channel as the device reports it, read only.
    ItemId channelDiagnostic = 0;
    ItemId setTotal = 0;
    ItemId mode = 0;
    ItemId failSafe = 0;
    ItemId preset = 0;
    ItemId alarmHysteresis = 0;
    ItemId upperAlarmLimit = 0;
    ItemId upperWarningLimit = 0;
    ItemId lowerWarningLimit = 0;
    ItemId lowerAlarmLimit = 0;
    // What the unit-swap method remembers: the last channel seen and the
    // units of mass flow and of volume flow.
    ItemId channelNew = 0;
    ItemId massFlowUnit = 0;
    ItemId volumeFlowUnit = 0;
};

// The tab pages: the specialist page with its batch and limit pages, which
// the maintenance page shows as well.
struct TotalizerTabPageIds {
    ItemId specialist = 0;
    ItemId batch = 0;
    ItemId limits = 0;
    ItemId maintenance = 0;
};

struct TotalizerViewIds {
    ItemId collection = 0;
    ItemId shortCollection = 0;
    ItemId blankCollection = 0;
    ItemId outDisplay = 0;
    ItemId diagnosis = 0;
    AlarmViewIds alarms = {};
    ItemId resetDialog = 0;
    ItemId resetPage = 0;
    // The display page, its groups and its value.
    ItemId display = 0;
    ItemId displayGroup = 0;
    ItemId displayValue = 0;
    ItemId displayOut = 0;
    ItemId displayIn = 0;
    // The simulation dialog of the block and that of the total, each with
    // its output page and group.
    ItemId simulation = 0;
    ItemId simulationOutput = 0;
    ItemId simulateOutput = 0;
    ItemId totalSimulation = 0;
    ItemId totalSimulationOutput = 0;
    ItemId totalSimulateOutput = 0;
    TotalizerTabPageIds tabs = {};
    // The maker's online tab pages and display page.
    TotalizerTabPageIds onlineTabs = {};
    ItemId onlineDisplay = 0;
};

// The totalizer's record: its items by field, read by its item rows, its
// views, the maker's online pages, its methods and its unit relation.
struct TotalizerInstance {
    ItemId block = 0;
    // The label of the block's views.
    const char* label = "";
    StandardParameterIds standard = {};
    StandardCommandIds standardCommands = {};
    // Upper alarm, upper warning, lower warning, lower alarm (indices 22 to 25).
    AlarmRecordIds alarmRecords[4] = {};
    TotalizerIds ids = {};
    // The post-edit action of the total's status, and the pulses of the
    // control parameter.
    ItemId statusCheck = 0;
    ItemId reset = 0;
    ItemId preset = 0;
    ItemId unitRelation = 0;
    TotalizerViewIds views = {};
};

namespace record {

using namespace item;

inline constexpr TotalizerInstance kTotalizer = {
    .block = function_block_11,
    .label = views::kTotalizer1Label,
    .standard = {
        .reserve = func11_TOT_blk_reserve,
        .object = func11_TOT_blk_object,
        .parentClass = func11_TOT_blk_parent_class,
        .blockClass = func11_TOT_blk_class,
        .ddReference = func11_TOT_blk_dd_reference,
        .ddRevision = func11_TOT_blk_dd_rev,
        .profile = func11_TOT_blk_profile,
        .profileRevision = func11_TOT_blk_profile_rev,
        .executionTime = func11_TOT_blk_execution_time,
        .numParameters = func11_TOT_blk_num_parameters,
        .indexView1 = func11_TOT_blk_index_view_1,
        .numViewLists = func11_TOT_blk_num_view_lists,
        .staticRevision = func11_TOT_st_rev,
        .tag = func11_TOT_tag_desc,
        .strategy = func11_TOT_strategy,
        .alertKey = func11_TOT_alert_key,
        .targetMode = func11_TOT_target_mode,
        .actualMode = func11_TOT_actual_mode,
        .permittedMode = func11_TOT_permitted_mode,
        .normalMode = func11_TOT_normal_mode,
        .currentAlarmSum = func11_TOT_current_state_alarm_sum,
        .unacknowledgedAlarmSum = func11_TOT_unacknowledged_state_alarm_sum,
        .unreportedAlarmSum = func11_TOT_unreported_state_alarm_sum,
        .disabledAlarmSum = func11_TOT_disabled_state_alarm_sum,
        .batchId = func11_TOT_batch_id,
        .batchUnit = func11_TOT_batch_unit,
        .batchOperation = func11_TOT_batch_operation,
        .batchPhase = func11_TOT_batch_phase,
    },
    .standardCommands = {
        .readHeader = read_func11_TOT_blk,
        .readStaticRevision = read_func11_TOT_st_rev,
        .readTag = read_func11_TOT_tag_desc,
        .writeTag = write_func11_TOT_tag_desc,
        .readStrategy = read_func11_TOT_strategy,
        .writeStrategy = write_func11_TOT_strategy,
        .readAlertKey = read_func11_TOT_alert_key,
        .writeAlertKey = write_func11_TOT_alert_key,
        .readTargetMode = read_func11_TOT_target_mode,
        .writeTargetMode = write_func11_TOT_target_mode,
        .readMode = read_func11_TOT_mode,
        .readAlarmSum = read_func11_TOT_alarm,
        .readBatch = read_func11_TOT_batch_information,
        .writeBatch = write_func11_TOT_batch_information,
    },
    .alarmRecords = {
        {func11_TOT_hi_hi_alm_unacknowledged, func11_TOT_hi_hi_alm_state, func11_TOT_hi_hi_alm_time_stamp,
         func11_TOT_hi_hi_alm_subcode, func11_TOT_hi_hi_alm_value, read_func11_TOT_hi_hi_alm},
        {func11_TOT_hi_alm_unacknowledged, func11_TOT_hi_alm_state, func11_TOT_hi_alm_time_stamp,
         func11_TOT_hi_alm_subcode, func11_TOT_hi_alm_value, read_func11_TOT_hi_alm},
        {func11_TOT_lo_alm_unacknowledged, func11_TOT_lo_alm_state, func11_TOT_lo_alm_time_stamp,
         func11_TOT_lo_alm_subcode, func11_TOT_lo_alm_value, read_func11_TOT_lo_alm},
        {func11_TOT_lo_lo_alm_unacknowledged, func11_TOT_lo_lo_alm_state, func11_TOT_lo_lo_alm_time_stamp,
         func11_TOT_lo_lo_alm_subcode, func11_TOT_lo_lo_alm_value, read_func11_TOT_lo_lo_alm},
    },
    .ids = {
        .totalValue = func11_TOT_total_value,
        .totalQuality = func11_TOT_total_status_quality,
        .totalLimit = func11_TOT_total_status_limit,
        .unit = func11_TOT_unit_tot,
        .channel = func11_TOT_channel,
        .channelDiagnostic = func11_TOT_channel_DIAGNOSTIC,
        .setTotal = func11_TOT_set_tot,
        .mode = func11_TOT_mode_tot,
        .failSafe = func11_TOT_fail_tot,
        .preset = func11_TOT_preset_tot,
        .alarmHysteresis = func11_TOT_alarm_hys,
        .upperAlarmLimit = func11_TOT_hi_hi_lim,
        .upperWarningLimit = func11_TOT_hi_lim,
        .lowerWarningLimit = func11_TOT_lo_lim,
        .lowerAlarmLimit = func11_TOT_lo_lo_lim,
        .channelNew = func11_TOT_channel_new,
        .massFlowUnit = local_tot1_unit_massflow,
        .volumeFlowUnit = local_tot1_unit_volflow,
    },
    .statusCheck = method_set_status_limit_func11_TOT,
    .reset = func11_reset_totalizer,
    .preset = func11_preset_totalizer,
    .unitRelation = func11_tot_unit_relation,
    .views = {
        .collection = func11,
        .shortCollection = func11_short,
        .blankCollection = func11_blank,
        .outDisplay = Val_func11_out_display,
        .diagnosis = Page_diagnosis_func11,
        .alarms = {
            .windowS = OnlineWindow_S_alarm_func11,
            .windowM = OnlineWindow_M_alarm_func11,
            .overview = Page_alarm_overview_func11,
            .upperAlarm = Page_alarm_hi_hi_alm_func11,
            .upperWarning = Page_alarm_hi_alm_func11,
            .lowerWarning = Page_alarm_lo_alm_func11,
            .lowerAlarm = Page_alarm_lo_lo_alm_func11,
            .summary = Page_alarm_sum_func11,
        },
        .resetDialog = OnlineDialog_reset_func11,
        .resetPage = Page_reset_func11,
        .display = Page_display_func11,
        .displayGroup = Group_display_func11,
        .displayValue = Val_display_func11,
        .displayOut = Group_display_func11_out,
        .displayIn = Group_display_func11_in,
        .simulation = OnlineDialog_simulation_func11,
        .simulationOutput = Page_simulation_output_func11,
        .simulateOutput = Group_simulate_output_func11,
        .totalSimulation = OnlineDialog_simulation_func11_TOT,
        .totalSimulationOutput = Page_simulation_output_func11_TOT,
        .totalSimulateOutput = Group_simulate_output_func11_TOT,
        .tabs = {
            .specialist = Tab_s_func11,
            .batch = Tab_s_func11_tot_batch_info,
            .limits = Tab_s_func11_tot_limits,
            .maintenance = Tab_m_func11,
        },
        .onlineTabs = {
            .specialist = Tab_s_func11_Online,
            .batch = Tab_s_func11_tot_batch_info_Online,
            .limits = Tab_s_func11_tot_limits_Online,
            .maintenance = Tab_m_func11_Online,
        },
        .onlineDisplay = Page_display_func11_online,
    },
};

}  // namespace record

using record::kTotalizer;

inline constexpr StandardParameters kStandard = {
    .block = kTotalizer.block,
    .ids = kTotalizer.standard,
    .commands = kTotalizer.standardCommands,
    .parentClass = {.enumerators = kCalculationParentClass, .maxIndex = 5},
    .blockClass = {.enumerators = kTotalizerClass, .maxIndex = 8},
};

inline constexpr AlarmRecords kAlarmRecords = {
    .block = kTotalizer.block,
    .records = {kTotalizer.alarmRecords[0], kTotalizer.alarmRecords[1], kTotalizer.alarmRecords[2],
                kTotalizer.alarmRecords[3]},
    .firstIndex = 22,
    .timeStampType = varType18,
};

// The rows of the block, gathered by the family.
std::span<const BlockRow> blocks();
std::span<const VariableRow> variables();
std::span<const CommandRow> commands();

}  // namespace totalizer
