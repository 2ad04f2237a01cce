// Variables of the maker's process parameters of the flow transducer block:
// the flow velocity with its status, signal strength, temperature and
// viscosity units, the bus settings, low-flow cut-off and pressure shock,
// pipe, liner and liquid data, damping and zero return, the sensor
// installation data, the service diagnostics, the alarm delay, the system
// reset, the simulation fail-safe mode and the store confirmations. Their
// read and write commands are rows of the maker's command family.
//
// Helps hold all language sections where the device description's full text
// is known, the English section alone otherwise.
#include "calc/item_ids.h"
#include "items/common/measured_variables.h"
#include "items/common/status_codes.h"
#include "items/common/switch_texts.h"
#include "items/common/unit_codes.h"
#include "items/common/vocabulary.h"
#include "items/families.h"
#include "items/maker/texts.h"
#include "items/transducer_block/measured_values.h"

namespace {

using namespace item;

// ---------------------------------------------------------------------------
// Units and bus settings.

constexpr EnumeratorRow kTemperatureUnits[] = {
    unit_codes::unitCode(1001),
    unit_codes::unitCode(1000),
    unit_codes::unitCode(1002),
    unit_codes::unitCode(1003),
};

// Viscosity unit codes. Only the first row is spelled out here; the other two come from the shared
// unit table. The viscosity variable is two bytes wide (size 2) because codes such as 36096 do not
// fit in one byte but do fit in sixteen bits. That variable's default, 1164, is the second row,
// not the literal first one.
constexpr EnumeratorRow kViscosityUnits[] = {
    {36096, "mm²/s", "Square millimeter per second; 1 mm²/s = 1 cSt"},
    unit_codes::unitCode(1164),
    unit_codes::unitCode(1163),
};

// The function blocks whose value the device shows on the bus.
constexpr EnumeratorRow kBlocksAlways[] = {
    {0, "Analog Input 1"},
    {1, "Analog Input 2"},
};
// Codes 2 to 8 continue on from the 0 and 1 of kBlocksAlways, so each code stays unique when both
// lists are offered. Two lists are used so the guard step in kBlockSelection can sit between them.
// Block selection defaults to 1 (Analog Input 2), which is in the always-present list, so that
// default is a valid choice whether or not these rows are offered.
constexpr EnumeratorRow kBlocksOfTheMakersModel[] = {
    {2, "Analog Input 3"}, {3, "Analog Input 4"}, {4, "Analog Input 5"}, {5, "Analog Input 6"},
    {6, "Analog Input 7"}, {7, "Analog Input 8"}, {8, "Analog Output 1"},
};

// The further blocks exist with the maker's own ident number on device
// model 32 only; the model is not asked for under the profile ident number.
constexpr auto kMakersModel = eq(phys_ident_number, ident_number::kManufacturer) && device_model::kModel32;

// The selection list is built from ordered steps rather than a single table. First come the rows
// every device gets. Then a guard step carries the kMakersModel condition. Then come the rows the
// comment above kMakersModel ties to model 32. The guard is an ordinary step in the array, so
// moving it or adding an entry step before it changes which rows the condition applies to.
constexpr EnumeratorStep kBlockSelection[] = {
    {.entries = kBlocksAlways},
    {.guard = {.when = kMakersModel, .then = 1}},
    {.entries = kBlocksOfTheMakersModel},
};

// The codes are the values the device reports, not a ranking by speed. Code 9 (31.25 Kbaud) comes
// after 12 Mbaud, so code order cannot be used to compare rates. The actual-baudrate variable is
// read only and defaults to 5, which is "1.5 Mbaud" here.
constexpr EnumeratorRow kBaudrates[] = {
    {0, "9.6 Kbaud"}, {1, "19.2 Kbaud"}, {2, "93.75 Kbaud"}, {3, "187.5 Kbaud"}, {4, "500 Kbaud"},
    {5, "1.5 Mbaud"}, {6, "3 Mbaud"},    {7, "6 Mbaud"},     {8, "12 Mbaud"},    {9, "31.25 Kbaud"},
};

// The check-configuration variable uses these two rows. It is read only, defaults to 0 ("Not
// accepted"), and is declared two bytes wide even though both codes fit in one.
constexpr EnumeratorRow kCheckConfig[] = {
    {0, "Not accepted"},
    {1, "Accepted"},
};

// ---------------------------------------------------------------------------
// Low-flow cut-off and pipe.

constexpr EnumeratorRow kLowFlowCutoffAssign[] = {
    {0, switch_texts::kOffClosed},
    {1, measured_variables::kVolumeFlow},
};

// Each text holds the English first, then optional sections marked "|de|", "|fr|" and "|it|", each
// followed by that language's wording. Rows with no markers, such as the ANSI grades or PVC, carry
// English only. Some sections repeat the English wording where no translation is given. The
// pipe-material variable defaults to 2, "Stainless steel". Code 20 uses the maker's shared
// "others" text, which liner and liquid also use.
constexpr EnumeratorRow kPipeMaterials[] = {
    {0, "Carbon steel|de|Kohlenstoffstahl|fr|Acier carbone|it|Acciaio carbonio"},
    {1, "Ductile iron|de|Gusseisen|fr|Ductile iron|it|Ductile iron"},
    {2, "Stainless steel|de|Rostfreier Stahl|fr|Acier inox|it|Acciaio inox"},
    {3, "SS ANSI 304"},
    {4, "SS ANSI 316"},
    {5, "SS ANSI 347"},
    {6, "SS ANSI 410"},
    {7, "SS ANSI 430"},
    {8, "HASTELLOY C|de|HASTELLOY C|fr|HASTELLOY C|it|HASTELLOY C"},
    {9, "PVC"},
    {10, "PE"},
    {11, "LDPE|de|LDPE|fr|PELD|it|LDPE"},
    {12, "HDPE|de|HDPE|fr|PEHD|it|HDPE"},
    {13, "GRP|de|GFK|fr|GRP|it|GRP"},
    {14, "PVDF|de|PVDF|fr|PVDF|it|PVDF"},
    {15, "PA"},
    {16, "PP"},
    {17, "PTFE"},
    {18, "Glass pyrex|de|Pyrexglas|fr|Verre pyrex|it|Vetro pyrex"},
    {19, "Asbestos cement|de|Zementasbest|fr|Asbestos cement|it|Asbestos cement"},
    {20, maker::kOthers},
};

// ---------------------------------------------------------------------------
// Liner, liquid and system parameters.

constexpr EnumeratorRow kLinerMaterials[] = {
    {0, "Liner none|de|Keine Auskleidung|fr|Liner none|it|Nessun rivestim."},
    {1, "Mortar"},
    {2, "Rubber"},
    {3, "Tar epoxy"},
    {4, maker::kOthers},
};

// Liquid codes run from 0 to 16 with no gaps, and code 16 is the shared "others" entry. All texts
// are English only, with no language sections. The liquid variable defaults to 0, "Water".
constexpr EnumeratorRow kLiquids[] = {
    {0, "Water"},
    {1, "Seawater"},
    {2, "Dest. water"},
    {3, "Ammonia"},
    {4, "Alcohol"},
    {5, "Benzene"},
    {6, "Bromide"},
    {7, "Ethanol"},
    {8, "Glycol"},
    {9, "Kerosene"},
    {10, "Milk"},
    {11, "Methanol"},
    {12, "Toluol"},
    {13, "Lube oil"},
    {14, "Fuel oil"},
    {15, "Petrol"},
    {16, maker::kOthers},
};

// The two switch states reuse the shared off and on texts, so any wording change belongs in
// switch_texts. The positive-zero-return variable that uses them sets no default value.
constexpr EnumeratorRow kPositiveZeroReturn[] = {
    {0, switch_texts::kOff},
    {1, switch_texts::kOn},
};

// ---------------------------------------------------------------------------
// Sensor installation.

constexpr EnumeratorRow kCableLengths[] = {
    {0, "Length  5 m / 15 feet|de|Länge  5 m / 15 feet|fr|Len.  5 m / 15 feet|it|Len.  5 m / 15 feet"},
    {1, "Length 10 m / 30 feet|de|Länge 10 m / 30 feet|fr|Len. 10 m / 30 feet|it|Len. 10 m / 30 feet"},
    {2, "Length 15 m / 45 feet|de|Länge 15 m / 45 feet|fr|Len. 15 m / 45 feet|it|Len. 15 m / 45 feet"},
    {3, "Length 30 m / 90 feet|de|Länge 30 m / 90 feet|fr|Len. 30 m / 90 feet|it|Len. 30 m / 90 feet"},
};

// ---------------------------------------------------------------------------
// System reset, simulation and store confirmations.

constexpr EnumeratorRow kResets[] = {
    {0, "No reset  |de|Kein Reset  |fr|No reset  |it|No reset"},
    {1, "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo"},
};
// These codes start at 2 so they never collide with the 0 and 1 of kResets when both lists are
// offered together. The texts carry only English and German sections. The system-reset default of
// 0 ("No reset") lies in the unguarded list, so it stays valid for a user without service access.
constexpr EnumeratorRow kServiceResets[] = {
    {2, "Restore original sensor data  |de|Original Aufnehmerdaten"},
    {3, "Restore original transmitter data  |de|Original Transmitterdaten"},
};

// Restoring the original data is offered with service access only (not to
// the administrator).
using access_level::kServiceAccess;

// This follows the same step pattern as kBlockSelection. The plain reset choices come first for
// every user. Then the guard step carries the service-access condition. Then come the two restore
// choices. The guard's position between the two entry steps is what keeps the restore rows apart
// from the plain ones.
constexpr EnumeratorStep kSystemReset[] = {
    {.entries = kResets},
    {.guard = {.when = kServiceAccess, .then = 1}},
    {.entries = kServiceResets},
};

// Code 0 reuses the shared off/closed text, while code 1 has its own four-language text rather
// than the shared "on" text used by kPositiveZeroReturn. The fail-safe-mode variable defaults to
// 0.
constexpr EnumeratorRow kFailSafeMode[] = {
    {0, switch_texts::kOffClosed},
    {1, "On  |de|Ein  |fr|Allumé  |it|Acceso"},
};

// This is the only table here with a Spanish section as well. Only storeConfirmation uses it, so
// all three store confirmations offer the same No/Yes pair with codes 0 and 1.
constexpr EnumeratorRow kNoYes[] = {
    {0, "No  |de|Nein  |fr|Non  |it|No  |es|No"},
    {1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí"},
};

// The confirmation before a measured value is stored.
constexpr VariableRow storeConfirmation(ItemId id) {
    // Builds one row per store confirmation; only the item id differs between them. The row is a
    // one-byte enumeration that defaults to 0 ("No"), so the confirmation starts out as not
    // storing. It is readable and writable. The label has four language sections while the help is
    // English only. Being constexpr, this can be called inside the constexpr kVariables array; the
    // three calls at the end of that array each yield an independent row.
    return {
        .id = id,
        .label = "Store ?  |de|Speichern ?  |fr|Store ?  |it|Store ?",
        .help = "Store ?",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kNoYes,
        .handling = Handling::ReadWrite,
    };
}

// A length of the sensor's installation that the device computes: read only,
// two decimals, from 0 up.
constexpr VariableRow installationLength(ItemId id, const char* label, const char* help, double maximum) {
    // Builds a row for a computed installation length. The minimum is fixed at 0 and the caller
    // gives the maximum: wire length passes 1e21, while sensor distance and path length pass
    // 9999.0. No default value or unit is set. Display format "5.2f" means a field at least five
    // characters wide with two decimals. For example, 123.456 shows as "123.46".
    return {
        .id = id,
        .label = label,
        .help = help,
        .classes = {classFlag14},
        .type = varTypeFloat,
        .displayFormat = "5.2f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(maximum),
        .handling = Handling::Read,
    };
}

// A deviation of the installation from the sensor data: four decimals, no
// handling of its own.
constexpr VariableRow installationDeviation(ItemId id, const char* label, const char* help) {
    // Builds a row for a deviation value. Unlike installationLength, it sets no default, no
    // minimum or maximum, no unit, and handling None. Only label, help and a four-decimal display
    // format differ from an empty row. The sensor-distance and path-length deviations are its only
    // callers.
    return {
        .id = id,
        .label = label,
        .help = help,
        .classes = {classFlag14},
        .type = varTypeFloat,
        .displayFormat = "5.4f",
        .handling = Handling::None,
    };
}

// A time the device measures for service diagnostics: read only, two decimals.
constexpr VariableRow serviceTime(ItemId id, const char* label, const char* help, const char* unit) {
    // Builds a row for a measured time. It is read only, with two decimals and no range or
    // default. The unit is a fixed text given by the caller rather than a selectable unit code:
    // "ns" for Delta T and "µs" for the transit and flight times. So a value of 12.5 is shown as
    // 12.50 µs, whatever unit variables are set elsewhere.
    return {
        .id = id,
        .label = label,
        .help = help,
        .classes = {classFlag14},
        .type = varTypeFloat,
        .displayFormat = "5.2f",
        .constantUnit = unit,
        .handling = Handling::Read,
    };
}

// A frequency, the burst voltage or an amplifier value: four decimals,
// default 0. They have write commands but set no handling of their own.
constexpr VariableRow amplifierValue(ItemId id, const char* label, const char* help, const char* unit = nullptr) {
    // Builds a row with a default of 0 and four decimals. The unit parameter defaults to nullptr
    // and is stored as given. The frequency rows pass "Hz" and the burst voltage passes "V". Gain
    // and status amplifier omit it, so their rows carry nullptr as constantUnit. No minimum or
    // maximum is set, so any float is accepted by this row's own limits.
    return {
        .id = id,
        .label = label,
        .help = help,
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "5.4f",
        .constantUnit = unit,
        .handling = Handling::None,
    };
}

// ---------------------------------------------------------------------------

constexpr VariableRow kVariables[] = {
    // Flow velocity, signal strength, units and bus settings.
    {
        .id = trans1_flow_velocity_value,
        .label = measured_variables::kFlowVelocity,
        .help = trans::kMeasuredValueHelp,
        .classes = {classDynamic, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "16.4f",
        .handling = Handling::Read,
        .order = StepOrder::ClassesTwice,
    },
    status_codes::statusQualityRow(trans1_flow_velocity_status_quality, status_codes::kQualityHelpContiene),
    status_codes::statusLimitRow(trans1_flow_velocity_status_limit, status_codes::kQualityHelpContiene),
    {
        .id = trans1_signalstrength,
        .label = "Signal strength  |de|Signalstärke  |fr|Ampl. signal  |it|Intensita segnale",
        .help = "Signal strength",
        .classes = {classDynamic, classFlag14},
        .type = varTypeFloat,
        .handling = Handling::Read,
    },
    {
        .id = trans1_temp_units,
        .label = "Unit temperature",
        .help = "Temperature",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1001),
        .enumerators = kTemperatureUnits,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_viscosity_units,
        .label = "Unit Viscosity  |de|Einheit Viskosität  |fr|Unité Viscosité",
        .help = "Selected engineering unit for the viscosity parameter.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1164),
        .enumerators = kViscosityUnits,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_profibus_block_selection,
        .label = "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection",
        .help = "Block selection",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(1),
        .enumeratorSteps = kBlockSelection,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_profibus_out_value,
        .label = "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value",
        .help = "AO-Display value",
        .classes = {classDynamic, classFlag14},
        .type = varTypeFloat,
        .handling = Handling::Read,
    },
    status_codes::statusQualityRow(trans1_profibus_out_value_status_quality, status_codes::kQualityHelpContiene),
    status_codes::statusLimitRow(trans1_profibus_out_value_status_limit, status_codes::kQualityHelpContiene),
    {
        .id = trans1_profibus_actual_baudrate,
        .label = "Actual baudrate",
        .help = "Actual baudrate",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(5),
        .enumerators = kBaudrates,
        .handling = Handling::Read,
    },
    {
        .id = trans1_profibus_check_config,
        .label = "Check Configuration",
        .help = "Check Configuration",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kCheckConfig,
        .handling = Handling::Read,
    },
    {
        // The device's PROFIBUS ident number 0x152F.
        .id = trans1_profibus_device_id,
        .label = "Device ID",
        .help = "Device id",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .defaultValue = intValue(5423),
        .handling = Handling::Read,
    },

    // Low-flow cut-off, pressure shock and pipe.
    {
        .id = trans1_low_flow_cutoff_assign,
        .label = "Assign low flow cut off  |de|Zuordnung Schleichmenge  |fr|Affectation débit fuite  "
                 "|it|Ass. tag. bas. por.",
        .help = "Assign low flow cut off",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(1),
        .enumerators = kLowFlowCutoffAssign,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_low_flow_cutoff_off_value,
        .label = "Off value low flow cut off  |de|Ausschaltpunkt Schleichmenge  |fr|Valeur off débit fuite  "
                 "|it|Valore disec. t.b.por.",
        .help = "Off value low flow cut off",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = intValue(50),
        .displayFormat = "4.0f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(100.0),
        .constantUnit = "%",
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_pressure_shock_surpres,
        .label = "Pressur shock suppres  |de|Druckstossunterdrückung",
        .help = "Pressur shock suppres  |de|Druckstossunterdrückung",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "5.1f",
        .editFormat = "5.1f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(100.0),
        .constantUnit = "s",
        .handling = Handling::ReadWrite,
        .order = StepOrder::RangeBeforeFormats,
    },
    {
        .id = trans1_pipe_material,
        .label = "Pipe material  |de|Rohrmaterial  |fr|Materiau tuyau.  |it|Materiale tubo",
        .help = "Pipe material",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(2),
        .enumerators = kPipeMaterials,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_reference_value,
        .label = "Reference value  |de|Referenzwert  |fr|Valeur reference  |it|Valore riferimen",
        .help = "Reference value",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = intValue(5),
        .displayFormat = "5.4f",
        .minimum = doubleValue(0.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_sound_velocity_pipe,
        .label = "Sound velocity pipe  |de|Schallgeschwindigkeit Rohr  |fr|Vitesse son cond.  "
                 "|it|Velocita suono tubo",
        .help = "Sound velocity pipe",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = intValue(3120),
        .displayFormat = "5.0f",
        .minimum = doubleValue(800.0),
        .maximum = doubleValue(6500.0),
        .handling = Handling::ReadWrite,
    },
    {
        // Default and bounds are the pipe diameter's times pi, rounded.
        .id = trans1_circumference,
        .label = "Circumference  |de|Rohrumfang  |fr|Circonf. condvite  |it|Circonferen. tubo",
        .help = "Circumference",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(279.3),
        .displayFormat = "6.2f",
        .minimum = doubleValue(31.42),
        .maximum = doubleValue(15708.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_pipe_diameter,
        .label = "Pipe diameter  |de|Rohrdurchmesser  |fr|Diametre condvite  |it|Diametro tubo",
        .help = "Pipe diameter",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(88.9),
        .displayFormat = "6.2f",
        .minimum = doubleValue(10.0),
        .maximum = doubleValue(5000.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_wall_thickness,
        .label = maker::kWallThicknessLabel,
        .help = "Wall thickness",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(3.2),
        .displayFormat = "6.3f",
        .minimum = doubleValue(0.1),
        .maximum = doubleValue(100.0),
        .handling = Handling::ReadWrite,
    },

    // Liner, liquid, damping and zero return.
    {
        .id = trans1_liner_material,
        .label = "Liner material  |de|Auskleidungsmaterial  |fr|Liner material  |it|Materiale rivestim.",
        .help = "Liner material",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kLinerMaterials,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_sound_velocity_liner,
        .label = "Sound velocity liner",
        .help = "Sound velocity liner",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(2000.0),
        .displayFormat = "5.0f",
        .minimum = doubleValue(800.0),
        .maximum = doubleValue(6500.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_liner_thickness,
        .label = "Liner thickness  |de|Auskleidungsstärke   |fr|Liner thickness  |it|Spessore  rivestim.",
        .help = "Liner thickness",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "5.2f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(100.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_sound_velocity_pipe_long,
        .label = "Sound velocity pipe (longi.)  |de|Schallgeschwindigkeit Rohr (longi.)",
        .help = "Sound velocity pipe (longi.)",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = intValue(3120),
        .displayFormat = "5.0f",
        .minimum = doubleValue(800.0),
        .maximum = doubleValue(6500.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_liquid,
        .label = "Liquid",
        .help = "Liquid",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kLiquids,
        .handling = Handling::ReadWrite,
    },
    {
        // From absolute zero.
        .id = trans1_liquid_temperature,
        .label = "Temperature",
        .help = "Temperature",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(20.0),
        .displayFormat = "6.2f",
        .minimum = doubleValue(-273.15),
        .maximum = doubleValue(726.85),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_liquid_sound_velocity,
        .label = maker::kSoundVelocityLiquidLabel,
        .help = "Sound velocity liquid",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(1485.0),
        .displayFormat = "6.2f",
        .minimum = doubleValue(400.0),
        .maximum = doubleValue(3000.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_liquid_viscosity,
        .label = "Viscosity",
        .help = "Viscosity",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(1.0),
        .displayFormat = "5.4f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(5000.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_min_sound_velocity_liquid,
        .label = "Sound velocity negativ",
        .help = "Min. sound velocity liquid",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(800.0),
        .displayFormat = "5.2f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(3000.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_max_sound_velocity_liquid,
        .label = "Sound velocity positiv",
        .help = "Max. sound velocity liquid",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(1800.0),
        .displayFormat = "5.2f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(3000.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_system_flow_damping,
        .label = "Flow damping",
        .help = "Flow damping",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "5.2f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(100.0),
        .constantUnit = "s",
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_system_positive_zero_return,
        .label = "Positive zero return",
        .help = "Positive zero return",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kPositiveZeroReturn,
        .handling = Handling::ReadWrite,
    },

    // Sensor installation.
    {
        .id = trans1_sensor_cable_length,
        .label = "Cable length  |de|Kabellänge  |fr|Longueur cable  |it|Lunghezza cavo",
        .help = "Cable length",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kCableLengths,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_sensor_position,
        .label = "Position sensor  |de|Position Sensor",
        .help = "Position sensor",
        .classes = {classDynamic, classFlag14},
        .type = varTypeString,
        .size = 16,
        .handling = Handling::Read,
    },
    installationLength(trans1_sensor_wire_length,
                       "Wire length  |de|Schnurlänge  |fr|Long. cordelette  |it|Lunghezza filo", "Wire length", 1e21),
    installationLength(trans1_sensor_distance,
                       "Sensor distance  |de|Sensorabstand  |fr|Distance capteurs  |it|Distanza sensore",
                       "Sensor distance", 9999.0),
    installationLength(trans1_sensor_path_length,
                       "Path length  |de|Spurlänge  |fr|Long. traverse  |it|Lunghezza fascio",
                       "trans_sensor_path_length_help", 9999.0),
    {
        .id = trans1_sensor_calibration_factor,
        .label = "P-Factor|de|K-Faktor|fr|Facteur calibration|it|Fattore calibraz",
        .help = "Calibration factor",
        .classes = {classDynamic, classFlag14},
        .type = varTypeFloat,
        .displayFormat = "5.4f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(1e21),
        .handling = Handling::Read,
    },
    {
        .id = trans1_sensor_correction_factor,
        .label = "Correction factor  |de|Korrekturfaktor  |fr|Facteur correction  |it|Fattore correz.",
        .help = "Correction factor",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(1.0),
        .displayFormat = "5.4f",
        .minimum = doubleValue(0.0),
        .handling = Handling::ReadWrite,
    },
    installationDeviation(trans1_sensor_dev_sensor,
                          "Deviation sensor distance  |de|Differenz Sensorabstand  |fr|Déviation distance capteur  "
                          "|it|Deviazione distanza sensore",
                          "Deviation sensor distance"),
    installationDeviation(trans1_sensor_dev_path_length,
                          "Deviation path length  |de|Differenz Spurlänge  |fr|Déviation long. traverse  "
                          "|it|Deviazione lunghezza fascio",
                          "Deviation path length"),
    {
        .id = trans1_sensor_reynolds_number,
        .label = "Reynolds no. LOG  |de|Reynoldszahl LOG  |fr|Reynolds no. LOG  |it|No. Reynolds LOG",
        .help = "Reynolds no. LOG",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .editFormat = "5.4f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(1e21),
        .handling = Handling::Read,
    },

    // Service diagnostics.
    serviceTime(trans1_srv_delta_t, "Delta T", "Delta T", "ns"),
    serviceTime(trans1_srv_act_transit_time,
                "Actual transit time  |de|Gemessene Laufzeit  |fr|Temps trans. inst  |it|Tempo transito attuale",
                "Actual transit time", "µs"),
    serviceTime(trans1_srv_nom_transit_time,
                "Nom. transit time  |de|Soll-Laufzeit  |fr|Temps trans. nom.  |it|Tempo transito nom.",
                "Nom. transit time", "µs"),
    serviceTime(trans1_srv_time_flight_min, "Time flight min.  |de|Min. Laufzeit", "Time flight min.", "µs"),
    serviceTime(trans1_srv_time_flight_max, "Time flight max.  |de|Max. Laufzeit", "Time flight max.", "µs"),
    amplifierValue(trans1_srv_burst_frequency, "Burst frequency  |de|Anregungsfrequenz", "Burst frequency", "Hz"),
    amplifierValue(trans1_srv_rcv_frequency, "Rcv. frequency  |de|Empfangsfrequenz", "Rcv. frequency", "Hz"),
    amplifierValue(trans1_srv_reson_frequency, "Reson. frequency  |de|Resonanzfrequenz", "Reson. frequency", "Hz"),
    amplifierValue(trans1_srv_burst_voltage, "Burst voltage  |de|Sendespannung", "Burst voltage", "V"),
    amplifierValue(trans1_srv_gain_amp, "Gain amplifier  |de|Verstärker Elektr.", "Gain amplifier"),
    amplifierValue(trans1_srv_status_amp, "Status amplifier  |de|Status Verstärker", "Status amplifier"),

    // Alarm delay, system reset, simulation and store confirmations.
    {
        .id = trans1_diag_alarm_delay,
        .label = "Alarm delay  |de|Alarm Verzögerung  |fr|Temporisation alarm  |it|Ritardo allarme",
        .help = "trans_diag_alarm_delay_help",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = intValue(0),
        .displayFormat = "3.0f",
        .minimum = intValue(0),
        .maximum = intValue(100),
        .constantUnit = "s",
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_system_reset,
        .label = "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema",
        .help = "System reset",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumeratorSteps = kSystemReset,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_sim_fsafe_mode,
        .label = "Simulation fail safe mode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  "
                 "|it|Simulazione modo fail safe",
        .help = "Simulation fail safe mode",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kFailSafeMode,
        .handling = Handling::ReadWrite,
    },
    storeConfirmation(trans1_store_sound_velo_pipe),
    storeConfirmation(trans1_store_wall_thickness),
    storeConfirmation(trans1_store_sound_velo_liquid),
};

}  // namespace

// Hands the table to the rest of the program as a family under the name "maker process
// parameters". kVariables sits in an unnamed namespace, so this function is the only way to reach
// it from outside. Because it is a namespace-scope array it has static storage duration and
// outlives any caller. Rows are kept in array order: flow velocity and its two status rows first,
// the three store confirmations last. Inserting a row in the middle shifts the position of every
// later row.
Family makerProcessFamily() { return {.name = "maker process parameters", .variables = kVariables}; }
