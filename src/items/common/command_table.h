// The command table: the row of every command of the device description, as
// the item families hand them in. The command builders and the transaction
// registration both read it, so what is registered for a command is by
// construction what the command's builder builds.
#pragma once

#include "items/common/command_builder.h"

// The row of command `id`, or null when `id` is no command with a row.
const CommandRow* commandRow(ItemId id);

// Calls `visit` for the row of every command, in ascending ItemId.
template <class Visit>
void forEachCommandRow(Visit visit) {
    for (ItemId id = 1; id <= kLastItemId; ++id)
        if (const CommandRow* row = commandRow(id)) visit(*row);
}
