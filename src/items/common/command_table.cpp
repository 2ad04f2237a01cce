/*
 * Builds a table indexed by ItemId that points to every family's command row, and looks rows up in
 * it.
 */
#include "items/common/command_table.h"

#include "items/families.h"

namespace {

struct CommandIndex {
    const CommandRow* rows[kItemTableSize] = {};

    CommandIndex() {
        forEachRow(&Family::commands, [this](const CommandRow& row) {
            if (isItemId(row.id)) rows[row.id] = &row;
        });
    }
};

const CommandIndex& commandIndex() {
    // Built once, on the first lookup; later lookups reuse the same table.
    static const CommandIndex index;
    return index;
}

}  // namespace

const CommandRow* commandRow(ItemId id) { return isItemId(id) ? commandIndex().rows[id] : nullptr; }
