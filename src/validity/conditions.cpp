// The validity conditions that depend on current values: 70 items (54
// variables, 3 methods, 13 menus). Each condition reads the variables it
// compares afresh from the host, left to right with short-circuit, so the
// order of the operands below is the order of the host reads. Every other
// variable, method and menu item is always valid.
#include "calc/item_ids.h"
#include "validity/validity_conditions.h"

namespace {

// ---------------------------------------------------------------------------
// Access level (trans1_lock_access_status: 0 locked, 1 customer, 2 service,
// 3 administrator). The service values and tabs need service access; the
// administrator level does not make them valid.

bool isValid_local_lock_private_code(ValueReads& r) {
    return r.eq(item::trans1_lock_access_status, 1) || r.eq(item::trans1_lock_access_status, 2);
}

bool isValid_phys_operation_hours(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_sensor_reynolds_number(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_delta_t(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_act_transit_time(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_nom_transit_time(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_time_flight_min(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_time_flight_max(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_burst_frequency(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_rcv_frequency(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_reson_frequency(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_burst_voltage(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_gain_amp(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_trans1_srv_status_amp(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }

// The maker's service-and-analysis and amplifier-operation tabs, online and offline.
bool isValid_Tab_s_VQ_Z61_Service_Analyse_Online(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_Tab_s_VQ_Z61_Amp_Operation_Online(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_Tab_s_VQ_Z61_Service_Analyse(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }
bool isValid_Tab_s_VQ_Z61_Amp_Operation(ValueReads& r) { return r.eq(item::trans1_lock_access_status, 2); }

// ---------------------------------------------------------------------------
// Sensor measurement (trans1_sensor_measurement: 0 off, 1 clamp-on, 2
// insertion, 3 liquid's sound velocity, 4 pipe's sound velocity, 5 wall
// thickness).

// Measurement of the pipe's sound velocity.
bool isValid_meth_trans1_store_sound_velo_pipe(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 4); }
bool isValid_trans1_disp_sound_velo_pipe(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 4); }
bool isValid_trans1_reference_value(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 4); }
bool isValid_trans1_store_sound_velo_pipe(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 4); }

// Measurement of the liquid's sound velocity.
bool isValid_meth_trans1_store_sound_velo_liquid(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 3); }
bool isValid_trans1_disp_sound_velo_liquid(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 3); }
bool isValid_trans1_store_sound_velo_liquid(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 3); }

// Measurement of the wall thickness.
bool isValid_meth_trans1_store_wall_thickness(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 5); }
bool isValid_trans1_disp_wall_thickness(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 5); }
bool isValid_trans1_store_wall_thickness(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 5); }

// Insertion sensors.
bool isValid_trans1_sensor_path_length(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 2); }
bool isValid_trans1_sensor_dev_sensor(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 2); }
bool isValid_trans1_sensor_dev_path_length(ValueReads& r) { return r.eq(item::trans1_sensor_measurement, 2); }

bool isValid_trans1_liquid_sound_velocity(ValueReads& r) { return r.ne(item::trans1_sensor_measurement, 0); }

// Pipe data: the flow measurements 1 to 3.
bool isValid_trans1_sound_velocity_pipe(ValueReads& r) {
    return r.ge(item::trans1_sensor_measurement, 1) && r.le(item::trans1_sensor_measurement, 3);
}

bool isValid_trans1_circumference(ValueReads& r) {
    return r.ge(item::trans1_sensor_measurement, 1) && r.le(item::trans1_sensor_measurement, 3);
}

bool isValid_trans1_pipe_diameter(ValueReads& r) {
    return r.ge(item::trans1_sensor_measurement, 1) && r.le(item::trans1_sensor_measurement, 3);
}

bool isValid_trans1_liner_material(ValueReads& r) {
    return r.ge(item::trans1_sensor_measurement, 1) && r.le(item::trans1_sensor_measurement, 3);
}

// The wall thickness also for its own measurement (5).
bool isValid_trans1_wall_thickness(ValueReads& r) {
    return (r.ge(item::trans1_sensor_measurement, 1) && r.le(item::trans1_sensor_measurement, 3)) ||
           r.eq(item::trans1_sensor_measurement, 5);
}

bool isValid_trans1_sound_velocity_pipe_long(ValueReads& r) {
    return r.eq(item::trans1_sensor_measurement, 4) || r.eq(item::trans1_sensor_measurement, 5);
}

// The liner's data: a flow measurement and a liner chosen.
bool isValid_trans1_sound_velocity_liner(ValueReads& r) {
    return r.ge(item::trans1_sensor_measurement, 1) && r.le(item::trans1_sensor_measurement, 3) &&
           r.ne(item::trans1_liner_material, 0);
}

bool isValid_trans1_liner_thickness(ValueReads& r) {
    return r.ge(item::trans1_sensor_measurement, 1) && r.le(item::trans1_sensor_measurement, 3) &&
           r.ne(item::trans1_liner_material, 0);
}

// Clamp-on sensors (trans1_sensor_config 0 to 3: one to four traverses): an
// even number of traverses gives the position, an odd number the wire length.
bool isValid_trans1_sensor_position(ValueReads& r) {
    return r.eq(item::trans1_sensor_measurement, 1) &&
           (r.eq(item::trans1_sensor_config, 1) || r.eq(item::trans1_sensor_config, 3));
}

bool isValid_trans1_sensor_wire_length(ValueReads& r) {
    return r.eq(item::trans1_sensor_measurement, 1) &&
           (r.eq(item::trans1_sensor_config, 0) || r.eq(item::trans1_sensor_config, 2));
}

// ---------------------------------------------------------------------------
// Device model (phys_measid: 16 Tarsival 61, 32 Tarsival 66). For every model
// but 32 these are valid after the one read of the model; for model 32 the
// sensor measurement decides.

// Sensor type and cable length: any measurement but off.
bool isValid_local_sensor_type_2(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) || r.ne(item::trans1_sensor_measurement, 0);
}

bool isValid_trans1_sensor_type(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) || r.ne(item::trans1_sensor_measurement, 0);
}

bool isValid_local_sensor_type_1(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) || r.ne(item::trans1_sensor_measurement, 0);
}

