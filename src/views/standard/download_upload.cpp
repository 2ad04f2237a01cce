// The download and upload menus: the device parameters that the host reads
// from the device as one set, and those that it writes to it, with the
// methods the host runs before and after.
#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "items/families.h"
#include "views/common/menu_builder.h"

namespace {

using namespace item;
using ident_number::kThirdAiBlock;

// The sensor-geometry parameter that the measurement and the number of
// traverses call for; at most one of the three holds.
using sensor_measurement::kEvenTraverses;
using sensor_measurement::kInsertion;
using sensor_measurement::kOddTraverses;
// Software revision 2.00.01 takes no output scale of blocks 2 and 3.
constexpr auto kOutputScaleWritable = ne(phys_software_rev_integer, 20001);

// The single action given to the read menu's preReadActions in kMenus.
constexpr ItemId kPreRead[] = {pre_read_download_variables};
// method_phys_ident_number_remember follows post_read_download_variables, so it runs once the
// ident number has been read. kUploadItems opens with phys_ident_number_LOCAL, the value it keeps.
constexpr ItemId kPostRead[] = {post_read_download_variables, method_phys_ident_number_remember};

// The read list. In the sensor-geometry part, sensor_distance is read without condition, and each
// onlyIf then guards the one row after it. With even traverses only sensor_position is read, with
// odd traverses only sensor_wire_length, and with insertion only sensor_path_length. The count 21
// on kThirdAiBlock covers exactly the 21 func3 rows, from func3_AI_out_unit to
// func3_AI_batch_phase, so the totalizer rows after them are read whatever the ident number.
constexpr MenuItemRow kDownloadItems[] = {
    // Physical block and transducer block.
    {phys_tag_desc}, {phys_device_id}, {phys_descriptor}, {phys_message}, {phys_device_man_id}, {phys_device_ser_num},
    {phys_software_rev}, {phys_hardware_rev}, {phys_blk_profile_rev}, {phys_st_rev}, {phys_ident_number},
    {phys_install_date}, {phys_device_certification}, {phys_hw_write_protection}, {phys_actual_error_code},
    {phys_dev_bus_addr}, {phys_measid}, {phys_hw_rev_amp}, {phys_hw_ident_amp}, {phys_sw_rev_amp}, {phys_sw_ident_amp},
    {phys_prod_num_amp}, {phys_io_type}, {phys_hw_rev_io}, {phys_hw_ident_io}, {phys_sw_rev_io}, {phys_sw_ident_io},
    {phys_prod_num_io}, {phys_hmi_language}, {phys_hmi_damping}, {phys_hmi_lcd_contrast}, {phys_prev_sys_cond},
    {phys_operation_hours}, {phys_hmi_assign_line_1}, {phys_hmi_100pc_value}, {phys_hmi_format},
    {phys_hmi_assign_line_2}, {trans1_sound_velocity_units}, {trans1_nominal_size_units}, {trans1_nominal_size},
    {trans1_volume_flow_units}, {trans1_volume_flow_lower_limit}, {trans1_volume_flow_upper_limit},
    {trans1_flow_direction}, {trans1_measurement_mode}, {trans1_low_flow_cutoff}, {trans1_volume_flow_value},
    {trans1_sound_velocity_value}, {trans1_temp_units}, {trans1_viscosity_units}, {trans1_flow_velocity_value},
    {trans1_signalstrength}, {trans1_profibus_actual_baudrate}, {trans1_profibus_device_id},
    {trans1_profibus_check_config}, {trans1_low_flow_cutoff_assign}, {trans1_low_flow_cutoff_off_value},
    {trans1_pipe_standard}, {trans1_nominal_diameter}, {trans1_pipe_material}, {trans1_reference_value},
    {trans1_sound_velocity_pipe}, {trans1_sound_velocity_pipe_long}, {trans1_circumference}, {trans1_pipe_diameter},
    {trans1_wall_thickness}, {trans1_liner_material}, {trans1_sound_velocity_liner}, {trans1_liner_thickness},
    {trans1_liquid}, {trans1_liquid_temperature}, {trans1_liquid_sound_velocity}, {trans1_liquid_viscosity},
    {trans1_min_sound_velocity_liquid}, {trans1_max_sound_velocity_liquid}, {trans1_system_flow_damping},
    {trans1_system_positive_zero_return}, {trans1_sensor_measurement}, {trans1_sensor_type}, {trans1_sensor_config},
    {trans1_sensor_cable_length}, {trans1_sensor_distance},
    onlyIf(kEvenTraverses, 1),
    {trans1_sensor_position},
    onlyIf(kOddTraverses, 1),
    {trans1_sensor_wire_length},
    onlyIf(kInsertion, 1),
    {trans1_sensor_path_length},
    // Transducer block, analog-input blocks 1 and 2.
    {trans1_sensor_calibration_factor}, {trans1_sensor_zero_point}, {trans1_sensor_correction_factor},
    {trans1_sensor_dev_sensor}, {trans1_sensor_dev_path_length}, {trans1_sensor_reynolds_number}, {trans1_srv_delta_t},
    {trans1_srv_act_transit_time}, {trans1_srv_nom_transit_time}, {trans1_srv_time_flight_min},
    {trans1_srv_time_flight_max}, {trans1_srv_burst_frequency}, {trans1_srv_rcv_frequency},
    {trans1_srv_reson_frequency}, {trans1_srv_burst_voltage}, {trans1_srv_gain_amp}, {trans1_srv_status_amp},
    {trans1_diag_alarm_delay}, {trans1_sim_fsafe_mode}, {trans1_sim_measurand}, {func1_AI_st_rev}, {func1_AI_channel},
    {func1_AI_pv_lower_range_value}, {func1_AI_pv_upper_range_value}, {func1_AI_out_unit}, {func1_AI_out_unit_text},
    {func1_AI_out_decimal_point}, {func1_AI_out_lower_range_value}, {func1_AI_out_upper_range_value},
    {func1_AI_pv_ftime}, {func1_AI_alarm_hys}, {func1_AI_hi_lim}, {func1_AI_lo_lim}, {func1_AI_hi_hi_lim},
    {func1_AI_lo_lo_lim}, {func1_AI_FSafeType}, {func1_AI_FSafeValue}, {func1_AI_batch_id}, {func1_AI_batch_unit},
    {func1_AI_batch_operation}, {func1_AI_batch_phase}, {func1_AI_out_value}, {func2_AI_batch_unit},
    {func2_AI_out_unit}, {func2_AI_st_rev}, {func2_AI_channel}, {func2_AI_pv_lower_range_value},
    {func2_AI_pv_upper_range_value}, {func2_AI_out_unit_text}, {func2_AI_out_decimal_point},
    {func2_AI_out_lower_range_value}, {func2_AI_out_upper_range_value}, {func2_AI_pv_ftime}, {func2_AI_alarm_hys},
    {func2_AI_hi_lim}, {func2_AI_lo_lim}, {func2_AI_hi_hi_lim}, {func2_AI_lo_lo_lim}, {func2_AI_FSafeType},
    {func2_AI_FSafeValue}, {func2_AI_batch_id}, {func2_AI_batch_operation}, {func2_AI_batch_phase},
    onlyIf(kThirdAiBlock, 21),
    {func3_AI_out_unit}, {func3_AI_out_unit_text}, {func3_AI_batch_unit}, {func3_AI_st_rev}, {func3_AI_channel},
    {func3_AI_pv_lower_range_value}, {func3_AI_pv_upper_range_value}, {func3_AI_out_decimal_point},
    {func3_AI_out_lower_range_value}, {func3_AI_out_upper_range_value}, {func3_AI_pv_ftime}, {func3_AI_alarm_hys},
    {func3_AI_hi_lim}, {func3_AI_lo_lim}, {func3_AI_hi_hi_lim}, {func3_AI_lo_lo_lim}, {func3_AI_FSafeType},
    {func3_AI_FSafeValue}, {func3_AI_batch_id}, {func3_AI_batch_operation}, {func3_AI_batch_phase},
    // Totalizer.
    {func11_TOT_st_rev}, {func11_TOT_batch_id}, {func11_TOT_batch_unit}, {func11_TOT_batch_operation},
    {func11_TOT_batch_phase}, {func11_TOT_channel}, {func11_TOT_unit_tot}, {func11_TOT_set_tot}, {func11_TOT_mode_tot},
    {func11_TOT_fail_tot}, {func11_TOT_preset_tot}, {func11_TOT_alarm_hys}, {func11_TOT_hi_hi_lim},
    {func11_TOT_hi_lim}, {func11_TOT_lo_lo_lim}, {func11_TOT_lo_lim}, {func11_TOT_total_value}, {func11_TOT_overflow},
};

// meth_pre_write_lock is listed ahead of method_WriteToDevice_PRE_WRITE, and kPostWrite holds
// meth_post_write_lock alone, so the write list is bracketed by the two lock methods.
constexpr ItemId kPreWrite[] = {meth_pre_write_lock, method_WriteToDevice_PRE_WRITE};
constexpr ItemId kPostWrite[] = {meth_post_write_lock};

// The write list is a subset of the read list. It leaves out the measured values, the service
// readings, the device's identification numbers and revisions, and the totalizer's total and
// overflow. For block 3, the count 21 spans 3 range rows, the nested onlyIf row, 5 output-scale
// rows and 12 rows after them: 3 + 1 + 5 + 12 = 21. With phys_software_rev_integer at 20001, the
// five rows under kOutputScaleWritable drop for blocks 2 and 3, while block 1's stay.
constexpr MenuItemRow kUploadItems[] = {
    // The ident-number selection as the download menu remembered it, then the
    // transducer block, physical block, analog-input blocks 1 and 2.
    {phys_ident_number_LOCAL}, {trans1_volume_flow_units}, {trans1_nominal_size_units}, {trans1_sound_velocity_units},
    {trans1_low_flow_cutoff}, {trans1_flow_direction}, {trans1_measurement_mode}, {trans1_temp_units},
    {trans1_viscosity_units}, {trans1_low_flow_cutoff_assign}, {trans1_low_flow_cutoff_off_value},
    {trans1_system_flow_damping}, {phys_tag_desc}, {phys_descriptor}, {phys_message}, {phys_install_date},
    {phys_hmi_language}, {phys_hmi_damping}, {phys_hmi_lcd_contrast}, {phys_hmi_assign_line_1}, {phys_hmi_100pc_value},
    {phys_hmi_format}, {phys_hmi_assign_line_2}, {func1_AI_channel}, {func1_AI_pv_upper_range_value},
    {func1_AI_pv_lower_range_value}, {func1_AI_out_unit}, {func1_AI_out_unit_text}, {func1_AI_out_upper_range_value},
    {func1_AI_out_lower_range_value}, {func1_AI_out_decimal_point}, {func1_AI_pv_ftime}, {func1_AI_alarm_hys},
    {func1_AI_hi_lim}, {func1_AI_lo_lim}, {func1_AI_hi_hi_lim}, {func1_AI_lo_lo_lim}, {func1_AI_FSafeType},
    {func1_AI_FSafeValue}, {func1_AI_batch_unit}, {func1_AI_batch_id}, {func1_AI_batch_operation},
    {func1_AI_batch_phase}, {func2_AI_channel}, {func2_AI_pv_upper_range_value}, {func2_AI_pv_lower_range_value},
    onlyIf(kOutputScaleWritable, 5),
    {func2_AI_out_unit}, {func2_AI_out_unit_text}, {func2_AI_out_upper_range_value}, {func2_AI_out_lower_range_value},
    {func2_AI_out_decimal_point},
    {func2_AI_pv_ftime}, {func2_AI_alarm_hys}, {func2_AI_hi_lim}, {func2_AI_lo_lim}, {func2_AI_hi_hi_lim},
    {func2_AI_lo_lo_lim}, {func2_AI_FSafeType}, {func2_AI_FSafeValue}, {func2_AI_batch_id}, {func2_AI_batch_operation},
    {func2_AI_batch_phase}, {func2_AI_batch_unit},
    // Block 3, its output scale as for block 2.
    onlyIf(kThirdAiBlock, 21),
    {func3_AI_channel}, {func3_AI_pv_upper_range_value}, {func3_AI_pv_lower_range_value},
    onlyIf(kOutputScaleWritable, 5),
    {func3_AI_out_unit}, {func3_AI_out_unit_text}, {func3_AI_out_upper_range_value}, {func3_AI_out_lower_range_value},
    {func3_AI_out_decimal_point},
    {func3_AI_pv_ftime}, {func3_AI_alarm_hys}, {func3_AI_hi_lim}, {func3_AI_lo_lim}, {func3_AI_hi_hi_lim},
    {func3_AI_lo_lo_lim}, {func3_AI_FSafeType}, {func3_AI_FSafeValue}, {func3_AI_batch_id}, {func3_AI_batch_operation},
    {func3_AI_batch_phase}, {func3_AI_batch_unit},
    // Totalizer.
    {func11_TOT_batch_unit}, {func11_TOT_batch_id}, {func11_TOT_batch_operation}, {func11_TOT_batch_phase},
    {func11_TOT_channel}, {func11_TOT_unit_tot}, {func11_TOT_preset_tot}, {func11_TOT_set_tot}, {func11_TOT_mode_tot},
    {func11_TOT_fail_tot}, {func11_TOT_alarm_hys}, {func11_TOT_hi_hi_lim}, {func11_TOT_hi_lim}, {func11_TOT_lo_lo_lim},
    {func11_TOT_lo_lim},
};

// Menus are matched to their lists by id: download_variables takes the read actions and
// kDownloadItems, and upload_variables takes the write actions and kUploadItems. The wording of
// each label names the opposite direction from its id.
constexpr MenuRow kMenus[] = {
    {
        .id = download_variables,
        .access = accessOnline,
        .label = "&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar",
        .preReadActions = kPreRead,
        .postReadActions = kPostRead,
        .items = kDownloadItems,
    },
    {
        .id = upload_variables,
        .access = accessOnline,
        .label = "&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar",
        .preWriteActions = kPreWrite,
        .postWriteActions = kPostWrite,
        .items = kUploadItems,
    },
};

}  // namespace

// Packs the two menus into a Family. The anonymous namespace keeps this kMenus apart from the
// same-named arrays in other translation units.
Family downloadUploadFamily() { return {.name = "download and upload menus", .menus = kMenus}; }
