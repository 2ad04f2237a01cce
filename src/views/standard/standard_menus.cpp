// The standard DTM menus: device, view and alarm menus, the online display
// and diagnosis windows, the dialogs, pages and groups for ident-number
// selection, troubleshooting, simulation, totalizer reset, access code,
// system reset and zero-point adjustment, the single-value displays of the
// transducer's display page, and the two main tables.
#include "calc/item_ids.h"
#include "items/common/measured_variables.h"
#include "items/common/vocabulary.h"
#include "items/families.h"
#include "views/common/menu_builder.h"
#include "views/texts.h"

namespace {

using namespace item;
using sensor_measurement::kMeasuring;
using ident_number::kThirdAiBlock;

// Status quality and limit of the volume flow, under the label from measured_variables.
constexpr MenuItemRow Group_display_volume_flow_items[] = {
    {trans1_volume_flow_status_quality}, {trans1_volume_flow_status_limit},
};
// The ident-number selection is taken by name from stdView; OnlineDialog_reset nests this dialog
// ahead of its master-reset page.
constexpr MenuItemRow OnlineDialog_phys_ident_number_items[] = {memberOf(stdView, "phys_ident_number")};
// The device menu with the full set of dialogs, among them the reset, write-locking and adjustment
// menus defined with the adjustment menus. Menu_M_Device_items keeps only the two load entries.
constexpr MenuItemRow Menu_S_Device_items[] = {
    {std_NodeAddress}, {std_LoadinDevice}, {std_LoadinPC}, {OnlineDialog_reset}, {OnlineDialog_system_reset},
    {Menu_S_reset_func}, {Menu_S_simulation}, {OnlineDialog_write_locking}, {Menu_adjustment},
    {OnlineDialog_phys_troubleshooting}, {OnlineDialog_access_code},
};
// One row: the troubleshooting item itself, in a dialog with online access.
constexpr MenuItemRow OnlineDialog_phys_troubleshooting_items[] = {{phys_troubleshooting}};
constexpr MenuItemRow Menu_M_Device_items[] = {{std_LoadinDevice}, {std_LoadinPC}};
// One alarm window for each analog-input block 1 to 3, none for block 11, and no kThirdAiBlock
// guard on block 3's window here.
constexpr MenuItemRow Menu_S_Alarm_items[] = {
    {OnlineWindow_S_alarm_func1}, {OnlineWindow_S_alarm_func2}, {OnlineWindow_S_alarm_func3},
};
constexpr MenuItemRow Menu_M_Alarm_items[] = {
    {OnlineWindow_M_alarm_func1}, {OnlineWindow_M_alarm_func2}, {OnlineWindow_M_alarm_func3},
};
// The transducer's page only while it measures; block 3's only with the
// manufacturer-specific ident number.
constexpr MenuItemRow OnlineWindow_display_items[] = {
    onlyIf(kMeasuring, 1),
    {Page_display_trans1},
    {Page_display_ao},
    {Page_display_func1},
    {Page_display_func2},
    onlyIf(kThirdAiBlock, 1),
    {Page_display_func3},
    {Page_display_func11},
};
// Each Val_ menu wraps a single transducer value under its own label in kMenus, with offline
// access.
constexpr MenuItemRow Val_trans1_sound_velocity_value_items[] = {{trans1_sound_velocity_value}};
constexpr MenuItemRow Val_trans1_flow_velocity_value_items[] = {{trans1_flow_velocity_value}};
constexpr MenuItemRow Val_trans1_signalstrength_items[] = {{trans1_signalstrength}};
// The block selection is shown read-only, above the output value and its status quality and limit.
constexpr MenuItemRow Page_display_ao_items[] = {
    readOnly(trans1_profibus_block_selection), {trans1_profibus_out_value},
    {trans1_profibus_out_value_status_quality}, {trans1_profibus_out_value_status_limit},
};
// The general and physical-block pages, defined with the adjustment menus, come first.
// onlyIf(kThirdAiBlock, 1) guards only the row after it, so block 3's page drops without that
// ident number while block 11's page stays. The display window uses the same one-row guard.
constexpr MenuItemRow OnlineWindow_diagnosis_items[] = {
    {Page_diagnosis_general},
    {Page_diagnosis_phys_block},
    {Page_diagnosis_trans1},
    {Page_diagnosis_func1},
    {Page_diagnosis_func2},
    onlyIf(kThirdAiBlock, 1),
    {Page_diagnosis_func3},
    {Page_diagnosis_func11},
};
// Simulation dialogs for blocks 1, 2, 3 and 11, listed without condition.
constexpr MenuItemRow Menu_S_simulation_items[] = {
    {OnlineDialog_simulation_func1}, {OnlineDialog_simulation_func2}, {OnlineDialog_simulation_func3},
    {OnlineDialog_simulation_func11},
};
// Fail-safe mode, measurand and simulated value; the channel-1 group repeats the last two without
// the fail-safe mode.
constexpr MenuItemRow Page_simulation_input_items[] = {
    {trans1_sim_fsafe_mode}, {trans1_sim_measurand}, {trans1_sim_value},
};
constexpr MenuItemRow Group_display_simulation_system_ch1_items[] = {{trans1_sim_measurand}, {trans1_sim_value}};
// Only block 11's reset dialog is listed, in line with the totalizer-reset label in kMenus.
constexpr MenuItemRow Menu_S_reset_func_items[] = {{OnlineDialog_reset_func11}};
// The access-code chain runs dialog, page, group, all three under views::kAccessCodeLabel.
constexpr MenuItemRow OnlineDialog_access_code_items[] = {{Page_access_code}};
// trans1_lock_access_status appears on the page and again first in its group, so a change to one
// of these rows may need the same change in the other.
constexpr MenuItemRow Page_access_code_items[] = {{trans1_lock_access_status}, {Group_access_code}};
constexpr MenuItemRow Group_access_code_items[] = {
    {trans1_lock_access_status}, {local_access_code}, {local_lock_private_code},
};
// System reset runs dialog, then page, then the single trans1_system_reset row, with both levels
// under views::kSystemResetLabel.
constexpr MenuItemRow OnlineDialog_system_reset_items[] = {{Page_system_reset}};
constexpr MenuItemRow Page_system_reset_items[] = {{trans1_system_reset}};
// Reached from Menu_adjustment. The zero point is read-only here, though the calibration-data
// dialog lists the same item as editable.
constexpr MenuItemRow OnlineDialog_zero_point_adjust_trans1_items[] = {readOnly(trans1_sensor_zero_point)};
// The two main tables take their label from phys_device_id rather than a fixed text; each holds
// its own Tab_s or Tab_m pair of views.
constexpr MenuItemRow Table_Main_Specialist_items[] = {{Tab_s_VQ_Std_View}, {Tab_s_PA_Profil}};
constexpr MenuItemRow Table_Main_Maintenance_items[] = {{Tab_m_VQ_Std_View}, {Tab_m_PA_Profil}};

// Every menu puts its access first, but the access-code dialog, which puts
// it after its label.
constexpr MenuRow kMenus[] = {
    {
        .id = Group_display_volume_flow,
        .access = accessOffline,
        .label = measured_variables::kVolumeFlow,
        .items = Group_display_volume_flow_items,
    },
    {
        .id = OnlineDialog_phys_ident_number,
        .access = accessOnline,
        .label = views::kSelectionGsdLabel,
        .items = OnlineDialog_phys_ident_number_items,
    },
    {
        .id = Menu_S_Device,
        .access = accessOffline,
        .label = views::kDeviceMenuLabel,
        .items = Menu_S_Device_items,
    },
    {
        .id = OnlineDialog_phys_troubleshooting,
        .access = accessOnline,
        .label = views::kTroubleshootingLabel,
        .items = OnlineDialog_phys_troubleshooting_items,
    },
    {
        .id = Menu_M_Device,
        .access = accessOffline,
        .label = views::kDeviceMenuLabel,
        .items = Menu_M_Device_items,
    },
    {
        .id = Menu_S_View,
        .access = accessOffline,
        .label = views::kViewMenuLabel,
    },
    {
        .id = Menu_M_View,
        .access = accessOffline,
        .label = views::kViewMenuLabel,
    },
    {
        .id = Menu_S_Alarm,
        .access = accessOffline,
        .label = views::kAlarmStatesLabel,
        .items = Menu_S_Alarm_items,
    },
    {
        .id = Menu_M_Alarm,
        .access = accessOffline,
        .label = views::kAlarmStatesLabel,
        .items = Menu_M_Alarm_items,
    },
    {
        .id = OnlineWindow_display,
        .access = accessOnline,
        .label = "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  "
                 "|it|Visualizza valori di misura/processo  |es|Visualizar valores medidos",
        .items = OnlineWindow_display_items,
    },
    {
        .id = Val_trans1_sound_velocity_value,
        .access = accessOffline,
        .label = "Sound Velocity  |de|Schallgeschwindigkeit  |fr|Vitesse US  |it|Veloc. Suono  "
                 "|es|Velocidad ultrasónica",
        .items = Val_trans1_sound_velocity_value_items,
    },
    {
        .id = Val_trans1_flow_velocity_value,
        .access = accessOffline,
        .label = measured_variables::kFlowVelocity,
        .items = Val_trans1_flow_velocity_value_items,
    },
    {
        .id = Val_trans1_signalstrength,
        .access = accessOffline,
        .label = "Signal strength  |de|Signalstärke  |fr|Ampl. signal  |it|Intensita segnale",
        .items = Val_trans1_signalstrength_items,
    },
    {
        .id = Page_display_ao,
        .access = accessOnline,
        .label = views::kAoDisplayValueLabel,
        .items = Page_display_ao_items,
    },
    {
        .id = OnlineWindow_diagnosis,
        .access = accessOffline,
        .label = "Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  "
                 "|it|Stato del dispositivo  |es|Estado del aparato",
        .items = OnlineWindow_diagnosis_items,
    },
    {
        .id = Menu_S_simulation,
        .access = accessOffline,
        .label = views::kSimulationLabel,
        .items = Menu_S_simulation_items,
    },
    {
        .id = Page_simulation_input,
        .access = accessOffline,
        .label = "Device Simulation  |de|Geräte Simulation",
        .items = Page_simulation_input_items,
    },
    {
        .id = Group_display_simulation_system_ch1,
        .access = accessOffline,
        .label = "Channel 1  |de|Kanal 1",
        .items = Group_display_simulation_system_ch1_items,
    },
    {
        .id = Menu_S_reset_func,
        .access = accessOffline,
        .label = "Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  "
                 "|it|Reset contatore  |es|Reset totalizador",
        .items = Menu_S_reset_func_items,
    },
    {
        .id = OnlineDialog_access_code,
        .access = accessOffline,
        .accessPlace = AccessPlace::AfterLabel,
        .label = views::kAccessCodeLabel,
        .items = OnlineDialog_access_code_items,
    },
    {
        .id = Page_access_code,
        .access = accessOffline,
        .label = views::kAccessCodeLabel,
        .items = Page_access_code_items,
    },
    {
        .id = Group_access_code,
        .access = accessOffline,
        .label = views::kAccessCodeLabel,
        .items = Group_access_code_items,
    },
    {
        .id = OnlineDialog_system_reset,
        .access = accessOffline,
        .label = views::kSystemResetLabel,
        .items = OnlineDialog_system_reset_items,
    },
    {
        .id = Page_system_reset,
        .access = accessOffline,
        .label = views::kSystemResetLabel,
        .items = Page_system_reset_items,
    },
    {
        .id = OnlineDialog_zero_point_adjust_trans1,
        .access = accessOnline,
        .label = "Adjust  |de|Abgleich",
        .items = OnlineDialog_zero_point_adjust_trans1_items,
    },
    {
        .id = Table_Main_Specialist,
        .access = accessOffline,
        // The product designation as the device reports it.
        .labelFrom = phys_device_id,
        .items = Table_Main_Specialist_items,
    },
    {
        .id = Table_Main_Maintenance,
        .access = accessOffline,
        // The product designation as the device reports it.
        .labelFrom = phys_device_id,
        .items = Table_Main_Maintenance_items,
    },
    {
        .id = Tab_s_interface,
        .access = accessOffline,
        .label = views::kHumanInterfaceLabel,
    },
};

}  // namespace

// Packs this file's kMenus into a Family; Menu_S_View, Menu_M_View and Tab_s_interface carry a
// label but no items.
Family standardMenusFamily() { return {.name = "standard DTM menus", .menus = kMenus}; }
