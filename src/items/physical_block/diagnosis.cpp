// The diagnosis of the physical block and its mask: one bit enumerator per
// message the device can report. The value is the parameter's four octets
// read as one number, first octet most significant: octet 1 carries bits
// 0x01000000 to 0x80000000, octet 2 bits 0x00010000 to 0x00800000, octet 4
// the bit 0x80.
#include <span>

#include "calc/item_ids.h"
#include "items/families.h"

namespace {

using namespace item;

// Bit 7 of octet 1, as the 32-bit long takes it.
constexpr ddlong kBit31 = static_cast<ddlong>(0x80000000u);

// The diagnosis lists every entry; the mask lists all but the first, which
// stands for the value 0 and names no bit.
constexpr BitEnumeratorRow kDiagnosisBits[] = {
    {0, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK"},
    {0x01000000, "Hardware failure electronics.  |de|Hardware-Fehler Elektronik.  "
                 "|fr|Erreur du matériel, électronique  |it|Errore elettronica hardware.  "
                 "|es|Error electrónica del hardware."},
    {0x02000000, "Hardware failure mechanics.  |de|Hardware-Fehler Mechanik.  "
                 "|fr|Erreur du matériel, mécanique  |it|Errore meccanica hardware.   "
                 "|es|Error mecánica del hardware."},
    {0x04000000, "Motor temperature too high.  |de|Motortemperatur zu hoch.  "
                 "|fr|Température moteur trop élevée  |it|Temperatura motore troppo elevata.  "
                 "|es|Temperatura excesiva del motor."},
    {0x08000000, "Electronics temperature too high.  |de|Elektroniktemperatur zu hoch.  "
                 "|fr|Température électronique trop élevée  "
                 "|it|Temperatura della parte elettronica troppo elevata.  "
                 "|es|Temperatura excesiva del sistema electrónico."},
    {0x10000000, "Memory checksum error.  |de|Speicher Prüfsummenfehler.  "
                 "|fr|Erreur de total de contrôle mémoire.  "
                 "|it|Errore cumulativo del controllo della memoria.  "
                 "|es|Error de suma de control de la memoria."},
    {0x20000000, "Failure in measurement.  |de|Fehler in Meßwerterfassung.  |fr|Erreur de mesure  "
                 "|it|Errore di acquisizione valori di misura.  |es|Error de medición.",
                 "  |es|Error de medición. "},
    {0x40000000, "Device not initialized.  |de|Gerät nicht initialisiert.  "
                 "|fr|Appareil non initialisé  |it|Apparecchio non inizializzato.  "
                 "|es|Aparato no inicializado."},
    {kBit31, "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erroné  "
             "|it|Autocompensazione errata.  |es|Error en la autocompensación. ",
             "  |it|Autocompensazione errata.  |es|Error en la autocompensación."},
    {0x00010000, "Zero point error (limit position).  |de|Nullpunktfehler (Endlage).  "
                 "|fr|Erreur de point zéro (fin de course)  |it|Errore punto zero (finecorsa).  "
                 "|es|Error límite punto cero (posición final)."},
    {0x00020000, "Power supply failed.  |de|Keine Hilfsenergie.  |fr|Pas d'énergie auxiliaire  "
                 "|it|Nessuna energia ausiliaria.  |es|Fallo en la fuente de energía."},
    {0x00040000, "Configuration not valid.  |de|Konfiguration ungültig.  "
                 "|fr|Configuration non valide  |it|Configurazione non valida.  "
                 "|es|Configuración no válida.",
                 "  |es|Configuración no válida. "},
    {0x00080000, "New start-up (warm startup) carried out.  "
                 "|de|Wiederanlauf (Warmstart) ausgeführt.  |fr|Redémarrage (à chaud) effectué  "
                 "|it|Riavviamento (avviamento a caldo) eseguito.  "
                 "|es|Ejecutado reinicio (arranque en caliente) ",
                 "  |es|Ejecutado reinicio (arranque en caliente)"},
    {0x00100000, "Restart (cold startup) carried out.  |de|Neuanlauf (Kaltstart) ausgeführt.  "
                 "|fr|Redémarrage (à froid) effectué  "
                 "|it|Nuovo avviamento (avviamento a freddo) eseguito.  "
                 "|es|Ejecutado reinicio (arranque en frío)"},
    {0x00200000, "Maintenance required.  |de|Wartung erforderlich.  |fr|Maintenance nécessaire  "
                 "|it|Manutenzione necessaria.  |es|Requiere mantenimiento."},
    {0x00400000, "Characterization invalid.  |de|Kennlinie ungültig.  "
                 "|fr|Caractéristique non valide  |it|Curva caratteristica non valida.  "
                 "|es|Curva característica no válida. "},
    {0x00800000, "Ident Number Violation.  |de|Verletzung der Identnummer.  "
                 "|fr|Violation du numéro d'identification  |it|Violazione del numero ID.  "
                 "|es|Violación del n° de identificación.",
                 "Ident Number Violation: Message during cyclical operation, if the   "
                 "ident number is changed acyclicly."},
    {0x00000080, "More information available.  |de|Weitere Informationen verfügbar.  "
                 "|fr|Informations supplémentaires disponibles  "
                 "|it|Ulteriori informazioni disponibili.  |es|Más información disponible."},
};

// The two variables that share kDiagnosisBits. Both are four-octet, read-only bit enumerations.
// Only the diagnosis carries classDynamic and a default, and its default of 0 is the value of the
// table's "Status OK" entry. The mask uses subspan(1), a view into the same array rather than a
// copy, so it gets the 17 bit entries without the leading zero entry. Any edit to the table
// therefore changes both variables. Keep the zero entry first, or the mask loses a real bit and
// gains the zero. Example: a diagnosis of 0x00020080 has two bits set: "Power supply failed"
// (octet 2) and "More information available" (octet 4).
constexpr VariableRow kVariables[] = {
    {
        .id = phys_diagnosis,
        .label = "Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  "
                 "|es|Estado del aparato",
        .help = "Detailed status information about the field device's operating condition.   "
                "Health of device (not process).",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 4,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .bitEnumerators = kDiagnosisBits,
        .handling = Handling::Read,
    },
    {
        .id = phys_diagnosis_mask,
        .label = "Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  "
                 "|it|Maschera di diagnostica  |es|Máscara de diagnóstico",
        .help = "Diagnosis Mask: Definition of supported Diagnosis information bits.   "
                "0 = not supported, 1 = supported.",
        .classes = {classFlag14},
        .type = varTypeBitEnumerated,
        .size = 4,
        .maxIndex = kBit31,
        .bitEnumerators = std::span(kDiagnosisBits).subspan(1),
        .handling = Handling::Read,
    },
};

}  // namespace

// Returns a family named "physical block diagnosis" that holds only these two variables, with no
// commands or blocks. kVariables has static storage, so whatever view of it the family keeps stays
// valid for the whole program.
Family physicalBlockDiagnosisFamily() { return {.name = "physical block diagnosis", .variables = kVariables}; }
