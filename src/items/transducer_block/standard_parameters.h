// The transducer block's standard parameters: the shape every block shares,
// with what the transducer block says of its own.
#pragma once

#include "calc/item_ids.h"
#include "items/common/block_parameters.h"
#include "items/common/reserved_codes.h"

namespace trans {

using namespace item;

// The one block object, code 3, which kTransducerStandard pairs with a maxIndex of 3. Like most
// texts in this file, it holds an English section followed by sections marked |de|, |fr|, |it| and
// |es|, and each section but the last ends in two spaces.
inline constexpr EnumeratorRow kBlockObject[] = {
    {3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  "
        "|es|Bloque transductor"},
};

// There is no parent class 5.
inline constexpr EnumeratorRow kParentClasses[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"},
    {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"},
    {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"},
    {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
    {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  "
        "|es|Entrada/Salida binaria"},
    {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"},
    {252, reserved_codes::kUnknown},
};

// The block classes of each parent class.
inline constexpr EnumeratorRow kPressureClasses[] = {
    {1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  |it|Pressione differenziale  "
        "|es|Presión diferencial"},
    {2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  |es|Presión absoluta"},
    {3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión"},
};

// Codes 1 to 3 each name a single sensor type in five languages. Codes 16, 17 and 18 name
// combinations and carry only an English text, with no language sections. Codes 4 to 15 have no
// entry, so a class read in that range matches nothing in this list. This list is chosen when the
// parent class reads 2.
inline constexpr EnumeratorRow kTemperatureClasses[] = {
    {1, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  "
        "|es|Termopar (TC)"},
    {2, "Thermoresistance (RTD)  |de|Widerstandsthermometer (RTD)  |fr|Thermorésistance (RTD)  "
        "|it|Termoresistenza (RTD)  |es|Termorresistencia (RTD)"},
    {3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro"},
    {16, "TC + DC U"},
    {17, "RTD + R"},
    {18, "TC + RTD + R + DC U"},
};

// Chosen when the parent class reads 3, which is the parent class's default in
// kTransducerStandard. With that default, the block class offers these five flow methods followed
// by the reserved codes of kClassSteps. Codes run from 1 to 5 without gaps, and each text has five
// language sections.
inline constexpr EnumeratorRow kFlowClasses[] = {
    {1, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  "
        "|fr|Mesure de débit électromagnétique  |it|Misurazione di portata elettromagnetica  "
        "|es|Medición de flujo electromagnética"},
    {2, "Vortex Flow  |de|Vortex Durchflußmessung  |fr|Mesure de débit vortex  "
        "|it|Misurazione di portata Vortex  |es|Medición de caudal Vortex"},
    {3, "Coriolis Flow  |de|Coriolis Durchflußmessung  |fr|Mesure de débit coriolis  "
        "|it|Misurazione di portata Coriolis  |es|Medición de caudal por efecto Coriolis"},
    {4, "Thermal Mass Flow  |de|Thermische Durchflußmessung  |fr|Mesure de débit thermique  "
        "|it|Misurazione di portata termica  |es|Medición térmica de caudal"},
    {5, "Ultrasonic Flow  |de|Ultraschall Durchflußmessung  |fr|Mesure de débit par ulra-sons  "
        "|it|Misurazione di portata a ultrasuoni  |es|Medición de caudal por ultrasonido"},
};

// Chosen when the parent class reads 4. Code 3 has no entry. Code 4 carries only English, German
// and French sections, so it has no Italian or Spanish text.
inline constexpr EnumeratorRow kLevelClasses[] = {
    {1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  "
        "|it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"},
    {2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"},
    {4, "Capacitive  |de|Kapazitiv  |fr|Capacitif"},
};

// Chosen when the parent class reads 6. Its one entry, code 1, carries a single text with no
// language sections, unlike the other class lists.
inline constexpr EnumeratorRow kBinaryClasses[] = {
    {1, "trans_DI_blk_class_IO"},
};

// The .otherwise list of kClassSteps, used for every parent class value that kClassesByParent does
// not name. That covers 7 (Analyser), 252 (unknown) and any code outside kParentClasses. A parent
// class of 7, for example, leaves the block class with code 1, Standard, followed by the reserved
// codes.
inline constexpr EnumeratorRow kOtherClasses[] = {
    {1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar"},
};

// Maps each parent class code to its class list. Its keys 1, 2, 3, 4 and 6 are the parent classes
// of kParentClasses other than 7 and 252. There is no key 5, matching the absent parent class 5.
// Parent class 6, for instance, selects kBinaryClasses.
inline constexpr EnumeratorCase kClassesByParent[] = {
    {1, kPressureClasses}, {2, kTemperatureClasses}, {3, kFlowClasses}, {4, kLevelClasses}, {6, kBinaryClasses},
};

// The parent class is read once; its classes, then the reserved ones.
inline constexpr EnumeratorStep kClassSteps[] = {
    {.selection = {.selector = trans1_blk_parent_class, .cases = kClassesByParent, .otherwise = kOtherClasses}},
    {.entries = reserved_codes::kReservedCodes},
};

// Major revision in the high byte, minor in the low byte.
inline constexpr EnumeratorRow kProfileRevisions[] = {
    {0x0200, "2.0"},
    {0x025D, "2.93"},
    {0x025F, "2.95"},
    {0x0300, "3.0"},
};

// The target mode may be set to AUTO (8) or MAN (16), each a single bit. kOverrides gives the
// target mode a default of 8, so it starts in AUTO. The full mode and permitted-mode tables come
// from block_parameters through kTransducerStandard.
inline constexpr EnumeratorRow kTargetModes[] = {
    {8, "AUTO"},
    {16, "MAN"},
};

// The normal mode offers AUTO (8) alone. Unlike the target mode, its row in kOverrides is
// read-only and passes no default value.
inline constexpr EnumeratorRow kNormalModes[] = {
    {8, "AUTO"},
};

// The parameters that the transducer block describes otherwise: a class
// that follows the parent class (its default 5 does not), the profile and
// its revisions, the number of parameters (its help, and "Número" in the
// Spanish label), a strategy and alert key without default, and target and
// normal modes of their own.
inline constexpr VariableRow kOverrides[] = {
    {
        .id = trans1_blk_class,
        .label = block_parameters::kBlockClass.label,
        .help = "Class: Defines the transducer block class (Differential, Absolute, Gage).",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(5),
        .enumeratorSteps = kClassSteps,
        .handling = Handling::Read,
    },
    block_parameters::enumeratedRow(trans1_blk_profile, block_parameters::kProfile, 2, 0, intValue(0x4001),
                                    block_parameters::kProfiles, Handling::Read),
    block_parameters::enumeratedRow(trans1_blk_profile_rev, block_parameters::kProfileRevision, 2, 0,
                                    intValue(0x0300), kProfileRevisions, Handling::Read),
    block_parameters::unsignedRow(trans1_blk_highest_rel_offset,
                                  {"No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  "
                                   "|it|Numero parametri  |es|Número de parámetros",
                                   "Number of used indices (parameters) of a block including the non-implemented   "
                                   "optional parameters. HIGH BYTE = highest index, LOW BYTE = highest offset."},
                                  2, Handling::Read),
    block_parameters::unsignedRow(trans1_strategy, block_parameters::kStrategy, 2, Handling::ReadWrite),
    block_parameters::unsignedRow(trans1_alert_key, block_parameters::kAlertKey, 1, Handling::ReadWrite),
    block_parameters::enumeratedRow(trans1_target_mode, block_parameters::kTargetMode, 1, 0, intValue(8),
                                    kTargetModes, Handling::ReadWrite),
    block_parameters::enumeratedRow(trans1_normal_mode, block_parameters::kNormalMode, 1, 8, {}, kNormalModes,
                                    Handling::Read),
};

// Everything the shared block builder needs for this block: the item id of each standard
// parameter, the command that reads or writes each group, the object and parent class data, the
// mode tables, the alarm-sum bits and kOverrides. variables.cpp hands it to
// standardParameterVariables, and those rows come before the flow parameters. The parent class
// defaults to 3 (Flow) with maxIndex 0. The selector in kClassSteps reads the same item as
// .ids.parentClass, which ties the block class list to the parent class shown.
inline constexpr StandardParameters kTransducerStandard = {
    .block = transducer_block_1,
    .ids = {.reserve = trans1_blk_reserve,
            .object = trans1_blk_object,
            .parentClass = trans1_blk_parent_class,
            .blockClass = trans1_blk_class,
            .ddReference = trans1_blk_dd_reference,
            .ddRevision = trans1_blk_dd_rev,
            .profile = trans1_blk_profile,
            .profileRevision = trans1_blk_profile_rev,
            .executionTime = trans1_blk_execution_time,
            .numParameters = trans1_blk_highest_rel_offset,
            .indexView1 = trans1_blk_index_view_1,
            .numViewLists = trans1_blk_num_view_lists,
            .staticRevision = trans1_st_rev,
            .tag = trans1_tag_desc,
            .strategy = trans1_strategy,
            .alertKey = trans1_alert_key,
            .targetMode = trans1_target_mode,
            .actualMode = trans1_actual_mode,
            .permittedMode = trans1_permitted_mode,
            .normalMode = trans1_normal_mode,
            .currentAlarmSum = trans1_current_state_alarm_sum,
            .unacknowledgedAlarmSum = trans1_unacknowledged_state_alarm_sum,
            .unreportedAlarmSum = trans1_unreported_state_alarm_sum,
            .disabledAlarmSum = trans1_disabled_state_alarm_sum},
    .commands = {.readHeader = read_trans1_blk,
                 .readStaticRevision = read_trans1_st_rev,
                 .readTag = read_trans1_tag_desc,
                 .writeTag = write_trans1_tag_desc,
                 .readStrategy = read_trans1_strategy,
                 .writeStrategy = write_trans1_strategy,
                 .readAlertKey = read_trans1_alert_key,
                 .writeAlertKey = write_trans1_alert_key,
                 .readTargetMode = read_trans1_target_mode,
                 .writeTargetMode = write_trans1_target_mode,
                 .readMode = read_trans1_mode,
                 .readAlarmSum = read_trans1_alarm},
    .object = {.enumerators = kBlockObject, .maxIndex = 3},
    .parentClass = {.enumerators = kParentClasses,
                    .maxIndex = 0,
                    .defaultValue = intValue(3),
                    .help = "Parent Class: Defines the transducer block parent class (Pressure,   "
                            "Temperature, Flow etc.)."},
    .modes = block_parameters::kAllModes,
    .permittedModes = block_parameters::kAllPermittedModes,
    .alarmSumBits = block_parameters::kParameterModificationSumBits,
    .overrides = kOverrides,
};

}  // namespace trans
