// The physical block's standard parameters: the shape every block shares,
// with what the physical block says of its own.
#pragma once

#include "calc/item_ids.h"
#include "items/common/block_parameters.h"
#include "items/common/reserved_codes.h"
#include "items/physical_block/texts.h"

namespace phys {

using namespace item;

inline constexpr EnumeratorRow kBlockObject[] = {
    {1, kPhysicalBlockLabel},
};

// Only code 1, Transmitter, is listed. The parent-class help in kPhysicalStandard names further
// classes (actuator, controller) that this table has no entries for. If another code is needed,
// add an entry here.
inline constexpr EnumeratorRow kParentClass[] = {
    {1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  "
        "|es|Transductor de medida"},
};

// One entry, code 250, with the shared reserved "not used" text. kPhysicalStandard sets the block
// class default to 250, so the default has a label. Unlike the object and parent class, which use
// maxIndex 1, this one uses maxIndex 0.
inline constexpr EnumeratorRow kBlockClass[] = {
    {250, reserved_codes::kNotUsed},
};

// The standard parameters of a block, with what the physical block says of
// its own: its block object, parent class and class, its five modes, and an
// alarm summary of "No Alarm" and the parameter modification alone.
inline constexpr StandardParameters kPhysicalStandard = {
    .block = physical_block,
    .ids = {.reserve = phys_blk_reserve,
            .object = phys_blk_object,
            .parentClass = phys_blk_parent_class,
            .blockClass = phys_blk_class,
            .ddReference = phys_blk_dd_reference,
            .ddRevision = phys_blk_dd_rev,
            .profile = phys_blk_profile,
            .profileRevision = phys_blk_profile_rev,
            .executionTime = phys_blk_execution_time,
            .numParameters = phys_blk_num_parameters,
            .indexView1 = phys_blk_index_view_1,
            .numViewLists = phys_blk_num_view_lists,
            .staticRevision = phys_st_rev,
            .tag = phys_tag_desc,
            .strategy = phys_strategy,
            .alertKey = phys_alert_key,
            .targetMode = phys_target_mode,
            .actualMode = phys_actual_mode,
            .permittedMode = phys_permitted_mode,
            .normalMode = phys_normal_mode,
            .currentAlarmSum = phys_current_state_alarm_sum,
            .unacknowledgedAlarmSum = phys_unacknowledged_state_alarm_sum,
            .unreportedAlarmSum = phys_unreported_state_alarm_sum,
            .disabledAlarmSum = phys_disabled_state_alarm_sum},
    .commands = {.readHeader = read_phys_blk,
                 .readStaticRevision = read_phys_st_rev,
                 .readTag = read_phys_tag_desc,
                 .writeTag = write_phys_tag_desc,
                 .readStrategy = read_phys_strategy,
                 .writeStrategy = write_phys_strategy,
                 .readAlertKey = read_phys_alert_key,
                 .writeAlertKey = write_phys_alert_key,
                 .readTargetMode = read_phys_target_mode,
                 .writeTargetMode = write_phys_target_mode,
                 .readMode = read_phys_mode,
                 .readAlarmSum = read_phys_alarm},
    .object = {.enumerators = kBlockObject, .maxIndex = 1},
    .parentClass = {.enumerators = kParentClass,
                    .maxIndex = 1,
                    .help = "Parent Class: Defines the physical block parent class (Transmitter,   "
                            "Actuator, Controller etc.)."},
    .blockClass = {.enumerators = kBlockClass,
                   .maxIndex = 0,
                   .defaultValue = intValue(250),
                   .help = "Class: Defines the physical block class (Device type)."},
    .modes = block_parameters::kAllModes,
    .permittedModes = block_parameters::kAllPermittedModes,
    .alarmSumBits = block_parameters::kParameterModificationSumBits,
    .alarmSumMaxIndex = 0,
    .alarmSumDefault = intValue(0),
};

}  // namespace phys
