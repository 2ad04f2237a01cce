// The rows of the transducer block's files, gathered by its family.
#pragma once

#include "items/families.h"

std::span<const VariableRow> transducerBlockVariables();
std::span<const CommandRow> transducerBlockCommands();

// The enumerators of the volume-flow unit, in the device's order.
extern const EnumeratorRow kVolumeFlowUnitCodes[84];
