// The three analog-input blocks: one record each.
//
// A record names every item of one block by field: its block item, its
// variables and commands, its check method, its unit relation and its
// views, together with what sets the block apart. The ItemIds do not follow
// one offset from block to block, so each is written here once, and
// everything that treats an analog-input block reads the record: the item
// rows (ai_block.h), the block's views (views/blocks/ai_view_template.h),
// the maker's online pages, the methods that check or copy a block's values,
// the validity conditions and the unit relations.
#pragma once

#include "calc/item_ids.h"
#include "items/common/block_parameters.h"
#include "items/common/measured_variables.h"
#include "items/common/vocabulary.h"
#include "views/blocks/alarm_view_ids.h"

namespace ai_blocks {

// The block's variables beyond its standard parameters and alarm records.
struct AiParameterIds {
    // The process-value filter time, read and written by the index-16 commands. Like every ItemId
    // in these structs it defaults to 0, and a record that leaves a field out keeps that 0. The
    // records use designated initializers, which must name fields in declaration order, so a field
    // added here is set in each record at the matching place.
    ItemId filterTime = 0;
    // The channel variable, reached through the index-14 commands. Each record's own channel
    // value, set in AiBlockInstance::channel, is this variable's default and only enumerator, so
    // the variable offers one choice per block.
    ItemId channel = 0;
    // The OUT value, reached through the index-10 commands together with the two status parts
    // below. Its label text comes from the record's outValueLabel, not from the channel label.
    ItemId outValue = 0;
    // The quality part of the OUT status, kept as its own item beside the limit part so each can
    // be read, shown and checked alone.
    ItemId outQuality = 0;
    // The limit part of the same OUT status. It is read and written in the same commands as the
    // value and quality.
    ItemId outLimit = 0;
    // The upper end of the PV scale, written and read in one index-11 command with the lower end.
    // It is given in the transducer unit named by the record's pvUnit, not in the output unit.
    ItemId pvUpperRange = 0;
    // The lower end of the PV scale. It shares the pvUnit and the index-11 commands with the upper
    // end.
    ItemId pvLowerRange = 0;
    // The upper end of the output scale, part of index 12. The record carries a value for it in
    // outUpperRangeDefault: 36 for block 1 and 10 for blocks 2 and 3.
    ItemId outUpperRange = 0;
    // The lower end of the output scale. The record has no per-block value for it, unlike the
    // upper end.
    ItemId outLowerRange = 0;
    // The unit code of the output scale. Its codes run up to the record's unitMaxIndex, it starts
    // from unitDefault, and it is the subject of the record's unitRelation.
    ItemId outUnit = 0;
    // The decimal point of the output scale. Only the second read of index 12 brings it in; the
    // first read sends it to a filler.
    ItemId decimalPoint = 0;
    // The linearisation type, reached through the index-13 commands.
    ItemId linearisation = 0;
    // The fail-safe mode, reached through the index-17 commands and shown on the failSafe tab
    // pages.
    ItemId failSafeMode = 0;
    // The fail-safe value, reached through the index-18 commands. It shares the failSafe tab pages
    // with the mode.
    ItemId failSafeValue = 0;
    // The alarm hysteresis, reached through the index-19 commands. Its post-edit check is the same
    // method the four limits use, so a change to alarmHysteresisCheck affects all five variables.
    ItemId alarmHysteresis = 0;
    // The upper alarm limit, reached through the index-21 commands. It pairs with alarmRecords[0]
    // and with the upperAlarm page of the alarm views.
    ItemId upperAlarmLimit = 0;
    // The upper warning limit, reached through the index-23 commands. It pairs with
    // alarmRecords[1] and the upperWarning page.
    ItemId upperWarningLimit = 0;
    // The lower warning limit, reached through the index-25 commands. It pairs with
    // alarmRecords[2] and the lowerWarning page.
    ItemId lowerWarningLimit = 0;
    // The lower alarm limit, reached through the index-27 commands. It pairs with alarmRecords[3]
    // and the lowerAlarm page.
    ItemId lowerAlarmLimit = 0;
    // The simulated value, reached through the index-34 commands. Like the PV scale it is given in
    // the record's pvUnit.
    ItemId simulationValue = 0;
    // The quality given to the simulated value.
    ItemId simulationQuality = 0;
    // The limit given to the simulated value.
    ItemId simulationLimit = 0;
    // The switch that turns simulation of the block on or off.
    ItemId simulationEnabled = 0;
    // The free text of the output unit, reached through the index-35 commands.
    ItemId outUnitText = 0;
    // The fillers that take the fields the two reads of the output scale
    // leave alone.
    ItemId filler2Bytes = 0;
    // Each record names its own three fillers: the plain dummy names for block 1 and the ones
    // ending in 2 and 3 for the other blocks. No two blocks therefore share a filler, and a scale
    // read of one block cannot change another block's fillers.
    ItemId filler1Byte = 0;
    // The float filler. Whatever a scale read puts here is not a value of the block, so nothing
    // should show it or check it.
    ItemId fillerFloat = 0;
};

// The commands of those variables, by relative index.
struct AiCommandIds {
    // Reads the OUT value, quality and limit. The number after each read is the relative index
    // that both commands of its pair address.
    ItemId readOut = 0;  // 10
    // The write that matches readOut. In this struct every read is directly followed by its write,
    // except at index 12, where two reads come before the one write.
    ItemId writeOut = 0;
    // Reads both PV range ends in one command.
    ItemId readPvScale = 0;  // 11
    ItemId writePvScale = 0;
    // The first read of index 12. It brings in the two range values and sends the unit and decimal
    // point to fillers, so running it alone leaves outUnit and decimalPoint as they were.
    ItemId readOutScale = 0;  // 12: range values, fillers for unit and decimal point
    // The second read of index 12. It brings in the unit and decimal point and sends the range
    // values to fillers. Running both reads refreshes the whole scale, with each field taken from
    // exactly one read.
    ItemId readOutScale2 = 0;  // 12: fillers for the range values, unit and decimal point
    // The only write of index 12. It serves both reads above.
    ItemId writeOutScale = 0;
    // Reads the linearisation type.
    ItemId readLinearisation = 0;  // 13
    ItemId writeLinearisation = 0;
    // Reads the channel variable, whose only enumerator is the record's channel value.
    ItemId readChannel = 0;  // 14
    ItemId writeChannel = 0;
    // Reads the filter time.
    ItemId readFilterTime = 0;  // 16
    ItemId writeFilterTime = 0;
    // Reads the fail-safe mode. The value has its own pair at index 18.
    ItemId readFailSafeMode = 0;  // 17
    ItemId writeFailSafeMode = 0;
    ItemId readFailSafeValue = 0;  // 18
    ItemId writeFailSafeValue = 0;
    // Reads the alarm hysteresis at index 19, just ahead of the four limit pairs.
    ItemId readAlarmHysteresis = 0;  // 19
    ItemId writeAlarmHysteresis = 0;
    // The four limit pairs sit at indices 21, 23, 25 and 27. They keep the order of alarmRecords
    // (30 to 33): upper alarm, upper warning, lower warning, lower alarm.
    ItemId readUpperAlarmLimit = 0;  // 21
    ItemId writeUpperAlarmLimit = 0;
    ItemId readUpperWarningLimit = 0;  // 23
    ItemId writeUpperWarningLimit = 0;
    ItemId readLowerWarningLimit = 0;  // 25
    ItemId writeLowerWarningLimit = 0;
    ItemId readLowerAlarmLimit = 0;  // 27
    ItemId writeLowerAlarmLimit = 0;
    // Reads the simulation parameter at index 34, whose items are the four simulation fields of
    // AiParameterIds.
    ItemId readSimulation = 0;  // 34
    ItemId writeSimulation = 0;
    // Reads the output unit text at index 35.
    ItemId readOutUnitText = 0;  // 35
    ItemId writeOutUnitText = 0;
};

// The tab pages of a block: the specialist pages, and the maintenance pages,
// which show the specialist batch and interface pages.
struct AiTabPageIds {
    // The top specialist page. In onlineTabs it is the maker's online counterpart of the same
    // page.
    ItemId specialist = 0;
    // The batch page. Maintenance has no batch page of its own, so the maintenance page shows this
    // one.
    ItemId batch = 0;
    // The specialist page for the PV scale; its maintenance counterpart is maintenancePvRange.
    ItemId pvRange = 0;
    // The specialist page for the output scale, which shows the values that the two index-12 reads
    // bring in.
    ItemId outScale = 0;
    // The specialist page for the hysteresis and the four limits.
    ItemId limits = 0;
    // The specialist page for the fail-safe mode and value.
    ItemId failSafe = 0;
    // The interface page. Like batch, it is shown under the maintenance page as well.
    ItemId interface = 0;
    // The top maintenance page. Its own sub-pages are the four below, and they match pvRange,
    // outScale, limits and failSafe.
    ItemId maintenance = 0;
    // The maintenance page for the PV scale.
    ItemId maintenancePvRange = 0;
    // The maintenance page for the output scale.
    ItemId maintenanceOutScale = 0;
    // The maintenance page for the limits.
    ItemId maintenanceLimits = 0;
    // 0: the block has no maintenance fail-safe page.
    ItemId maintenanceFailSafe = 0;
};

// The block's views: its three collections and 32 menus, and the maker's
// online pages of the block.
struct AiViewIds {
    // The block's collection, the alarm summary and the collection whose
    // members the alarm overview and the host's displays use.
    ItemId collection = 0;
    // The block's short collection, named func<n>_short in each record.
    ItemId shortCollection = 0;
    // The block's blank collection, named func<n>_blank in each record.
    ItemId blankCollection = 0;
    // The output value as a value and as a bar.
    ItemId outDisplay = 0;
    // The same OUT value shown as a bar, beside outDisplay.
    ItemId outBar = 0;
    // The diagnosis page of the block.
    ItemId diagnosis = 0;
    // The alarm windows in two sizes, the overview, one page for each limit in the order of
    // alarmRecords, and the summary page.
    AlarmViewIds alarms = {};
    // The display page and its groups.
    ItemId display = 0;
    // The group that holds the display page's content.
    ItemId displayGroup = 0;
    // The group for the output side of the block on the display page.
    ItemId displayOut = 0;
    // The group for the input side, the counterpart of displayOut.
    ItemId displayIn = 0;
    // The simulation dialog, its pages and their groups.
    ItemId simulation = 0;
    // The input page of the simulation dialog. It holds the simulateInput group.
    ItemId simulationInput = 0;
    // The group on the input page that holds the items to simulate there.
    ItemId simulateInput = 0;
    // The output page of the simulation dialog. It holds the simulateOutput group.
    ItemId simulationOutput = 0;
    // The group on the output page, the counterpart of simulateInput.
    ItemId simulateOutput = 0;
    // The offline tab pages. Every record fills all twelve ids here, while in onlineTabs block 3
    // leaves maintenanceFailSafe at its default of 0.
    AiTabPageIds tabs = {};
    // The maker's online tab pages and display page.
    AiTabPageIds onlineTabs = {};
    // The maker's online counterpart of the display page.
    ItemId onlineDisplay = 0;
};

// One analog-input block: its items and what sets it apart.
struct AiBlockInstance {
    // The block item itself: function_block_1, _2 or _3.
    ItemId block = 0;
    // The number 1, 2 or 3. It is one more than the record's position in kBlocks, so a block
    // number and a position can be turned into each other.
    int number = 0;
    // The ids of the standard block parameters. Block 2 leaves out strategy, so for that block the
    // member keeps the default of StandardParameterIds.
    StandardParameterIds standard = {};
    // The commands of the standard parameters. Block 2 also leaves out readStrategy and
    // writeStrategy, matching its missing strategy parameter.
    StandardCommandIds standardCommands = {};
    // Upper alarm, upper warning, lower warning, lower alarm (indices 30 to 33).
    AlarmRecordIds alarmRecords[4] = {};
    // Unlike the alarm records above, which the records fill by position (unacknowledged, state,
    // time stamp, subcode, value, read command), these ids are set by name.
    AiParameterIds ids = {};
    // The block's own commands. Every record sets all 31 of them.
    AiCommandIds commands = {};
    // The block's own check method, the post-edit action of its hysteresis
    // and limits.
    ItemId alarmHysteresisCheck = 0;
    // The unit relation of the output unit.
    ItemId unitRelation = 0;
    // The block's views. Blocks 1 and 2 fill them completely, and block 3 lacks only its online
    // maintenance fail-safe page.
    AiViewIds views = {};
    // The transducer block's unit that the block's process value (its PV
    // scale and simulation value) is given in, and that the output unit
    // takes when the unit is set to the bus.
    ItemId pvUnit = 0;

