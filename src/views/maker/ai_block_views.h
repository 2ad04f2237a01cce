// The online tab pages and display page of an analog-input block are one
// template, instantiated for blocks 1, 2 and 3: each instance names its
// block's variables and pages and its measured quantity.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/item_ids.h"
#include "items/ai_blocks/texts.h"
#include "items/common/joined.h"
#include "items/common/measured_variables.h"
#include "views/common/menu_builder.h"
#include "views/texts.h"

namespace views {

// A table for each block, holding ItemIds and one label, from which the analog-input views are
// made. Every field defaults to 0 or null, so an instance that leaves a field out names no item
// there, as block 3 does for its maintenance fail-safe page.
struct AiBlockViews {
    // The block's measured quantity: the label of its specialist block page
    // and of its display page.
    const char* label = nullptr;

    // Variables of the block.
    ItemId st_rev = 0;
    // Each variable field holds its block's funcN_AI_ item of the same name, and every instance
    // sets all of them, from st_rev through simulation_enabled. The three instances differ only in
    // N, the label, shortMaintenancePage and block 3's missing maintenance fail-safe page.
    ItemId channel = 0;
    ItemId out_unit = 0;
    ItemId out_unit_text = 0;
    ItemId pv_ftime = 0;
    // The four batch fields are not among the entries that the struct's comment keeps on a short
    // maintenance page.
    ItemId batch_id = 0;
    ItemId batch_unit = 0;
    ItemId batch_operation = 0;
    ItemId batch_phase = 0;
    ItemId pv_lower_range_value = 0;
    ItemId pv_upper_range_value = 0;
    ItemId out_lower_range_value = 0;
    ItemId out_upper_range_value = 0;
    ItemId lo_lo_lim = 0;
    ItemId lo_lim = 0;
    ItemId hi_lim = 0;
    ItemId hi_hi_lim = 0;
    ItemId alarm_hys = 0;
    // The fail-safe type and value belong with the fail-safe page labelled kFailSafeModeLabel. A
    // block with a short maintenance page has no maintenance fail-safe page for them.
    ItemId FSafeType = 0;
    ItemId FSafeValue = 0;
    ItemId out_decimal_point = 0;
    ItemId out_value = 0;
    ItemId actual_mode = 0;
    ItemId out_status_quality = 0;
    ItemId out_status_limit = 0;
    ItemId simulation_enabled = 0;

    // Specialist pages.
    ItemId tab_s = 0;
    // Specialist pages: each of the three instances sets all seven, tab_s included.
    ItemId tab_s_batch = 0;
    ItemId tab_s_pv_range = 0;
    ItemId tab_s_outscale = 0;
    ItemId tab_s_limits = 0;
    ItemId tab_s_FSafe = 0;
    // Only the specialist side has an interface page field; there is no maintenance interface
    // field.
    ItemId tab_s_interface = 0;

    // Maintenance pages. A block with a short maintenance page lists only
    // its revision, filter time, scale, limit and interface entries there,
    // and has no fail-safe page.
    ItemId tab_m = 0;
    // Blocks 1 and 2 set all five maintenance page fields. Block 3 leaves tab_m_FSafe at 0,
    // matching its short maintenance page.
    ItemId tab_m_pv_range = 0;
    ItemId tab_m_outscale = 0;
    ItemId tab_m_limits = 0;
    ItemId tab_m_FSafe = 0;
    // Of the three instances, only kAiBlock3 sets this. It has to agree with tab_m_FSafe being 0,
    // since a short page comes with no fail-safe page.
    bool shortMaintenancePage = false;

