// Commands of this family: block, relative index, operation and data items.
#include "calc/item_ids.h"
#include "items/dtm_support/rows.h"

namespace {

using namespace item;

// Each command names its block, relative index, operation and items. The software-revision read
// takes seven items, in order.
constexpr CommandRow kCommands[] = {
    {.id = read_phys_ident_number_DIAGNOSTIC, .block = physical_block, .index = 24, .operation = operationRead,
     .items = {{phys_ident_number_DIAGNOSTIC}}},
    {.id = read_phys_software_rev_numeric, .block = physical_block, .index = 8, .operation = operationRead,
     .items = {{phys_software_rev_000}, {phys_software_rev_001}, {phys_software_rev_002}, {phys_software_rev_003},
               {phys_software_rev_004}, {phys_software_rev_005}, {phys_software_rev_rest}}},
};

}  // namespace

// The view refers to the static table, so it stays valid for the program's whole run.
std::span<const CommandRow> dtmSupportCommands() { return kCommands; }
