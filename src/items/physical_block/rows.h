// The rows of the physical block's files, gathered by its family.
#pragma once

#include "items/families.h"

std::span<const VariableRow> physicalBlockVariables();
std::span<const CommandRow> physicalBlockCommands();
