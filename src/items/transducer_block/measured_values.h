// The measured values of the transducer block (the volume flow and the sound
// velocity, and the maker's flow velocity): the value as the transmitter
// outputs it and the range the sensor can measure, read only.
#pragma once

#include "items/common/variable_builder.h"

namespace trans {

inline constexpr char kMeasuredValueHelp[] =
    "The measured, corrected and trimmed value at the transmitter output.   "
    "The measured value is processed further in the function block.";

constexpr VariableRow measuredValueRow(ItemId id, const char* label) {
    return {
        .id = id,
        .label = label,
        .help = kMeasuredValueHelp,
        .classes = {classDynamic, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "16.4f",
        .handling = Handling::Read,
    };
}

// The lower end of the sensor's range.
constexpr VariableRow lowerRangeRow(ItemId id, double lowest) {
    return {
        .id = id,
        .label = "Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  |it|Valore iniziale min  "
                 "|es|Valor inicial mín. ",
        .help = "Defines the minimum usable value for the measuring range (sensor).",
        .classes = {classFlag11, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(lowest),
        .handling = Handling::Read,
    };
}

// The upper end of the sensor's range.
constexpr VariableRow upperRangeRow(ItemId id, double highest) {
    return {
        .id = id,
        .label = "Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  "
                 "|es|Valor final máx",
        .help = "Defines the maximum usable value for the measuring range (sensor).",
        .classes = {classFlag11, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(highest),
        .handling = Handling::Read,
    };
}

}  // namespace trans
