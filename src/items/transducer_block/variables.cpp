// Variables of the flow transducer block: its standard parameters (block
// header, revisions, tag and strategy, the block modes, the alarm sums: the
// shape every block shares, with the transducer block's data in
// standard_parameters.h), the flow measurement parameters (calibration
// factor, low flow cut-off, nominal size, volume flow, flow direction, zero
// point, measurement mode, sound velocity) and the set-unit-to-bus variables.
//
// Helps hold all five language sections where the device description's full
// text is known, the English section alone otherwise.
#include <iterator>

#include "calc/item_ids.h"
#include "items/common/status_codes.h"
#include "items/common/unit_codes.h"
#include "items/transducer_block/measured_values.h"
#include "items/transducer_block/rows.h"
#include "items/transducer_block/standard_parameters.h"

namespace {

using namespace item;

// ---------------------------------------------------------------------------
// Flow measurement parameters.

constexpr EnumeratorRow kNominalSizeUnits[] = {
    unit_codes::unitCode(1013),
    {1019, "inch", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"},
};

// Code 0 (Normal) is the default of trans1_flow_direction, and code 1 is Inverse. These texts
// carry only English and German sections, with no spaces before the |de| marker.
constexpr EnumeratorRow kFlowDirections[] = {
    {0, "Normal (Forward)|de|Normal (Vorwärts)"},
    {1, "Inverse (Reverse)|de|Invers (Rückwärts)"},
};

// The zero point adjust row defaults to 0, Cancel, and 1 is Execute. The row's help names the
// adjustment cycle that this choice initiates. Both texts carry all five language sections.
constexpr EnumeratorRow kZeroPointAdjust[] = {
    {0, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar"},
    {1, "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar"},
};

// A single unit, built from the unit code table for code 1062, which is also the default of
// trans1_zero_point_units. The zero point unit therefore offers its default alone. A unit relation
// re-reads the zero point whenever this unit changes.
constexpr EnumeratorRow kZeroPointUnits[] = {
    unit_codes::unitCode(1062),
};

// Code 0, unidirectional, is the default of trans1_measurement_mode, and code 1 measures in both
// directions.
constexpr EnumeratorRow kMeasurementModes[] = {
    {0, "Unidirectional  |de|Eine Richtung  |fr|Unidirectionnel  |it|Una direzione  |es|Unidireccional"},
    {1, "Bidirectional  |de|Beide Richtungen  |fr|Bidirectionnel  |it|Entrambe le direzioni  |es|Bidireccional"},
};

// Two units from the unit code table, with 1061 as the default of trans1_sound_velocity_units. The
// unit relations tie a change of that unit to a re-read of the sound velocity values and range.
// They also re-read the PV scale and simulation value of each analog-input block whose process
// value is in this unit.
constexpr EnumeratorRow kSoundVelocityUnits[] = {
    unit_codes::unitCode(1061),
    unit_codes::unitCode(1067),
};

// ---------------------------------------------------------------------------
// Set unit to bus.

constexpr EnumeratorRow kSetUnitToBus[] = {
    {0, "0"},
    {1, "1"},
};

// The only choice of each set-unit-to-bus confirmation local: code 1, in English and German. No
// other code is listed.
constexpr EnumeratorRow kConfirm[] = {
    {1, "confirm|de|Bestätigen"},
};

// Serves as both the label and the help of the two confirmation locals, so both show the same
// text. Only English and German sections are present.
constexpr const char kSetUnitToBusText[] = "Set unit to bus  |de|Setze Einheit";

// A local that confirms setting the unit to the bus; confirming it runs its
// post-edit method.
constexpr VariableRow setUnitToBusConfirmation(ItemId id, ItemId postEdit) {
    // The local is enumerated, with size 1 and maxIndex 1, kConfirm as its only choice and no
    // default value. The caller's post-edit method is the step tied to the confirmation. It is
    // used twice at the end of kVariables, once with the offline post-edit method and once with
    // the online one.
    return {
        .id = id,
        .label = kSetUnitToBusText,
        .help = kSetUnitToBusText,
        .classes = {classLocal},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kConfirm,
        .handling = Handling::ReadWrite,
        .postEdit = postEdit,
    };
}

// The flow block's own rows, appended after the standard parameters by kAllVariables in the order
// written here. Each measured value comes as the value, its status quality and status limit rows,
// its unit, then its lower and upper range: ±26397.9 for volume flow and 600 to 2000 for sound
// velocity. Each unit default is one of its own enumerators; volume flow's 1351, for example, is
// the seventeenth entry of kVolumeFlowUnitCodes. Editing the zero point runs its post-edit method.
constexpr VariableRow kVariables[] = {
    // The range comes before the formats, the edit format before the display
    // format, and the builder leaves the handling as the object has it.
    {
        .id = trans1_calibration_factor,
        .label = "Gain Compensation Factor  "
                 "|de|Kompensationsfaktor  "
                 "|fr|Facteur de compensation  "
                 "|it|Fattore di compensazione  "
                 "|es|Factor de compensación",
        .help = "Gain compensation value for the flow sensor, so that flow indication   "
                "is accurate as specified by the manufacturer.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(1.0),
        .displayFormat = ".6f",
        .editFormat = "8.6f",
        .editFormatFirst = true,
        .minimum = doubleValue(0.1),
        .maximum = doubleValue(9.9),
        .order = StepOrder::RangeBeforeFormats,
    },
    {
        .id = trans1_low_flow_cutoff,
        .label = "Low Flow Cut Off  "
                 "|de|Einpkt. Schleichm.  "
                 "|it|Soppressione delle quantità diffuse  "
                 "|es|Supresión de flujo lento",
        .help = "Low flow threshold value underneath which the transmitter indicates   zero flow.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "7.6f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(999999.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_nominal_size,
        .label = "Normal Size  "
                 "|de|Nenndurchmesser  "
                 "|fr|Diamètre nominal   "
                 "|it|Diametro nominale  "
                 "|es|Diámetro nominal",
        .help = "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(50.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_nominal_size_units,
        .label = "Normal Size Unit  "
                 "|de|Einheit Nenndurchmesser  "
                 "|fr|Unité Diamètre nominal  "
                 "|it|Unità Diametro nominale  "
                 "|es|Unidad Diámetro nominal",
        .help = "Unit for the ideal size of the measuring pipe, or process pipe size   "
                "for insertion type flow transmitter.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1013),
        .enumerators = kNominalSizeUnits,
        .handling = Handling::ReadWrite,
    },
    trans::measuredValueRow(trans1_volume_flow_value, "Measured Value  |de|Meßwert  |fr|Valeur de mesure  "
                                                      "|it|Valore di misura  |es|Valor medido"),
    status_codes::statusQualityRow(trans1_volume_flow_status_quality, status_codes::kQualityHelp),
    status_codes::statusLimitRow(trans1_volume_flow_status_limit, status_codes::kQualityHelp),
    {
        .id = trans1_volume_flow_units,
        .label = "Unit volume flow  |de|Einheit Volumenfluss",
        .help = unit_codes::kUnitHelp,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1351),
        .enumerators = kVolumeFlowUnitCodes,
        .handling = Handling::ReadWrite,
    },
    trans::lowerRangeRow(trans1_volume_flow_lower_limit, -26397.9),
    trans::upperRangeRow(trans1_volume_flow_upper_limit, 26397.9),
    {
        .id = trans1_flow_direction,
        .label = "Flow Direction  "
                 "|de|Durchflußrichtung  "
                 "|fr|Sens de débit  "
                 "|it|Direzione della portata  "
                 "|es|Sentido del flujo",
        .help = "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kFlowDirections,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_zero_point,
        .label = "Zero Point Offset  "
                 "|de|Nullpunkt Offset  "
                 "|fr|Offset point zéro  "
                 "|it|Offset punto zero  "
                 "|es|Offset punto cero",
        .help = "Offset compensation value for the flow sensor so that true zero flow   "
                "value can be indicated during no flow condition.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "5.4f",
        .handling = Handling::ReadWrite,
        .postEdit = method_float_sync_trans1_sensor_zero_point_trans1_zero_point,
    },
    {
        .id = trans1_zero_point_adjust,
        .label = "Zero Point Adjust  "
                 "|de|Nullpunkteinstellung  "
                 "|fr|Réglage du point zéro  "
                 "|it|Impostazione del punto zero  "
                 "|es|Ajuste punto cero",
        .help = "Initiates an adjustment cycle that determines the true zero point   "
                "offset value during no-flow process conditions.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kZeroPointAdjust,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_zero_point_units,
        .label = unit_codes::kUnitLabel,
        .help = unit_codes::kUnitHelp,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1062),
        .enumerators = kZeroPointUnits,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_measurement_mode,
        .label = "Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo",
        .help = "Mode of flow measurement, either unidirectional or bidirectional   measurement.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kMeasurementModes,
        .handling = Handling::ReadWrite,
    },
    trans::measuredValueRow(trans1_sound_velocity_value, "Sound Velocity  |de|Schallgeschwindigkeit  |fr|Vitesse US  "
                                                         "|it|Veloc. Suono  |es|Velocidad ultrasónica"),
    status_codes::statusQualityRow(trans1_sound_velocity_status_quality, status_codes::kQualityHelp),
    status_codes::statusLimitRow(trans1_sound_velocity_status_limit, status_codes::kQualityHelp),
    {
        .id = trans1_sound_velocity_units,
        .label = "Unit velocity  |de|Einheit Geschwindigkeit",
        .help = unit_codes::kUnitHelp,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1061),
        .enumerators = kSoundVelocityUnits,
        .handling = Handling::ReadWrite,
    },
    trans::lowerRangeRow(trans1_sound_velocity_lower_limit, 600.0),
    trans::upperRangeRow(trans1_sound_velocity_upper_limit, 2000.0),

    // Read back from the physical block; the write command sends the constant 1.
    {
        .id = phys_pa_set_unit_to_bus,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kSetUnitToBus,
        .handling = Handling::Read,
    },
    setUnitToBusConfirmation(phys_pa_set_unit_to_bus_offline, set_unit_to_bus_offline_post_edit),
    setUnitToBusConfirmation(phys_pa_set_unit_to_bus_online, set_unit_to_bus_online_post_edit),
};

// Built once at compile time by an immediately invoked lambda, so the standard rows and the
// block's rows form one constant array. Its capacity is kStandardParameterVariables plus the 24
// rows of kVariables.
constexpr auto kAllVariables = [] {
    // Sized to the exact total so every row fits. Adding a row to kVariables grows the capacity
    // through std::size with no other change.
    RowArray<VariableRow, kStandardParameterVariables + std::size(kVariables)> rows;
    // The standard parameters go first, so they lead the span that transducerBlockVariables
    // returns.
    rows.add(standardParameterVariables(trans::kTransducerStandard));
    // Then the flow rows, in kVariables order.
    for (const VariableRow& row : kVariables) rows.add(row);
    return rows;
}();

}  // namespace

// Returns a view of the compile-time array. kAllVariables has static storage duration, so the rows
// it views last as long as the program does.
std::span<const VariableRow> transducerBlockVariables() { return kAllVariables.span(); }
