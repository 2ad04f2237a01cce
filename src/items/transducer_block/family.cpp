/*
 * Gathers the transducer block's variables and commands, with its one block row numbered 1, into
 * the family named "transducer block".
 */
#include "calc/item_ids.h"
#include "items/transducer_block/rows.h"

namespace {

constexpr BlockRow kBlocks[] = {
    {.id = item::transducer_block_1, .type = blockTypeTransducer, .number = 1},
};

}  // namespace

Family transducerBlockFamily() {
    return {.name = "transducer block",
            .variables = transducerBlockVariables(),
            .commands = transducerBlockCommands(),
            .blocks = kBlocks};
}
