// Variables of the sensor and the pipe: measurement mode, sensor type and
// configuration with their remembered locals, zero point, nominal diameter
// and pipe standard; and the stored-value displays and the simulation of the
// flow transducer block.
//
// The sensor lists follow the device model (`phys_measid`), the measurement
// mode, the I/O module's software revision and the access level. Every test
// below is made on its own, whatever the one before it gave, and reads its
// values afresh, so the reads the host sees are those of the lists as
// written.
#include "calc/item_ids.h"
#include "items/common/measured_variables.h"
#include "items/common/switch_texts.h"
#include "items/common/vocabulary.h"
#include "items/families.h"
#include "items/maker/nominal_diameters.h"
#include "items/maker/texts.h"

namespace {

using namespace item;

// ---------------------------------------------------------------------------
// Conditions.

using device_model::kModel16;
using device_model::kModel32;
using sensor_measurement::kClampOn;
using sensor_measurement::kInsertion;
// Builds the sensor and pipe variables as compile-time tables and hands them out as one family.
// The conditions at the top test the measurement mode, the device model, the I/O revision and the
// access level. The step lists combine these conditions: a guard lets the steps after it count
// only while its test holds, so each list follows the mode chosen in trans1_sensor_measurement.
// The device parameter and its two locals for sensor type share one builder, as do the three for
// sensor configuration. Each of those rows runs its change method after an edit and after a read.
constexpr auto kSoundVelocityLiquid = eq(trans1_sensor_measurement, 3);
// Modes 4 and 5 share sensor 12 in the type list, so one test covers both.
constexpr auto kSoundVelocityPipeOrWallThickness =
    eq(trans1_sensor_measurement, 4) || eq(trans1_sensor_measurement, 5);
// Modes 1 and 3 both offer one and three traverses in the model 32 configuration list, while two
// and four traverses stay with clamp on alone.
constexpr auto kClampOnOrSoundVelocityLiquid =
    eq(trans1_sensor_measurement, 1) || eq(trans1_sensor_measurement, 3);
// Revision 2.00.01 of the I/O module does not know sensor 15.
constexpr auto kKnowsSensor15 = ne(phys_sw_rev_io_integer, 20001);
using access_level::kAdministratorAccess;
using access_level::kServiceAccess;

// ---------------------------------------------------------------------------
// Measurement mode.

constexpr EnumeratorRow kAllMeasurements[] = {
    {0, switch_texts::kOff},
    {1, "Clamp on|de|Clamp on"},
    {2, "Insertion|de|Insertion"},
    {3, "Sound velocity liquid|de|Schallgeschwindigkeit Flüssigkeit"},
    {4, "Sound velocity pipe|de|Schallgeschwindigkeit Rohr"},
    {5, "Wall thickness|de|Wandstärke"},
};

// Takes rows 1 and 2, clamp on and insertion: subspan(1, 2) starts after Off and stops before the
// sound velocity modes. Models other than 32 can therefore neither switch the measurement off nor
// choose a sound velocity mode.
constexpr std::span<const EnumeratorRow> kFlowMeasurements = std::span(kAllMeasurements).subspan(1, 2);

// A guard with both counts picks one branch. On model 32 the next step, all six modes 0 to 5,
// counts and the one after it is skipped. On any other model the first is skipped and only the two
// flow modes count.
constexpr EnumeratorStep kMeasurementList[] = {
    {.guard = {.when = kModel32, .then = 1, .otherwise = 1}},
    {.entries = kAllMeasurements},
    {.entries = kFlowMeasurements},
};

// ---------------------------------------------------------------------------
// Sensor type.

constexpr EnumeratorRow kSensor15[] = {{15, "KVR-15"}};

// The clamp-on sensors 0 to 8, then 9 for insertion, 10 and 11 for the sound
// velocity of a liquid, 12 for the pipe's sound velocity and wall thickness.
constexpr EnumeratorRow kSensorModels[] = {
    {0, "KVR-00"}, {1, "KVR-01"}, {2, "KVR-02"}, {3, "KVR-03"}, {4, "KVR-04"},  {5, "KVR-05"}, {6, "KVR-06"},
    {7, "KVR-07"}, {8, "KVR-08"}, {9, "KVR-09"}, {10, "KVR-10"}, {11, "KVR-11"}, {12, "KVR-12"},
};

// Slices kSensorModels by position, which equals the value because the rows run 0 to 12 without
// gaps. first + count must stay within the 13 rows; for example, sensors(10, 2) gives sensors 10
// and 11, and sensors(12, 1) gives the last.
constexpr std::span<const EnumeratorRow> sensors(std::size_t first, std::size_t count) {
    return std::span(kSensorModels).subspan(first, count);
}

// Appears only in the branch for models other than 32, and there only under administrator access.
constexpr EnumeratorRow kSimulationSensor[] = {{13, "Simulation|de|Simulation"}};
// Offered under service access on every model and in every mode. Its guard closes each branch and
// sits outside all the mode tests.
constexpr EnumeratorRow kDemonstrationSensor[] = {
    {14, "Demonstration|de|Demonstration|fr|Demonstration|it|Demonstration"},
};

// The first guard gives the next 12 steps to model 32 and the 10 after them to other models.
// Inside a branch, the clamp-on guard's count of 3 covers the nested sensor-15 guard, its entry
// and the clamp-on range. Sensor 15 therefore comes first, and only in clamp-on mode with an I/O
// revision other than 20001. Traced for model 32, clamp on, service access, revision 20001: 0 to
// 8, then 14. Adding a step to a branch means raising that branch's count in the first guard.
constexpr EnumeratorStep kSensorTypeList[] = {
    {.guard = {.when = kModel32, .then = 12, .otherwise = 10}},
    // Model 32.
    {.guard = {.when = kClampOn, .then = 3}},
    {.guard = {.when = kKnowsSensor15, .then = 1}},
    {.entries = kSensor15},
    {.entries = sensors(0, 9)},
    {.guard = {.when = kInsertion, .then = 1}},
    {.entries = sensors(9, 1)},
    {.guard = {.when = kSoundVelocityLiquid, .then = 1}},
    {.entries = sensors(10, 2)},
    {.guard = {.when = kSoundVelocityPipeOrWallThickness, .then = 1}},
    {.entries = sensors(12, 1)},
    {.guard = {.when = kServiceAccess, .then = 1}},
    {.entries = kDemonstrationSensor},
    // Other models.
    {.guard = {.when = kClampOn, .then = 3}},
    {.guard = {.when = kKnowsSensor15, .then = 1}},
    {.entries = kSensor15},
    {.entries = sensors(0, 3)},
    {.guard = {.when = kInsertion, .then = 1}},
    {.entries = sensors(9, 1)},
    {.guard = {.when = kAdministratorAccess, .then = 1}},
    {.entries = kSimulationSensor},
    {.guard = {.when = kServiceAccess, .then = 1}},
    {.entries = kDemonstrationSensor},
};

// ---------------------------------------------------------------------------
// Sensor configuration.

constexpr EnumeratorRow kConfigurations[] = {
    {0, "NO. traverse: 1|de|ANZ. Traverse: 1"},
    {1, "NO. traverse: 2|de|ANZ. Traverse: 2"},
    {2, "NO. traverse: 3|de|ANZ. Traverse: 3"},
    {3, "NO. traverse: 4|de|ANZ. Traverse: 4"},
    {4, "Single path|de|Einspur"},
    {5, "Dual path|de|Zweispur"},
};

// Slices kConfigurations the same way as sensors(): positions equal the values 0 to 5, so
// configurations(4, 2) gives single and dual path.
constexpr std::span<const EnumeratorRow> configurations(std::size_t first, std::size_t count) {
    return std::span(kConfigurations).subspan(first, count);
}

// Two tests of the model, the second made whatever the first gave.
constexpr EnumeratorStep kConfigurationList[] = {
    {.guard = {.when = kModel32, .then = 10}},
    {.guard = {.when = kClampOnOrSoundVelocityLiquid, .then = 1}},
    {.entries = configurations(0, 1)},
    {.guard = {.when = kClampOn, .then = 1}},
    {.entries = configurations(1, 1)},
    {.guard = {.when = kClampOnOrSoundVelocityLiquid, .then = 1}},
    {.entries = configurations(2, 1)},
    {.guard = {.when = kClampOn, .then = 1}},
    {.entries = configurations(3, 1)},
    {.guard = {.when = kInsertion, .then = 1}},
    {.entries = configurations(4, 2)},
    {.guard = {.when = kModel16, .then = 4}},
    {.guard = {.when = kClampOn, .then = 1}},
    {.entries = configurations(0, 4)},
    {.guard = {.when = kInsertion, .then = 1}},
    {.entries = configurations(4, 1)},
};

// ---------------------------------------------------------------------------
// Pipe standard.

constexpr EnumeratorRow kPipeStandards[] = {
    {0, "DIN PN10"},
    {1, "DIN PN16"},
    {2, "DIN 28610"},
    {3, "DIN 28614"},
    {4, "DIN 28615"},
    {5, "DIN 28619"},
    {6, "ANSI SCH. 40"},
    {7, "ANSI SCH. 80"},
    {8, "AWWA CLASS 50"},
    {9, "AWWA CLASS 53"},
    {10, "AWWA CLASS 55"},
    {11, maker::kOthers},
};

// ---------------------------------------------------------------------------
// Simulation.

constexpr EnumeratorRow kSimulationMeasurands[] = {
    {0, switch_texts::kOff},
    {1, measured_variables::kVolumeFlow},
    {3, measured_variables::kSoundVelocity},
};

// ---------------------------------------------------------------------------
// The rows.

constexpr const char* kSensorTypeLabel = "Sensor type  |de|Sensor Typ  |fr|Type de capteur  |it|Tipo sensore";
// Shared by the device parameter and both locals built below, so the three configuration rows
// always read alike; the type label above is shared the same way.
constexpr const char* kSensorConfigLabel =
    "Sensor configuration  |de|Aufnehmer Konfiguration  |fr|Configuration capteur  |it|Configurazione sensore";

// The sensor type and configuration: the device parameter, the local of
// clamp-on measurement and the local of every other mode share one shape.
constexpr VariableRow sensorType(ItemId id, enumDDVariableClassType flag, ddlong maxIndex, Choice<RowValue> choice,
                                 RowValue fixed) {
    // postEdit and postRead both run meth_changed_sensor_type, so the change method handles a
    // value typed by the host and one read from the device alike. The default comes from choice,
    // which tests clamp-on mode, or from fixed; each caller fills one and leaves the other empty.
    return {.id = id,
            .label = kSensorTypeLabel,
            .help = "Sensor type",
            .classes = {flag},
            .type = varTypeEnumerated,
            .size = 1,
            .maxIndex = maxIndex,
            .defaultValue = fixed,
            .defaultChoice = choice,
            .enumeratorSteps = kSensorTypeList,
            .handling = Handling::ReadWrite,
            .postEdit = meth_changed_sensor_type,
            .postRead = meth_changed_sensor_type};
}

// Mirrors sensorType for the configuration. The three rows differ only in id, class, maxIndex and
// default, so those are the only parameters.
constexpr VariableRow sensorConfig(ItemId id, enumDDVariableClassType flag, ddlong maxIndex,
                                   Choice<RowValue> choice, RowValue fixed) {
    // Runs meth_changed_sensor_config after every edit and every read, matching the type rows.
    return {.id = id,
            .label = kSensorConfigLabel,
            .help = "Sensor configuration",
            .classes = {flag},
            .type = varTypeEnumerated,
            .size = 1,
            .maxIndex = maxIndex,
            .defaultValue = fixed,
            .defaultChoice = choice,
            .enumeratorSteps = kConfigurationList,
            .handling = Handling::ReadWrite,
            .postEdit = meth_changed_sensor_config,
            .postRead = meth_changed_sensor_config};
}

// A clamp-on sensor by default in clamp-on mode, else the demonstration.
constexpr Choice<RowValue> kSensorTypeDefault = {.when = kClampOn, .then = intValue(2), .otherwise = intValue(14)};
// One traverse in clamp-on mode, else a single path.
constexpr Choice<RowValue> kSensorConfigDefault = {.when = kClampOn, .then = intValue(0), .otherwise = intValue(4)};

// A stored-value display: read only, 0 to 9999.
constexpr VariableRow storedValue(ItemId id, const char* label, const char* help) {
    // All three stored displays at the end of kVariables are built here, so a change to range or
    // format reaches them together. Their classes add classDynamic to the classFlag14 that the
    // other rows carry.
    return {.id = id,
            .label = label,
            .help = help,
            .classes = {classDynamic, classFlag14},
            .type = varTypeFloat,
            .displayFormat = "5.4f",
            .minimum = doubleValue(0.0),
            .maximum = doubleValue(9999.0),
            .handling = Handling::Read};
}

// The simulated value at one index, shown in the flow unit or in the sound
// velocity unit.
constexpr VariableRow simulationValue(ItemId id) {
    // Unlike the stored displays, this row has no minimum or maximum and can be written. Display
    // and edit share the 7.6f format, so both show six decimals. trans1_sim_value and
    // trans1_sim_value_flow both come from here.
    return {.id = id,
            .label = "Value simulation measured variable  |de|Wert Simulation Messgröße  "
                     "|fr|Simulation valeur mesurée  |it|Valore misura simulazione",
            .help = "Value simulation measured variable",
            .classes = {classFlag14},
            .type = varTypeFloat,
            .displayFormat = "7.6f",
            .editFormat = "7.6f",
            .handling = Handling::ReadWrite};
}

// The measurement mode defaults to 1, clamp on, which makes the type default 2 and the
// configuration default 0 through their clamp-on choices. The mode row runs its change method on
// edit only, not on read. Type and configuration each appear three times: the device parameter, a
// first local with the same mode-dependent default, and a second local with maxIndex 15 or 5 and a
// fixed default. That fixed default is 9, the insertion sensor, or 4, single path. Editing the
// pipe standard runs meth_set_trans1_nominal_diameter. The simulation measurand offers 0, 1 and 3,
// with no 2.
constexpr VariableRow kVariables[] = {
    {
        .id = trans1_sensor_measurement,
        .label = "Measurement  |de|Messung  |fr|Measurement  |it|Misura",
        .help = "Measuring mode",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(1),
        .enumeratorSteps = kMeasurementList,
        .handling = Handling::ReadWrite,
        .postEdit = meth_changed_trans1_sensor_measurement,
    },
    sensorType(trans1_sensor_type, classFlag14, 0, kSensorTypeDefault, {}),
    sensorType(local_sensor_type_1, classLocal, 0, kSensorTypeDefault, {}),
    sensorType(local_sensor_type_2, classLocal, 15, {}, intValue(9)),
    sensorConfig(trans1_sensor_config, classFlag14, 0, kSensorConfigDefault, {}),
    sensorConfig(local_sensor_config_1, classLocal, 0, kSensorConfigDefault, {}),
    sensorConfig(local_sensor_config_2, classLocal, 5, {}, intValue(4)),
    {
        .id = trans1_sensor_zero_point,
        .label = "Zero point  |de|Nullpunkt  |fr|Zero  |it|Punto di zero",
        .help = "Zero point",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "5.4f",
        .constantUnit = "ns",
        .postEdit = method_float_sync_trans1_zero_point_trans1_sensor_zero_point,
    },
    {
        .id = trans1_nominal_diameter,
        .label = "Nominal diameter  |de|Nennweite  |fr|Diametre nominal  |it|Diametro nomin.",
        .help = "Nominal diameter",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(nominal_diameter::kResetDiameter),
        .enumeratorSteps = nominal_diameter::kEnumeratorSteps,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_pipe_standard,
        .label = "Pipe standard  |de|Standardrohr  |fr|Pipe standard  |it|Tubo standard",
        .help = "Pipe standard",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kPipeStandards,
        .handling = Handling::ReadWrite,
        .postEdit = meth_set_trans1_nominal_diameter,
    },
    storedValue(trans1_disp_sound_velo_pipe,
                "Sound velocity longi.  |de|Schallgeschwindigkeit longi.  |fr|Sound velocity longi.  "
                "|it|Velocita suono longi.",
                "Sound velocity longi."),
    storedValue(trans1_disp_wall_thickness,
                maker::kWallThicknessLabel, "Wall thickness"),
    storedValue(trans1_disp_sound_velo_liquid,
                maker::kSoundVelocityLiquidLabel,
                "Sound velocity liquid"),
    simulationValue(trans1_sim_value),
    simulationValue(trans1_sim_value_flow),
    {
        .id = trans1_sim_measurand,
        .label = "Simulation measured variable  |de|Simulation Messgrösse  |fr|Simulation grandeur mesurée  "
                 "|it|Simulazione misura attuale",
        .help = "Simulation measured variable",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kSimulationMeasurands,
        .handling = Handling::ReadWrite,
    },
};

}  // namespace

// Returns kVariables as written; the table is built at compile time, so every call yields the same
// rows.
Family makerSensorFamily() { return {.name = "maker sensor", .variables = kVariables}; }
