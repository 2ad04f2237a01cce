// The variable table: the row of every variable whose family is built,
// gathered from the item families.
#pragma once

#include <span>

#include "items/common/block_builder.h"
#include "items/common/variable_builder.h"

// The rows of each family.
std::span<const VariableRow> identificationVariables();
std::span<const VariableRow> physicalBlockVariables();
std::span<const VariableRow> diagnosisVariables();
std::span<const VariableRow> manufacturerVariables();

// The rows of the block items.
std::span<const BlockRow> blockRows();

// Calls `visit` for every variable row of every family.
template <class Visit>
void forEachVariableRow(Visit visit) {
    for (auto family : {identificationVariables, physicalBlockVariables, diagnosisVariables, manufacturerVariables})
        for (const VariableRow& row : family()) visit(row);
}
