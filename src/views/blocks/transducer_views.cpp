// The views of the flow transducer block: its collection, diagnosis and
// display pages, its specialist and maintenance flow tabs, the two standard
// views and the maker's eighteen tab pages they gather. Two tab pages show
// more while the access status is service access; several take items from
// the host's standard-view collection.
#include "calc/item_ids.h"
#include "items/common/measured_variables.h"
#include "items/common/vocabulary.h"
#include "items/families.h"
#include "views/common/menu_builder.h"
#include "views/blocks/standard_view_tabs.h"
#include "views/texts.h"

namespace {

using namespace item;

// One text serves both as the diagnosis page's label and as the description of the collection
// member below. After the default text, each language's variant follows its |xx| marker, so
// changing a translation here changes both places.
constexpr char kTransducerBlock1[] =
    "Transducer Block 1  |de|Transducer Block 1  |fr|Bloc transducteur 1  |it|Blocco trasduttore 1  "
    "|es|Bloque transductor 1";

// The trans1 collection has a single member, named actual_mode, which stands for
// trans1_actual_mode. buildCollection leaves out a member whose item the host has no definition
// for, so this collection can come out empty.
constexpr MemberRow kTrans1Members[] = {
    {"actual_mode", trans1_actual_mode, kTransducerBlock1},
};

// Collection rows carry no label: buildCollection puts the empty label, then one member for each
// row whose item is defined.
constexpr CollectionRow kCollections[] = {
    {.id = trans1, .members = kTrans1Members},
};

// ---------------------------------------------------------------------------
// Block views.

constexpr MenuItemRow kDiagnosis[] = {
    {trans1_blk_object},
    {trans1_blk_parent_class},
    {trans1_blk_class},
    {trans1_blk_dd_reference},
    {trans1_blk_dd_rev},
    {trans1_blk_profile},
    {trans1_blk_profile_rev},
    {trans1_st_rev},
    {trans1_actual_mode},
};
// The online display page. Its first row is itself a menu, the volume flow page defined next, so
// that page appears here as an entry. The other rows mix trans1 values with
// phys_actual_error_code.
constexpr MenuItemRow kDisplay[] = {
    {Val_pv_display_trans1},
    {Val_trans1_sound_velocity_value},
    {Val_trans1_flow_velocity_value},
    {Val_trans1_signalstrength},
    {trans1_actual_mode},
    {phys_actual_error_code},
};
// A page with a single item under the volume flow label, reached as the first entry of kDisplay.
constexpr MenuItemRow kVolumeFlowDisplay[] = {{trans1_volume_flow_value}};
// The maintenance tab names the flow direction itself; the specialist tab
// takes it from the standard view.
constexpr MenuItemRow kFlowMaintenance[] = {
    {trans1_sensor_correction_factor},
    {trans1_volume_flow_units},
    readOnly(trans1_sound_velocity_units),
    {trans1_flow_direction},
    {trans1_low_flow_cutoff},
    {trans1_measurement_mode},
    readOnly(trans1_nominal_size),
    readOnly(trans1_nominal_size_units),
    readOnly(trans1_volume_flow_lower_limit),
    readOnly(trans1_volume_flow_upper_limit),
};
// Compared with the maintenance tab, this tab makes the correction factor read-only but lets the
// sound velocity and nominal size units be written. The flow direction is looked up by member name
// in the host's standard-view collection when the menu is built. It is left out when the host
// cannot give that collection, member object or member.
constexpr MenuItemRow kFlowSpecialist[] = {
    readOnly(trans1_sensor_correction_factor),
    {trans1_volume_flow_units},
    {trans1_sound_velocity_units},
    memberOf(stdView, "trans1_flow_direction"),
    {trans1_low_flow_cutoff},
    {trans1_measurement_mode},
    readOnly(trans1_nominal_size),
    {trans1_nominal_size_units},
    readOnly(trans1_volume_flow_lower_limit),
    readOnly(trans1_volume_flow_upper_limit),
};
// The tab pages in ItemId order, but amplifier operation before service
// and analysis.
constexpr MenuItemRow kStandardView[] = {
    {Tab_s_VQ_Z61_Measured_Values},
    {Tab_s_VQ_Z61_System_Units},
    {Tab_s_VQ_Z61_Operation},
    {Tab_s_VQ_Z61_User_Interface},
    {Tab_s_VQ_Z61_Totalizer},
    {Tab_s_VQ_Z61_Communication},
    {Tab_s_VQ_Z61_Process_Parameter},
    {Tab_s_VQ_Z61_Pipe_Data},
    {Tab_s_VQ_Z61_Liquid_Data},
    {Tab_s_VQ_Z61_System_Parameter},
    {Tab_s_VQ_Z61_Sensor_Data},
    {Tab_s_VQ_Z61_Calibration_Data},
    {Tab_s_VQ_Z61_Supervision},
    {Tab_s_VQ_Z61_Simulation_System},
    {Tab_s_VQ_Z61_Sensor_Version},
    {Tab_s_VQ_Z61_Amplifier_Version},
    {Tab_s_VQ_Z61_Amp_Operation},
    {Tab_s_VQ_Z61_Service_Analyse},
};

// ---------------------------------------------------------------------------
// The maker's tab pages.

// Only service access shows more; administrator access sees what customer
// access sees.
using access_level::kServiceAccess;

// Three entries come from the standard-view collection by member name and are dropped if the host
// cannot resolve them. The ident number is shown read-only; the other rows carry no qualification.
constexpr MenuItemRow kCommunication[] = {
    memberOf(stdView, "phys_tag_desc"),
    {phys_dev_bus_addr},
    memberOf(stdView, "phys_hw_write_protection"),
    memberOf(stdView, "phys_blk_profile_rev"),
    {trans1_profibus_actual_baudrate},
    {trans1_profibus_device_id},
    {trans1_profibus_check_config},
    readOnly(phys_ident_number),
    {phys_pa_set_unit_to_bus_offline},
};

// The sensor zero point is read-only here and again on the calibration tab.
constexpr MenuItemRow kProcessParameter[] = {
    {trans1_low_flow_cutoff_assign},
    {trans1_low_flow_cutoff},
    {trans1_low_flow_cutoff_off_value},
    readOnly(trans1_sensor_zero_point),
};

// Every row is read-only, so the pipe data can be seen but not written from this tab.
constexpr MenuItemRow kPipeData[] = {
    readOnly(trans1_pipe_standard),
    readOnly(trans1_nominal_diameter),
    readOnly(trans1_pipe_material),
    readOnly(trans1_reference_value),
    readOnly(trans1_sound_velocity_pipe),
    readOnly(trans1_sound_velocity_pipe_long),
    readOnly(trans1_circumference),
    readOnly(trans1_pipe_diameter),
    readOnly(trans1_wall_thickness),
    readOnly(trans1_liner_material),
    readOnly(trans1_sound_velocity_liner),
    readOnly(trans1_liner_thickness),
};

// Every row is read-only, as on the pipe data tab.
constexpr MenuItemRow kLiquidData[] = {
    readOnly(trans1_liquid),
    readOnly(trans1_liquid_temperature),
    readOnly(trans1_liquid_sound_velocity),
    readOnly(trans1_liquid_viscosity),
    readOnly(trans1_min_sound_velocity_liquid),
    readOnly(trans1_max_sound_velocity_liquid),
};

// Takes the flow direction from the standard-view collection, as the specialist flow tab does,
// rather than by its own item.
constexpr MenuItemRow kSystemParameter[] = {
    memberOf(stdView, "trans1_flow_direction"),
    {trans1_measurement_mode},
    readOnly(trans1_system_positive_zero_return),
    {trans1_system_flow_damping},
};

// The first four rows are read-only; position, wire length, distance and path length carry no
// qualification.
constexpr MenuItemRow kSensorData[] = {
    readOnly(trans1_sensor_measurement),
    readOnly(trans1_sensor_type),
    readOnly(trans1_sensor_config),
    readOnly(trans1_sensor_cable_length),
    {trans1_sensor_position},
    {trans1_sensor_wire_length},
    {trans1_sensor_distance},
    {trans1_sensor_path_length},
};

// Only the calibration factor and the Reynolds number carry no qualification; the correction
// factor is read-only here, as on the specialist flow tab.
constexpr MenuItemRow kCalibrationData[] = {
    {trans1_sensor_calibration_factor},
    readOnly(trans1_sensor_zero_point),
    {trans1_sensor_reynolds_number},
    readOnly(trans1_sensor_correction_factor),
    readOnly(trans1_sensor_dev_sensor),
    readOnly(trans1_sensor_dev_path_length),
};

// The guard row is not an entry itself: it makes the two rows after it, troubleshooting and
// operation hours, apply only while the service-access condition holds. The count must track the
// span it covers. If a row were inserted right after the guard with the count left at 2, the new
// row and troubleshooting would be guarded, and operation hours would show at every access level.
constexpr MenuItemRow kSupervision[] = {
    {phys_actual_error_code},
    {phys_prev_sys_cond},
    readOnly(trans1_diag_alarm_delay),
    readOnly(trans1_system_reset),
    onlyIf(kServiceAccess, 2),
    readOnly(phys_troubleshooting),
    {phys_operation_hours},
};

// All four simulation rows are read-only.
constexpr MenuItemRow kSimulationSystem[] = {
    readOnly(trans1_sim_fsafe_mode),
    readOnly(trans1_sim_measurand),
    readOnly(trans1_sim_value),
    readOnly(trans1_sim_value_flow),
};

// All six amplifier rows are read-only.
constexpr MenuItemRow kAmpOperation[] = {
    readOnly(trans1_srv_burst_frequency),
    readOnly(trans1_srv_rcv_frequency),
    readOnly(trans1_srv_reson_frequency),
    readOnly(trans1_srv_burst_voltage),
    readOnly(trans1_srv_gain_amp),
    readOnly(trans1_srv_status_amp),
};

// ---------------------------------------------------------------------------

constexpr AccessPlace kFirst = AccessPlace::First;

// One row for each menu item that buildMenu builds. Every row puts its access before its label;
// only the display page is online, and all others are offline. No row names help or action lists,
// so no help or action calls are made. Both standard views share kStandardView, so they list the
// same eighteen tab pages, and each of those pages has a row here. Eight of them take their items
// from the shared standard_view lists.
constexpr MenuRow kMenus[] = {
    {.id = Page_diagnosis_trans1, .access = accessOffline, .accessPlace = kFirst, .label = kTransducerBlock1,
     .items = kDiagnosis},
    {.id = Page_display_trans1, .access = accessOnline, .accessPlace = kFirst,
     .label = views::kMainValuesCh1Label, .items = kDisplay},
    {.id = Val_pv_display_trans1, .access = accessOffline, .accessPlace = kFirst,
     .label = measured_variables::kVolumeFlow,
     .items = kVolumeFlowDisplay},
    {.id = Tab_m_trans1, .access = accessOffline, .accessPlace = kFirst,
     .label = "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal", .items = kFlowMaintenance},
    {.id = Tab_s_trans1, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kFlowCh1Label, .items = kFlowSpecialist},
    {.id = Tab_s_VQ_Std_View, .access = accessOffline, .accessPlace = kFirst, .label = views::kStandardViewLabel,
     .items = kStandardView},
    {.id = Tab_m_VQ_Std_View, .access = accessOffline, .accessPlace = kFirst, .label = views::kStandardViewLabel,
     .items = kStandardView},

    {.id = Tab_s_VQ_Z61_Measured_Values, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kMeasuringValuesLabel, .items = standard_view::kMeasuredValues},
    {.id = Tab_s_VQ_Z61_System_Units, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kSystemUnitsLabel, .items = standard_view::kSystemUnits},
    {.id = Tab_s_VQ_Z61_Operation, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kOperationLabel, .items = standard_view::kOperation},
    {.id = Tab_s_VQ_Z61_User_Interface, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kUserInterfaceLabel, .items = standard_view::kUserInterface},
    {.id = Tab_s_VQ_Z61_Totalizer, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kTotalizerLabel, .items = standard_view::kTotalizer},
    {.id = Tab_s_VQ_Z61_Communication, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kCommunicationLabel, .items = kCommunication},
    {.id = Tab_s_VQ_Z61_Process_Parameter, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kProcessParameterLabel, .items = kProcessParameter},
    {.id = Tab_s_VQ_Z61_Pipe_Data, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kPipeDataLabel, .items = kPipeData},
    {.id = Tab_s_VQ_Z61_Liquid_Data, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kLiquidDataLabel, .items = kLiquidData},
    {.id = Tab_s_VQ_Z61_System_Parameter, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kSystemParameterLabel, .items = kSystemParameter},
    {.id = Tab_s_VQ_Z61_Sensor_Data, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kSensorDataLabel, .items = kSensorData},
    {.id = Tab_s_VQ_Z61_Calibration_Data, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kCalibrationDataLabel, .items = kCalibrationData},
    {.id = Tab_s_VQ_Z61_Supervision, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kSupervisionLabel, .items = kSupervision},
    {.id = Tab_s_VQ_Z61_Simulation_System, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kSimulationSystemLabel, .items = kSimulationSystem},
    {.id = Tab_s_VQ_Z61_Sensor_Version, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kSensorVersionLabel, .items = standard_view::kSensorVersion},
    {.id = Tab_s_VQ_Z61_Amplifier_Version, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kAmplifierVersionLabel, .items = standard_view::kAmplifierVersion},
    {.id = Tab_s_VQ_Z61_Service_Analyse, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kServiceAnalysisLabel, .items = standard_view::kServiceAnalyse},
    {.id = Tab_s_VQ_Z61_Amp_Operation, .access = accessOffline, .accessPlace = kFirst,
     .label = views::kAmplifierOperationLabel, .items = kAmpOperation},
};

}  // namespace

// Hands the menu and collection tables to the program under one family name. The tables are
// constexpr arrays with static storage, so they outlive every call.
Family transducerViewsFamily() {
    return {.name = "transducer block views", .menus = kMenus, .collections = kCollections};
}
