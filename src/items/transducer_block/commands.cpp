// Commands of the flow transducer block's profile parameters and of the set-unit-to-bus parameter:
// block, relative index, operation and data items. The standard parameters' commands come from the
// shape every block shares (standard_parameters.h).
#include <iterator>

#include "calc/item_ids.h"
#include "items/transducer_block/rows.h"
#include "items/transducer_block/standard_parameters.h"

namespace {

using namespace item;

// Each row ties a command to a block, the parameter's relative index in that block and a read or
// write operation, with the items that the data fills or is taken from. Most parameters have a
// read and a write row at the same index. The volume flow, the sound velocity and their range
// limits have only a read. The two value reads carry three items: the value, then its status split
// twice by statusQualityMask and statusLimitMask, so one read fills all three. Index 40 appears
// twice, and the block field keeps the sound velocity's upper limit apart from the set-unit-to-bus
// parameter.
constexpr CommandRow kCommands[] = {
    {.id = read_trans1_calibration_factor, .block = transducer_block_1, .index = 8, .operation = operationRead,
     .items = {{trans1_calibration_factor}}},
    {.id = write_trans1_calibration_factor, .block = transducer_block_1, .index = 8, .operation = operationWrite,
     .items = {{trans1_calibration_factor}}},
    {.id = read_trans1_low_flow_cutoff, .block = transducer_block_1, .index = 9, .operation = operationRead,
     .items = {{trans1_low_flow_cutoff}}},
    {.id = write_trans1_low_flow_cutoff, .block = transducer_block_1, .index = 9, .operation = operationWrite,
     .items = {{trans1_low_flow_cutoff}}},
    {.id = read_trans1_nominal_size, .block = transducer_block_1, .index = 15, .operation = operationRead,
     .items = {{trans1_nominal_size}}},
    {.id = write_trans1_nominal_size, .block = transducer_block_1, .index = 15, .operation = operationWrite,
     .items = {{trans1_nominal_size}}},
    {.id = read_trans1_nominal_size_units, .block = transducer_block_1, .index = 16, .operation = operationRead,
     .items = {{trans1_nominal_size_units}}},
    {.id = write_trans1_nominal_size_units, .block = transducer_block_1, .index = 16, .operation = operationWrite,
     .items = {{trans1_nominal_size_units}}},
    {.id = read_trans1_volume_flow, .block = transducer_block_1, .index = 17, .operation = operationRead,
     .items = {{trans1_volume_flow_value}, {trans1_volume_flow_status_quality, statusQualityMask},
               {trans1_volume_flow_status_limit, statusLimitMask}}},
    {.id = read_trans1_volume_flow_units, .block = transducer_block_1, .index = 18, .operation = operationRead,
     .items = {{trans1_volume_flow_units}}},
    {.id = write_trans1_volume_flow_units, .block = transducer_block_1, .index = 18, .operation = operationWrite,
     .items = {{trans1_volume_flow_units}}},
    {.id = read_trans1_volume_flow_lower_limit, .block = transducer_block_1, .index = 19, .operation = operationRead,
     .items = {{trans1_volume_flow_lower_limit}}},
    {.id = read_trans1_volume_flow_upper_limit, .block = transducer_block_1, .index = 20, .operation = operationRead,
     .items = {{trans1_volume_flow_upper_limit}}},
    {.id = read_trans1_flow_direction, .block = transducer_block_1, .index = 11, .operation = operationRead,
     .items = {{trans1_flow_direction}}},
    {.id = write_trans1_flow_direction, .block = transducer_block_1, .index = 11, .operation = operationWrite,
     .items = {{trans1_flow_direction}}},
    {.id = read_trans1_zero_point, .block = transducer_block_1, .index = 12, .operation = operationRead,
     .items = {{trans1_zero_point}}},
    {.id = write_trans1_zero_point, .block = transducer_block_1, .index = 12, .operation = operationWrite,
     .items = {{trans1_zero_point}}},
    {.id = read_trans1_zero_point_adjust, .block = transducer_block_1, .index = 13, .operation = operationRead,
     .items = {{trans1_zero_point_adjust}}},
    {.id = write_trans1_zero_point_adjust, .block = transducer_block_1, .index = 13, .operation = operationWrite,
     .items = {{trans1_zero_point_adjust}}},
    {.id = read_trans1_zero_point_units, .block = transducer_block_1, .index = 14, .operation = operationRead,
     .items = {{trans1_zero_point_units}}},
    {.id = write_trans1_zero_point_units, .block = transducer_block_1, .index = 14, .operation = operationWrite,
     .items = {{trans1_zero_point_units}}},
    {.id = read_trans1_measurement_mode, .block = transducer_block_1, .index = 10, .operation = operationRead,
     .items = {{trans1_measurement_mode}}},
    {.id = write_trans1_measurement_mode, .block = transducer_block_1, .index = 10, .operation = operationWrite,
     .items = {{trans1_measurement_mode}}},
    {.id = read_trans1_sound_velocity, .block = transducer_block_1, .index = 37, .operation = operationRead,
     .items = {{trans1_sound_velocity_value}, {trans1_sound_velocity_status_quality, statusQualityMask},
               {trans1_sound_velocity_status_limit, statusLimitMask}}},
    {.id = read_trans1_sound_velocity_units, .block = transducer_block_1, .index = 38, .operation = operationRead,
     .items = {{trans1_sound_velocity_units}}},
    {.id = write_trans1_sound_velocity_units, .block = transducer_block_1, .index = 38, .operation = operationWrite,
     .items = {{trans1_sound_velocity_units}}},
    {.id = read_trans1_sound_velocity_lower_limit, .block = transducer_block_1, .index = 39, .operation = operationRead,
     .items = {{trans1_sound_velocity_lower_limit}}},
    {.id = read_trans1_sound_velocity_upper_limit, .block = transducer_block_1, .index = 40, .operation = operationRead,
     .items = {{trans1_sound_velocity_upper_limit}}},
    {.id = read_phys_pa_set_unit_to_bus, .block = physical_block, .index = 40, .operation = operationRead,
     .items = {{phys_pa_set_unit_to_bus}}},
    // Writes the constant 1, not the value of phys_pa_set_unit_to_bus.
    {.id = write_phys_pa_set_unit_to_bus, .block = physical_block, .index = 40, .operation = operationWrite,
     .items = {constantItem(1)}},
};

// The table is built once at compile time by an immediately called lambda, so the merged table is
// a constant that needs no startup code.
constexpr auto kAllCommands = [] {
    // The capacity is the standard count plus std::size(kCommands), so a row added to kCommands
    // grows it without another edit.
    RowArray<CommandRow, kStandardParameterCommands + std::size(kCommands)> rows;
    // The standard parameters' commands come first, filled from the transducer's standard record.
    // The profile rows follow in the order they have in kCommands.
    rows.add(standardParameterCommands(trans::kTransducerStandard));
    // Each profile row is copied in as it stands, so the final table holds the standard rows and
    // then every row of kCommands.
    for (const CommandRow& row : kCommands) rows.add(row);
    return rows;
}();

}  // namespace

// The span refers to a namespace-scope constant with static storage, so it stays valid for the
// whole run. transducerBlockFamily passes it on as the family's commands.
std::span<const CommandRow> transducerBlockCommands() { return kAllCommands.span(); }
