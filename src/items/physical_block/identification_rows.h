// Identification variables of the physical block that the DTM support
// family keeps copies of: the ident-number selection and the label of the
// software revision.
#pragma once

#include "calc/item_ids.h"
#include "items/common/variable_builder.h"

namespace phys {

// Code 0 is profile specific and code 1 is manufacturer specific. It is an inline variable, so
// every file that includes this header shares one array. It lives in namespace phys, apart from
// the like-named list in identification.cpp, which holds the device's actual ident number.
inline constexpr EnumeratorRow kIdentNumbers[] = {
    {0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  "
        "|it|Specifico del profilo  |es|Específico del perfil"},
    {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
        "|it|Specifico del costruttore  |es|Específico del fabricante"},
};

// The selection of the ident number: writable, and remembered on edit.
constexpr VariableRow identNumberRow(ItemId id, enumDDVariableClassType variableClass) {
    // A constexpr function, so callers can place the row inside their own constexpr arrays, as
    // variables.cpp does. The caller chooses the class, so the same row can be built for different
    // variable classes. The default 1 selects the manufacturer-specific entry. The same remember
    // method runs both before and after an edit.
    return {
        .id = id,
        .label = "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  "
                 "|it|Numero di identificazione PROFIBUS  |es|Nº de identificación PROFIBUS",
        .help = "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   "
                "by the PNO. There are profile specific Ident_Numbers. A device may   "
                "have a profile specific one and the manufacturer specific one. The   "
                "user is able to chose one of both using this parameters.  "
                "|de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   "
                "Ident_Nummer haben. Es gibt profil-spezifische Ident Nummern. Ein   "
                "Gerät kann eine Profil-spezifische oder eine Hersteller-spezifische   "
                "haben.Der Benutzer kann eine davon auswählen.  "
                "|fr|Un des numéros d'identification de la PTO doit être affecté à chaque   "
                "appareil PROFIBUS-DP /EN50170/. Il existe des numéros d'identification   "
                "spécifiques à un profil. Un appareil peut avoir un numéro spécifique   "
                "au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  "
                "|it|Tutti i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   "
                "un numero di identificazione assegnatogli dal PTO (Organizzazione   "
                "utenti PROFIBUS). Esistono numeri di identificazione specifici per   "
                "il profilo. Un dispositivo può essere dotato di un numero specifico   "
                "di profilo o di un numero specifico del costruttore. L'utente puó   "
                "scegliere tra i due  "
                "|es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   "
                "identificación asignado por la PNO. Existen códigos específicos del   "
                "perfil. Un aparato puede poseer un código de identificación específico   "
                "del perfil o del fabricante. El usuario puede elegir uno de ambos.",
        .classes = {variableClass},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(1),
        .enumerators = kIdentNumbers,
        .handling = Handling::ReadWrite,
        .preEdit = item::method_phys_ident_number_remember,
        .postEdit = item::method_phys_ident_number_remember,
    };
}

// This shared label keeps the software revision's text identical wherever a variable uses it, such
// as phys_software_rev in variables.cpp. Being inline, it has one definition across all including
// files.
inline constexpr char kSoftwareRevisionLabel[] =
    "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  "
    "|es|Revisión de software";

}  // namespace phys
