// The maker's standard view for online work: the tab container, its 18 tab
// pages by topic, and the online reset dialog and pages.
#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "items/families.h"
#include "views/common/menu_builder.h"
#include "views/blocks/standard_view_tabs.h"
#include "views/texts.h"

namespace {

using namespace item;
using access_level::kServiceAccess;

// These are the eighteen tab entries, in this order. kMenus has a row for each, though it lists
// Amp_Operation after Service_Analyse. Eight of these tabs take their item lists from
// standard_view rather than from this file.
constexpr MenuItemRow Tab_s_VQ_Std_View_Online_items[] = {
    {Tab_s_VQ_Z61_Measured_Values_Online}, {Tab_s_VQ_Z61_System_Units_Online}, {Tab_s_VQ_Z61_Operation_Online},
    {Tab_s_VQ_Z61_User_Interface_Online}, {Tab_s_VQ_Z61_Totalizer_Online}, {Tab_s_VQ_Z61_Communication_Online},
    {Tab_s_VQ_Z61_Process_Parameter_Online}, {Tab_s_VQ_Z61_Pipe_Data_Online}, {Tab_s_VQ_Z61_Liquid_Data_Online},
    {Tab_s_VQ_Z61_System_Parameter_Online}, {Tab_s_VQ_Z61_Sensor_Data_Online}, {Tab_s_VQ_Z61_Calibration_Data_Online},
    {Tab_s_VQ_Z61_Supervision_Online}, {Tab_s_VQ_Z61_Simulation_System_Online}, {Tab_s_VQ_Z61_Sensor_Version_Online},
    {Tab_s_VQ_Z61_Amplifier_Version_Online}, {Tab_s_VQ_Z61_Amp_Operation_Online},
    {Tab_s_VQ_Z61_Service_Analyse_Online},
};
// Tag description, hardware write protection and profile revision are named by string through
// memberOf on stdView. The rest are plain entries, including the factory reset, which the root
// reset menu also lists.
constexpr MenuItemRow Tab_s_VQ_Z61_Communication_Online_items[] = {
    memberOf(stdView, "phys_tag_desc"), {phys_dev_bus_addr}, memberOf(stdView, "phys_hw_write_protection"),
    memberOf(stdView, "phys_blk_profile_rev"), {trans1_profibus_actual_baudrate}, {trans1_profibus_device_id},
    {trans1_profibus_check_config}, {phys_ident_number}, {phys_factory_reset}, {phys_pa_set_unit_to_bus_online},
};
// The reset dialog opens with the ident-number dialog and then nests Page_reset_Online. Both rows
// in kMenus carry views::kResetHelp, so changing that text changes both.
constexpr MenuItemRow OnlineDialog_reset_Online_items[] = {{OnlineDialog_phys_ident_number}, {Page_reset_Online}};
// The diagnosis item comes before the three factory-reset methods, one each for parameters, warm
// start and address.
constexpr MenuItemRow Page_reset_Online_items[] = {
    {phys_diagnosis}, {method_phys_factory_reset_params}, {method_phys_factory_reset_warm},
    {method_phys_factory_reset_address},
};
// The sensor zero point appears here and again on the calibration tab; both entries refer to the
// same item.
constexpr MenuItemRow Tab_s_VQ_Z61_Process_Parameter_Online_items[] = {
    {trans1_low_flow_cutoff_assign}, {trans1_low_flow_cutoff}, {trans1_low_flow_cutoff_off_value},
    {trans1_sensor_zero_point},
};
// Only the reference value and the pipe sound velocity are read-only. The two store methods sit
// among the values as ordinary entries.
constexpr MenuItemRow Tab_s_VQ_Z61_Pipe_Data_Online_items[] = {
    {trans1_pipe_standard}, {trans1_nominal_diameter}, {trans1_pipe_material}, readOnly(trans1_reference_value),
    readOnly(trans1_sound_velocity_pipe), {trans1_sound_velocity_pipe_long}, {meth_trans1_store_sound_velo_pipe},
    {trans1_circumference}, {trans1_pipe_diameter}, {meth_trans1_store_wall_thickness}, {trans1_wall_thickness},
    {trans1_liner_material}, {trans1_sound_velocity_liner}, {trans1_liner_thickness},
};
// Every liquid entry is a plain entry, including the store method for the liquid sound velocity.
constexpr MenuItemRow Tab_s_VQ_Z61_Liquid_Data_Online_items[] = {
    {trans1_liquid}, {trans1_liquid_temperature}, {meth_trans1_store_sound_velo_liquid},
    {trans1_liquid_sound_velocity}, {trans1_liquid_viscosity}, {trans1_min_sound_velocity_liquid},
    {trans1_max_sound_velocity_liquid},
};
// The flow direction is referenced by name through memberOf, as on the specialist transducer page.
constexpr MenuItemRow Tab_s_VQ_Z61_System_Parameter_Online_items[] = {
    memberOf(stdView, "trans1_flow_direction"), {trans1_measurement_mode}, {trans1_system_positive_zero_return},
    {trans1_system_flow_damping},
};
// The last entry uses the full designated form because it sets a qualification alongside the item.
// It is the only qualified entry in this file.
constexpr MenuItemRow Tab_s_VQ_Z61_Sensor_Data_Online_items[] = {
    {trans1_sensor_measurement}, {trans1_sensor_type}, {trans1_sensor_config}, {trans1_sensor_cable_length},
    {trans1_sensor_position}, {trans1_sensor_wire_length}, {trans1_sensor_distance}, {trans1_sensor_path_length},
    {.item = phys_sw_rev_io, .qualification = qualification3},
};
// Here the correction factor is a plain entry, while the specialist transducer page makes it
// read-only.
constexpr MenuItemRow Tab_s_VQ_Z61_Calibration_Data_Online_items[] = {
    {trans1_sensor_calibration_factor}, {trans1_sensor_zero_point}, {trans1_sensor_reynolds_number},
    {trans1_sensor_correction_factor}, {trans1_sensor_dev_sensor}, {trans1_sensor_dev_path_length},
};
// Two separate tests of the access level, each reading it afresh.
constexpr MenuItemRow Tab_s_VQ_Z61_Supervision_Online_items[] = {
    {phys_actual_error_code},
    {phys_prev_sys_cond},
    {trans1_diag_alarm_delay},
    {trans1_system_reset},
    onlyIf(kServiceAccess, 1),
    {phys_troubleshooting},
    onlyIf(kServiceAccess, 1),
    {phys_operation_hours},
};
// This page holds the system reset alone. The same item also sits on the supervision tab and in
// the root reset menu.
constexpr MenuItemRow Page_system_reset_Online_items[] = {{trans1_system_reset}};
// Four simulation settings, all of them plain entries.
constexpr MenuItemRow Tab_s_VQ_Z61_Simulation_System_Online_items[] = {
    {trans1_sim_fsafe_mode}, {trans1_sim_measurand}, {trans1_sim_value}, {trans1_sim_value_flow},
};
// Six amplifier service values, all plain entries. In kMenus this row comes last, after the
// service-analysis tab.
constexpr MenuItemRow Tab_s_VQ_Z61_Amp_Operation_Online_items[] = {
    {trans1_srv_burst_frequency}, {trans1_srv_rcv_frequency}, {trans1_srv_reson_frequency},
    {trans1_srv_burst_voltage}, {trans1_srv_gain_amp}, {trans1_srv_status_amp},
};

// Each page puts its access after its items.
constexpr MenuRow kMenus[] = {
    {
        .id = Tab_s_VQ_Std_View_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kStandardViewLabel,
        .items = Tab_s_VQ_Std_View_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Measured_Values_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kMeasuringValuesLabel,
        .items = standard_view::kMeasuredValues,
    },
    {
        .id = Tab_s_VQ_Z61_System_Units_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kSystemUnitsLabel,
        .items = standard_view::kSystemUnits,
    },
    {
        .id = Tab_s_VQ_Z61_Operation_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kOperationLabel,
        .items = standard_view::kOperation,
    },
    {
        .id = Tab_s_VQ_Z61_User_Interface_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kUserInterfaceLabel,
        .items = standard_view::kUserInterface,
    },
    {
        .id = Tab_s_VQ_Z61_Totalizer_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kTotalizerLabel,
        .items = standard_view::kTotalizer,
    },
    {
        .id = Tab_s_VQ_Z61_Communication_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kCommunicationLabel,
        .items = Tab_s_VQ_Z61_Communication_Online_items,
    },
    {
        .id = OnlineDialog_reset_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kProfibusResetLabel,
        .help = views::kResetHelp,
        .items = OnlineDialog_reset_Online_items,
    },
    {
        .id = Page_reset_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kMasterResetLabel,
        .help = views::kResetHelp,
        .items = Page_reset_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Process_Parameter_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kProcessParameterLabel,
        .items = Tab_s_VQ_Z61_Process_Parameter_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Pipe_Data_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kPipeDataLabel,
        .items = Tab_s_VQ_Z61_Pipe_Data_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Liquid_Data_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kLiquidDataLabel,
        .items = Tab_s_VQ_Z61_Liquid_Data_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_System_Parameter_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kSystemParameterLabel,
        .items = Tab_s_VQ_Z61_System_Parameter_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Sensor_Data_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kSensorDataLabel,
        .items = Tab_s_VQ_Z61_Sensor_Data_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Calibration_Data_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kCalibrationDataLabel,
        .items = Tab_s_VQ_Z61_Calibration_Data_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Supervision_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kSupervisionLabel,
        .items = Tab_s_VQ_Z61_Supervision_Online_items,
    },
    {
        .id = Page_system_reset_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kSystemResetLabel,
        .items = Page_system_reset_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Simulation_System_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kSimulationSystemLabel,
        .items = Tab_s_VQ_Z61_Simulation_System_Online_items,
    },
    {
        .id = Tab_s_VQ_Z61_Sensor_Version_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kSensorVersionLabel,
        .items = standard_view::kSensorVersion,
    },
    {
        .id = Tab_s_VQ_Z61_Amplifier_Version_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kAmplifierVersionLabel,
        .items = standard_view::kAmplifierVersion,
    },
    {
        .id = Tab_s_VQ_Z61_Service_Analyse_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kServiceAnalysisLabel,
        .items = standard_view::kServiceAnalyse,
    },
    {
        .id = Tab_s_VQ_Z61_Amp_Operation_Online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kAmplifierOperationLabel,
        .items = Tab_s_VQ_Z61_Amp_Operation_Online_items,
    },
};

}  // namespace

// kMenus is handed over directly, with no joined call, since this view adds no template pages. It
// holds twenty-two rows: the container, its eighteen tabs and three reset rows.
Family makerStandardViewFamily() { return {.name = "standard view pages", .menus = kMenus}; }
