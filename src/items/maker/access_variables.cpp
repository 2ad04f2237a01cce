// Variables of the device's access lock (access code, access level, private
// code and their locals), the write-locking copies that the upload keeps
// around its write, the totalizer's overflow and the methods' abort flag.
#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "items/common/write_locking.h"
#include "items/families.h"

namespace {

using namespace item;

// The factory private code of model 16; every other model has its own.
using device_model::kModel16;

constexpr EnumeratorRow kAccessLevels[] = {
    {0, "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato"},
    {1, "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente"},
    {2, "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio"},
    {3, "Access administrator"},
};

// A two-byte code as the user types it or the device keeps it.
constexpr VariableRow code(ItemId id, const char* label, const char* help, enumDDVariableClassType flag,
                           Handling handling, ItemId postEdit) {
    return {.id = id,
            .label = label,
            .help = help,
            .classes = {flag},
            .type = varTypeInteger,
            .size = 2,
            .defaultValue = intValue(0),
            .handling = handling,
            .postEdit = postEdit};
}

constexpr const char* kAccessCodeLabel = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";
constexpr const char* kPrivateCodeLabel = "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato";

constexpr VariableRow accessLevel(ItemId id) {
    return {.id = id,
            .label = "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso",
            .help = "Status access",
            .classes = {classLocal},
            .type = varTypeEnumerated,
            .size = 1,
            .maxIndex = 0,
            .defaultValue = intValue(1),
            .enumerators = kAccessLevels,
            .handling = Handling::ReadWrite};
}

constexpr VariableRow kVariables[] = {
    code(trans1_lock_access_code, kAccessCodeLabel, "Access code", classFlag14, Handling::ReadWrite, 0),
    code(local_access_code, kAccessCodeLabel, "Access code", classLocal, Handling::ReadWrite, enter_access_code_PEA),
    code(trans1_lock_access_code_BACKUP, kAccessCodeLabel, "Access code", classLocal, Handling::ReadWrite, 0),
    accessLevel(trans1_lock_access_status),
    accessLevel(trans1_lock_access_status_backup),
    // The typed-in code leaves the object's handling as it is.
    code(local_lock_private_code, kPrivateCodeLabel, "Define private code", classLocal, Handling::None,
         enter_private_code_PEA),
    {
        .id = trans1_lock_private_code,
        .label = kPrivateCodeLabel,
        .help = "Define private code",
        .classes = {classFlag14},
        .type = varTypeInteger,
        .size = 2,
        // The device's factory code, which an offline configuration carries
        // so that no other code is written to the device.
        .defaultChoice = {.when = kModel16, .then = intValue(47), .otherwise = intValue(58)},
        .handling = Handling::ReadWrite,
        .postEdit = enter_private_code,
    },
    {
        .id = local_abort,
        .label = "ABORT",
        .classes = {classLocal},
        .type = varTypeInteger,
        .size = 1,
        .defaultValue = intValue(0),
        .order = StepOrder::ClassesFirst,
    },
    write_locking::variableRow(phys_write_locking_BACKUP, classLocal),
    write_locking::variableRow(phys_write_locking_DIAGNOSTIC, classDiagnostic),
    {
        .id = func11_TOT_overflow,
        .label = "Overflow  |de|Überlauf  |fr|Sur débit  |it|Superamento portata",
        .help = "Overflow",
        .classes = {classFlag14},
        .type = varTypeInteger,
        .size = 2,
        .defaultValue = intValue(0),
        .constantUnit = "E7",
    },
};

}  // namespace

Family makerAccessFamily() { return {.name = "maker access", .variables = kVariables}; }