    // The channel value, default and only enumerator of the channel.
    int channel = 0;
    // The measured variable on that channel: the channel's text and the
    // label of the block's views.
    const char* label = "";
    // The OUT value's label: the measured variable on channel 1.
    const char* outValueLabel = "";
    // The RowValue for outUpperRange: intValue(36) for block 1 and intValue(10) for blocks 2 and
    // 3. A record that leaves it out gets an empty RowValue.
    RowValue outUpperRangeDefault = {};
    // The type of the alarm records' time stamps, and its size (0: none).
    enumDDVariableType alarmTimeStampType = varType18;
    // Only block 2 sets a size (1) and a type (varType15). Blocks 1 and 3 keep varType18 with size
    // 0, so for them the type holds only its default and should be read together with the size.
    int alarmTimeStampSize = 0;
    // The output unit: the symbol of code 1303, whether the device's own
    // volume-flow codes follow the profile's, the largest code and the
    // default.
    const char* unit1303 = "";
    // True only for block 1. With it, block 1 also has the larger largest code, 32814 against
    // 1999.
    bool deviceUnitCodes = false;
    // The largest output-unit code: 32814 for block 1 and 1999 for blocks 2 and 3.
    ddlong unitMaxIndex = 0;
    // The starting output-unit code: intValue(1349) for block 1 and intValue(1061) for blocks 2
    // and 3. Each default lies below its record's unitMaxIndex.
    RowValue unitDefault = {};
};

namespace records {

using namespace item;

// Block 1: the device's volume flow. Its output unit offers the device's own
// volume-flow codes as well.
inline constexpr AiBlockInstance kBlock1 = {
    .block = function_block_1,
    .number = 1,
    .standard = {
        .reserve = func1_AI_blk_reserve,
        .object = func1_AI_blk_object,
        .parentClass = func1_AI_blk_parent_class,
        .blockClass = func1_AI_blk_class,
        .ddReference = func1_AI_blk_dd_reference,
        .ddRevision = func1_AI_blk_dd_rev,
        .profile = func1_AI_blk_profile,
        .profileRevision = func1_AI_blk_profile_rev,
        .executionTime = func1_AI_blk_execution_time,
        .numParameters = func1_AI_blk_num_parameters,
        .indexView1 = func1_AI_blk_index_view_1,
        .numViewLists = func1_AI_blk_num_view_lists,
        .staticRevision = func1_AI_st_rev,
        .tag = func1_AI_tag_desc,
        .strategy = func1_AI_strategy,
        .alertKey = func1_AI_alert_key,
        .targetMode = func1_AI_target_mode,
        .actualMode = func1_AI_actual_mode,
        .permittedMode = func1_AI_permitted_mode,
        .normalMode = func1_AI_normal_mode,
        .currentAlarmSum = func1_AI_current_state_alarm_sum,
        .unacknowledgedAlarmSum = func1_AI_unacknowledged_state_alarm_sum,
        .unreportedAlarmSum = func1_AI_unreported_state_alarm_sum,
        .disabledAlarmSum = func1_AI_disabled_state_alarm_sum,
        .batchId = func1_AI_batch_id,
        .batchUnit = func1_AI_batch_unit,
        .batchOperation = func1_AI_batch_operation,
        .batchPhase = func1_AI_batch_phase,
    },
    .standardCommands = {
        .readHeader = read_func1_AI_blk,
        .readStaticRevision = read_func1_AI_st_rev,
        .readTag = read_func1_AI_tag_desc,
        .writeTag = write_func1_AI_tag_desc,
        .readStrategy = read_func1_AI_strategy,
        .writeStrategy = write_func1_AI_strategy,
        .readAlertKey = read_func1_AI_alert_key,
        .writeAlertKey = write_func1_AI_alert_key,
        .readTargetMode = read_func1_AI_target_mode,
        .writeTargetMode = write_func1_AI_target_mode,
        .readMode = read_func1_AI_mode,
        .readAlarmSum = read_func1_AI_alarm,
        .readBatch = read_func1_AI_batch_information,
        .writeBatch = write_func1_AI_batch_information,
    },
    .alarmRecords = {
        {func1_AI_hi_hi_alm_unacknowledged, func1_AI_hi_hi_alm_state, func1_AI_hi_hi_alm_time_stamp,
         func1_AI_hi_hi_alm_subcode, func1_AI_hi_hi_alm_value, read_func1_AI_hi_hi_alm},
        {func1_AI_hi_alm_unacknowledged, func1_AI_hi_alm_state, func1_AI_hi_alm_time_stamp,
         func1_AI_hi_alm_subcode, func1_AI_hi_alm_value, read_func1_AI_hi_alm},
        {func1_AI_lo_alm_unacknowledged, func1_AI_lo_alm_state, func1_AI_lo_alm_time_stamp,
         func1_AI_lo_alm_subcode, func1_AI_lo_alm_value, read_func1_AI_lo_alm},
        {func1_AI_lo_lo_alm_unacknowledged, func1_AI_lo_lo_alm_state, func1_AI_lo_lo_alm_time_stamp,
         func1_AI_lo_lo_alm_subcode, func1_AI_lo_lo_alm_value, read_func1_AI_lo_lo_alm},
    },
    .ids = {
        .filterTime = func1_AI_pv_ftime,
        .channel = func1_AI_channel,
        .outValue = func1_AI_out_value,
        .outQuality = func1_AI_out_status_quality,
        .outLimit = func1_AI_out_status_limit,
        .pvUpperRange = func1_AI_pv_upper_range_value,
        .pvLowerRange = func1_AI_pv_lower_range_value,
        .outUpperRange = func1_AI_out_upper_range_value,
        .outLowerRange = func1_AI_out_lower_range_value,
        .outUnit = func1_AI_out_unit,
        .decimalPoint = func1_AI_out_decimal_point,
        .linearisation = func1_AI_lin_type,
        .failSafeMode = func1_AI_FSafeType,
        .failSafeValue = func1_AI_FSafeValue,
        .alarmHysteresis = func1_AI_alarm_hys,
        .upperAlarmLimit = func1_AI_hi_hi_lim,
        .upperWarningLimit = func1_AI_hi_lim,
        .lowerWarningLimit = func1_AI_lo_lim,
        .lowerAlarmLimit = func1_AI_lo_lo_lim,
        .simulationValue = func1_AI_simulate_value,
        .simulationQuality = func1_AI_simulate_status_quality,
        .simulationLimit = func1_AI_simulate_status_limit,
        .simulationEnabled = func1_AI_simulation_enabled,
        .outUnitText = func1_AI_out_unit_text,
        .filler2Bytes = dummy_2bytes_value,
        .filler1Byte = dummy_1byte_value,
        .fillerFloat = dummy_float_value,
    },
    .commands = {
        .readOut = read_func1_AI_out,
        .writeOut = write_func1_AI_out,
        .readPvScale = read_func1_AI_pv,
        .writePvScale = write_func1_AI_pv,
        .readOutScale = read_func1_AI_out_scale,
        .readOutScale2 = read_func1_AI_out_scale_2,
        .writeOutScale = write_func1_AI_out_scale,
        .readLinearisation = read_func1_AI_lin_type,
        .writeLinearisation = write_func1_AI_lin_type,
        .readChannel = read_func1_AI_channel,
        .writeChannel = write_func1_AI_channel,
        .readFilterTime = read_func1_AI_pv_ftime,
        .writeFilterTime = write_func1_AI_pv_ftime,
        .readFailSafeMode = read_func1_AI_FSafeType,
        .writeFailSafeMode = write_func1_AI_FSafeType,
        .readFailSafeValue = read_func1_AI_FSafeValue,
        .writeFailSafeValue = write_func1_AI_FSafeValue,
        .readAlarmHysteresis = read_func1_AI_alarm_hys,
        .writeAlarmHysteresis = write_func1_AI_alarm_hys,
        .readUpperAlarmLimit = read_func1_AI_hi_hi_lim,
        .writeUpperAlarmLimit = write_func1_AI_hi_hi_lim,
        .readUpperWarningLimit = read_func1_AI_hi_lim,
        .writeUpperWarningLimit = write_func1_AI_hi_lim,
        .readLowerWarningLimit = read_func1_AI_lo_lim,
        .writeLowerWarningLimit = write_func1_AI_lo_lim,
        .readLowerAlarmLimit = read_func1_AI_lo_lo_lim,
        .writeLowerAlarmLimit = write_func1_AI_lo_lo_lim,
        .readSimulation = read_func1_AI_simulate,
        .writeSimulation = write_func1_AI_simulate,
        .readOutUnitText = read_func1_AI_out_unit_text,
        .writeOutUnitText = write_func1_AI_out_unit_text,
    },
    .alarmHysteresisCheck = method_check_func1_AI_alarm_hys,
    .unitRelation = AI_1_OUT_SCALE_UNIT,
    .views = {
        .collection = func1,
        .shortCollection = func1_short,
        .blankCollection = func1_blank,
        .outDisplay = Val_func1_out_display,
        .outBar = BarVal_out_display_func1,
        .diagnosis = Page_diagnosis_func1,
        .alarms = {
            .windowS = OnlineWindow_S_alarm_func1,
            .windowM = OnlineWindow_M_alarm_func1,
            .overview = Page_alarm_overview_func1,
            .upperAlarm = Page_alarm_hi_hi_alm_func1,
            .upperWarning = Page_alarm_hi_alm_func1,
            .lowerWarning = Page_alarm_lo_alm_func1,
            .lowerAlarm = Page_alarm_lo_lo_alm_func1,
            .summary = Page_alarm_sum_func1,
        },
        .display = Page_display_func1,
        .displayGroup = Group_display_func1,
        .displayOut = Group_display_func1_out,
        .displayIn = Group_display_func1_in,
        .simulation = OnlineDialog_simulation_func1,
        .simulationInput = Page_simulation_input_func1,
        .simulateInput = Group_simulate_input_func1,
        .simulationOutput = Page_simulation_output_func1,
        .simulateOutput = Group_simulate_output_func1,
        .tabs = {
            .specialist = Tab_s_func1,
            .batch = Tab_s_func1_batch,
            .pvRange = Tab_s_func1_pv_range,
            .outScale = Tab_s_func1_outscale,
            .limits = Tab_s_func1_limits,
            .failSafe = Tab_s_func1_FSafe,
            .interface = Tab_s_func1_interface,
            .maintenance = Tab_m_func1,
            .maintenancePvRange = Tab_m_func1_pv_range,
            .maintenanceOutScale = Tab_m_func1_outscale,
            .maintenanceLimits = Tab_m_func1_limits,
            .maintenanceFailSafe = Tab_m_func1_FSafe,
        },
        .onlineTabs = {
            .specialist = Tab_s_func1_Online,
            .batch = Tab_s_func1_batch_Online,
            .pvRange = Tab_s_func1_pv_range_Online,
            .outScale = Tab_s_func1_outscale_Online,
            .limits = Tab_s_func1_limits_Online,
            .failSafe = Tab_s_func1_FSafe_Online,
            .interface = Tab_s_func1_interface_Online,
            .maintenance = Tab_m_func1_Online,
            .maintenancePvRange = Tab_m_func1_pv_range_Online,
            .maintenanceOutScale = Tab_m_func1_outscale_Online,
            .maintenanceLimits = Tab_m_func1_limits_Online,
            .maintenanceFailSafe = Tab_m_func1_FSafe_Online,
        },
        .onlineDisplay = Page_display_func1_online,
    },
    .pvUnit = trans1_volume_flow_units,
    .channel = channels::kVolumeFlow,
    .label = measured_variables::kVolumeFlow,
    .outValueLabel = "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
    .outUpperRangeDefault = intValue(36),
    .unit1303 = "µS/mm",
    .deviceUnitCodes = true,
    .unitMaxIndex = 32814,
    .unitDefault = intValue(1349),
};

// Block 2: the sound velocity. It has no strategy parameter, and its alarm
// time stamps are one-byte values of type 15.
inline constexpr AiBlockInstance kBlock2 = {
    .block = function_block_2,
    .number = 2,
    .standard = {
        .reserve = func2_AI_blk_reserve,
        .object = func2_AI_blk_object,
        .parentClass = func2_AI_blk_parent_class,
        .blockClass = func2_AI_blk_class,
        .ddReference = func2_AI_blk_dd_reference,
        .ddRevision = func2_AI_blk_dd_rev,
        .profile = func2_AI_blk_profile,
        .profileRevision = func2_AI_blk_profile_rev,
        .executionTime = func2_AI_blk_execution_time,
        .numParameters = func2_AI_blk_num_parameters,
        .indexView1 = func2_AI_blk_index_view_1,
        .numViewLists = func2_AI_blk_num_view_lists,
        .staticRevision = func2_AI_st_rev,
        .tag = func2_AI_tag_desc,
        .alertKey = func2_AI_alert_key,
        .targetMode = func2_AI_target_mode,
        .actualMode = func2_AI_actual_mode,
        .permittedMode = func2_AI_permitted_mode,
        .normalMode = func2_AI_normal_mode,
        .currentAlarmSum = func2_AI_current_state_alarm_sum,
        .unacknowledgedAlarmSum = func2_AI_unacknowledged_state_alarm_sum,
        .unreportedAlarmSum = func2_AI_unreported_state_alarm_sum,
        .disabledAlarmSum = func2_AI_disabled_state_alarm_sum,
        .batchId = func2_AI_batch_id,
        .batchUnit = func2_AI_batch_unit,
        .batchOperation = func2_AI_batch_operation,
        .batchPhase = func2_AI_batch_phase,
    },
    .standardCommands = {
        .readHeader = read_func2_AI_blk,
        .readStaticRevision = read_func2_AI_st_rev,
        .readTag = read_func2_AI_tag_desc,
        .writeTag = write_func2_AI_tag_desc,
        .readAlertKey = read_func2_AI_alert_key,
        .writeAlertKey = write_func2_AI_alert_key,
        .readTargetMode = read_func2_AI_target_mode,
        .writeTargetMode = write_func2_AI_target_mode,
        .readMode = read_func2_AI_mode,
        .readAlarmSum = read_func2_AI_alarm,
        .readBatch = read_func2_AI_batch_information,
        .writeBatch = write_func2_AI_batch_information,
    },
    .alarmRecords = {
        {func2_AI_hi_hi_alm_unacknowledged, func2_AI_hi_hi_alm_state, func2_AI_hi_hi_alm_time_stamp,
         func2_AI_hi_hi_alm_subcode, func2_AI_hi_hi_alm_value, read_func2_AI_hi_hi_alm},
        {func2_AI_hi_alm_unacknowledged, func2_AI_hi_alm_state, func2_AI_hi_alm_time_stamp,
         func2_AI_hi_alm_subcode, func2_AI_hi_alm_value, read_func2_AI_hi_alm},
        {func2_AI_lo_alm_unacknowledged, func2_AI_lo_alm_state, func2_AI_lo_alm_time_stamp,
         func2_AI_lo_alm_subcode, func2_AI_lo_alm_value, read_func2_AI_lo_alm},
        {func2_AI_lo_lo_alm_unacknowledged, func2_AI_lo_lo_alm_state, func2_AI_lo_lo_alm_time_stamp,
         func2_AI_lo_lo_alm_subcode, func2_AI_lo_lo_alm_value, read_func2_AI_lo_lo_alm},
    },
    .ids = {
        .filterTime = func2_AI_pv_ftime,
        .channel = func2_AI_channel,
        .outValue = func2_AI_out_value,
        .outQuality = func2_AI_out_status_quality,
        .outLimit = func2_AI_out_status_limit,
        .pvUpperRange = func2_AI_pv_upper_range_value,
        .pvLowerRange = func2_AI_pv_lower_range_value,
        .outUpperRange = func2_AI_out_upper_range_value,
        .outLowerRange = func2_AI_out_lower_range_value,
        .outUnit = func2_AI_out_unit,
        .decimalPoint = func2_AI_out_decimal_point,
        .linearisation = func2_AI_lin_type,
        .failSafeMode = func2_AI_FSafeType,
        .failSafeValue = func2_AI_FSafeValue,
        .alarmHysteresis = func2_AI_alarm_hys,
        .upperAlarmLimit = func2_AI_hi_hi_lim,
        .upperWarningLimit = func2_AI_hi_lim,
        .lowerWarningLimit = func2_AI_lo_lim,
        .lowerAlarmLimit = func2_AI_lo_lo_lim,
        .simulationValue = func2_AI_simulate_value,
        .simulationQuality = func2_AI_simulate_status_quality,
        .simulationLimit = func2_AI_simulate_status_limit,
        .simulationEnabled = func2_AI_simulation_enabled,
        .outUnitText = func2_AI_out_unit_text,
        .filler2Bytes = dummy_2bytes_value2,
        .filler1Byte = dummy_1byte_value2,
        .fillerFloat = dummy_float_value2,
    },
    .commands = {
        .readOut = read_func2_AI_out,
        .writeOut = write_func2_AI_out,
        .readPvScale = read_func2_AI_pv,
        .writePvScale = write_func2_AI_pv,
        .readOutScale = read_func2_AI_out_scale,
        .readOutScale2 = read_func2_AI_out_scale_2,
        .writeOutScale = write_func2_AI_out_scale,
        .readLinearisation = read_func2_AI_lin_type,
        .writeLinearisation = write_func2_AI_lin_type,
        .readChannel = read_func2_AI_channel,
        .writeChannel = write_func2_AI_channel,
        .readFilterTime = read_func2_AI_pv_ftime,
        .writeFilterTime = write_func2_AI_pv_ftime,
        .readFailSafeMode = read_func2_AI_FSafeType,
        .writeFailSafeMode = write_func2_AI_FSafeType,
        .readFailSafeValue = read_func2_AI_FSafeValue,
        .writeFailSafeValue = write_func2_AI_FSafeValue,
        .readAlarmHysteresis = read_func2_AI_alarm_hys,
        .writeAlarmHysteresis = write_func2_AI_alarm_hys,
        .readUpperAlarmLimit = read_func2_AI_hi_hi_lim,
        .writeUpperAlarmLimit = write_func2_AI_hi_hi_lim,
        .readUpperWarningLimit = read_func2_AI_hi_lim,
        .writeUpperWarningLimit = write_func2_AI_hi_lim,
        .readLowerWarningLimit = read_func2_AI_lo_lim,
        .writeLowerWarningLimit = write_func2_AI_lo_lim,
        .readLowerAlarmLimit = read_func2_AI_lo_lo_lim,
        .writeLowerAlarmLimit = write_func2_AI_lo_lo_lim,
        .readSimulation = read_func2_AI_simulate,
        .writeSimulation = write_func2_AI_simulate,
        .readOutUnitText = read_func2_AI_out_unit_text,
        .writeOutUnitText = write_func2_AI_out_unit_text,
    },
    .alarmHysteresisCheck = method_check_func2_AI_alarm_hys,
    .unitRelation = AI_2_OUT_SCALE_UNIT,
    .views = {
        .collection = func2,
        .shortCollection = func2_short,
        .blankCollection = func2_blank,
        .outDisplay = Val_func2_out_display,
        .outBar = BarVal_out_display_func2,
        .diagnosis = Page_diagnosis_func2,
        .alarms = {
            .windowS = OnlineWindow_S_alarm_func2,
            .windowM = OnlineWindow_M_alarm_func2,
            .overview = Page_alarm_overview_func2,
            .upperAlarm = Page_alarm_hi_hi_alm_func2,
            .upperWarning = Page_alarm_hi_alm_func2,
            .lowerWarning = Page_alarm_lo_alm_func2,
            .lowerAlarm = Page_alarm_lo_lo_alm_func2,
            .summary = Page_alarm_sum_func2,
        },
        .display = Page_display_func2,
        .displayGroup = Group_display_func2,
        .displayOut = Group_display_func2_out,
        .displayIn = Group_display_func2_in,
        .simulation = OnlineDialog_simulation_func2,
        .simulationInput = Page_simulation_input_func2,
        .simulateInput = Group_simulate_input_func2,
        .simulationOutput = Page_simulation_output_func2,
        .simulateOutput = Group_simulate_output_func2,
        .tabs = {
            .specialist = Tab_s_func2,
            .batch = Tab_s_func2_batch,
            .pvRange = Tab_s_func2_pv_range,
            .outScale = Tab_s_func2_outscale,
            .limits = Tab_s_func2_limits,
            .failSafe = Tab_s_func2_FSafe,
            .interface = Tab_s_func2_interface,
            .maintenance = Tab_m_func2,
            .maintenancePvRange = Tab_m_func2_pv_range,
            .maintenanceOutScale = Tab_m_func2_outscale,
            .maintenanceLimits = Tab_m_func2_limits,
            .maintenanceFailSafe = Tab_m_func2_FSafe,
        },
        .onlineTabs = {
            .specialist = Tab_s_func2_Online,
            .batch = Tab_s_func2_batch_Online,
            .pvRange = Tab_s_func2_pv_range_Online,
            .outScale = Tab_s_func2_outscale_Online,
            .limits = Tab_s_func2_limits_Online,
            .failSafe = Tab_s_func2_FSafe_Online,
            .interface = Tab_s_func2_interface_Online,
            .maintenance = Tab_m_func2_Online,
            .maintenancePvRange = Tab_m_func2_pv_range_Online,
            .maintenanceOutScale = Tab_m_func2_outscale_Online,
            .maintenanceLimits = Tab_m_func2_limits_Online,
            .maintenanceFailSafe = Tab_m_func2_FSafe_Online,
        },
        .onlineDisplay = Page_display_func2_online,
    },
    .pvUnit = trans1_sound_velocity_units,
    .channel = channels::kSoundVelocity,
    .label = measured_variables::kSoundVelocity,
    .outValueLabel = "Sound velocity CH1  |de|Schallgeschwindigkeit K1  |fr|Sound velocity CH1  |it|Velocita suono CH1",
    .outUpperRangeDefault = intValue(10),
    .alarmTimeStampType = varType15,
    .alarmTimeStampSize = 1,
    .unit1303 = "mS/mm",
    .deviceUnitCodes = false,
    .unitMaxIndex = 1999,
    .unitDefault = intValue(1061),
};

// Block 3: the flow velocity, whose process value follows the transducer's
// sound-velocity unit.
inline constexpr AiBlockInstance kBlock3 = {
    .block = function_block_3,
    .number = 3,
    .standard = {
        .reserve = func3_AI_blk_reserve,
        .object = func3_AI_blk_object,
        .parentClass = func3_AI_blk_parent_class,
        .blockClass = func3_AI_blk_class,
        .ddReference = func3_AI_blk_dd_reference,
        .ddRevision = func3_AI_blk_dd_rev,
        .profile = func3_AI_blk_profile,
        .profileRevision = func3_AI_blk_profile_rev,
        .executionTime = func3_AI_blk_execution_time,
        .numParameters = func3_AI_blk_num_parameters,
        .indexView1 = func3_AI_blk_index_view_1,
        .numViewLists = func3_AI_blk_num_view_lists,
        .staticRevision = func3_AI_st_rev,
        .tag = func3_AI_tag_desc,
        .strategy = func3_AI_strategy,
        .alertKey = func3_AI_alert_key,
        .targetMode = func3_AI_target_mode,
        .actualMode = func3_AI_actual_mode,
        .permittedMode = func3_AI_permitted_mode,
        .normalMode = func3_AI_normal_mode,
        .currentAlarmSum = func3_AI_current_state_alarm_sum,
        .unacknowledgedAlarmSum = func3_AI_unacknowledged_state_alarm_sum,
        .unreportedAlarmSum = func3_AI_unreported_state_alarm_sum,
        .disabledAlarmSum = func3_AI_disabled_state_alarm_sum,
        .batchId = func3_AI_batch_id,
        .batchUnit = func3_AI_batch_unit,
        .batchOperation = func3_AI_batch_operation,
        .batchPhase = func3_AI_batch_phase,
    },
    .standardCommands = {
        .readHeader = read_func3_AI_blk,
        .readStaticRevision = read_func3_AI_st_rev,
        .readTag = read_func3_AI_tag_desc,
        .writeTag = write_func3_AI_tag_desc,
        .readStrategy = read_func3_AI_strategy,
        .writeStrategy = write_func3_AI_strategy,
        .readAlertKey = read_func3_AI_alert_key,
        .writeAlertKey = write_func3_AI_alert_key,
        .readTargetMode = read_func3_AI_target_mode,
        .writeTargetMode = write_func3_AI_target_mode,
        .readMode = read_func3_AI_mode,
        .readAlarmSum = read_func3_AI_alarm,
        .readBatch = read_func3_AI_batch_information,
        .writeBatch = write_func3_AI_batch_information,
    },
    .alarmRecords = {
        {func3_AI_hi_hi_alm_unacknowledged, func3_AI_hi_hi_alm_state, func3_AI_hi_hi_alm_time_stamp,
         func3_AI_hi_hi_alm_subcode, func3_AI_hi_hi_alm_value, read_func3_AI_hi_hi_alm},
        {func3_AI_hi_alm_unacknowledged, func3_AI_hi_alm_state, func3_AI_hi_alm_time_stamp,
         func3_AI_hi_alm_subcode, func3_AI_hi_alm_value, read_func3_AI_hi_alm},
        {func3_AI_lo_alm_unacknowledged, func3_AI_lo_alm_state, func3_AI_lo_alm_time_stamp,
         func3_AI_lo_alm_subcode, func3_AI_lo_alm_value, read_func3_AI_lo_alm},
        {func3_AI_lo_lo_alm_unacknowledged, func3_AI_lo_lo_alm_state, func3_AI_lo_lo_alm_time_stamp,
         func3_AI_lo_lo_alm_subcode, func3_AI_lo_lo_alm_value, read_func3_AI_lo_lo_alm},
    },
    .ids = {
        .filterTime = func3_AI_pv_ftime,
        .channel = func3_AI_channel,
        .outValue = func3_AI_out_value,
        .outQuality = func3_AI_out_status_quality,
        .outLimit = func3_AI_out_status_limit,
        .pvUpperRange = func3_AI_pv_upper_range_value,
        .pvLowerRange = func3_AI_pv_lower_range_value,
        .outUpperRange = func3_AI_out_upper_range_value,
        .outLowerRange = func3_AI_out_lower_range_value,
        .outUnit = func3_AI_out_unit,
        .decimalPoint = func3_AI_out_decimal_point,
        .linearisation = func3_AI_lin_type,
        .failSafeMode = func3_AI_FSafeType,
        .failSafeValue = func3_AI_FSafeValue,
        .alarmHysteresis = func3_AI_alarm_hys,
        .upperAlarmLimit = func3_AI_hi_hi_lim,
        .upperWarningLimit = func3_AI_hi_lim,
        .lowerWarningLimit = func3_AI_lo_lim,
        .lowerAlarmLimit = func3_AI_lo_lo_lim,
        .simulationValue = func3_AI_simulate_value,
        .simulationQuality = func3_AI_simulate_status_quality,
        .simulationLimit = func3_AI_simulate_status_limit,
        .simulationEnabled = func3_AI_simulation_enabled,
        .outUnitText = func3_AI_out_unit_text,
        .filler2Bytes = dummy_2bytes_value3,
        .filler1Byte = dummy_1byte_value3,
        .fillerFloat = dummy_float_value3,
    },
    .commands = {
        .readOut = read_func3_AI_out,
        .writeOut = write_func3_AI_out,
        .readPvScale = read_func3_AI_pv,
        .writePvScale = write_func3_AI_pv,
        .readOutScale = read_func3_AI_out_scale,
        .readOutScale2 = read_func3_AI_out_scale_2,
        .writeOutScale = write_func3_AI_out_scale,
        .readLinearisation = read_func3_AI_lin_type,
        .writeLinearisation = write_func3_AI_lin_type,
        .readChannel = read_func3_AI_channel,
        .writeChannel = write_func3_AI_channel,
        .readFilterTime = read_func3_AI_pv_ftime,
        .writeFilterTime = write_func3_AI_pv_ftime,
        .readFailSafeMode = read_func3_AI_FSafeType,
        .writeFailSafeMode = write_func3_AI_FSafeType,
        .readFailSafeValue = read_func3_AI_FSafeValue,
        .writeFailSafeValue = write_func3_AI_FSafeValue,
        .readAlarmHysteresis = read_func3_AI_alarm_hys,
        .writeAlarmHysteresis = write_func3_AI_alarm_hys,
        .readUpperAlarmLimit = read_func3_AI_hi_hi_lim,
        .writeUpperAlarmLimit = write_func3_AI_hi_hi_lim,
        .readUpperWarningLimit = read_func3_AI_hi_lim,
        .writeUpperWarningLimit = write_func3_AI_hi_lim,
        .readLowerWarningLimit = read_func3_AI_lo_lim,
        .writeLowerWarningLimit = write_func3_AI_lo_lim,
        .readLowerAlarmLimit = read_func3_AI_lo_lo_lim,
        .writeLowerAlarmLimit = write_func3_AI_lo_lo_lim,
        .readSimulation = read_func3_AI_simulate,
        .writeSimulation = write_func3_AI_simulate,
        .readOutUnitText = read_func3_AI_out_unit_text,
        .writeOutUnitText = write_func3_AI_out_unit_text,
    },
    .alarmHysteresisCheck = method_check_func3_AI_alarm_hys,
    .unitRelation = AI_3_OUT_SCALE_UNIT,
    .views = {
        .collection = func3,
        .shortCollection = func3_short,
        .blankCollection = func3_blank,
        .outDisplay = Val_func3_out_display,
        .outBar = BarVal_out_display_func3,
        .diagnosis = Page_diagnosis_func3,
        .alarms = {
            .windowS = OnlineWindow_S_alarm_func3,
            .windowM = OnlineWindow_M_alarm_func3,
            .overview = Page_alarm_overview_func3,
            .upperAlarm = Page_alarm_hi_hi_alm_func3,
            .upperWarning = Page_alarm_hi_alm_func3,
            .lowerWarning = Page_alarm_lo_alm_func3,
            .lowerAlarm = Page_alarm_lo_lo_alm_func3,
            .summary = Page_alarm_sum_func3,
        },
        .display = Page_display_func3,
        .displayGroup = Group_display_func3,
        .displayOut = Group_display_func3_out,
        .displayIn = Group_display_func3_in,
        .simulation = OnlineDialog_simulation_func3,
        .simulationInput = Page_simulation_input_func3,
        .simulateInput = Group_simulate_input_func3,
        .simulationOutput = Page_simulation_output_func3,
        .simulateOutput = Group_simulate_output_func3,
        .tabs = {
            .specialist = Tab_s_func3,
            .batch = Tab_s_func3_batch,
            .pvRange = Tab_s_func3_pv_range,
            .outScale = Tab_s_func3_outscale,
            .limits = Tab_s_func3_limits,
            .failSafe = Tab_s_func3_FSafe,
            .interface = Tab_s_func3_interface,
            .maintenance = Tab_m_func3,
            .maintenancePvRange = Tab_m_func3_pv_range,
            .maintenanceOutScale = Tab_m_func3_outscale,
            .maintenanceLimits = Tab_m_func3_limits,
            .maintenanceFailSafe = Tab_m_func3_FSafe,
        },
        .onlineTabs = {
            .specialist = Tab_s_func3_Online,
            .batch = Tab_s_func3_batch_Online,
            .pvRange = Tab_s_func3_pv_range_Online,
            .outScale = Tab_s_func3_outscale_Online,
            .limits = Tab_s_func3_limits_Online,
            .failSafe = Tab_s_func3_FSafe_Online,
            .interface = Tab_s_func3_interface_Online,
            .maintenance = Tab_m_func3_Online,
            .maintenancePvRange = Tab_m_func3_pv_range_Online,
            .maintenanceOutScale = Tab_m_func3_outscale_Online,
            .maintenanceLimits = Tab_m_func3_limits_Online,
        },
        .onlineDisplay = Page_display_func3_online,
    },
    .pvUnit = trans1_sound_velocity_units,
    .channel = channels::kFlowVelocity,
    .label = measured_variables::kFlowVelocity,
    .outValueLabel = "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1  |fr|Vitesse ecoul. CH1  |it|Velocita flus. CH1",
    .outUpperRangeDefault = intValue(10),
    .unit1303 = "mS/mm",
    .deviceUnitCodes = false,
    .unitMaxIndex = 1999,
    .unitDefault = intValue(1061),
};
}  // namespace records

using records::kBlock1;
using records::kBlock2;
using records::kBlock3;

// The three blocks in order.
inline constexpr const AiBlockInstance* kBlocks[] = {&kBlock1, &kBlock2, &kBlock3};

}  // namespace ai_blocks
