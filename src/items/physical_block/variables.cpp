// Variables of the physical block: its standard parameters (block header,
// revisions, tag and strategy, the block modes, the alarm sums: the shape
// every block shares, with the physical block's data in
// standard_parameters.h), the device identification, write locking, factory
// reset, descriptive texts, the ident number selector and the hardware write
// protection, and the local number that holds the software revision. The manufacturer list and the two diagnosis bit
// enumerations have files of their own.
//
// Helps hold all five language sections where the device description's full
// text is known, the English section alone otherwise.
#include <iterator>

#include "calc/item_ids.h"
#include "items/common/write_locking.h"
#include "items/physical_block/rows.h"
#include "items/physical_block/standard_parameters.h"

namespace {

using namespace item;

constexpr EnumeratorRow kIdentNumber[] = {
    {0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  "
        "|it|Specifico del profilo  |es|Específico del perfil"},
    {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
        "|it|Specifico del costruttore  |es|Específico del fabricante"},
};

// On comes first.
constexpr EnumeratorRow kHwWriteProtection[] = {
    {1, write_locking::kOn},
    {0, write_locking::kOff},
};

constexpr VariableRow kVariables[] = {
    {
        .id = phys_software_rev,
        .label = "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  "
                 "|es|Revisión de software",
        .help = "This revision corresponds to the software or firmware that is embedded   "
                "in the Field Device.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 16,
        .defaultValue = textValue("1"),
        .handling = Handling::Read,
        .postRead = convertphys_software_rev2integer,
    },
    {
        .id = phys_hardware_rev,
        .label = "Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  "
                 "|es|Revisión de hardware",
        .help = "Revision that corresponds to the electronics hardware of the Field Device.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 16,
        .defaultValue = textValue("1"),
        .handling = Handling::Read,
    },
    {
        .id = phys_device_id,
        .label = "Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  "
                 "|es|Nombre del aparato",
        .help = "References the type of Field Device, usually an advertised model   "
                "number, that is unique to a single manufacturer.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 16,
        .defaultValue = textValue("TARSIVAL 61 PBUS"),
        .handling = Handling::Read,
    },
    {
        .id = phys_device_ser_num,
        .label = "Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  "
                 "|it|Numero di serie dell'apparecchio  |es|Número de serie del aparato",
        .help = "Uniquely identifies the Field Device. Therefore, this variable cannot   "
                "be modified by the Host.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 16,
        .handling = Handling::Read,
    },
    {
        .id = phys_diagnosis_extension,
        .label = "Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic étendu  "
                 "|it|Ulteriori comunicazioni di errore  |es|Estado detallado del aparato",
        .help = "additional manufacturer-specific information of the device, coded   "
                "bit-by-bit. More than one message possible at once.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeString,
        .size = 6,
        .handling = Handling::Read,
    },
    {
        .id = phys_diagnosis_extension_mask,
        .label = "Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic étendu  "
                 "|it|Maschera dettagliata di diagnostica   |es|Máscara detallada de diagnóstico",
        .help = "Definition of supported Diagnosis extension bits.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 6,
        .handling = Handling::Read,
    },
    {
        .id = phys_device_certification,
        .label = "Device Certification  |de|Zertifikation Gerät  |fr|Certification appareil  "
                 "|it|Certificato apparecchio  |es|Certificación del aparato",
        .help = "Certification of the device.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 32,
        .defaultValue = textValue("CE,NE21, Exmarking see plate"),
        .handling = Handling::Read,
    },
    write_locking::variableRow(phys_write_locking, classFlag14),
    {
        .id = phys_factory_reset,
        .label = "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
                 "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro",
        .help = "Command for setting device for default value.",
        .classes = {classFlag14},
        .type = varTypeInteger,
        .size = 2,
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_descriptor,
        .label = "Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción",
        .help = "Text that is associated with the Field Device. This text can be used   "
                "by the user in any way. There is no specific recommended use.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 32,
        .defaultValue = textValue(""),
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_message,
        .label = "Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje",
        .help = "Text that is associated with the Field Device. This text can be used   "
                "by the user in any way. There is no recommended use.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 32,
        .defaultValue = textValue(""),
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_install_date,
        .label = "Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  "
                 "|es|Fecha de montaje",
        .help = "Date, on which the device was installed.",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 16,
        .defaultValue = textValue("19.04.2000"),
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_ident_number,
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
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(1),
        .enumerators = kIdentNumber,
        .handling = Handling::ReadWrite,
        .preEdit = method_phys_ident_number_remember,
        .postEdit = method_phys_ident_number_remember,
    },
    {
        .id = phys_hw_write_protection,
        .label = "HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  "
                 "|it|Protezione scrittura hardware  |es|Protección contra escritura del hardware",
        .help = "Indicates the position of a hardware jumper which protects all writeable   "
                "parameters of the device.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kHwWriteProtection,
        .handling = Handling::Read,
    },
    {
        .id = phys_software_rev_integer,
        .classes = {classLocal},
        .type = varTypeInteger,
        .size = 4,
        .handling = Handling::Read,
    },
};

constexpr auto kAllVariables = [] {
    RowArray<VariableRow, kStandardParameterVariables + std::size(kVariables)> rows;
    rows.add(standardParameterVariables(phys::kPhysicalStandard));
    for (const VariableRow& row : kVariables) rows.add(row);
    return rows;
}();

}  // namespace

std::span<const VariableRow> physicalBlockVariables() { return kAllVariables.span(); }