bool isValid_trans1_sensor_cable_length(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) || r.ne(item::trans1_sensor_measurement, 0);
}

// Sensor configuration and distance: the flow measurements 1 to 3.
bool isValid_local_sensor_config_2(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) ||
           (r.eq(item::trans1_sensor_measurement, 1) || r.eq(item::trans1_sensor_measurement, 2) ||
            r.eq(item::trans1_sensor_measurement, 3));
}

bool isValid_local_sensor_config_1(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) ||
           (r.eq(item::trans1_sensor_measurement, 1) || r.eq(item::trans1_sensor_measurement, 2) ||
            r.eq(item::trans1_sensor_measurement, 3));
}

bool isValid_trans1_sensor_config(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) ||
           (r.eq(item::trans1_sensor_measurement, 1) || r.eq(item::trans1_sensor_measurement, 2) ||
            r.eq(item::trans1_sensor_measurement, 3));
}

bool isValid_trans1_sensor_distance(ValueReads& r) {
    return !r.eq(item::phys_measid, 32) ||
           (r.eq(item::trans1_sensor_measurement, 1) || r.eq(item::trans1_sensor_measurement, 2) ||
            r.eq(item::trans1_sensor_measurement, 3));
}

// Display (phys_hmi_assign_line_1/2: 0 off, 1 volume flow, 2 volume flow in
// %, 5 sound velocity, 9 flow velocity, 18 delta T, 20 to 22 the analog-input
// outputs, 30 the analog output, 31 the totalizer; line 2 also 12, 13, 14
// volume flow bargraph in %, 16 and 37). The model is read once; a model
// other than 16 and 32 leaves both invalid.

bool isValid_phys_hmi_100pc_value(ValueReads& r) {
    auto s = r.select(item::phys_measid);
    if (ValueReads::is(s, 16))
        return r.eq(item::phys_hmi_assign_line_1, 2) || r.eq(item::phys_hmi_assign_line_2, 2) ||
               r.eq(item::phys_hmi_assign_line_2, 14);
    else if (ValueReads::is(s, 32))
        return r.ge(item::phys_hmi_assign_line_1, 4) && r.le(item::phys_hmi_assign_line_1, 6);
    return false;
}

bool isValid_phys_hmi_format(ValueReads& r) {
    auto s = r.select(item::phys_measid);
    if (ValueReads::is(s, 16))
        return r.eq(item::phys_hmi_assign_line_1, 1) || r.eq(item::phys_hmi_assign_line_1, 2) ||
               r.eq(item::phys_hmi_assign_line_1, 5) || r.eq(item::phys_hmi_assign_line_1, 9) ||
               r.eq(item::phys_hmi_assign_line_1, 18) || r.eq(item::phys_hmi_assign_line_1, 20) ||
               r.eq(item::phys_hmi_assign_line_1, 21) || r.eq(item::phys_hmi_assign_line_1, 22) ||
               r.eq(item::phys_hmi_assign_line_1, 30) || r.eq(item::phys_hmi_assign_line_1, 31) ||
               r.eq(item::phys_hmi_assign_line_2, 1) || r.eq(item::phys_hmi_assign_line_2, 2) ||
               r.eq(item::phys_hmi_assign_line_2, 5) || r.eq(item::phys_hmi_assign_line_2, 9) ||
               r.eq(item::phys_hmi_assign_line_2, 18) || r.eq(item::phys_hmi_assign_line_2, 20) ||
               r.eq(item::phys_hmi_assign_line_2, 21) || r.eq(item::phys_hmi_assign_line_2, 22) ||
               r.eq(item::phys_hmi_assign_line_2, 30) || r.eq(item::phys_hmi_assign_line_2, 31);
    else if (ValueReads::is(s, 32))
        return r.ne(item::phys_hmi_assign_line_1, 0);
    return false;
}

