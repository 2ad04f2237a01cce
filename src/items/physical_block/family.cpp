/*
 * Builds the physical block's family: the variables and commands from rows.h's functions, plus one
 * block row numbered 1.
 */
#include "calc/item_ids.h"
#include "items/physical_block/rows.h"

namespace {

constexpr BlockRow kBlocks[] = {
    {.id = item::physical_block, .type = blockTypePhysical, .number = 1},
};

}  // namespace

Family physicalBlockFamily() {
    return {.name = "physical block",
            .variables = physicalBlockVariables(),
            .commands = physicalBlockCommands(),
            .blocks = kBlocks};
}
