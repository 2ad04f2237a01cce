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
#include "items/common/switch_texts.h"
#include "items/common/write_locking.h"
#include "items/physical_block/identification_rows.h"
#include "items/physical_block/rows.h"
#include "items/physical_block/standard_parameters.h"
#include "items/physical_block/texts.h"

namespace {

using namespace item;

// On comes first.
constexpr EnumeratorRow kHwWriteProtection[] = {
    {1, switch_texts::kOn},
    {0, switch_texts::kOff},
};

// The physical block's own variables, which are appended after the standard parameters in the
// order written here. There are 15 rows. Two come from builders: write locking and the
// ident-number selector. The software revision names a post-read method, and the classLocal
// four-octet integer at the end is the local number for that revision. String sizes are octet
// counts: 16 for the revisions, names and date, 32 for the free texts and the certification, and 6
// for the diagnosis extension and its mask. Of these two, only the extension is classDynamic.
// Hardware write protection defaults to 0, which kHwWriteProtection labels Off.
constexpr VariableRow kVariables[] = {
    {
        .id = phys_software_rev,
        .label = phys::kSoftwareRevisionLabel,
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
        .label = phys::kFactoryResetLabel,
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
    phys::identNumberRow(phys_ident_number, classFlag14),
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

// An immediately invoked constexpr lambda, so the whole table is built at compile time. The
// standard-parameter rows from kPhysicalStandard come first, then kVariables.
constexpr auto kAllVariables = [] {
    // The capacity is exactly both parts: kStandardParameterVariables plus std::size(kVariables),
    // which is 15 today. A row added to kVariables grows the capacity by itself. A change to the
    // shared standard shape needs kStandardParameterVariables to change with it.
    RowArray<VariableRow, kStandardParameterVariables + std::size(kVariables)> rows;
    // The rows of the shape every block shares, filled with the physical block's ids, commands and
    // lists.
    rows.add(standardParameterVariables(phys::kPhysicalStandard));
    // Each of the block's own rows is copied in, in order, after the standard ones.
    for (const VariableRow& row : kVariables) rows.add(row);
    return rows;
}();

}  // namespace

// Declared in rows.h and used by physicalBlockFamily. The returned span covers the compile-time
// array, which lives for the whole program.
std::span<const VariableRow> physicalBlockVariables() { return kAllVariables.span(); }
