// Commands of the physical block's profile parameters and the identification reads: block, relative
// index, operation and data items.
#include <iterator>

#include "calc/item_ids.h"
#include "items/physical_block/rows.h"
#include "items/physical_block/standard_parameters.h"

namespace {

using namespace item;

// Lists the read and write commands of the physical block. Each command binds an id to the block,
// a relative index, a direction and the variables that the transfer fills in order. kAllCommands
// puts the shared standard-parameter commands first and appends these rows, and
// physicalBlockCommands hands the result out as a span. Indices 8, 10 and 11 are each read by two
// commands, one filling an MGX_ variable and one a phys_ variable. Indices 18 to 22 and 24 have a
// read and a write command each. The record at index 0 is read as twelve fields, 20 bytes in all.
constexpr CommandRow kCommands[] = {
    {.id = read_MGX_phys_device_man_id, .block = physical_block, .index = 10, .operation = operationRead,
     .items = {{MGX_phys_device_man_id}}},
    {.id = read_MGX_phys_device_id, .block = physical_block, .index = 11, .operation = operationRead,
     .items = {{MGX_phys_device_id}}},
    {.id = read_MGX_software_rev, .block = physical_block, .index = 8, .operation = operationRead,
     .items = {{MGX_phys_software_rev}}},
    // The block record at index 0, field by field: only the profile revision lands in a variable of its
    // own; every other field is read into the filler of its width (1, 1, 1, 1, 4, 2, 2, 2, 1, 2, 2, 1 bytes).
    {.id = read_MGX_profile_rev, .block = physical_block, .index = 0, .operation = operationRead,
     .items = {{MGX_dummy_8bit}, {MGX_dummy_8bit}, {MGX_dummy_8bit}, {MGX_dummy_8bit}, {MGX_dummy_32bit},
               {MGX_dummy_16bit}, {MGX_dummy_16bit}, {MGX_phys_profile_rev}, {MGX_dummy_8bit}, {MGX_dummy_16bit},
               {MGX_dummy_16bit}, {MGX_dummy_8bit}}},
    {.id = read_phys_software_rev, .block = physical_block, .index = 8, .operation = operationRead,
     .items = {{phys_software_rev}}},
    {.id = read_phys_hardware_rev, .block = physical_block, .index = 9, .operation = operationRead,
     .items = {{phys_hardware_rev}}},
    {.id = read_phys_device_man_id, .block = physical_block, .index = 10, .operation = operationRead,
     .items = {{phys_device_man_id}}},
    {.id = read_phys_device_id, .block = physical_block, .index = 11, .operation = operationRead,
     .items = {{phys_device_id}}},
    {.id = read_phys_device_ser_num, .block = physical_block, .index = 12, .operation = operationRead,
     .items = {{phys_device_ser_num}}},
    {.id = read_phys_diagnosis, .block = physical_block, .index = 13, .operation = operationRead,
     .items = {{phys_diagnosis}}},
    {.id = read_phys_diagnosis_extension, .block = physical_block, .index = 14, .operation = operationRead,
     .items = {{phys_diagnosis_extension}}},
    {.id = read_phys_diagnosis_mask, .block = physical_block, .index = 15, .operation = operationRead,
     .items = {{phys_diagnosis_mask}}},
    {.id = read_phys_diagnosis_extension_mask, .block = physical_block, .index = 16, .operation = operationRead,
     .items = {{phys_diagnosis_extension_mask}}},
    {.id = read_phys_device_certification, .block = physical_block, .index = 17, .operation = operationRead,
     .items = {{phys_device_certification}}},
    {.id = read_phys_write_locking, .block = physical_block, .index = 18, .operation = operationRead,
     .items = {{phys_write_locking}}},
    {.id = write_phys_write_locking, .block = physical_block, .index = 18, .operation = operationWrite,
     .items = {{phys_write_locking}}},
    {.id = read_phys_factory_reset, .block = physical_block, .index = 19, .operation = operationRead,
     .items = {{phys_factory_reset}}},
    {.id = write_phys_factory_reset, .block = physical_block, .index = 19, .operation = operationWrite,
     .items = {{phys_factory_reset}}},
    {.id = read_phys_descriptor, .block = physical_block, .index = 20, .operation = operationRead,
     .items = {{phys_descriptor}}},
    {.id = write_phys_descriptor, .block = physical_block, .index = 20, .operation = operationWrite,
     .items = {{phys_descriptor}}},
    {.id = read_phys_message, .block = physical_block, .index = 21, .operation = operationRead,
     .items = {{phys_message}}},
    {.id = write_phys_message, .block = physical_block, .index = 21, .operation = operationWrite,
     .items = {{phys_message}}},
    {.id = read_phys_install_date, .block = physical_block, .index = 22, .operation = operationRead,
     .items = {{phys_install_date}}},
    {.id = write_phys_install_date, .block = physical_block, .index = 22, .operation = operationWrite,
     .items = {{phys_install_date}}},
    {.id = read_phys_ident_number, .block = physical_block, .index = 24, .operation = operationRead,
     .items = {{phys_ident_number}}},
    {.id = write_phys_ident_number, .block = physical_block, .index = 24, .operation = operationWrite,
     .items = {{phys_ident_number}}},
    {.id = read_phys_hw_write_protection, .block = physical_block, .index = 25, .operation = operationRead,
     .items = {{phys_hw_write_protection}}},
};

// Built once at compile time, so the standard rows always come before the block's own rows in the
// span callers get.
constexpr auto kAllCommands = [] {
    // Sized for kStandardParameterCommands standard rows plus the 27 rows of kCommands.
    RowArray<CommandRow, kStandardParameterCommands + std::size(kCommands)> rows;
    // The standard rows for phys::kPhysicalStandard are added before any block-specific row.
    rows.add(standardParameterCommands(phys::kPhysicalStandard));
    // Then each row of kCommands follows in the order written above.
    for (const CommandRow& row : kCommands) rows.add(row);
    return rows;
}();

}  // namespace

// Returns a view of an array with static storage, so the span stays valid for the whole program
// and every caller sees the same rows.
std::span<const CommandRow> physicalBlockCommands() { return kAllCommands.span(); }