    // The online display page.
    ItemId display = 0;
};

// The label of the fail-safe page: that of the fail-safe mode.
inline constexpr const char* kFailSafeModeLabel = ai_blocks::kFailSafeMode.label;

// Block 1 is labelled with the volume flow text, the same measured-variable text that labels the
// transducer's volume flow page. All its ItemIds are func1 items, and it keeps the full
// maintenance page, since shortMaintenancePage stays false.
inline constexpr AiBlockViews kAiBlock1 = {
    .label = measured_variables::kVolumeFlow,
    .st_rev = item::func1_AI_st_rev,
    .channel = item::func1_AI_channel,
    .out_unit = item::func1_AI_out_unit,
    .out_unit_text = item::func1_AI_out_unit_text,
    .pv_ftime = item::func1_AI_pv_ftime,
    .batch_id = item::func1_AI_batch_id,
    .batch_unit = item::func1_AI_batch_unit,
    .batch_operation = item::func1_AI_batch_operation,
    .batch_phase = item::func1_AI_batch_phase,
    .pv_lower_range_value = item::func1_AI_pv_lower_range_value,
    .pv_upper_range_value = item::func1_AI_pv_upper_range_value,
    .out_lower_range_value = item::func1_AI_out_lower_range_value,
    .out_upper_range_value = item::func1_AI_out_upper_range_value,
    .lo_lo_lim = item::func1_AI_lo_lo_lim,
    .lo_lim = item::func1_AI_lo_lim,
    .hi_lim = item::func1_AI_hi_lim,
    .hi_hi_lim = item::func1_AI_hi_hi_lim,
    .alarm_hys = item::func1_AI_alarm_hys,
    .FSafeType = item::func1_AI_FSafeType,
    .FSafeValue = item::func1_AI_FSafeValue,
    .out_decimal_point = item::func1_AI_out_decimal_point,
    .out_value = item::func1_AI_out_value,
    .actual_mode = item::func1_AI_actual_mode,
    .out_status_quality = item::func1_AI_out_status_quality,
    .out_status_limit = item::func1_AI_out_status_limit,
    .simulation_enabled = item::func1_AI_simulation_enabled,
    .tab_s = item::Tab_s_func1_Online,
    .tab_s_batch = item::Tab_s_func1_batch_Online,
    .tab_s_pv_range = item::Tab_s_func1_pv_range_Online,
    .tab_s_outscale = item::Tab_s_func1_outscale_Online,
    .tab_s_limits = item::Tab_s_func1_limits_Online,
    .tab_s_FSafe = item::Tab_s_func1_FSafe_Online,
    .tab_s_interface = item::Tab_s_func1_interface_Online,
    .tab_m = item::Tab_m_func1_Online,
    .tab_m_pv_range = item::Tab_m_func1_pv_range_Online,
    .tab_m_outscale = item::Tab_m_func1_outscale_Online,
    .tab_m_limits = item::Tab_m_func1_limits_Online,
    .tab_m_FSafe = item::Tab_m_func1_FSafe_Online,
    .display = item::Page_display_func1_online,
};

// Block 2 is labelled with the sound velocity text and otherwise mirrors block 1, with func2 items
// and a full maintenance page.
inline constexpr AiBlockViews kAiBlock2 = {
    .label = measured_variables::kSoundVelocity,
    .st_rev = item::func2_AI_st_rev,
    .channel = item::func2_AI_channel,
    .out_unit = item::func2_AI_out_unit,
    .out_unit_text = item::func2_AI_out_unit_text,
    .pv_ftime = item::func2_AI_pv_ftime,
    .batch_id = item::func2_AI_batch_id,
    .batch_unit = item::func2_AI_batch_unit,
    .batch_operation = item::func2_AI_batch_operation,
    .batch_phase = item::func2_AI_batch_phase,
    .pv_lower_range_value = item::func2_AI_pv_lower_range_value,
    .pv_upper_range_value = item::func2_AI_pv_upper_range_value,
    .out_lower_range_value = item::func2_AI_out_lower_range_value,
    .out_upper_range_value = item::func2_AI_out_upper_range_value,
    .lo_lo_lim = item::func2_AI_lo_lo_lim,
    .lo_lim = item::func2_AI_lo_lim,
    .hi_lim = item::func2_AI_hi_lim,
    .hi_hi_lim = item::func2_AI_hi_hi_lim,
    .alarm_hys = item::func2_AI_alarm_hys,
    .FSafeType = item::func2_AI_FSafeType,
    .FSafeValue = item::func2_AI_FSafeValue,
    .out_decimal_point = item::func2_AI_out_decimal_point,
    .out_value = item::func2_AI_out_value,
    .actual_mode = item::func2_AI_actual_mode,
    .out_status_quality = item::func2_AI_out_status_quality,
    .out_status_limit = item::func2_AI_out_status_limit,
    .simulation_enabled = item::func2_AI_simulation_enabled,
    .tab_s = item::Tab_s_func2_Online,
    .tab_s_batch = item::Tab_s_func2_batch_Online,
    .tab_s_pv_range = item::Tab_s_func2_pv_range_Online,
    .tab_s_outscale = item::Tab_s_func2_outscale_Online,
    .tab_s_limits = item::Tab_s_func2_limits_Online,
    .tab_s_FSafe = item::Tab_s_func2_FSafe_Online,
    .tab_s_interface = item::Tab_s_func2_interface_Online,
    .tab_m = item::Tab_m_func2_Online,
    .tab_m_pv_range = item::Tab_m_func2_pv_range_Online,
    .tab_m_outscale = item::Tab_m_func2_outscale_Online,
    .tab_m_limits = item::Tab_m_func2_limits_Online,
    .tab_m_FSafe = item::Tab_m_func2_FSafe_Online,
    .display = item::Page_display_func2_online,
};

// Block 3, labelled flow velocity, is the only instance with a short maintenance page. It omits
// tab_m_FSafe, so that field stays 0, and its other fields follow blocks 1 and 2 with func3 items.
inline constexpr AiBlockViews kAiBlock3 = {
    .label = measured_variables::kFlowVelocity,
    .st_rev = item::func3_AI_st_rev,
    .channel = item::func3_AI_channel,
    .out_unit = item::func3_AI_out_unit,
    .out_unit_text = item::func3_AI_out_unit_text,
    .pv_ftime = item::func3_AI_pv_ftime,
    .batch_id = item::func3_AI_batch_id,
    .batch_unit = item::func3_AI_batch_unit,
    .batch_operation = item::func3_AI_batch_operation,
    .batch_phase = item::func3_AI_batch_phase,
    .pv_lower_range_value = item::func3_AI_pv_lower_range_value,
    .pv_upper_range_value = item::func3_AI_pv_upper_range_value,
    .out_lower_range_value = item::func3_AI_out_lower_range_value,
    .out_upper_range_value = item::func3_AI_out_upper_range_value,
    .lo_lo_lim = item::func3_AI_lo_lo_lim,
    .lo_lim = item::func3_AI_lo_lim,
    .hi_lim = item::func3_AI_hi_lim,
    .hi_hi_lim = item::func3_AI_hi_hi_lim,
    .alarm_hys = item::func3_AI_alarm_hys,
    .FSafeType = item::func3_AI_FSafeType,
    .FSafeValue = item::func3_AI_FSafeValue,
    .out_decimal_point = item::func3_AI_out_decimal_point,
    .out_value = item::func3_AI_out_value,
    .actual_mode = item::func3_AI_actual_mode,
    .out_status_quality = item::func3_AI_out_status_quality,
    .out_status_limit = item::func3_AI_out_status_limit,
    .simulation_enabled = item::func3_AI_simulation_enabled,
    .tab_s = item::Tab_s_func3_Online,
    .tab_s_batch = item::Tab_s_func3_batch_Online,
    .tab_s_pv_range = item::Tab_s_func3_pv_range_Online,
    .tab_s_outscale = item::Tab_s_func3_outscale_Online,
    .tab_s_limits = item::Tab_s_func3_limits_Online,
    .tab_s_FSafe = item::Tab_s_func3_FSafe_Online,
    .tab_s_interface = item::Tab_s_func3_interface_Online,
    .tab_m = item::Tab_m_func3_Online,
    .tab_m_pv_range = item::Tab_m_func3_pv_range_Online,
    .tab_m_outscale = item::Tab_m_func3_outscale_Online,
    .tab_m_limits = item::Tab_m_func3_limits_Online,
    .shortMaintenancePage = true,
    .display = item::Page_display_func3_online,
};

using ::joined;

}  // namespace views
