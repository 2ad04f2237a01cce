// The unit relations of the device description: for each unit variable, the
// variables that the host re-reads when the unit changes, in the order given.
// The blocks' relations read the blocks' records.
#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/item_ids.h"
#include "items/ai_blocks/instances.h"
#include "items/common/joined.h"
#include "items/families.h"
#include "items/totalizer/totalizer.h"

namespace {

using namespace item;
using ai_blocks::AiBlockInstance;
using totalizer::kTotalizer;

// The PV scale (upper, lower) and the simulation value of every analog-input
// block whose process value is given in the transducer's unit `Unit`, in
// block order.
template <ItemId Unit>
constexpr auto processValuesIn() {
    constexpr std::size_t kBlocks = static_cast<std::size_t>(std::count_if(
        std::begin(ai_blocks::kBlocks), std::end(ai_blocks::kBlocks),
        [](const AiBlockInstance* block) { return block->pvUnit == Unit; }));
    std::array<ItemId, 3 * kBlocks> ids{};
    std::size_t k = 0;
    for (const AiBlockInstance* block : ai_blocks::kBlocks) {
        if (block->pvUnit != Unit) continue;
        ids[k++] = block->ids.pvUpperRange;
        ids[k++] = block->ids.pvLowerRange;
        ids[k++] = block->ids.simulationValue;
    }
    return ids;
}

constexpr ItemId kSimValue[] = {trans1_sim_value};
constexpr ItemId kSimValueFlow[] = {trans1_sim_value_flow};

constexpr auto kVolumeFlow = joined(
    std::to_array<ItemId>({trans1_volume_flow_value, trans1_volume_flow_lower_limit, trans1_volume_flow_upper_limit}),
    processValuesIn<trans1_volume_flow_units>(),
    std::to_array<ItemId>({trans1_low_flow_cutoff, phys_hmi_100pc_value}));

constexpr auto kSoundVelocity = joined(
    std::to_array<ItemId>({
        trans1_sound_velocity_value, trans1_flow_velocity_value, trans1_sound_velocity_pipe,
        trans1_sound_velocity_pipe_long, trans1_sound_velocity_liner, trans1_liquid_sound_velocity,
        trans1_min_sound_velocity_liquid, trans1_max_sound_velocity_liquid, trans1_disp_sound_velo_pipe,
        trans1_disp_sound_velo_liquid,
    }),
    processValuesIn<trans1_sound_velocity_units>());

// The PROFIBUS output value is in the volume-flow unit while the output
// goes to analog input 2 (selection 1), else in the sound-velocity unit.
constexpr auto kOutputToAnalogInput2 = eq(trans1_profibus_block_selection, 1);
constexpr ItemId kProfibusOutValue[] = {trans1_profibus_out_value};
constexpr ItemId kViscosity[] = {trans1_liquid_viscosity};
constexpr ItemId kTemperature[] = {trans1_liquid_temperature};

// The output value, the output scale, the hysteresis, the four limits, the
// values of the four limit alarms and the fail-safe value of a block.
template <const AiBlockInstance& B>
constexpr ItemId kOutScale[] = {
    B.ids.outValue,          B.ids.outUpperRange,     B.ids.outLowerRange,     B.ids.alarmHysteresis,
    B.ids.upperAlarmLimit,   B.ids.upperWarningLimit, B.ids.lowerWarningLimit, B.ids.lowerAlarmLimit,
    B.alarmRecords[0].value, B.alarmRecords[1].value, B.alarmRecords[2].value, B.alarmRecords[3].value,
    B.ids.failSafeValue,
};

template <const AiBlockInstance& B>
constexpr UnitRelationRow outScaleRelation() {
    return {.id = B.unitRelation, .unitVariable = B.ids.outUnit, .reread = kOutScale<B>};
}

// The total, the preset, the four limits (lower alarm first) and the
// hysteresis.
constexpr ItemId kTotal[] = {
    kTotalizer.ids.totalValue,        kTotalizer.ids.preset,          kTotalizer.ids.lowerAlarmLimit,
    kTotalizer.ids.lowerWarningLimit, kTotalizer.ids.upperWarningLimit, kTotalizer.ids.upperAlarmLimit,
    kTotalizer.ids.alarmHysteresis,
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
    outScaleRelation<ai_blocks::kBlock1>(),
    outScaleRelation<ai_blocks::kBlock2>(),
    outScaleRelation<ai_blocks::kBlock3>(),
    {.id = kTotalizer.unitRelation, .unitVariable = kTotalizer.ids.unit, .reread = kTotal},
    {.id = unitrelation_trans1_nominal_size, .unitVariable = trans1_nominal_size_units, .reread = kNominalSize},
    {.id = unitrelation_trans1_zero_point, .unitVariable = trans1_zero_point_units, .reread = kZeroPoint},
};

}  // namespace

Family unitRelationFamily() { return {.name = "unit relations", .unitRelations = kUnitRelations}; }
