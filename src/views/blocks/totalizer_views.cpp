// The views of the totalizer: its collections, value displays, diagnosis and
// alarm pages, reset dialog, simulation dialogs and tab pages. The alarm
// pages and windows, unlike those of the analog-input blocks, put the
// offline access first.
#include "calc/item_ids.h"
#include "items/families.h"
#include "views/blocks/ai_view_template.h"
#include "views/texts.h"

namespace {

using namespace item;
using ai_views::kAlarmSummary;
using ai_views::kLowerLimitAlarm;
using ai_views::kLowerLimitWarning;
using ai_views::kOutputValue;
using ai_views::kOverview;
using ai_views::kSimulationOutput;
using ai_views::kUpperLimitAlarm;
using ai_views::kUpperLimitWarning;
using views::kBatchInformationLabel;
using views::kInputLabel;
using views::kOutputLabel;
using views::kOutputLimitsLabel;
using views::kTotalizer1Label;
using views::kTotalizerLabel;

constexpr char kTotalizerValue[] =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador";
constexpr char kSimulationTotalizer[] =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
    "|es|Simulación (Totalizador)";

// ---------------------------------------------------------------------------
// Collections.

constexpr MemberRow kFunc11Members[] = {
    {"actual_mode", func11_TOT_actual_mode, kTotalizer1Label},
    {"out", func11_TOT_total_value, kTotalizer1Label},
};

constexpr MemberRow kFunc11ShortMembers[] = {
    {"alarm_sum", func11_TOT_current_state_alarm_sum, kAlarmSummary},
};

// The members of the analog-input blocks' func1_blank less "simulation_enabled".
constexpr MemberRow kFunc11BlankMembers[] = {
    {"actual_mode", func11_TOT_actual_mode, ai_views::kFuncBlankMembers[0].description.fixed},
    {"out", func11_TOT_total_value, ai_views::kFuncBlankMembers[2].description.fixed},
    {"lo_lo_alm_state", func11_TOT_lo_lo_alm_state, ai_views::kFuncBlankMembers[3].description.fixed},
    {"lo_alm_state", func11_TOT_lo_alm_state, ai_views::kFuncBlankMembers[4].description.fixed},
    {"hi_alm_state", func11_TOT_hi_alm_state, ai_views::kFuncBlankMembers[5].description.fixed},
    {"hi_hi_alm_state", func11_TOT_hi_hi_alm_state, ai_views::kFuncBlankMembers[6].description.fixed},
    {"lo_lo_alm_value", func11_TOT_lo_lo_alm_value, ai_views::kFuncBlankMembers[7].description.fixed},
    {"lo_alm_value", func11_TOT_lo_alm_value, ai_views::kFuncBlankMembers[8].description.fixed},
    {"hi_alm_value", func11_TOT_hi_alm_value, ai_views::kFuncBlankMembers[9].description.fixed},
    {"hi_hi_alm_value", func11_TOT_hi_hi_alm_value, ai_views::kFuncBlankMembers[10].description.fixed},
};

constexpr CollectionRow kCollections[] = {
    {.id = func11, .members = kFunc11Members},
    {.id = func11_short, .members = kFunc11ShortMembers},
    {.id = func11_blank, .members = kFunc11BlankMembers},
};

// ---------------------------------------------------------------------------
// Menus.

constexpr MenuItemRow kVal_func11_out_display[] = {{func11_TOT_total_value}};
constexpr MenuItemRow kPage_diagnosis_func11[] = {
    {func11_TOT_blk_object},
    {func11_TOT_blk_parent_class},
    {func11_TOT_blk_class},
    {func11_TOT_blk_dd_reference},
    {func11_TOT_blk_dd_rev},
    {func11_TOT_blk_profile},
    {func11_TOT_blk_profile_rev},
    {func11_TOT_st_rev},
    {func11_TOT_actual_mode},
};
constexpr MenuItemRow kOnlineWindow_S_alarm_func11[] = {
    {Page_alarm_overview_func11},
    {Page_alarm_sum_func11},
    {Page_alarm_hi_hi_alm_func11},
    {Page_alarm_hi_alm_func11},
    {Page_alarm_lo_alm_func11},
    {Page_alarm_lo_lo_alm_func11},
};
constexpr MenuItemRow kOnlineWindow_M_alarm_func11[] = {
    {Page_alarm_overview_func11},
    {Page_alarm_sum_func11},
    {Page_alarm_hi_hi_alm_func11},
    {Page_alarm_hi_alm_func11},
    {Page_alarm_lo_alm_func11},
    {Page_alarm_lo_lo_alm_func11},
};
// The limits, then the alarm states and values from the host's func11_blank,
// upper alarm first (not the collection's order).
constexpr MenuItemRow kPage_alarm_overview_func11[] = {
    readOnly(func11_TOT_hi_hi_lim),
    readOnly(func11_TOT_hi_lim),
    readOnly(func11_TOT_lo_lim),
    readOnly(func11_TOT_lo_lo_lim),
    memberOf(func11_blank, "hi_hi_alm_state"),
    memberOf(func11_blank, "hi_alm_state"),
    memberOf(func11_blank, "lo_alm_state"),
    memberOf(func11_blank, "lo_lo_alm_state"),
    memberOf(func11_blank, "hi_hi_alm_value"),
    memberOf(func11_blank, "hi_alm_value"),
    memberOf(func11_blank, "lo_alm_value"),
    memberOf(func11_blank, "lo_lo_alm_value"),
};
constexpr MenuItemRow kPage_alarm_hi_hi_alm_func11[] = {
    {func11_TOT_hi_hi_alm_unacknowledged},
    {func11_TOT_hi_hi_alm_state},
    {func11_TOT_hi_hi_alm_subcode},
    readOnly(func11_TOT_hi_hi_lim),
    {func11_TOT_hi_hi_alm_value},
};
constexpr MenuItemRow kPage_alarm_hi_alm_func11[] = {
    {func11_TOT_hi_alm_unacknowledged},
    {func11_TOT_hi_alm_state},
    {func11_TOT_hi_alm_subcode},
    readOnly(func11_TOT_hi_lim),
    {func11_TOT_hi_alm_value},
};
constexpr MenuItemRow kPage_alarm_lo_alm_func11[] = {
    {func11_TOT_lo_alm_unacknowledged},
    {func11_TOT_lo_alm_state},
    {func11_TOT_lo_alm_subcode},
    readOnly(func11_TOT_lo_lim),
    {func11_TOT_lo_alm_value},
};
constexpr MenuItemRow kPage_alarm_lo_lo_alm_func11[] = {
    {func11_TOT_lo_lo_alm_unacknowledged},
    {func11_TOT_lo_lo_alm_state},
    {func11_TOT_lo_lo_alm_subcode},
    readOnly(func11_TOT_lo_lo_lim),
    {func11_TOT_lo_lo_alm_value},
};
constexpr MenuItemRow kPage_alarm_sum_func11[] = {
    {func11_TOT_current_state_alarm_sum},
    {func11_TOT_unacknowledged_state_alarm_sum},
    {func11_TOT_unreported_state_alarm_sum},
    {func11_TOT_disabled_state_alarm_sum},
};
constexpr MenuItemRow kOnlineDialog_reset_func11[] = {{Page_reset_func11}};
constexpr MenuItemRow kPage_reset_func11[] = {
    readOnly(func11_TOT_total_value),
    {func11_TOT_preset_tot},
    readOnly(func11_TOT_total_status_quality),
    readOnly(func11_TOT_total_status_limit),
    readOnly(func11_TOT_mode_tot),
    readOnly(func11_TOT_channel),
    {func11_reset_totalizer},
    {func11_preset_totalizer},
};
constexpr MenuItemRow kPage_display_func11[] = {
    {Val_display_func11},
    {Group_display_func11_out},
    {Group_display_func11_in},
};
constexpr MenuItemRow kGroup_display_func11[] = {
    {Val_display_func11},
    readOnly(func11_TOT_total_status_quality),
    readOnly(func11_TOT_total_status_limit),
};
constexpr MenuItemRow kVal_display_func11[] = {{func11_TOT_total_value}};
constexpr MenuItemRow kGroup_display_func11_out[] = {
    {func11_TOT_actual_mode},
    readOnly(func11_TOT_total_status_quality),
    readOnly(func11_TOT_total_status_limit),
};
constexpr MenuItemRow kGroup_display_func11_in[] = {readOnly(func11_TOT_channel)};
constexpr MenuItemRow kOnlineDialog_simulation_func11[] = {
    {func11_TOT_target_mode},
    {func11_TOT_actual_mode},
    {func11_TOT_total_value},
    {func11_TOT_total_status_quality},
    {func11_TOT_total_status_limit},
};
constexpr MenuItemRow kPage_simulation_output_func11[] = {
    {func11_TOT_target_mode},
    {func11_TOT_actual_mode},
    {Group_simulate_output_func11},
};
// Both simulation groups show the total and its status.
constexpr MenuItemRow kSimulatedTotal[] = {
    {func11_TOT_total_value},
    {func11_TOT_total_status_quality},
    {func11_TOT_total_status_limit},
};
constexpr MenuItemRow kTab_s_func11[] = {
    {func11_TOT_st_rev},
    {func11_TOT_channel},
    {func11_TOT_unit_tot},
    {func11_TOT_mode_tot},
    {func11_TOT_preset_tot},
    {func11_TOT_fail_tot},
    {Tab_s_func11_tot_batch_info},
    {Tab_s_func11_tot_limits},
};
constexpr MenuItemRow kTab_m_func11[] = {
    {func11_TOT_st_rev},
    readOnly(func11_TOT_channel),
    readOnly(func11_TOT_unit_tot),
    readOnly(func11_TOT_mode_tot),
    readOnly(func11_TOT_fail_tot),
    {Tab_s_func11_tot_batch_info},
    {Tab_s_func11_tot_limits},
};
constexpr MenuItemRow kTab_s_func11_tot_batch_info[] = {
    {func11_TOT_batch_id},
    {func11_TOT_batch_unit},
    {func11_TOT_batch_operation},
    {func11_TOT_batch_phase},
};
constexpr MenuItemRow kTab_s_func11_tot_limits[] = {
    {func11_TOT_lo_lo_lim},
    {func11_TOT_lo_lim},
    {func11_TOT_hi_lim},
    {func11_TOT_hi_hi_lim},
    {func11_TOT_alarm_hys},
};
constexpr MenuItemRow kOnlineDialog_simulation_func11_TOT[] = {{Page_simulation_output_func11_TOT}};
constexpr MenuItemRow kPage_simulation_output_func11_TOT[] = {
    {func11_TOT_target_mode},
    {func11_TOT_actual_mode},
    {Group_simulate_output_func11_TOT},
};

constexpr MenuRow kMenus[] = {
    {.id = Val_func11_out_display, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kVal_func11_out_display},
    {.id = Page_diagnosis_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kPage_diagnosis_func11},
    {.id = OnlineWindow_S_alarm_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kOnlineWindow_S_alarm_func11},
    {.id = OnlineWindow_M_alarm_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kOnlineWindow_M_alarm_func11},
    {.id = Page_alarm_overview_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kOverview,
     .items = kPage_alarm_overview_func11},
    {.id = Page_alarm_hi_hi_alm_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kUpperLimitAlarm,
     .items = kPage_alarm_hi_hi_alm_func11},
    {.id = Page_alarm_hi_alm_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kUpperLimitWarning,
     .items = kPage_alarm_hi_alm_func11},
    {.id = Page_alarm_lo_alm_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kLowerLimitWarning,
     .items = kPage_alarm_lo_alm_func11},
    {.id = Page_alarm_lo_lo_alm_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kLowerLimitAlarm,
     .items = kPage_alarm_lo_lo_alm_func11},
    {.id = Page_alarm_sum_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kAlarmSummary,
     .items = kPage_alarm_sum_func11},
    {.id = OnlineDialog_reset_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizerLabel,
     .items = kOnlineDialog_reset_func11},
    {.id = Page_reset_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kPage_reset_func11},
    {.id = Page_display_func11, .access = accessOnline, .accessPlace = AccessPlace::Last, .label = kTotalizer1Label,
     .items = kPage_display_func11},
    {.id = Group_display_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kGroup_display_func11},
    {.id = Val_display_func11, .access = accessOnline, .accessPlace = AccessPlace::Last, .label = kTotalizerValue,
     .items = kVal_display_func11},
    {.id = Group_display_func11_out, .access = accessOnline, .accessPlace = AccessPlace::Last, .label = kOutputLabel,
     .items = kGroup_display_func11_out},
    {.id = Group_display_func11_in, .access = accessOnline, .accessPlace = AccessPlace::Last, .label = kInputLabel,
     .items = kGroup_display_func11_in},
    {.id = OnlineDialog_simulation_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kOnlineDialog_simulation_func11},
    {.id = Page_simulation_output_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kSimulationOutput,
     .items = kPage_simulation_output_func11},
    {.id = Group_simulate_output_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kOutputValue,
     .items = kSimulatedTotal},
    {.id = Tab_s_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kTab_s_func11},
    {.id = Tab_m_func11, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kTotalizer1Label,
     .items = kTab_m_func11},
    {.id = Tab_s_func11_tot_batch_info, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kBatchInformationLabel,
     .items = kTab_s_func11_tot_batch_info},
    {.id = Tab_s_func11_tot_limits, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kOutputLimitsLabel,
     .items = kTab_s_func11_tot_limits},
    {.id = OnlineDialog_simulation_func11_TOT, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kSimulationTotalizer,
     .items = kOnlineDialog_simulation_func11_TOT},
    {.id = Page_simulation_output_func11_TOT, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kSimulationTotalizer,
     .items = kPage_simulation_output_func11_TOT},
    {.id = Group_simulate_output_func11_TOT, .access = accessOffline, .accessPlace = AccessPlace::First, .label = kOutputValue,
     .items = kSimulatedTotal},};

}  // namespace

Family totalizerViewsFamily() { return {.name = "totalizer views", .menus = kMenus, .collections = kCollections}; }
