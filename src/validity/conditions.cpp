// The validity conditions that depend on current values: 70 items (54
// variables, 3 methods, 13 menus), each a row over one of the shapes below.
// A condition reads the variables it compares afresh from the host, left to
// right with short-circuit, so the order of the operands is the order of the
// host reads. Every other variable, method and menu item is always valid.
#include "calc/item_ids.h"
#include "items/ai_blocks/instances.h"
#include "items/common/vocabulary.h"
#include "items/totalizer/totalizer.h"
#include "validity/validity_conditions.h"

namespace {

using namespace item;

// ---------------------------------------------------------------------------
// Access level. The service values and tabs need service access; the
// administrator level does not make them valid.
using access_level::kCustomerOrServiceAccess;
using access_level::kServiceAccess;

// ---------------------------------------------------------------------------
// Sensor measurement (trans1_sensor_measurement: 0 off, 1 clamp-on, 2
// insertion, 3 liquid's sound velocity, 4 pipe's sound velocity, 5 wall
// thickness).
using sensor_measurement::kInsertion;
constexpr auto kLiquidSoundVelocity = eq(trans1_sensor_measurement, 3);
constexpr auto kPipeSoundVelocity = eq(trans1_sensor_measurement, 4);
constexpr auto kWallThickness = eq(trans1_sensor_measurement, 5);
using sensor_measurement::kMeasuring;
// Pipe data: the flow measurements 1 to 3.
constexpr auto kFlowMeasurement = ge(trans1_sensor_measurement, 1) && le(trans1_sensor_measurement, 3);
// The wall thickness also for its own measurement (5).
constexpr auto kFlowOrWallThickness = kFlowMeasurement || kWallThickness;
constexpr auto kPipeOrWallMeasurement = kPipeSoundVelocity || kWallThickness;
// The liner's data: a flow measurement and a liner chosen.
constexpr auto kLinedFlowMeasurement = kFlowMeasurement && ne(trans1_liner_material, 0);
using sensor_measurement::kEvenTraverses;
using sensor_measurement::kOddTraverses;

// ---------------------------------------------------------------------------
// Device model (phys_measid: 16 Tarsival 61, 32 Tarsival 66). For every model
// but 32 these are valid after the one read of the model; for model 32 the
// sensor measurement decides.
using device_model::kModel32;
// Sensor type and cable length: any measurement but off.
constexpr auto kSensorTypeApplies = !kModel32 || kMeasuring;
// Sensor configuration and distance: the flow measurements 1 to 3.
constexpr auto kSensorConfigApplies =
    !kModel32 || (eq(trans1_sensor_measurement, 1) || eq(trans1_sensor_measurement, 2) ||
                  eq(trans1_sensor_measurement, 3));

// Display (phys_hmi_assign_line_1/2: 0 off, 1 volume flow, 2 volume flow in
// %, 5 sound velocity, 9 flow velocity, 18 delta T, 20 to 22 the analog-input
// outputs, 30 the analog output, 31 the totalizer; line 2 also 12, 13, 14
// volume flow bargraph in %, 16 and 37). The model is read once; a model
// other than 16 and 32 leaves both invalid.
constexpr auto kLine1 = [](int n) { return eq(phys_hmi_assign_line_1, n); };
constexpr auto kLine2 = [](int n) { return eq(phys_hmi_assign_line_2, n); };
constexpr auto kHmiPercentValue =
    select(phys_measid, when(16, kLine1(2) || kLine2(2) || kLine2(14)),
           when(32, ge(phys_hmi_assign_line_1, 4) && le(phys_hmi_assign_line_1, 6)));
constexpr auto kHmiFormat = select(
    phys_measid,
    when(16, kLine1(1) || kLine1(2) || kLine1(5) || kLine1(9) || kLine1(18) || kLine1(20) || kLine1(21) ||
                 kLine1(22) || kLine1(30) || kLine1(31) || kLine2(1) || kLine2(2) || kLine2(5) || kLine2(9) ||
                 kLine2(18) || kLine2(20) || kLine2(21) || kLine2(22) || kLine2(30) || kLine2(31)),
    when(32, ne(phys_hmi_assign_line_1, 0)));

// ---------------------------------------------------------------------------
// Other transducer-block parameters.

// Pipe standard 11 is "other pipe", which has no nominal diameter.
constexpr auto kHasNominalDiameter = ne(trans1_pipe_standard, 11);
// Simulated measurand: 0 off, 1 volume flow, 3 sound velocity.
constexpr auto kSimulatesSoundVelocity = gt(trans1_sim_measurand, 1);
constexpr auto kSimulatesVolumeFlow = eq(trans1_sim_measurand, 1);
// Low-flow cut-off: 0 off, 1 assigned to volume flow.
constexpr auto kLowFlowCutoffAssigned = ne(trans1_low_flow_cutoff_assign, 0);

// ---------------------------------------------------------------------------
// Block items.

// Analog-input block 3 follows the physical block's ident number: its pages
// exist only with the manufacturer-specific one.
using ident_number::kThirdAiBlock;
constexpr const ai_blocks::AiBlockInstance& kBlock1 = ai_blocks::kBlock1;
constexpr const ai_blocks::AiBlockInstance& kBlock2 = ai_blocks::kBlock2;
constexpr const ai_blocks::AiBlockInstance& kBlock3 = ai_blocks::kBlock3;
// The fail-safe default value counts only when fail-safe type 0 puts it out;
// each block reads its own type.
template <const ai_blocks::AiBlockInstance& B>
constexpr auto kFailSafeValueCounts = eq(B.ids.failSafeMode, 0);
// The totalizer's unit needs a channel (0 is off).
constexpr auto kTotalizerChannel = ne(totalizer::kTotalizer.ids.channel, 0);

// In ascending ItemId.
constexpr ConditionRow kConditions[] = {
    {Tab_s_VQ_Z61_Service_Analyse_Online, kServiceAccess},
    {Tab_s_VQ_Z61_Amp_Operation_Online, kServiceAccess},
    {kBlock3.views.onlineTabs.specialist, kThirdAiBlock},
    {kBlock3.views.onlineDisplay, kThirdAiBlock},
    {local_sensor_type_2, kSensorTypeApplies},
    {local_sensor_config_2, kSensorConfigApplies},
    {meth_trans1_store_sound_velo_pipe, kPipeSoundVelocity},
    {meth_trans1_store_sound_velo_liquid, kLiquidSoundVelocity},
    {meth_trans1_store_wall_thickness, kWallThickness},
    {trans1_nominal_diameter, kHasNominalDiameter},
    {local_lock_private_code, kCustomerOrServiceAccess},
    {trans1_sensor_type, kSensorTypeApplies},
    {local_sensor_type_1, kSensorTypeApplies},
    {local_sensor_config_1, kSensorConfigApplies},
    {trans1_sensor_config, kSensorConfigApplies},
    {trans1_disp_sound_velo_pipe, kPipeSoundVelocity},
    {trans1_disp_wall_thickness, kWallThickness},
    {trans1_disp_sound_velo_liquid, kLiquidSoundVelocity},
    {trans1_sim_value, kSimulatesSoundVelocity},
    {trans1_sim_value_flow, kSimulatesVolumeFlow},
    {phys_operation_hours, kServiceAccess},
    {phys_hmi_100pc_value, kHmiPercentValue},
    {phys_hmi_format, kHmiFormat},
    {trans1_low_flow_cutoff_off_value, kLowFlowCutoffAssigned},
    {trans1_reference_value, kPipeSoundVelocity},
    {trans1_sound_velocity_pipe, kFlowMeasurement},
    {trans1_circumference, kFlowMeasurement},
    {trans1_pipe_diameter, kFlowMeasurement},
    {trans1_wall_thickness, kFlowOrWallThickness},
    {trans1_liner_material, kFlowMeasurement},
    {trans1_sound_velocity_liner, kLinedFlowMeasurement},
    {trans1_liner_thickness, kLinedFlowMeasurement},
    {trans1_sound_velocity_pipe_long, kPipeOrWallMeasurement},
    {trans1_liquid_sound_velocity, kMeasuring},
    {trans1_sensor_cable_length, kSensorTypeApplies},
    {trans1_sensor_position, kEvenTraverses},
    {trans1_sensor_wire_length, kOddTraverses},
    {trans1_sensor_distance, kSensorConfigApplies},
    {trans1_sensor_path_length, kInsertion},
    {trans1_sensor_dev_sensor, kInsertion},
    {trans1_sensor_dev_path_length, kInsertion},
    {trans1_sensor_reynolds_number, kServiceAccess},
    {trans1_srv_delta_t, kServiceAccess},
    {trans1_srv_act_transit_time, kServiceAccess},
    {trans1_srv_nom_transit_time, kServiceAccess},
    {trans1_srv_time_flight_min, kServiceAccess},
    {trans1_srv_time_flight_max, kServiceAccess},
    {trans1_srv_burst_frequency, kServiceAccess},
    {trans1_srv_rcv_frequency, kServiceAccess},
    {trans1_srv_reson_frequency, kServiceAccess},
    {trans1_srv_burst_voltage, kServiceAccess},
    {trans1_srv_gain_amp, kServiceAccess},
    {trans1_srv_status_amp, kServiceAccess},
    {trans1_store_sound_velo_pipe, kPipeSoundVelocity},
    {trans1_store_wall_thickness, kWallThickness},
    {trans1_store_sound_velo_liquid, kLiquidSoundVelocity},
    {kBlock1.ids.failSafeValue, kFailSafeValueCounts<kBlock1>},
    {kBlock2.ids.failSafeValue, kFailSafeValueCounts<kBlock2>},
    {kBlock3.views.diagnosis, kThirdAiBlock},
    {kBlock3.views.alarms.windowS, kThirdAiBlock},
    {kBlock3.views.alarms.windowM, kThirdAiBlock},
    {kBlock3.views.display, kThirdAiBlock},
    {kBlock3.views.simulation, kThirdAiBlock},
    {kBlock3.views.tabs.specialist, kThirdAiBlock},
    {kBlock3.views.tabs.maintenance, kThirdAiBlock},
    {kBlock3.ids.failSafeValue, kFailSafeValueCounts<kBlock3>},
    {totalizer::kTotalizer.ids.unit, kTotalizerChannel},
    {trans1_low_flow_cutoff, kLowFlowCutoffAssigned},
    {Tab_s_VQ_Z61_Service_Analyse, kServiceAccess},
    {Tab_s_VQ_Z61_Amp_Operation, kServiceAccess},
};

}  // namespace

std::span<const ConditionRow> conditionalValidity() { return kConditions; }
