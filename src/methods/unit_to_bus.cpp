// Setting the unit to the bus: the output scale of each analog-input block
// follows the transducer block, offline by copying values, online by the
// physical block's command and reading the scales back. Block 3 takes part
// only while phys_ident_number is not 0.
#include "calc/item_ids.h"
#include "items/ai_blocks/instances.h"
#include "methods/bodies.h"

namespace {

using ai_blocks::AiBlockInstance;

// The output scale takes the unit of the process value and the PV scale.
void copyScale(MethodRun& run, const AiBlockInstance& block) {
    run.putLong(block.ids.outUnit, run.getLong(block.pvUnit));
    run.putFloat(block.ids.outLowerRange, run.getFloat(block.ids.pvLowerRange));
    run.putFloat(block.ids.outUpperRange, run.getFloat(block.ids.pvUpperRange));
}

// The reads of the output scale: unit and decimal point, then the range.
void readScale(MethodRun& run, const AiBlockInstance& block) {
    run.readCommand(block.commands.readOutScale2);
    run.readCommand(block.commands.readOutScale);
}

bool withBlock3(MethodRun& run) { return run.getLong(item::phys_ident_number) != ident_number::kProfile; }

}  // namespace

void run_set_unit_to_bus_offline_post_edit(MethodRun& run) {
    copyScale(run, ai_blocks::kBlock1);
    copyScale(run, ai_blocks::kBlock2);
    if (withBlock3(run)) copyScale(run, ai_blocks::kBlock3);
    run.saveValues();
}

void run_set_unit_to_bus_online_post_edit(MethodRun& run) {
    run.writeCommand(item::write_phys_pa_set_unit_to_bus);
    readScale(run, ai_blocks::kBlock1);
    readScale(run, ai_blocks::kBlock2);
    if (withBlock3(run)) readScale(run, ai_blocks::kBlock3);
}