// ---------------------------------------------------------------------------
// Other transducer-block parameters.

// Pipe standard 11 is "other pipe", which has no nominal diameter.
bool isValid_trans1_nominal_diameter(ValueReads& r) { return r.ne(item::trans1_pipe_standard, 11); }

// Simulated measurand: 0 off, 1 volume flow, 3 sound velocity.
bool isValid_trans1_sim_value(ValueReads& r) { return r.gt(item::trans1_sim_measurand, 1); }
bool isValid_trans1_sim_value_flow(ValueReads& r) { return r.eq(item::trans1_sim_measurand, 1); }

// Low-flow cut-off: 0 off, 1 assigned to volume flow.
bool isValid_trans1_low_flow_cutoff_off_value(ValueReads& r) { return r.ne(item::trans1_low_flow_cutoff_assign, 0); }
bool isValid_trans1_low_flow_cutoff(ValueReads& r) { return r.ne(item::trans1_low_flow_cutoff_assign, 0); }

// ---------------------------------------------------------------------------
// Block items.

// Analog-input block 3 follows the physical block's ident number: its pages
// exist only with the manufacturer-specific one (1).
bool isValid_Tab_s_func3_Online(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_Page_display_func3_online(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_Page_diagnosis_func3(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_OnlineWindow_S_alarm_func3(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_OnlineWindow_M_alarm_func3(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_Page_display_func3(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_OnlineDialog_simulation_func3(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_Tab_s_func3(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }
bool isValid_Tab_m_func3(ValueReads& r) { return r.eq(item::phys_ident_number, 1); }

// The fail-safe default value counts only when fail-safe type 0 puts it out;
// each block reads its own type.
bool isValid_func1_AI_FSafeValue(ValueReads& r) { return r.eq(item::func1_AI_FSafeType, 0); }
bool isValid_func2_AI_FSafeValue(ValueReads& r) { return r.eq(item::func2_AI_FSafeType, 0); }
bool isValid_func3_AI_FSafeValue(ValueReads& r) { return r.eq(item::func3_AI_FSafeType, 0); }

// The totalizer's unit needs a channel (0 is off).
bool isValid_func11_TOT_unit_tot(ValueReads& r) { return r.ne(item::func11_TOT_channel, 0); }

// In ascending ItemId.
constexpr ConditionRow kConditions[] = {
    {item::Tab_s_VQ_Z61_Service_Analyse_Online, isValid_Tab_s_VQ_Z61_Service_Analyse_Online},
    {item::Tab_s_VQ_Z61_Amp_Operation_Online, isValid_Tab_s_VQ_Z61_Amp_Operation_Online},
    {item::Tab_s_func3_Online, isValid_Tab_s_func3_Online},
    {item::Page_display_func3_online, isValid_Page_display_func3_online},
    {item::local_sensor_type_2, isValid_local_sensor_type_2},
    {item::local_sensor_config_2, isValid_local_sensor_config_2},
    {item::meth_trans1_store_sound_velo_pipe, isValid_meth_trans1_store_sound_velo_pipe},
    {item::meth_trans1_store_sound_velo_liquid, isValid_meth_trans1_store_sound_velo_liquid},
    {item::meth_trans1_store_wall_thickness, isValid_meth_trans1_store_wall_thickness},
    {item::trans1_nominal_diameter, isValid_trans1_nominal_diameter},
    {item::local_lock_private_code, isValid_local_lock_private_code},
    {item::trans1_sensor_type, isValid_trans1_sensor_type},
    {item::local_sensor_type_1, isValid_local_sensor_type_1},
    {item::local_sensor_config_1, isValid_local_sensor_config_1},
    {item::trans1_sensor_config, isValid_trans1_sensor_config},
    {item::trans1_disp_sound_velo_pipe, isValid_trans1_disp_sound_velo_pipe},
    {item::trans1_disp_wall_thickness, isValid_trans1_disp_wall_thickness},
    {item::trans1_disp_sound_velo_liquid, isValid_trans1_disp_sound_velo_liquid},
    {item::trans1_sim_value, isValid_trans1_sim_value},
    {item::trans1_sim_value_flow, isValid_trans1_sim_value_flow},
    {item::phys_operation_hours, isValid_phys_operation_hours},
    {item::phys_hmi_100pc_value, isValid_phys_hmi_100pc_value},
    {item::phys_hmi_format, isValid_phys_hmi_format},
    {item::trans1_low_flow_cutoff_off_value, isValid_trans1_low_flow_cutoff_off_value},
    {item::trans1_reference_value, isValid_trans1_reference_value},
    {item::trans1_sound_velocity_pipe, isValid_trans1_sound_velocity_pipe},
    {item::trans1_circumference, isValid_trans1_circumference},
    {item::trans1_pipe_diameter, isValid_trans1_pipe_diameter},
    {item::trans1_wall_thickness, isValid_trans1_wall_thickness},
    {item::trans1_liner_material, isValid_trans1_liner_material},
    {item::trans1_sound_velocity_liner, isValid_trans1_sound_velocity_liner},
    {item::trans1_liner_thickness, isValid_trans1_liner_thickness},
    {item::trans1_sound_velocity_pipe_long, isValid_trans1_sound_velocity_pipe_long},
    {item::trans1_liquid_sound_velocity, isValid_trans1_liquid_sound_velocity},
    {item::trans1_sensor_cable_length, isValid_trans1_sensor_cable_length},
    {item::trans1_sensor_position, isValid_trans1_sensor_position},
    {item::trans1_sensor_wire_length, isValid_trans1_sensor_wire_length},
    {item::trans1_sensor_distance, isValid_trans1_sensor_distance},
    {item::trans1_sensor_path_length, isValid_trans1_sensor_path_length},
    {item::trans1_sensor_dev_sensor, isValid_trans1_sensor_dev_sensor},
    {item::trans1_sensor_dev_path_length, isValid_trans1_sensor_dev_path_length},
    {item::trans1_sensor_reynolds_number, isValid_trans1_sensor_reynolds_number},
    {item::trans1_srv_delta_t, isValid_trans1_srv_delta_t},
    {item::trans1_srv_act_transit_time, isValid_trans1_srv_act_transit_time},
    {item::trans1_srv_nom_transit_time, isValid_trans1_srv_nom_transit_time},
    {item::trans1_srv_time_flight_min, isValid_trans1_srv_time_flight_min},
    {item::trans1_srv_time_flight_max, isValid_trans1_srv_time_flight_max},
    {item::trans1_srv_burst_frequency, isValid_trans1_srv_burst_frequency},
    {item::trans1_srv_rcv_frequency, isValid_trans1_srv_rcv_frequency},
    {item::trans1_srv_reson_frequency, isValid_trans1_srv_reson_frequency},
    {item::trans1_srv_burst_voltage, isValid_trans1_srv_burst_voltage},
    {item::trans1_srv_gain_amp, isValid_trans1_srv_gain_amp},
    {item::trans1_srv_status_amp, isValid_trans1_srv_status_amp},
    {item::trans1_store_sound_velo_pipe, isValid_trans1_store_sound_velo_pipe},
    {item::trans1_store_wall_thickness, isValid_trans1_store_wall_thickness},
    {item::trans1_store_sound_velo_liquid, isValid_trans1_store_sound_velo_liquid},
    {item::func1_AI_FSafeValue, isValid_func1_AI_FSafeValue},
    {item::func2_AI_FSafeValue, isValid_func2_AI_FSafeValue},
    {item::Page_diagnosis_func3, isValid_Page_diagnosis_func3},
    {item::OnlineWindow_S_alarm_func3, isValid_OnlineWindow_S_alarm_func3},
    {item::OnlineWindow_M_alarm_func3, isValid_OnlineWindow_M_alarm_func3},
    {item::Page_display_func3, isValid_Page_display_func3},
    {item::OnlineDialog_simulation_func3, isValid_OnlineDialog_simulation_func3},
    {item::Tab_s_func3, isValid_Tab_s_func3},
    {item::Tab_m_func3, isValid_Tab_m_func3},
    {item::func3_AI_FSafeValue, isValid_func3_AI_FSafeValue},
    {item::func11_TOT_unit_tot, isValid_func11_TOT_unit_tot},
    {item::trans1_low_flow_cutoff, isValid_trans1_low_flow_cutoff},
    {item::Tab_s_VQ_Z61_Service_Analyse, isValid_Tab_s_VQ_Z61_Service_Analyse},
    {item::Tab_s_VQ_Z61_Amp_Operation, isValid_Tab_s_VQ_Z61_Amp_Operation},
};

}  // namespace

std::span<const ConditionRow> conditionalValidity() { return kConditions; }
