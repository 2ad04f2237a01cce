/*
 * Fills the builder table from the variable, command and block rows, in that order: each row's id
 * gets the builder that builderFor makes from the row and its family's build function.
 */
#include "calc/families.h"

#include "items/common/block_builder.h"
#include "items/common/command_table.h"
#include "items/common/variable_table.h"

void addFamilyBuilders(BuilderTableFiller& table) {
    forEachVariableRow([&](const VariableRow& row) { table.set(row.id, builderFor<VariableRow, buildVariable>(row)); });
    forEachCommandRow([&](const CommandRow& row) { table.set(row.id, builderFor<CommandRow, buildCommand>(row)); });
    for (const BlockRow& row : blockRows()) table.set(row.id, builderFor<BlockRow, buildBlock>(row));
}
