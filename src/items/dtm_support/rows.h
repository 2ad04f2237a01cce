// The rows of the standard DTM support files, gathered by their family.
#pragma once

#include "items/families.h"

std::span<const VariableRow> dtmSupportVariables();
std::span<const CommandRow> dtmSupportCommands();
