// The offline identification, input, output and certificate tab pages, the
// adjustment menu with its dialogs and step groups, the first pages of the
// diagnosis window, the PROFIBUS reset dialog and the write-locking dialog.
#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "items/common/write_locking.h"
#include "items/families.h"
#include "views/common/menu_builder.h"
#include "items/physical_block/texts.h"
#include "views/texts.h"

namespace {

using namespace item;
using access_level::kServiceAccess;

// Tab_s_input and Tab_m_input both hold the single transducer row and share views::kInputLabel
// with offline access in kMenus, so a change meant for both input tabs has to be made in both
// arrays.
constexpr MenuItemRow Tab_s_input_items[] = {{Tab_s_trans1}};
constexpr MenuItemRow Tab_m_input_items[] = {{Tab_m_trans1}};
// The output tab lists function blocks 1, 2, 3 and 11 with no condition; kThirdAiBlock guards
// block 3 only in the display and diagnosis windows and in the download and upload lists.
constexpr MenuItemRow Tab_s_output_items[] = {{Tab_s_func1}, {Tab_s_func2}, {Tab_s_func3}, {Tab_s_func11}};
// Same four blocks in the same order as Tab_s_output_items; the two lists differ only in the tab
// ids they name.
constexpr MenuItemRow Tab_m_output_items[] = {{Tab_m_func1}, {Tab_m_func2}, {Tab_m_func3}, {Tab_m_func11}};
// The amplifier-operation dialog at service access only.
constexpr MenuItemRow Menu_adjustment_items[] = {
    {OnlineDialog_Z61_adjustment_sensor_data},
    {OnlineDialog_Z61_Calibration_Data},
    {OnlineDialog_Z61_adjustment_pipedata},
    {OnlineDialog_Z61_adjustment_liquiddata},
    {OnlineDialog_zero_point_adjust_trans1},
    onlyIf(kServiceAccess, 1),
    {OnlineDialog_Z61_adjustment_amp_operation},
};
// Most rows give the item alone; the first row uses designated initializers to add qualification3
// as well. The three geometry rows sensor_position, sensor_wire_length and sensor_path_length are
// all listed here without condition, whereas the download list reads only the one that the sensor
// measurement calls for.
constexpr MenuItemRow OnlineDialog_Z61_adjustment_sensor_data_items[] = {
    {.item = phys_sw_rev_io, .qualification = qualification3}, {trans1_sensor_measurement}, {trans1_sensor_type},
    {trans1_sensor_config}, {trans1_sensor_cable_length}, {trans1_sensor_position}, {trans1_sensor_wire_length},
    {trans1_sensor_distance}, {trans1_sensor_path_length},
};
// Each of these six calibration values is also read in the download list, where the Reynolds
// number comes after the path-length deviation rather than third.
constexpr MenuItemRow OnlineDialog_Z61_Calibration_Data_items[] = {
    {trans1_sensor_calibration_factor}, {trans1_sensor_zero_point}, {trans1_sensor_reynolds_number},
    {trans1_sensor_correction_factor}, {trans1_sensor_dev_sensor}, {trans1_sensor_dev_path_length},
};
// The pipe-data dialog holds no parameters of its own, only the five step groups in order. Their
// labels in kMenus read Step 1/5 to Step 5/5, so adding or dropping a step means editing every one
// of those labels as well as this array.
constexpr MenuItemRow OnlineDialog_Z61_adjustment_pipedata_items[] = {
    {Group_Z61_adjustment_datapipe_step1_5}, {Group_Z61_adjustment_datapipe_step2_5},
    {Group_Z61_adjustment_datapipe_step3_5}, {Group_Z61_adjustment_datapipe_step4_5},
    {Group_Z61_adjustment_datapipe_step5_5},
};
// Reached from Menu_adjustment only through the row guarded by onlyIf(kServiceAccess, 1); the
// download list also reads all six of these transducer service readings.
constexpr MenuItemRow OnlineDialog_Z61_adjustment_amp_operation_items[] = {
    {trans1_srv_burst_frequency}, {trans1_srv_rcv_frequency}, {trans1_srv_reson_frequency},
    {trans1_srv_burst_voltage}, {trans1_srv_gain_amp}, {trans1_srv_status_amp},
};
// Step 1 asks for the pipe standard alone, before step 2's diameter and material.
constexpr MenuItemRow Group_Z61_adjustment_datapipe_step1_5_items[] = {{trans1_pipe_standard}};
constexpr MenuItemRow Group_Z61_adjustment_datapipe_step2_5_items[] = {
    {trans1_nominal_diameter}, {trans1_pipe_material},
};
// Each store method sits beside the value it is named for: meth_trans1_store_sound_velo_pipe right
// after the pipe sound velocity, and meth_trans1_store_wall_thickness right before the wall
// thickness. Keep each pair adjacent when reordering.
constexpr MenuItemRow Group_Z61_adjustment_datapipe_step3_5_items[] = {
    {trans1_sound_velocity_pipe}, {meth_trans1_store_sound_velo_pipe}, {trans1_circumference}, {trans1_pipe_diameter},
    {meth_trans1_store_wall_thickness}, {trans1_wall_thickness},
};
// Liner material on its own, ahead of step 5's liner sound velocity and thickness.
constexpr MenuItemRow Group_Z61_adjustment_datapipe_step4_5_items[] = {{trans1_liner_material}};
constexpr MenuItemRow Group_Z61_adjustment_datapipe_step5_5_items[] = {
    {trans1_sound_velocity_liner}, {trans1_liner_thickness},
};
// Two step groups, labelled Step 1/2 and Step 2/2 in kMenus. As with the pipe steps, the label
// denominators must follow the number of groups here.
constexpr MenuItemRow OnlineDialog_Z61_adjustment_liquiddata_items[] = {
    {Group_Z61_adjustment_liquiddata_step1_2}, {Group_Z61_adjustment_liquiddata_step2_2},
};
constexpr MenuItemRow Group_Z61_adjustment_liquiddata_step1_2_items[] = {{trans1_liquid}};
// The store method for the liquid sound velocity sits between the temperature and the velocity it
// is named for; the minimum and maximum liquid sound velocity close the group.
constexpr MenuItemRow Group_Z61_adjustment_liquiddata_step2_2_items[] = {
    {trans1_liquid_temperature}, {meth_trans1_store_sound_velo_liquid}, {trans1_liquid_sound_velocity},
    {trans1_liquid_viscosity}, {trans1_min_sound_velocity_liquid}, {trans1_max_sound_velocity_liquid},
};
// Identification of the physical block itself, shown second in OnlineWindow_diagnosis after the
// general page; phys_actual_mode appears in no other list here.
constexpr MenuItemRow Page_diagnosis_phys_block_items[] = {
    {phys_blk_object}, {phys_blk_parent_class}, {phys_blk_class}, {phys_blk_dd_reference}, {phys_blk_dd_rev},
    {phys_blk_profile}, {phys_blk_profile_rev}, {phys_st_rev}, {phys_actual_mode},
};
// The reset dialog nests the ident-number dialog, whose only row is the stdView member
// phys_ident_number, ahead of the master-reset page. This dialog and Page_reset carry the same
// help text, views::kResetHelp.
constexpr MenuItemRow OnlineDialog_reset_items[] = {{OnlineDialog_phys_ident_number}, {Page_reset}};
// The current diagnosis is listed first, above the three factory-reset methods.
constexpr MenuItemRow Page_reset_items[] = {
    {phys_diagnosis}, {method_phys_factory_reset_params}, {method_phys_factory_reset_warm},
    {method_phys_factory_reset_address},
};
// The identification tab splits into the operating-unit page and the device page.
constexpr MenuItemRow Tab_s_ident_items[] = {{Tab_s_ident_opunit}, {Tab_s_ident_device}};
// Tag, descriptor and message are all editable on this page; Tab_m_ident_opunit_items keeps the
// same three rows but makes the tag read-only.
constexpr MenuItemRow Tab_s_ident_opunit_items[] = {{phys_tag_desc}, {phys_descriptor}, {phys_message}};
constexpr MenuItemRow Tab_m_ident_items[] = {{Tab_m_ident_opunit}, {Tab_m_ident_device}};
constexpr MenuItemRow Tab_m_ident_opunit_items[] = {readOnly(phys_tag_desc), {phys_descriptor}, {phys_message}};
// The certification is shown read-only; the download list reads the same item.
constexpr MenuItemRow Tab_s_certificates_items[] = {readOnly(phys_device_certification)};
// The general diagnosis page shows the tag and the write-locking state read-only. Both are
// editable elsewhere: the tag on Tab_s_ident_opunit and write locking in
// OnlineDialog_write_locking.
constexpr MenuItemRow Page_diagnosis_general_items[] = {
    readOnly(phys_tag_desc), {phys_device_man_id}, {phys_device_id}, {phys_device_ser_num}, {phys_software_rev},
    {phys_hardware_rev}, {phys_install_date}, readOnly(phys_write_locking), {phys_diagnosis},
    {phys_actual_error_code},
};
// The ident number is read-only on both device tabs; on this tab alone the install date stays
// editable.
constexpr MenuItemRow Tab_s_ident_device_items[] = {
    {phys_device_man_id}, {phys_device_id}, {phys_device_ser_num}, {phys_software_rev}, {phys_hardware_rev},
    {phys_blk_profile_rev}, {phys_st_rev}, readOnly(phys_ident_number), {phys_install_date},
};
// Matches Tab_s_ident_device_items row for row, except that the install date is read-only too.
constexpr MenuItemRow Tab_m_ident_device_items[] = {
    {phys_device_man_id}, {phys_device_id}, {phys_device_ser_num}, {phys_software_rev}, {phys_hardware_rev},
    {phys_blk_profile_rev}, {phys_st_rev}, readOnly(phys_ident_number), readOnly(phys_install_date),
};
// Write locking is the one editable row here. The hardware write protection is taken by name from
// stdView through memberOf, in the same way the ident-number dialog takes phys_ident_number.
constexpr MenuItemRow OnlineDialog_write_locking_items[] = {
    {phys_write_locking}, memberOf(stdView, "phys_hw_write_protection"),
};

// Every menu puts its access first.
constexpr MenuRow kMenus[] = {
    {
        .id = Tab_s_input,
        .access = accessOffline,
        .label = views::kInputLabel,
        .items = Tab_s_input_items,
    },
    {
        .id = Tab_m_input,
        .access = accessOffline,
        .label = views::kInputLabel,
        .items = Tab_m_input_items,
    },
    {
        .id = Tab_s_output,
        .access = accessOffline,
        .label = views::kOutputLabel,
        .items = Tab_s_output_items,
    },
    {
        .id = Tab_m_output,
        .access = accessOffline,
        .label = views::kOutputLabel,
        .items = Tab_m_output_items,
    },
    {
        .id = Menu_adjustment,
        .access = accessOnline,
        .label = "Adjustment  |de|Abgleich",
        .items = Menu_adjustment_items,
    },
    {
        .id = OnlineDialog_Z61_adjustment_sensor_data,
        .access = accessOnline,
        .label = views::kSensorDataLabel,
        .items = OnlineDialog_Z61_adjustment_sensor_data_items,
    },
    {
        .id = OnlineDialog_Z61_Calibration_Data,
        .access = accessOnline,
        .label = views::kCalibrationDataLabel,
        .items = OnlineDialog_Z61_Calibration_Data_items,
    },
    {
        .id = OnlineDialog_Z61_adjustment_pipedata,
        .access = accessOnline,
        .label = views::kPipeDataLabel,
        .items = OnlineDialog_Z61_adjustment_pipedata_items,
    },
    {
        .id = OnlineDialog_Z61_adjustment_amp_operation,
        .access = accessOnline,
        .label = views::kAmplifierOperationLabel,
        .items = OnlineDialog_Z61_adjustment_amp_operation_items,
    },
    {
        .id = Group_Z61_adjustment_datapipe_step1_5,
        .access = accessOnline,
        .label = "Step 1/5  |de|Schritt 1/5",
        .items = Group_Z61_adjustment_datapipe_step1_5_items,
    },
    {
        .id = Group_Z61_adjustment_datapipe_step2_5,
        .access = accessOnline,
        .label = "Step 2/5  |de|Schritt 2/5",
        .items = Group_Z61_adjustment_datapipe_step2_5_items,
    },
    {
        .id = Group_Z61_adjustment_datapipe_step3_5,
        .access = accessOnline,
        .label = "Step 3/5  |de|Schritt 3/5",
        .items = Group_Z61_adjustment_datapipe_step3_5_items,
    },
    {
        .id = Group_Z61_adjustment_datapipe_step4_5,
        .access = accessOnline,
        .label = "Step 4/5  |de|Schritt 4/5",
        .items = Group_Z61_adjustment_datapipe_step4_5_items,
    },
    {
        .id = Group_Z61_adjustment_datapipe_step5_5,
        .access = accessOnline,
        .label = "Step 5/5  |de|Schritt 5/5",
        .items = Group_Z61_adjustment_datapipe_step5_5_items,
    },
    {
        .id = OnlineDialog_Z61_adjustment_liquiddata,
        .access = accessOnline,
        .label = views::kLiquidDataLabel,
        .items = OnlineDialog_Z61_adjustment_liquiddata_items,
    },
    {
        .id = Group_Z61_adjustment_liquiddata_step1_2,
        .access = accessOnline,
        .label = "Step 1/2  |de|Schritt 1/2",
        .items = Group_Z61_adjustment_liquiddata_step1_2_items,
    },
    {
        .id = Group_Z61_adjustment_liquiddata_step2_2,
        .access = accessOnline,
        .label = "Step 2/2  |de|Schritt 2/2",
        .items = Group_Z61_adjustment_liquiddata_step2_2_items,
    },
    {
        .id = Page_diagnosis_phys_block,
        .access = accessOffline,
        .label = phys::kPhysicalBlockLabel,
        .items = Page_diagnosis_phys_block_items,
    },
    {
        .id = OnlineDialog_reset,
        .access = accessOffline,
        .label = views::kProfibusResetLabel,
        .help = views::kResetHelp,
        .items = OnlineDialog_reset_items,
    },
    {
        .id = Page_reset,
        .access = accessOffline,
        .label = views::kMasterResetLabel,
        .help = views::kResetHelp,
        .items = Page_reset_items,
    },
    {
        .id = Tab_s_ident,
        .access = accessOffline,
        .label = views::kIdentificationLabel,
        .items = Tab_s_ident_items,
    },
    {
        .id = Tab_s_ident_opunit,
        .access = accessOffline,
        .label = views::kOperationUnitLabel,
        .items = Tab_s_ident_opunit_items,
    },
    {
        .id = Tab_m_ident,
        .access = accessOffline,
        .label = views::kIdentificationLabel,
        .items = Tab_m_ident_items,
    },
    {
        .id = Tab_m_ident_opunit,
        .access = accessOffline,
        .label = views::kOperationUnitLabel,
        .items = Tab_m_ident_opunit_items,
    },
    {
        .id = Tab_s_certificates,
        .access = accessOffline,
        .label = views::kCertificatesLabel,
        .items = Tab_s_certificates_items,
    },
    {
        .id = Page_diagnosis_general,
        .access = accessOffline,
        .label = "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General",
        .items = Page_diagnosis_general_items,
    },
    {
        .id = Tab_s_ident_device,
        .access = accessOffline,
        .label = views::kDeviceLabel,
        .items = Tab_s_ident_device_items,
    },
    {
        .id = Tab_m_ident_device,
        .access = accessOffline,
        .label = views::kDeviceLabel,
        .items = Tab_m_ident_device_items,
    },
    {
        .id = OnlineDialog_write_locking,
        .access = accessOffline,
        .label = write_locking::kLabel,
        .help = write_locking::kHelp,
        .items = OnlineDialog_write_locking_items,
    },
};

}  // namespace

// Packs this file's kMenus into a Family under the given name. The array sits in an anonymous
// namespace, so other translation units can define their own kMenus without a link clash. Inline
// labels put English first and each further language after a marker such as |de|.
Family adjustmentMenusFamily() { return {.name = "adjustment and identification menus", .menus = kMenus}; }
