// Variables of the local display: language, damping, contrast, what the two
// lines show, the 100 % value and the number format; and six one-byte
// integers without texts that no other item names.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "calc/item_ids.h"
#include "items/common/joined.h"
#include "items/common/measured_variables.h"
#include "items/common/switch_texts.h"
#include "items/common/vocabulary.h"
#include "items/families.h"

namespace {

using namespace item;

// Model 32 speaks six more languages.
using device_model::kModel32;

// kLanguageList cuts this array into three slices: 0 to 4, 5 to 10 and 11. Each slice must start
// where the one before it ends, so adding a language means moving the subspan offsets too.
constexpr EnumeratorRow kLanguages[] = {
    {0, "English"}, {1, "Deutsch"}, {2, "Français"},          {3, "Español"},
    {4, "Italiano"}, {5, "Nederlands"}, {6, "Dansk"},          {7, "Norsk"},
    {8, "Svenska"}, {9, "Suomi"},       {10, "Bahasa  Indonesia"}, {11, "Japanese"},
};

// The guard governs the one step after it (then = 1). A model other than 32 gets English to
// Italiano and then Japanese (values 0 to 4 and 11). Model 32 gets all twelve values, 0 to 11.
constexpr EnumeratorStep kLanguageList[] = {
    {.entries = std::span(kLanguages).subspan(0, 5)},
    {.guard = {.when = kModel32, .then = 1}},
    {.entries = std::span(kLanguages).subspan(5, 6)},
    {.entries = std::span(kLanguages).subspan(11, 1)},
};

// What both lines can show: off, the measured values, then the outputs.
constexpr EnumeratorRow kMeasuredValues[] = {
    {0, switch_texts::kOffClosed},
    {1, measured_variables::kVolumeFlow},
    {2, "Volume flow %  |de|Volumenfluss in %  |fr|Débit volumétrique en %  |it|Portata volumetrica %"},
    {5, measured_variables::kSoundVelocity},
    {9, measured_variables::kFlowVelocity},
};
// Both lines share these outputs. Their values jump (18, 20 to 22, 30, 31) and are kept as listed,
// because the enumerator value, not its position, is what the selection holds.
constexpr EnumeratorRow kOutputValues[] = {
    {18, "Delta T"},
    {20, "AI1-Out value"},
    {21, "AI2-Out value"},
    {22, "AI3-Out value"},
    {30, "AO-Display value"},
    {31, "TOT1-Out value"},
};

// What the second line shows besides: states and bar graphs between the
// measured values and the outputs, the tag name after them.
constexpr EnumeratorRow kSecondLineStates[] = {
    {12, "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Condition/fonct. système  "
         "|it|Condizioni oper./sistema"},
    {13, "Display flow direction  |de|Anzeige Durchflussrichtung  |fr|Sens d'écoulement  |it|Direzione flusso"},
    {14, "Volume flow bargraph%  |de|Volumenfluss Bargraph in %  |fr|Volume flux bargraph%  "
         "|it|Volume flusso bargraph%"},
    {16, "Signal strength bargraph  |de|Signalstärke Bargraph  |fr|Ampl. signal bargraph  "
         "|it|Intensita segnale bargraph"},
};
// Only the second line offers the tag name. Its value 37 is above every output value, so placing
// it last keeps kLine2 ascending.
constexpr EnumeratorRow kSecondLineTag[] = {
    {37, "TAG name  |de|Messstellen-Bezeichnung  |fr|Nom repere  |it|Nome TAG"},
};

constexpr auto kLine1 = joined(kMeasuredValues, kOutputValues);
constexpr auto kLine2 = joined(kMeasuredValues, kSecondLineStates, kOutputValues, kSecondLineTag);

// The value counts the places after the point: 0 gives five digits before it, and 4 gives one
// before and four after. The format defaults to 4.
constexpr EnumeratorRow kFormats[] = {
    {0, "XXXXX ."}, {1, "XXXX . X"}, {2, "XXX . XX"}, {3, "XX . XXX"}, {4, "X . XXXX"},
};

// A one-byte writable selection that offers either a fixed list in `enumerators` or the guarded
// `steps`. The language passes an empty list and only steps.
constexpr VariableRow selection(ItemId id, const char* label, const char* help, int defaultValue,
                                std::span<const EnumeratorRow> enumerators,
                                std::span<const EnumeratorStep> steps = {}) {
    return {.id = id,
            .label = label,
            .help = help,
            .classes = {classFlag14},
            .type = varTypeEnumerated,
            .size = 1,
            .maxIndex = 0,
            .defaultValue = intValue(defaultValue),
            .enumerators = enumerators,
            .enumeratorSteps = steps,
            .handling = Handling::ReadWrite};
}

// A writable float bounded from `minimum` up to a fixed 100 and shown with "3.0f". Damping gets 1
// s over 0 to 100, and contrast gets 50 % over 10 to 100.
constexpr VariableRow setting(ItemId id, const char* label, const char* help, double defaultValue, double minimum,
                              const char* unit) {
    return {.id = id,
            .label = label,
            .help = help,
            .classes = {classFlag14},
            .type = varTypeFloat,
            .defaultValue = doubleValue(defaultValue),
            .displayFormat = "3.0f",
            .minimum = doubleValue(minimum),
            .maximum = doubleValue(100.0),
            .constantUnit = unit,
            .handling = Handling::ReadWrite};
}

// Only the empty label, the class and the integer type.
constexpr VariableRow untitledByte(ItemId id) {
    // Label, help, default and handling keep the VariableRow defaults.
    return {.id = id, .classes = {classFlag14}, .type = varTypeInteger, .size = 1};
}

// The six untitled bytes come first, then the display settings in the order the line comments name
// them. The 100 % value alone is built by hand, without a unit or a handling.
constexpr VariableRow kVariables[] = {
    untitledByte(id_phys_software_rev),
    untitledByte(phys_hmi_100pc_value_add),
    untitledByte(phys_hmi_100pc_value_info),
    untitledByte(phys_hmi_mult_100pc_value),
    untitledByte(phys_hmi_mult_100pc_value_add),
    untitledByte(phys_hmi_mult_100pc_value_info),
    selection(phys_hmi_language, "Language  |de|Sprache", "Language", 0, {}, kLanguageList),
    setting(phys_hmi_damping, "Display damping  |de|Dämpfung Anzeige", "Display damping", 1.0, 0.0, "s"),
    setting(phys_hmi_lcd_contrast, "Contrast LCD  |de|Kontrast LCD", "Contrast LCD", 50.0, 10.0, "%"),
    selection(phys_hmi_assign_line_1, "Assign line 1  |de|Zuordnung Zeile 1", "Assign line 1", 1, kLine1),
    selection(phys_hmi_assign_line_2,
              "Assign line 2  |de|Zuordnung Zeile 2  |fr|Affectation ligne 2  |it|Assegnazione linea 2",
              "Assign line 2", 31, kLine2),
    // The host re-reads it with the flow unit; it has no unit of its own.
    {
        .id = phys_hmi_100pc_value,
        .label = "100%-value  |de|100%-Wert",
        .help = "100%-value",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .displayFormat = "5.4f",
    },
    selection(phys_hmi_format, "Format  |de|Format", "Format", 4, kFormats),
};

}  // namespace

// Only variables are handed in, so the other row kinds stay empty and forEachRow and placeRows
// pass over them without a step.
Family makerDisplayFamily() { return {.name = "maker display", .variables = kVariables}; }
