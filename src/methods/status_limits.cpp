// An edited PA status carries no limit bits with the qualities 32 and 48:
// the limit part of a simulation status, and of an output or total status
// while the block's target mode is 16, is cleared then.
#include "calc/item_ids.h"
#include "methods/bodies.h"

namespace {

using namespace item;

// The status variables of one block.
struct BlockStatus {
    ItemId targetMode;
    ItemId outQuality;
    ItemId outLimit;
    // 0: the block has no simulation status.
    ItemId simulateQuality = 0;
    ItemId simulateLimit = 0;
};

constexpr BlockStatus kAnalogInputs[] = {
    {.targetMode = func1_AI_target_mode,
     .outQuality = func1_AI_out_status_quality,
     .outLimit = func1_AI_out_status_limit,
     .simulateQuality = func1_AI_simulate_status_quality,
     .simulateLimit = func1_AI_simulate_status_limit},
    {.targetMode = func2_AI_target_mode,
     .outQuality = func2_AI_out_status_quality,
     .outLimit = func2_AI_out_status_limit,
     .simulateQuality = func2_AI_simulate_status_quality,
     .simulateLimit = func2_AI_simulate_status_limit},
    {.targetMode = func3_AI_target_mode,
     .outQuality = func3_AI_out_status_quality,
     .outLimit = func3_AI_out_status_limit,
     .simulateQuality = func3_AI_simulate_status_quality,
     .simulateLimit = func3_AI_simulate_status_limit},
};

constexpr BlockStatus kTotalizer = {.targetMode = func11_TOT_target_mode,
                                    .outQuality = func11_TOT_total_status_quality,
                                    .outLimit = func11_TOT_total_status_limit};

constexpr ddlong kTargetModeChecked = 16;

bool carriesNoLimit(ddlong quality) { return quality == 32 || quality == 48; }

// Every value is read, in this order, also when an earlier test failed.
void clearLimits(MethodRun& run, const BlockStatus& block) {
    ddlong quality = 0;
    ddlong mode = 0;
    if (block.simulateQuality != 0) {
        quality = run.getLong(block.simulateQuality);
        if (carriesNoLimit(quality)) run.putLong(block.simulateLimit, 0);
    }
    mode = run.getLong(block.targetMode);
    quality = run.getLong(block.outQuality);
    if (mode == kTargetModeChecked && carriesNoLimit(quality)) run.putLong(block.outLimit, 0);
}

}  // namespace

// The post-edit action of the status variables of all three analog-input
// blocks: the block whose status was edited cannot be told, so each block is
// corrected in turn, and a block changes only where its status breaks the
// rule.
void run_method_set_status_limit_1(MethodRun& run) {
    for (const BlockStatus& block : kAnalogInputs) clearLimits(run, block);
    run.saveValues();
}

void run_method_set_status_limit_func11_TOT(MethodRun& run) {
    clearLimits(run, kTotalizer);
    run.saveValues();
}
