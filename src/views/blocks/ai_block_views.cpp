// The views of the three analog-input blocks: instances of the view template
// with their own ItemIds and measured-variable label. Block 3 shows its
// diagnosis page and simulation dialog online only, and its output display
// group adds the alarm summary.
#include "calc/item_ids.h"
#include "items/common/measured_variables.h"
#include "items/families.h"
#include "views/blocks/ai_view_template.h"

namespace ai_views {

using namespace item;

// Block 1 measures the volume flow.
inline constexpr Instance kBlock1 = {
    .measuredLabel = measured_variables::kVolumeFlow,
    .views = {
        func1, func1_short, func1_blank, Val_func1_out_display, BarVal_out_display_func1,
        Page_diagnosis_func1, OnlineWindow_S_alarm_func1, OnlineWindow_M_alarm_func1,
        Page_alarm_overview_func1, Page_alarm_hi_hi_alm_func1, Page_alarm_hi_alm_func1,
        Page_alarm_lo_alm_func1, Page_alarm_lo_lo_alm_func1, Page_alarm_sum_func1, Page_display_func1,
        Group_display_func1, Group_display_func1_out, Group_display_func1_in,
        OnlineDialog_simulation_func1, Page_simulation_input_func1, Group_simulate_input_func1,
        Page_simulation_output_func1, Group_simulate_output_func1, Tab_s_func1, Tab_m_func1,
        Tab_s_func1_batch, Tab_s_func1_pv_range, Tab_s_func1_outscale, Tab_s_func1_FSafe,
        Tab_m_func1_pv_range, Tab_m_func1_outscale, Tab_m_func1_FSafe, Tab_s_func1_limits,
        Tab_m_func1_limits, Tab_s_func1_interface,
    },
    .variables = {
        func1_AI_blk_dd_reference, func1_AI_blk_dd_rev, func1_AI_blk_profile, func1_AI_blk_profile_rev,
        func1_AI_st_rev, func1_AI_blk_object, func1_AI_blk_parent_class, func1_AI_blk_class,
        func1_AI_alarm_hys, func1_AI_hi_hi_lim, func1_AI_hi_lim, func1_AI_lo_lim, func1_AI_lo_lo_lim,
        func1_AI_pv_ftime, func1_AI_channel, func1_AI_target_mode, func1_AI_actual_mode,
        func1_AI_current_state_alarm_sum, func1_AI_unacknowledged_state_alarm_sum,
        func1_AI_unreported_state_alarm_sum, func1_AI_disabled_state_alarm_sum, func1_AI_batch_id,
        func1_AI_batch_unit, func1_AI_batch_operation, func1_AI_batch_phase, func1_AI_out_value,
        func1_AI_out_status_quality, func1_AI_out_status_limit, func1_AI_pv_upper_range_value,
        func1_AI_pv_lower_range_value, func1_AI_out_upper_range_value, func1_AI_out_lower_range_value,
        func1_AI_out_unit, func1_AI_out_decimal_point, func1_AI_FSafeType, func1_AI_FSafeValue,
        func1_AI_hi_hi_alm_unacknowledged, func1_AI_hi_hi_alm_state, func1_AI_hi_hi_alm_subcode,
        func1_AI_hi_hi_alm_value, func1_AI_hi_alm_unacknowledged, func1_AI_hi_alm_state,
        func1_AI_hi_alm_subcode, func1_AI_hi_alm_value, func1_AI_lo_alm_unacknowledged,
        func1_AI_lo_alm_state, func1_AI_lo_alm_subcode, func1_AI_lo_alm_value,
        func1_AI_lo_lo_alm_unacknowledged, func1_AI_lo_lo_alm_state, func1_AI_lo_lo_alm_subcode,
        func1_AI_lo_lo_alm_value, func1_AI_simulate_value, func1_AI_simulate_status_quality,
        func1_AI_simulate_status_limit, func1_AI_simulation_enabled, func1_AI_out_unit_text,
    },
};

// Block 2 measures the sound velocity.
inline constexpr Instance kBlock2 = {
    .measuredLabel = measured_variables::kSoundVelocity,
    .views = {
        func2, func2_short, func2_blank, Val_func2_out_display, BarVal_out_display_func2,
        Page_diagnosis_func2, OnlineWindow_S_alarm_func2, OnlineWindow_M_alarm_func2,
        Page_alarm_overview_func2, Page_alarm_hi_hi_alm_func2, Page_alarm_hi_alm_func2,
        Page_alarm_lo_alm_func2, Page_alarm_lo_lo_alm_func2, Page_alarm_sum_func2, Page_display_func2,
        Group_display_func2, Group_display_func2_out, Group_display_func2_in,
        OnlineDialog_simulation_func2, Page_simulation_input_func2, Group_simulate_input_func2,
        Page_simulation_output_func2, Group_simulate_output_func2, Tab_s_func2, Tab_m_func2,
        Tab_s_func2_batch, Tab_s_func2_pv_range, Tab_s_func2_outscale, Tab_s_func2_FSafe,
        Tab_m_func2_pv_range, Tab_m_func2_outscale, Tab_m_func2_FSafe, Tab_s_func2_limits,
        Tab_m_func2_limits, Tab_s_func2_interface,
    },
    .variables = {
        func2_AI_blk_dd_reference, func2_AI_blk_dd_rev, func2_AI_blk_profile, func2_AI_blk_profile_rev,
        func2_AI_st_rev, func2_AI_blk_object, func2_AI_blk_parent_class, func2_AI_blk_class,
        func2_AI_alarm_hys, func2_AI_hi_hi_lim, func2_AI_hi_lim, func2_AI_lo_lim, func2_AI_lo_lo_lim,
        func2_AI_pv_ftime, func2_AI_channel, func2_AI_target_mode, func2_AI_actual_mode,
        func2_AI_current_state_alarm_sum, func2_AI_unacknowledged_state_alarm_sum,
        func2_AI_unreported_state_alarm_sum, func2_AI_disabled_state_alarm_sum, func2_AI_batch_id,
        func2_AI_batch_unit, func2_AI_batch_operation, func2_AI_batch_phase, func2_AI_out_value,
        func2_AI_out_status_quality, func2_AI_out_status_limit, func2_AI_pv_upper_range_value,
        func2_AI_pv_lower_range_value, func2_AI_out_upper_range_value, func2_AI_out_lower_range_value,
        func2_AI_out_unit, func2_AI_out_decimal_point, func2_AI_FSafeType, func2_AI_FSafeValue,
        func2_AI_hi_hi_alm_unacknowledged, func2_AI_hi_hi_alm_state, func2_AI_hi_hi_alm_subcode,
        func2_AI_hi_hi_alm_value, func2_AI_hi_alm_unacknowledged, func2_AI_hi_alm_state,
        func2_AI_hi_alm_subcode, func2_AI_hi_alm_value, func2_AI_lo_alm_unacknowledged,
        func2_AI_lo_alm_state, func2_AI_lo_alm_subcode, func2_AI_lo_alm_value,
        func2_AI_lo_lo_alm_unacknowledged, func2_AI_lo_lo_alm_state, func2_AI_lo_lo_alm_subcode,
        func2_AI_lo_lo_alm_value, func2_AI_simulate_value, func2_AI_simulate_status_quality,
        func2_AI_simulate_status_limit, func2_AI_simulation_enabled, func2_AI_out_unit_text,
    },
};

inline constexpr Item kAlarmSumOfShort[] = {member(func_short, "alarm_sum")};
inline constexpr Change kBlock3Changes[] = {
    {.view = Page_diagnosis, .access = accessOnline, .accessPlace = AccessPlace::Last},
    {.view = OnlineDialog_simulation, .access = accessOnline, .accessPlace = AccessPlace::Last},
    {.view = Group_display_out, .access = accessOnline, .accessPlace = AccessPlace::Last,
     .appended = kAlarmSumOfShort},
};

// Block 3 measures the flow velocity.
inline constexpr Instance kBlock3 = {
    .measuredLabel = measured_variables::kFlowVelocity,
    .views = {
        func3, func3_short, func3_blank, Val_func3_out_display, BarVal_out_display_func3,
        Page_diagnosis_func3, OnlineWindow_S_alarm_func3, OnlineWindow_M_alarm_func3,
        Page_alarm_overview_func3, Page_alarm_hi_hi_alm_func3, Page_alarm_hi_alm_func3,
        Page_alarm_lo_alm_func3, Page_alarm_lo_lo_alm_func3, Page_alarm_sum_func3, Page_display_func3,
        Group_display_func3, Group_display_func3_out, Group_display_func3_in,
        OnlineDialog_simulation_func3, Page_simulation_input_func3, Group_simulate_input_func3,
        Page_simulation_output_func3, Group_simulate_output_func3, Tab_s_func3, Tab_m_func3,
        Tab_s_func3_batch, Tab_s_func3_pv_range, Tab_s_func3_outscale, Tab_s_func3_FSafe,
        Tab_m_func3_pv_range, Tab_m_func3_outscale, Tab_m_func3_FSafe, Tab_s_func3_limits,
        Tab_m_func3_limits, Tab_s_func3_interface,
    },
    .variables = {
        func3_AI_blk_dd_reference, func3_AI_blk_dd_rev, func3_AI_blk_profile, func3_AI_blk_profile_rev,
        func3_AI_st_rev, func3_AI_blk_object, func3_AI_blk_parent_class, func3_AI_blk_class,
        func3_AI_alarm_hys, func3_AI_hi_hi_lim, func3_AI_hi_lim, func3_AI_lo_lim, func3_AI_lo_lo_lim,
        func3_AI_pv_ftime, func3_AI_channel, func3_AI_target_mode, func3_AI_actual_mode,
        func3_AI_current_state_alarm_sum, func3_AI_unacknowledged_state_alarm_sum,
        func3_AI_unreported_state_alarm_sum, func3_AI_disabled_state_alarm_sum, func3_AI_batch_id,
        func3_AI_batch_unit, func3_AI_batch_operation, func3_AI_batch_phase, func3_AI_out_value,
        func3_AI_out_status_quality, func3_AI_out_status_limit, func3_AI_pv_upper_range_value,
        func3_AI_pv_lower_range_value, func3_AI_out_upper_range_value, func3_AI_out_lower_range_value,
        func3_AI_out_unit, func3_AI_out_decimal_point, func3_AI_FSafeType, func3_AI_FSafeValue,
        func3_AI_hi_hi_alm_unacknowledged, func3_AI_hi_hi_alm_state, func3_AI_hi_hi_alm_subcode,
        func3_AI_hi_hi_alm_value, func3_AI_hi_alm_unacknowledged, func3_AI_hi_alm_state,
        func3_AI_hi_alm_subcode, func3_AI_hi_alm_value, func3_AI_lo_alm_unacknowledged,
        func3_AI_lo_alm_state, func3_AI_lo_alm_subcode, func3_AI_lo_alm_value,
        func3_AI_lo_lo_alm_unacknowledged, func3_AI_lo_lo_alm_state, func3_AI_lo_lo_alm_subcode,
        func3_AI_lo_lo_alm_value, func3_AI_simulate_value, func3_AI_simulate_status_quality,
        func3_AI_simulate_status_limit, func3_AI_simulation_enabled, func3_AI_out_unit_text,
    },
    .changes = kBlock3Changes,
};

}  // namespace ai_views

namespace {

template <const ai_views::Instance& I>
Family viewFamily(const char* name) {
    using Views = ai_views::AiViews<I>;
    return {.name = name, .menus = Views::menus, .collections = Views::collections};
}

}  // namespace

Family aiBlock1ViewsFamily() { return viewFamily<ai_views::kBlock1>("analog-input block 1 views"); }
Family aiBlock2ViewsFamily() { return viewFamily<ai_views::kBlock2>("analog-input block 2 views"); }
Family aiBlock3ViewsFamily() { return viewFamily<ai_views::kBlock3>("analog-input block 3 views"); }
