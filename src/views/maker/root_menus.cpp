// The DTM's root menus and its function menus (simulation, observe, trend,
// reset, lock/unlock, diagnosis), which the host finds by the standard menu
// names of the information object.
#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "items/families.h"
#include "views/common/menu_builder.h"

namespace {

using namespace item;
using sensor_measurement::kMeasuring;
using ident_number::kThirdAiBlock;

// The offline root offers the standard view and the PA-profile tab tree. The online root below
// offers their online counterparts in the same order.
constexpr MenuItemRow DTM_offline_root_menu_items[] = {{Tab_s_VQ_Std_View}, {Tab_s_PA_Profil}};
constexpr MenuItemRow DTM_online_root_menu_items[] = {{Tab_s_VQ_Std_View_Online}, {Tab_s_PA_Profil_Online}};
// Four simulation dialogs come first, then the input page. This menu's row in kMenus sets no
// label, like the trend and diagnosis rows.
constexpr MenuItemRow DTM_simulation_menu_items[] = {
    {OnlineDialog_simulation_func1}, {OnlineDialog_simulation_func2}, {OnlineDialog_simulation_func3},
    {OnlineDialog_simulation_func11}, {Page_simulation_input},
};
// The transducer's page only while it measures; block 3's only with the
// manufacturer-specific ident number.
constexpr MenuItemRow DTM_observe_menu_items[] = {
    onlyIf(kMeasuring, 1),
    {Page_display_trans1_online},
    {Page_display_func1_online},
    {Page_display_func2_online},
    onlyIf(kThirdAiBlock, 1),
    {Page_display_func3_online},
    {Page_display_func11_online},
};
// The trend entries are the four transducer values, the output value of each analog-input block
// and the totalizer's total, all listed as plain entries.
constexpr MenuItemRow DTM_trend_menu_items[] = {
    {trans1_volume_flow_value}, {trans1_sound_velocity_value}, {trans1_flow_velocity_value}, {trans1_signalstrength},
    {func1_AI_out_value}, {func2_AI_out_value}, {func3_AI_out_value}, {func11_TOT_total_value},
};
// Both reset entries sit in a menu whose row is offline and leaves accessPlace unset.
constexpr MenuItemRow DTM_reset_menu_items[] = {{phys_factory_reset}, {trans1_system_reset}};
// The hardware write-protection item is given by name through memberOf on stdView rather than by
// identifier; only the lock access status is read-only.
constexpr MenuItemRow DTM_unLock_menu_items[] = {
    {phys_write_locking}, memberOf(stdView, "phys_hw_write_protection"), {local_access_code},
    {local_lock_private_code}, readOnly(trans1_lock_access_status),
};
// Diagnosis opens the online diagnosis window and the alarm menu.
constexpr MenuItemRow DTM_diagnosis_menu_items[] = {{OnlineWindow_diagnosis}, {Menu_S_Alarm}};

// A plain array rather than std::to_array; its size comes from the eight initializers, and rows
// that omit accessPlace leave it at its default.
constexpr MenuRow kMenus[] = {
    {
        .id = DTM_offline_root_menu,
        .access = accessOffline,
        .label = "Offline base menu",
        .items = DTM_offline_root_menu_items,
    },
    {
        .id = DTM_online_root_menu,
        .access = accessOnline,
        .label = "Online base menu",
        .items = DTM_online_root_menu_items,
    },
    {
        .id = DTM_simulation_menu,
        .access = accessOnline,
        .accessPlace = AccessPlace::AfterLabel,
        .items = DTM_simulation_menu_items,
    },
    {
        .id = DTM_observe_menu,
        .access = accessOnline,
        .accessPlace = AccessPlace::AfterLabel,
        .label = "Observe",
        .items = DTM_observe_menu_items,
    },
    {
        .id = DTM_trend_menu,
        .access = accessOnline,
        .accessPlace = AccessPlace::AfterLabel,
        .items = DTM_trend_menu_items,
    },
    {
        .id = DTM_reset_menu,
        .access = accessOffline,
        .label = "Reset",
        .items = DTM_reset_menu_items,
    },
    {
        .id = DTM_unLock_menu,
        .access = accessOnline,
        .accessPlace = AccessPlace::AfterLabel,
        .label = "Lock/Unlock",
        .items = DTM_unLock_menu_items,
    },
    {
        .id = DTM_diagnosis_menu,
        .access = accessOnline,
        .accessPlace = AccessPlace::AfterLabel,
        .items = DTM_diagnosis_menu_items,
    },
};

}  // namespace

// kMenus is returned as it is, with no joined call, since this file adds no template pages.
Family makerRootMenusFamily() { return {.name = "root menus", .menus = kMenus}; }
