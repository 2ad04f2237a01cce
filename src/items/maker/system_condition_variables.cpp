// Variables of the system condition: the actual and the previous system
// condition with the device's catalogue of error messages, the
// troubleshooting selection and the operating hours.
//
// The catalogue's English sections carry the heading of each message and,
// where it is known, its cause and remedy.
#include <array>

#include "calc/item_ids.h"
#include "items/families.h"

namespace {

using namespace item;

// The system conditions in ascending order of value; an entry without an
// error code has an English description and no help.
constexpr EnumeratorRow kSystemConditions[] = {
    {0, "E000: System Ok  |de|E000: System Ok"},
    {1, "E691: Simulation of response to error (S)  |de|E691: Simulation of response to error (S)",
     "E691: Simulation of response to error(S).\n"
     "  Cause: System error. Simulation of response to error is active.\n"
     "  Remedy: Switch off the simulation: -Local operation:\n"
     "  SIMULATION SYSTEM --> SIM. FAILSAFE"},
    {3, "Sensor Mem"},
    {4, "E001: ROM / RAM failure (S)  |de|E001: ROM / RAM failure (S)",
     "E001: ROM / RAM failure (S).\n"
     "  Cause: System error. ROM / RAM error. Error when accessing the program\n"
     "  memory (ROM) or random access memory (RAM) of the processor.\n"
     "  Remedy: Replace the amplifier board."},
    {5, "E011: Amplifier EEPROM failure (S)  |de|E011: Amplifier EEPROM failure (S)",
     "E011: Amplifier EEPROM failure (S)."},
    {8, "E012: Amplifier EEPROM data inconsistent (S)  |de|E012: Amplifier EEPROM data inconsistent (S)",
     "E012: Amplifier EEPROM data inconsistent (S)."},
    {9, "Sensor HW Mem"},
    {10, "Sensor SW Mem"},
    {11, "E041: KC-MEM failure (S)  |de|E041: KC-MEM failure (S)",
     "E041: KC-MEM failure (S).\n"
     "  Cause: System error 1. KC-MEM is defective 2. KC-MEM is not plugged into the   amplifier board (missing).\n"
     "  Remedy: 1. Replace the KC-MEM. Check the spare part set number to ensure that the new replacement "
     "MEM is compatible  with the measuring electronics.\n"
     "  2. Plug KC-MEM into the amplifier board."},
    {12, "E042: KC-MEM data inconsistent (S)  |de|E042: KC-MEM data inconsistent (S)",
     "E042: KC-MEM data inconsistent (S)."},
    {13, "E111: TOT could not be restarted (S)  |de|E111: TOT could not be restarted (S)",
     "E111: TOT could not be restarted (S)."},
    {14, "E205: Save to KC-MEM failed (S)  |de|E205: Save to KC-MEM failed (S)",
     "E205: Save to KC-MEM failed (S)."},
    {15, "E206: Restore from KC-MEM failed (S)  |de|E206: Restore from KC-MEM failed (S)",
     "E206: Restore from KC-MEM failed (S)."},
    {24, "E261: Communication failure (S)  |de|E261: Communication failure (S)",
     "E261: Communication failure (S).  Cause: System error. Communication error. No data reception "
     "between  amplifier and I/O board or faulty internal data transfer.  Remedy: Check whether the "
     "electronics boards are correctly inserted in their holders."},
    {25, "Int. com. appli."},
    {26, "Com. EEPROM"},
    {27, "Com. RAM"},
    {28, "Com. ROM"},
    {29, "com. low volt"},
    {30, "com. ref. volt"},
    {31, "com. EEPROM com"},
    {32, "com EEPROM par."},
    {33, "com. EEPROM Tot"},
    {34, "SW Compatib."},
    {35, "E051: Compatibility Amp. - I/O Mod. (S)  |de|E051: Compatibility Amp. - I/O Mod. (S)",
     "E051: Compatibility Amp. - I/O Mod. (S)."},
    {36, "com. compatib"},
    {37, "com. EEPROM def."},
    {38, "com.HW type"},
    {39, "com. bus EEPROM"},
    {40, "com. SW type"},
    {41, "com. SW incomp"},
    {59, "E081: Interuption between sensor and transmitter (S)  "
        "|de|E081: Interuption between sensor and transmitter (S)",
     "E081: Interuption between sensor and transmitter (S)."},
    {60, "E082: Interuption between sensor and transmitter CH1 (S)  "
        "|de|E082: Interuption between sensor and transmitter CH1 (S)",
     "E082: Interuption between sensor and transmitter CH1 (S)."},
    {61, "E083: Interuption between sensor and transmitter CH2 (S)  "
        "|de|E083: Interuption between sensor and transmitter CH2 (S)",
     "E083: Interuption between sensor and transmitter CH2 (S)."},
    {62, "E084: Interuption between sensor and transmitter (S)  "
        "|de|E084: Interuption between sensor and transmitter (S)",
     "E084: Interuption between sensor and transmitter (S)."},
    {63, "E085: Interuption between sensor and transmitter CH1 (S)  "
        "|de|E085: Interuption between sensor and transmitter CH1 (S)",
     "E085: Interuption between sensor and transmitter CH1 (S)."},
    {64, "E086: Interuption between sensor and transmitter CH2 (S)  "
        "|de|E086: Interuption between sensor and transmitter CH2 (S)",
     "E086: Interuption between sensor and transmitter CH2 (S)."},
    {65, "E391: Attenuation of acoustic measurement section too high (S)  "
        "|de|E391: Attenuation of acoustic measurement section too high (S)",
     "E391: Attenuation of acoustic measurement section too high (S)."},
    {66, "E392: Attenuation of acoustic measurement section too high (S)  "
        "|de|E392: Attenuation of acoustic measurement section too high (S)",
     "E392: Attenuation of acoustic measurement section too high (S)."},
    {67, "E393: Attenuation of acoustic measurement section too high (S)  "
        "|de|E393: Dämpfung der akustischen Messstrecke zu groß (S)",
     "E393: Attenuation of acoustic measurement section too high (S)."},
    {68, "E491: Sound velocity in outside the range (P)  |de|E491: Sound velocity in outside the range (P)",
     "E491: Sound velocity in outside the range (P)."},
    {69, "E492: Sound velocity in CH1 outside the range (P)  |de|E492: Sound velocity in CH1 outside the range (P)",
     "E492: Sound velocity in CH1 outside the range (P)."},
    {70, "E731: Zeropoint adjustment failure (S)  |de|E731: Zeropoint adjustment failure (S)",
     "E731: Zeropoint adjustment failure (S)."},
    {71, "E493: Sound velocity in CH2 outside the range (P)  |de|E493: Sound velocity in CH2 outside the range (P)",
     "E493: Sound velocity in CH2 outside the range (P)."},
    {72, "E501: New amplifier SW is loaded (S)  |de|E501: New amplifier SW is loaded(S)",
     "E501: New amplifier SW is loaded (S)."},
    {73, "E591: Channel initialization running (S)  |de|E591: Channel initialization running (S)",
     "E591: Channel initialization running (S)."},
    {74, "E592: Channel initialization running (S)  |de|E592: Channel initialization running (S)",
     "E592: Channel initialization running (S)."},
    {75, "E593: Channel initialization running (S)  |de|E593: Channel initialization running (S)",
     "E593: Channel initialization running (S)."},
    {76, "E743: Zeropoint adjustment is not possible (S)  |de|E743: Zeropoint adjustment is not possible (S)",
     "E743: Zeropoint adjustment is not possible (S)."},
    {77, "E744: Zeropoint adjustment is not possible (S)  |de|E744: Zeropoint adjustment is not possible (S)",
     "E744: Zeropoint adjustment is not possible (S)."},
    {78, "Amp A C comp. SW"},
    {79, "E061: KD-CARD failure (S)  |de|E061: KD-CARD failure (S)",
     "E061: KD-CARD failure (S).\n"
     "  Cause: Transmitter KD-Card. 1. KD-Card is defective. 2. KD-Card is not plugged into the  I/O "
     "board or is missing.\n"
     "  Remedy: 1. Replace the KD-Card. Accessories. 2. Plug the KD-Card into the I/O board."},
    {99, "E601: Positive zero return active (S)  |de|E601: Positive zero return active (S)",
     "E601: Positive zero return active (S)."},
    {103, "Sim. measurand"},
    {104, "E602: Positive zero return active CH1 (S)  |de|E602: Positive zero return active CH1 (S)",
     "E602: Positive zero return active CH1 (S)."},
    {105, "E603: Positive zero return active CH2 (S)  |de|E603: Positive zero return active CH2 (S)",
     "E603: Positive zero return active CH2 (S)."},
    {106, "E604: Positive zero return active CH1&2 (S)  |de|E604: Positive zero return active CH2&2 (S)",
     "E604: Positive zero return active CH1&2 (S)."},
    {107, "E694: Simulation of measuring CH1 active (S)  |de|E694: Simulation of measuring CH1 active (S)",
     "E694: Simulation of measuring CH1 active (S)."},
    {108, "E695: Simulation of measuring CH2 active (S)  |de|E695: Simulation of measuring CH2 active (S).",
     "E695: Simulation of measuring CH2 active (S)."},
};

// The help of both system-condition variables: every message of the device
// in the order of its code.
constexpr const char* kSystemConditionHelp =
    "E000: System Ok\n"
    "\n"
    "  E001: ROM / RAM failure (S).\n"
    "  Cause: System error. ROM / RAM error. Error when accessing the program\n"
    "  memory (ROM) or random access memory (RAM) of the processor.\n"
    "  Remedy: Replace the amplifier board.\n"
    "\n"
    "  E011: Amplifier EEPROM failure (S).\n"
    "\n"
    "  E012: Amplifier EEPROM data inconsistent (S).\n"
    "\n"
    "  E041: KC-MEM failure (S).\n"
    "  Cause: System error 1. KC-MEM is defective 2. KC-MEM is not plugged into the   amplifier board (missing).\n"
    "  Remedy: 1. Replace the KC-MEM. Check the spare part set number to ensure that the new replacement "
    "MEM is compatible  with the measuring electronics.\n"
    "  2. Plug KC-MEM into the amplifier board.\n"
    "\n"
    "  E042: KC-MEM data inconsistent (S).\n"
    "\n"
    "  E051: Compatibility Amp. - I/O Mod. (S).\n"
    "\n"
    "  E061: KD-CARD failure (S).\n"
    "  Cause: Transmitter KD-Card. 1. KD-Card is defective. 2. KD-Card is not plugged into the  I/O "
    "board or is missing.\n"
    "  Remedy: 1. Replace the KD-Card. Accessories. 2. Plug the KD-Card into the I/O board.\n"
    "\n"
    "  E081: Interuption between sensor and transmitter (S).\n"
    "\n"
    "  E082: Interuption between sensor and transmitter CH1 (S).\n"
    "\n"
    "  E083: Interuption between sensor and transmitter CH2 (S).\n"
    "\n"
    "  E084: Interuption between sensor and transmitter (S).\n"
    "\n"
    "  E085: Interuption between sensor and transmitter CH1 (S).\n"
    "\n"
    "  E086: Interuption between sensor and transmitter CH2 (S).\n"
    "\n"
    "  E111: TOT could not be restarted (S).\n"
    "\n"
    "  E121: SW. Compatibility AMP-I/O Modul(S).\n"
    "  Cause: System error. Due to different software versions, I/O board and  amplifier board are only "
    "partially compatible (possibly restricted functionality).\n"
    "  Remedy: Replace module with lower software version.\n"
    "\n"
    "  E205: Save to KC-MEM failed (S).\n"
    "\n"
    "  E206: Restore from KC-MEM failed (S).\n"
    "\n"
    "  E261: Communication failure (S).\n"
    "  Cause: System error. Communication error. No data reception between  amplifier and I/O board or "
    "faulty internal data transfer.\n"
    "  Remedy: Check whether the electronics boards are correctly inserted in their holders.\n"
    "\n"
    "  E391: Attenuation of acoustic measurement section too high (S).\n"
    "\n"
    "  E392: Attenuation of acoustic measurement section too high (S).\n"
    "\n"
    "  E393: Attenuation of acoustic measurement section too high (S).\n"
    "\n"
    "  E491: Sound velocity in outside the range (P).\n"
    "\n"
    "  E492: Sound velocity in CH1 outside the range (P).\n"
    "\n"
    "  E493: Sound velocity in CH2 outside the range (P).\n"
    "\n"
    "  E501: New amplifier SW is loaded (S).\n"
    "\n"
    "  E591: Channel initialization running (S).\n"
    "\n"
    "  E592: Channel initialization running (S).\n"
    "\n"
    "  E593: Channel initialization running (S).\n"
    "\n"
    "  E601: Positive zero return active (S).\n"
    "\n"
    "  E602: Positive zero return active CH1 (S).\n"
    "\n"
    "  E603: Positive zero return active CH2 (S).\n"
    "\n"
    "  E604: Positive zero return active CH1&2 (S).\n"
    "\n"
    "  E691: Simulation of response to error(S).\n"
    "  Cause: System error. Simulation of response to error is active.\n"
    "  Remedy: Switch off the simulation: -Local operation:\n"
    "  SIMULATION SYSTEM --> SIM. FAILSAFE\n"
    "\n"
    "  E692: Simulation of measuring active (S).\n"
    "  Cause: System error. Simulation of volume flow active.\n"
    "  Remedy: Switch off the simulation: -Local operation:\n"
    "  SIMULATION SYSTEM --> SIM. MEASURAND\n"
    "\n"
    "  E694: Simulation of measuring CH1 active (S).\n"
    "\n"
    "  E695: Simulation of measuring CH2 active (S).\n"
    "\n"
    "  E731: Zeropoint adjustment failure (S).\n"
    "\n"
    "  E743: Zeropoint adjustment is not possible (S).\n"
    "\n"
    "  E744: Zeropoint adjustment is not possible (S).";

// The troubleshooting selection offers "Cancel" and the entry of the current
// value; every candidate is tested on its own.
constexpr EnumeratorRow kTroubleshooting[] = {
    {0, "Cancel  |de|Abbrechen"},
    {1, "Measuring values  |de|Messwerte"},
    {2, "System units  |de|Systemeinheiten"},
    {3, "Density param.  |de|Dichte Parameter"},
    {4, "Quick setup  |de|Quick setup"},
    {5, "User interface  |de|Anzeige"},
    {6, "Totalizer  |de|Summenzähler"},
    {7, "Current Output  |de|Stromausgang"},
    {8, "Puls/freq.out.  |de|Imp/freq.ausg."},
    {9, "Relay output  |de|Relaisausgang"},
    {10, "Status Input  |de|Statuseingang"},
    {11, "Current input  |de|Stromeingang"},
    {12, "Communication  |de|Kommunikation"},
    {13, "Processparameter  |de|Prozessparameter"},
    {14, "Systemparameter  |de|Systemparameter"},
    {15, "Sensor data  |de|Aufnehmer-Daten"},
    {16, "Batch Funktion  |de|Abfüllfunktion"},
    {17, "Advan. diagnosis  |de|Erweit.diagnose"},
    {18, "Amp parameters  |de|Amp parameters"},
    {19, "Supervision  |de|Überwachung"},
    {20, "Version info  |de|Version-Info"},
    {21, "Service & Analysis  |de|Service & Analyse"},
    {22, "Product info  |de|Produkt-Info"},
    {23, "Filter parameter  |de|Filterparameter"},
};

// Builds the system condition variables at compile time and hands them out as one family. The
// actual and the previous condition both go through systemCondition, so they share the message
// catalogue as enumerators, the long help text and read-only handling. The troubleshooting row's
// list is generated rather than written out. kIsTroubleshooting holds one equality test per entry,
// and kTroubleshootingList places Cancel first, then pairs each later test with its entry.
// Operation hours is a plain read-only float in hours.
constexpr auto kIsTroubleshooting = [] {
    // One single-node condition per entry of kTroubleshooting, 24 in all. std::size ties the count
    // to the table, so adding an entry adds a test without further edits.
    std::array<condition::Nodes<1>, std::size(kTroubleshooting)> is{};
    // Entry k is matched when phys_troubleshooting equals k. This holds only because
    // kTroubleshooting's values run 0 to 23 in order; a gap or reordering there would make a test
    // select the wrong row.
    for (std::size_t k = 0; k < is.size(); ++k) is[k] = eq(phys_troubleshooting, static_cast<int>(k));
    // The immediately called lambda returns the filled array by value, so kIsTroubleshooting is a
    // constexpr table that the next lambda can index while building its steps.
    return is;
}();

// Builds the list the host sees for troubleshooting: Cancel always, plus the one entry whose value
// equals the current phys_troubleshooting. With 24 entries this makes 47 steps: the opening entry,
// then a guard and entry pair for each of the other 23.
constexpr auto kTroubleshootingList = [] {
    // 2 * n - 1 gives one slot for Cancel and two for every other entry. The loop below writes
    // each slot from 0 to 46, so the size and the loop must change together.
    std::array<EnumeratorStep, 2 * std::size(kTroubleshooting) - 1> steps{};
    // first(1) takes Cancel with no guard in front, so it is offered whatever the current value;
    // with value 0 the list holds Cancel alone.
    steps[0] = {.entries = std::span(kTroubleshooting).first(1)};
    // Starts at 1 because Cancel is already placed. For k = 1 the pair lands in slots 1 and 2; for
    // k = 23 it lands in slots 45 and 46.
    for (std::size_t k = 1; k < std::size(kTroubleshooting); ++k) {
        // then = 1 lets the guard cover only the entry right after it, so each test stands on its
        // own and a false one skips just one step. With value 7, only the guard in slot 13 holds,
        // and the list reads Cancel, Current Output.
        steps[2 * k - 1] = {.guard = {.when = kIsTroubleshooting[k], .then = 1}};
        // subspan(k, 1) takes the single row at position k, whose value is also k.
        steps[2 * k] = {.entries = std::span(kTroubleshooting).subspan(k, 1)};
    }
    // Every slot from 0 to 46 has been written, so no default-built step reaches the list.
    return steps;
}();

// Shared shape of the actual and the previous system condition. Each is a two-byte, read-only
// enumeration over kSystemConditions, defaulting to 0, the E000 System Ok entry. Both take the
// whole of kSystemConditionHelp as help, so one edit to the catalogue or the help text reaches
// both rows.
constexpr VariableRow systemCondition(ItemId id, const char* label) {
    // classDynamic joins classFlag14 here, as on the maker's stored displays; only id and label
    // vary between the two rows built from this.
    return {.id = id,
            .label = label,
            .help = kSystemConditionHelp,
            .classes = {classDynamic, classFlag14},
            .type = varTypeEnumerated,
            .size = 2,
            .maxIndex = 0,
            .defaultValue = intValue(0),
            .enumerators = kSystemConditions,
            .handling = Handling::Read};
}

// The two condition rows differ only in id and label. Troubleshooting is the only writable row and
// carries classFlag2 instead of classFlag14. Its default 0 is Cancel, which the generated list
// always offers. Operation hours shows six decimals with the fixed unit h, and the host cannot
// write it.
constexpr VariableRow kVariables[] = {
    systemCondition(phys_actual_error_code, "Actual system condition  |de|Aktueller Systemzustand"),
    systemCondition(phys_prev_sys_cond, "Prev.Sys.Cond.  |de|Alter Systemzustand"),
    {
        .id = phys_troubleshooting,
        .label = "Troubleshooting  |de|Fehlerbehebung",
        .help = "Troubleshooting",
        .classes = {classFlag2},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumeratorSteps = kTroubleshootingList,
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_operation_hours,
        .label = "Operation Hours  |de|Betriebsstunden",
        .help = "phys_operation_hours_Help",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .displayFormat = "7.6f",
        .constantUnit = "h",
        .handling = Handling::Read,
    },
};

}  // namespace

// Returns kVariables in the order written: actual condition, previous condition, troubleshooting,
// operation hours.
Family makerSystemConditionFamily() { return {.name = "maker system condition", .variables = kVariables}; }
