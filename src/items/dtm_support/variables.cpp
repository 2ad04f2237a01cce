// Support variables of the standard DTM menus: the placeholders that the
// reference and standard-view collections point to, the module-side copies of
// the ident-number selection, and the software revision read as numbers.
#include "calc/item_ids.h"
#include "items/dtm_support/rows.h"
#include "items/physical_block/identification_rows.h"

namespace {

using namespace item;

// A placeholder: read-only, local, with one enumerator whose description is
// the text the user is to see; its default is that enumerator.
constexpr VariableRow placeholder(ItemId id, const char* label, std::span<const EnumeratorRow> only,
                                  const char* help = nullptr) {
    return {.id = id,
            .label = label,
            .help = help,
            .classes = {classLocal},
            .type = varTypeEnumerated,
            .size = 1,
            .maxIndex = 0,
            .defaultValue = intValue(static_cast<int>(only.front().value)),
            .enumerators = only,
            .handling = Handling::Read};
}

constexpr EnumeratorRow kReferIdentNumber[] = {
    {1, "see Menu Device: PROFIBUS Reset, 'Selection GSD'  |de|s. Menü Gerät: PROFIBUS Reset, 'Selection GSD'"}};
constexpr EnumeratorRow kReferSetUnitToBus[] = {
    {0, "see Menu Device: Set Unit To Bus  |de|s. Menü Gerät: Set Unit To Bus"}};
constexpr EnumeratorRow kReferTroubleshooting[] = {
    {0, "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung"}};
constexpr EnumeratorRow kReferMeasuredValue[] = {{0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige"}};
constexpr EnumeratorRow kReferLockAccess[] = {
    {0, "see Menu Device: Access code  |de|s. Menü Gerät: Code Eingabe  |fr|voir Menu Appareil: Entrée code  "
        "|it|vedere Menu Dispositivo: Codice accesso"}};
constexpr EnumeratorRow kReferPipeData[] = {
    {0, "see Menu Device: Adjustment -> Pipe data  |de|s. Menü Gerät: Abgleich -> Rohrdaten"}};
constexpr EnumeratorRow kReferCalibrationData[] = {
    {0, "see Menu Device: Adjustment -> Calibration Data  |de|s. Menü Gerät: Abgleich -> Kalibrierdaten"}};
constexpr EnumeratorRow kReferSensorData[] = {
    {0, "see Menu Device: Adjustment -> Sensor Data  |de|s. Menü Gerät: Abgleich -> Aufnehmer Daten"}};
constexpr EnumeratorRow kReferLiquidData[] = {
    {0, "see Menu Device: Adjustment -> Liquid data  |de|s. Menü Gerät: Abgleich -> Flüssigkeitsdaten"}};
constexpr EnumeratorRow kReferSystemReset[] = {
    {0, "see Menu Device: System reset  |de|s. Menü Gerät: System Reset  "
        "|fr|voir Menu Appareil: Remise à zéro système  |it|vedere Menu Dispositivo: Reset sistema"}};
constexpr EnumeratorRow kReferSim[] = {
    {0, "see Menu Device: Simulation -> Device Simulation  |de|s. Menü Gerät: Simulation -> Geräte Simulation"}};
constexpr EnumeratorRow kReferZeroPointAdjust[] = {
    {0, "see Menu Device: Adjustment -> Zero point adjust  |de|s. Menü Gerät: Abgleich -> Nullpunktabgleich"}};
constexpr EnumeratorRow kReferSrvBurstFrequency[] = {
    {0, "see Menu Device: Adjustment -> Amplifier operation  |de|s. Menü Gerät: Abgleich -> Verstärker Betrieb"}};
// The placeholder of what PROFIBUS does not offer: its label and its one entry.
constexpr const char* kNotImplementedText = "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar";
constexpr EnumeratorRow kNotImplemented[] = {{0, kNotImplementedText}};

// The ident-number selection, kept twice more: the module's copy and the
// value the device reports. Both are writable and remember the selection on
// edit, and put the empty label twice before the label text.
constexpr VariableRow identNumber(ItemId id, enumDDVariableClassType variableClass) {
    VariableRow row = phys::identNumberRow(id, variableClass);
    row.order = StepOrder::DoubleEmptyLabel;
    return row;
}

// The software revision as a number and the slices of its text that it is
// computed from; all read-only, without help.
constexpr VariableRow revisionSlice(ItemId id) {
    return {.id = id,
            .label = phys::kSoftwareRevisionLabel,
            .classes = {classFlag14},
            .type = varTypeUnsigned,
            .size = 1,
            .handling = Handling::Read};
}

constexpr VariableRow kVariables[] = {
    placeholder(refer_ident_number, "Ident number", kReferIdentNumber),
    placeholder(refer_set_unit_to_bus, "Set Unit to Bus  |de|Setze Einheit", kReferSetUnitToBus),
    placeholder(refer_troubleshooting, "Troubleshooting  |de|Fehlerbehebung", kReferTroubleshooting),
    placeholder(refer_measured_value, "Measured value", kReferMeasuredValue),
    placeholder(refer_lock_access, "Access", kReferLockAccess),
    placeholder(refer_pipe_data, "Pipe data  |de|Rohrdaten", kReferPipeData),
    placeholder(refer_calibration_data, "Calibration data  |de|Kalibrierdaten  |fr|Données etal.  |it|Dati calibraz",
                kReferCalibrationData),
    placeholder(refer_sensor_data, "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore",
                kReferSensorData),
    placeholder(refer_liquid_data, "Liquid data  |de|Flüssigkeitsdaten", kReferLiquidData),
    placeholder(refer_system_reset, "System Reset", kReferSystemReset),
    placeholder(refer_sim, "Simulation", kReferSim),
    placeholder(refer_zero_point_adjust, "Zero point adjust", kReferZeroPointAdjust),
    placeholder(refer_srv_burst_frequency, "Burst frequency  |de|Anregungsfrequenz", kReferSrvBurstFrequency),
    placeholder(std_Not_implemented, kNotImplementedText, kNotImplemented,
                "This parameter is not available for PROFIBUS  "
                "|de|Dieser Parameter ist über PROFIBUS nicht verfügbar"),

    identNumber(phys_ident_number_LOCAL, classLocal),
    identNumber(phys_ident_number_DIAGNOSTIC, classDiagnostic),

    {.id = phys_software_rev_numeric,
     .label = phys::kSoftwareRevisionLabel,
     .classes = {classLocal},
     .type = varTypeUnsigned,
     .size = 2,
     .defaultValue = intValue(0),
     .handling = Handling::Read},
    revisionSlice(phys_software_rev_000),
    revisionSlice(phys_software_rev_001),
    revisionSlice(phys_software_rev_002),
    revisionSlice(phys_software_rev_003),
    revisionSlice(phys_software_rev_004),
    revisionSlice(phys_software_rev_005),
    {.id = phys_software_rev_rest,
     .label = phys::kSoftwareRevisionLabel,
     .classes = {classFlag14},
     .type = varTypeString,
     .size = 10,
     .handling = Handling::Read},
};

}  // namespace

std::span<const VariableRow> dtmSupportVariables() { return kVariables; }
