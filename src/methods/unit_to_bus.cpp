// Setting the unit to the bus: the output scale of each analog-input block
// follows the transducer block, offline by copying values, online by the
// physical block's command and reading the scales back. Block 3 takes part
// only while phys_ident_number is not 0.
#include "calc/item_ids.h"
#include "methods/bodies.h"

namespace {

using namespace item;

struct BlockScale {
    ItemId unitFrom;
    ItemId unitTo;
    ItemId lowerFrom;
    ItemId lowerTo;
    ItemId upperFrom;
    ItemId upperTo;
    // The reads of the output scale: unit and decimal point, then the range.
    ItemId readUnit;
    ItemId readRange;
};

constexpr BlockScale kBlocks[] = {
    {.unitFrom = trans1_volume_flow_units,
     .unitTo = func1_AI_out_unit,
     .lowerFrom = func1_AI_pv_lower_range_value,
     .lowerTo = func1_AI_out_lower_range_value,
     .upperFrom = func1_AI_pv_upper_range_value,
     .upperTo = func1_AI_out_upper_range_value,
     .readUnit = read_func1_AI_out_scale_2,
     .readRange = read_func1_AI_out_scale},
    {.unitFrom = trans1_sound_velocity_units,
     .unitTo = func2_AI_out_unit,
     .lowerFrom = func2_AI_pv_lower_range_value,
     .lowerTo = func2_AI_out_lower_range_value,
     .upperFrom = func2_AI_pv_upper_range_value,
     .upperTo = func2_AI_out_upper_range_value,
     .readUnit = read_func2_AI_out_scale_2,
     .readRange = read_func2_AI_out_scale},
    {.unitFrom = trans1_sound_velocity_units,
     .unitTo = func3_AI_out_unit,
     .lowerFrom = func3_AI_pv_lower_range_value,
     .lowerTo = func3_AI_out_lower_range_value,
     .upperFrom = func3_AI_pv_upper_range_value,
     .upperTo = func3_AI_out_upper_range_value,
     .readUnit = read_func3_AI_out_scale_2,
     .readRange = read_func3_AI_out_scale},
};

const BlockScale& kBlock3 = kBlocks[2];

void copyScale(MethodRun& run, const BlockScale& block) {
    run.putLong(block.unitTo, run.getLong(block.unitFrom));
    run.putFloat(block.lowerTo, run.getFloat(block.lowerFrom));
    run.putFloat(block.upperTo, run.getFloat(block.upperFrom));
}

void readScale(MethodRun& run, const BlockScale& block) {
    run.readCommand(block.readUnit);
    run.readCommand(block.readRange);
}

}  // namespace

void run_set_unit_to_bus_offline_post_edit(MethodRun& run) {
    copyScale(run, kBlocks[0]);
    copyScale(run, kBlocks[1]);
    if (run.getLong(phys_ident_number) != 0) copyScale(run, kBlock3);
    run.saveValues();
}

void run_set_unit_to_bus_online_post_edit(MethodRun& run) {
    run.writeCommand(write_phys_pa_set_unit_to_bus);
    readScale(run, kBlocks[0]);
    readScale(run, kBlocks[1]);
    if (run.getLong(phys_ident_number) != 0) readScale(run, kBlock3);
}
