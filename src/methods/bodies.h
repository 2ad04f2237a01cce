// The bodies of the methods, one per method with statements, each the
// statements of its method; methods of the same shape share one routine and
// differ by their data.
#pragma once

#include "items/ai_blocks/instances.h"
#include "methods/method_builder.h"
#include "methods/method_run.h"

// Access and private codes.
void run_enter_access_code(MethodRun& run);
void run_enter_access_code_PEA(MethodRun& run);
void run_enter_private_code(MethodRun& run);
void run_enter_private_code_PEA(MethodRun& run);

// Write lock, ident number, download guard and abort.
void run_meth_abort(MethodRun& run);
void run_meth_pre_write_lock(MethodRun& run);
void run_meth_post_write_lock(MethodRun& run);
void run_pre_read_download_variables(MethodRun& run);
void run_post_read_download_variables(MethodRun& run);
void run_method_phys_ident_number_remember(MethodRun& run);
void run_method_write_phys_ident_number(MethodRun& run);
void run_method_WriteToDevice_PRE_WRITE(MethodRun& run);

// Nominal diameter.
void run_meth_set_trans1_nominal_diameter(MethodRun& run);

// Sensor change, measurement and zero trim.
void run_meth_changed_sensor_type(MethodRun& run);
void run_meth_changed_sensor_config(MethodRun& run);
void run_meth_changed_trans1_sensor_measurement(MethodRun& run);
void run_method_zero_trim_trans1(MethodRun& run);

// Store values.
void run_meth_trans1_store_sound_velo_pipe(MethodRun& run);
void run_meth_trans1_store_sound_velo_liquid(MethodRun& run);
void run_meth_trans1_store_wall_thickness(MethodRun& run);

// Value copies and revision conversions.
void run_method_float_sync_trans1_sensor_zero_point_trans1_zero_point(MethodRun& run);
void run_method_float_sync_trans1_zero_point_trans1_sensor_zero_point(MethodRun& run);
void run_convertphys_sw_rev_io2integer(MethodRun& run);
void run_convertphys_software_rev2integer(MethodRun& run);
void run_GetNumericSoftwareRevision(MethodRun& run);
int execute_method_integer_sync(const MethodCall& call);

// Factory resets.
void run_method_phys_factory_reset_params(MethodRun& run);
void run_method_phys_factory_reset_warm(MethodRun& run);
void run_method_phys_factory_reset_address(MethodRun& run);
void run_method_phys_factory_reset_device_specific(MethodRun& run);

// Alarm hysteresis: the check method of each analog-input block.
void checkAlarmHysteresis(MethodRun& run, const ai_blocks::AiBlockInstance& block);
template <const ai_blocks::AiBlockInstance& B>
void run_alarm_hysteresis_check(MethodRun& run) {
    checkAlarmHysteresis(run, B);
}

// Status limits.
void run_method_set_status_limit_1(MethodRun& run);
void run_method_set_status_limit_func11_TOT(MethodRun& run);

// Totalizer.
void run_func11_reset_totalizer(MethodRun& run);
void run_func11_preset_totalizer(MethodRun& run);
void run_method_save_and_restore_tot1_units(MethodRun& run);

// Set unit to bus.
void run_set_unit_to_bus_offline_post_edit(MethodRun& run);
void run_set_unit_to_bus_online_post_edit(MethodRun& run);
