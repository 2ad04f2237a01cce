// The unit relations of the device description: for each unit variable, the
// variables that the host re-reads when the unit changes, in the order given.
#include "calc/item_ids.h"
#include "items/families.h"

namespace {

using namespace item;

constexpr ItemId kSimValue[] = {trans1_sim_value};
constexpr ItemId kSimValueFlow[] = {trans1_sim_value_flow};

constexpr ItemId kVolumeFlow[] = {
    trans1_volume_flow_value,      trans1_volume_flow_lower_limit, trans1_volume_flow_upper_limit,
    func1_AI_pv_upper_range_value, func1_AI_pv_lower_range_value,  func1_AI_simulate_value,
    trans1_low_flow_cutoff,        phys_hmi_100pc_value,
};

constexpr ItemId kSoundVelocity[] = {
    trans1_sound_velocity_value,      trans1_flow_velocity_value,       trans1_sound_velocity_pipe,
    trans1_sound_velocity_pipe_long,  trans1_sound_velocity_liner,      trans1_liquid_sound_velocity,
    trans1_min_sound_velocity_liquid, trans1_max_sound_velocity_liquid, trans1_disp_sound_velo_pipe,
    trans1_disp_sound_velo_liquid,    func2_AI_pv_upper_range_value,    func2_AI_pv_lower_range_value,
    func2_AI_simulate_value,          func3_AI_pv_upper_range_value,    func3_AI_pv_lower_range_value,
    func3_AI_simulate_value,
};

// The PROFIBUS output value is in the volume-flow unit while the output
// goes to analog input 2 (selection 1), else in the sound-velocity unit.
constexpr auto kOutputToAnalogInput2 = eq(trans1_profibus_block_selection, 1);
constexpr ItemId kProfibusOutValue[] = {trans1_profibus_out_value};
constexpr ItemId kViscosity[] = {trans1_liquid_viscosity};
constexpr ItemId kTemperature[] = {trans1_liquid_temperature};

// The output value, the output scale, the hysteresis, the four limits, the
// values of the four limit alarms and the fail-safe value of a block.
constexpr ItemId kAi1OutScale[] = {
    func1_AI_out_value, func1_AI_out_upper_range_value, func1_AI_out_lower_range_value, func1_AI_alarm_hys,
    func1_AI_hi_hi_lim, func1_AI_hi_lim, func1_AI_lo_lim, func1_AI_lo_lo_lim, func1_AI_hi_hi_alm_value,
    func1_AI_hi_alm_value, func1_AI_lo_alm_value, func1_AI_lo_lo_alm_value, func1_AI_FSafeValue,
};

constexpr ItemId kAi2OutScale[] = {
    func2_AI_out_value, func2_AI_out_upper_range_value, func2_AI_out_lower_range_value, func2_AI_alarm_hys,
    func2_AI_hi_hi_lim, func2_AI_hi_lim, func2_AI_lo_lim, func2_AI_lo_lo_lim, func2_AI_hi_hi_alm_value,
    func2_AI_hi_alm_value, func2_AI_lo_alm_value, func2_AI_lo_lo_alm_value, func2_AI_FSafeValue,
};

constexpr ItemId kAi3OutScale[] = {
    func3_AI_out_value, func3_AI_out_upper_range_value, func3_AI_out_lower_range_value, func3_AI_alarm_hys,
    func3_AI_hi_hi_lim, func3_AI_hi_lim, func3_AI_lo_lim, func3_AI_lo_lo_lim, func3_AI_hi_hi_alm_value,
    func3_AI_hi_alm_value, func3_AI_lo_alm_value, func3_AI_lo_lo_alm_value, func3_AI_FSafeValue,
};

constexpr ItemId kTotalizer[] = {
    func11_TOT_total_value, func11_TOT_preset_tot, func11_TOT_lo_lo_lim, func11_TOT_lo_lim,
    func11_TOT_hi_lim,      func11_TOT_hi_hi_lim,  func11_TOT_alarm_hys,
};

constexpr ItemId kNominalSize[] = {
    trans1_nominal_size,    trans1_circumference,      trans1_pipe_diameter,          trans1_wall_thickness,
    trans1_liner_thickness, trans1_sensor_wire_length, trans1_sensor_distance,        trans1_sensor_path_length,
    trans1_sensor_dev_sensor, trans1_sensor_dev_path_length, trans1_reference_value, trans1_disp_wall_thickness,
};

constexpr ItemId kZeroPoint[] = {trans1_zero_point};

constexpr UnitRelationRow kUnitRelations[] = {
    {.id = unitrelation_trans1_sim_value, .unitVariable = trans1_sound_velocity_units, .reread = kSimValue},
    {.id = unitrelation_trans1_sim_value_flow, .unitVariable = trans1_volume_flow_units, .reread = kSimValueFlow},
    {.id = unitrelation_trans1_volume_flow_units_ex, .unitVariable = trans1_volume_flow_units, .reread = kVolumeFlow},
    {.id = unitrelation_trans1_sound_velocity_units,
     .unitVariable = trans1_sound_velocity_units,
     .reread = kSoundVelocity},
    {.id = unitrelation_trans1_profibus_out_value,
     .unitChoice = {.when = kOutputToAnalogInput2, .then = trans1_volume_flow_units,
                    .otherwise = trans1_sound_velocity_units},
     .reread = kProfibusOutValue},
    {.id = unitrelation_trans1_viscosity_units, .unitVariable = trans1_viscosity_units, .reread = kViscosity},
    {.id = unitrelation_trans1_temp_units, .unitVariable = trans1_temp_units, .reread = kTemperature},
    {.id = AI_1_OUT_SCALE_UNIT, .unitVariable = func1_AI_out_unit, .reread = kAi1OutScale},
    {.id = AI_2_OUT_SCALE_UNIT, .unitVariable = func2_AI_out_unit, .reread = kAi2OutScale},
    {.id = AI_3_OUT_SCALE_UNIT, .unitVariable = func3_AI_out_unit, .reread = kAi3OutScale},
    {.id = func11_tot_unit_relation, .unitVariable = func11_TOT_unit_tot, .reread = kTotalizer},
    {.id = unitrelation_trans1_nominal_size, .unitVariable = trans1_nominal_size_units, .reread = kNominalSize},
    {.id = unitrelation_trans1_zero_point, .unitVariable = trans1_zero_point_units, .reread = kZeroPoint},
};

}  // namespace

Family unitRelationFamily() { return {.name = "unit relations", .unitRelations = kUnitRelations}; }
