// Write locking: the physical block's variable that holds the password of the
// device's write lock, the copies of it that the upload keeps, and the dialog
// that edits it share one label, help and list of states.
#pragma once

#include "items/common/switch_texts.h"
#include "items/common/variable_builder.h"

namespace write_locking {

// The password that unlocks the device.
inline constexpr ddlong kUnlocked = 0x999;

inline constexpr char kLabel[] =
    "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  "
    "|it|Chiusura di sicurezza  |es|Cierre de seguridad";

inline constexpr char kHelp[] =
    "Storage location for a password used by the host software to check   "
    "if the device parameters are accessible.  "
    "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   "
    "zur Überprüfung der Zugriffsrechte.  "
    "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   "
    "hôte pour vérifier les droits d'accès.  "
    "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   "
    "per il controllo dei diritti di accesso.  "
    "|es|Posición de memoria para una contraseña destinada al host; sirve   "
    "para verificar los derechos de acceso. ";

// Off (unlocked) comes first.
inline constexpr EnumeratorRow kStates[] = {
    {kUnlocked, switch_texts::kOff},
    {0, switch_texts::kOn},
};

// The write-locking variable or a copy of it: read and written, unlocked by
// default.
constexpr VariableRow variableRow(ItemId id, enumDDVariableClassType flag) {
    return {.id = id,
            .label = kLabel,
            .help = kHelp,
            .classes = {flag},
            .type = varTypeEnumerated,
            .size = 2,
            .maxIndex = 0,
            .defaultValue = intValue(kUnlocked),
            .enumerators = kStates,
            .handling = Handling::ReadWrite};
}

}  // namespace write_locking
