// An edited PA status carries no limit bits with a good quality: the limit
// part of a simulation status, and of an output or total status while the
// block is in MAN mode, is cleared then.
#include "items/ai_blocks/instances.h"
#include "items/common/vocabulary.h"
#include "items/totalizer/totalizer.h"
#include "methods/bodies.h"

namespace {

// The status variables of one block.
struct BlockStatus {
    ItemId targetMode;
    ItemId outQuality;
    ItemId outLimit;
    // 0: the block has no simulation status.
    ItemId simulateQuality = 0;
    ItemId simulateLimit = 0;
};

constexpr BlockStatus statusOf(const ai_blocks::AiBlockInstance& block) {
    return {.targetMode = block.standard.targetMode,
            .outQuality = block.ids.outQuality,
            .outLimit = block.ids.outLimit,
            .simulateQuality = block.ids.simulationQuality,
            .simulateLimit = block.ids.simulationLimit};
}

constexpr BlockStatus kTotalizer = {.targetMode = totalizer::kTotalizer.standard.targetMode,
                                    .outQuality = totalizer::kTotalizer.ids.totalQuality,
                                    .outLimit = totalizer::kTotalizer.ids.totalLimit};

// Every value is read, in this order, also when an earlier test failed.
void clearLimits(MethodRun& run, const BlockStatus& block) {
    ddlong quality = 0;
    ddlong mode = 0;
    if (block.simulateQuality != 0) {
        quality = run.getLong(block.simulateQuality);
        if (status_quality::isGood(quality)) run.putLong(block.simulateLimit, 0);
    }
    mode = run.getLong(block.targetMode);
    quality = run.getLong(block.outQuality);
    if (mode == block_mode::kMan && status_quality::isGood(quality)) run.putLong(block.outLimit, 0);
}

}  // namespace

// The post-edit action of the status variables of all three analog-input
// blocks: the block whose status was edited cannot be told, so each block is
// corrected in turn, and a block changes only where its status breaks the
// rule.
void run_method_set_status_limit_1(MethodRun& run) {
    for (const ai_blocks::AiBlockInstance* block : ai_blocks::kBlocks) clearLimits(run, statusOf(*block));
    run.saveValues();
}

void run_method_set_status_limit_func11_TOT(MethodRun& run) {
    clearLimits(run, kTotalizer);
    run.saveValues();
}
