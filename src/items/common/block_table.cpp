#include "calc/item_ids.h"
#include "items/common/variable_table.h"

namespace {

using namespace item;

// The six blocks of the device, in the order the catalogue defines them.
constexpr BlockRow kBlocks[] = {
    {.id = physical_block, .type = blockTypePhysical, .number = 1},
};

}  // namespace

std::span<const BlockRow> blockRows() { return kBlocks; }
