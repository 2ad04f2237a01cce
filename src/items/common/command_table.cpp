#include "items/common/command_table.h"

namespace {

struct CommandIndex {
    const CommandRow* rows[kItemTableSize] = {};

    CommandIndex() {
        for (auto family : {physicalBlockCommands, transducerBlockCommands, makerCommands, aiBlock1Commands,
                            aiBlock2Commands, aiBlock3Commands, totalizerCommands, dtmViewCommands})
            for (const CommandRow& row : family()) rows[row.id] = &row;
    }
};

const CommandIndex& commandIndex() {
    static const CommandIndex index;
    return index;
}

}  // namespace

const CommandRow* commandRow(ItemId id) { return isItemId(id) ? commandIndex().rows[id] : nullptr; }
