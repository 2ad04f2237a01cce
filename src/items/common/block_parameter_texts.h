// The texts and lists that the standard parameters and the limit alarm
// records of every block share (see block_parameters.h).
#pragma once

#include <span>

#include "items/common/variable_builder.h"

namespace block_parameters {

// A single row with value 2, so the object enumerator knows one block object. The [1] bound makes
// the compiler reject a second row unless the size changes too.
inline constexpr EnumeratorRow kFunctionBlockObject[1] = {
    {2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función"},
};

// Four profile codes with their names. Each text begins with the English name, followed by French,
// Italian and Spanish segments.
inline constexpr EnumeratorRow kProfiles[] = {
    {0x4001, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  "
             "|it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A"},
    {0x4002, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  "
             "|it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B"},
    {0x4081, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  "
             "|it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A"},
    {0x4082, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  "
             "|it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B"},
};

// Profile revisions: major revision in the high byte, minor in the low byte.
inline constexpr EnumeratorRow kProfileRevisions[] = {
    {0x25A, "2.90"}, {0x25B, "2.91"}, {0x25C, "2.92"}, {0x25D, "2.93"}, {0x25E, "2.94"}, {0x25F, "2.95"},
    {0x260, "2.96"}, {0x261, "2.97"}, {0x262, "2.98"}, {0x263, "2.99"}, {0x300, "3.0"},
};

// Out-of-service text shared by all four mode lists below, so its wording is the same whether a
// mode is shown as a value or as a permitted bit.
inline constexpr char kOutOfService[] =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio";

// Mode values for function blocks. Each value equals the bit its mode has in kPermittedModes: 8 =
// 0x08, 16 = 0x10, 128 = 0x80. AUTO and MAN carry no language segments, so they read alike in
// every language.
inline constexpr EnumeratorRow kModes[3] = {
    {8, "AUTO"},
    {16, "MAN"},
    {128, kOutOfService},
};

// The same three modes as single bits, so a permitted value combines them. AUTO and MAN together
// are 0x08 | 0x10 = 0x18, and all three are 0x98.
inline constexpr BitEnumeratorRow kPermittedModes[3] = {
    {0x08, "AUTO"},
    {0x10, "MAN"},
    {0x80, kOutOfService},
};

// Remote-cascade text, used only by the five-mode lists of the physical and the transducer block.
inline constexpr char kRemoteCascade[] =
    "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota ";
// Local-override text which, like remote cascade, appears only in kAllModes and
// kAllPermittedModes, never in the function-block lists.
inline constexpr char kLocalOverride[] =
    "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
    "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local";

// The modes of the physical and the transducer block: a function block's,
// with remote cascade and local override.
inline constexpr EnumeratorRow kAllModes[5] = {
    {2, kRemoteCascade}, {8, "AUTO"}, {16, "MAN"}, {32, kLocalOverride}, {128, kOutOfService},
};

// Bits that match kAllModes value for value (2 = 0x02, 32 = 0x20). With every mode permitted, the
// set is 0x02 | 0x08 | 0x10 | 0x20 | 0x80 = 0xBA.
inline constexpr BitEnumeratorRow kAllPermittedModes[5] = {
    {0x02, kRemoteCascade}, {0x08, "AUTO"}, {0x10, "MAN"}, {0x20, kLocalOverride}, {0x80, kOutOfService},
};

// Upper-alarm text, shared by alarm-sum bit 0x0200 and by state 1 of the first alarm record, so
// both read the same.
inline constexpr char kUpperLimitAlarm[] =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
    "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma";
// Upper-warning text, used for alarm-sum bit 0x0400 and for state 1 of the second record.
inline constexpr char kUpperLimitWarning[] =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia";
// Lower-alarm text, used for bit 0x0800 and for state 1 of the fourth record. The bits run alarm,
// warning, alarm, warning, while the records run alarm, warning, warning, alarm.
inline constexpr char kLowerLimitAlarm[] =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
    "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma";
// Lower-warning text, used for bit 0x1000 and for state 1 of the third record.
inline constexpr char kLowerLimitWarning[] =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia";
// Parameter-modification text, at bit 0x8000 in both alarm-sum lists. The two lists therefore
// differ only in the limit bits and in the no-alarm row.
inline constexpr char kParameterModification[] =
    "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
    "|it|Modifica set di parametri  |es|Modificación de los parámetros";
// No-alarm text, used for row 0 of kParameterModificationSumBits and, through kNoAlarm, for state
// 0 of the two alarm records. The warning records use kNoWarning instead.
inline constexpr char kNoAlarmText[] = "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";

// Alarm-sum bits of a block with limit alarms: four limit bits from 0x0200 to 0x1000, plus 0x8000.
// For example, a sum of 0x8600 means parameter modification with both upper alarm and upper
// warning. Bits 0x2000, 0x4000 and those below 0x0200 have no text here.
inline constexpr BitEnumeratorRow kLimitAlarmSumBits[5] = {
    {0x0200, kUpperLimitAlarm},
    {0x0400, kUpperLimitWarning},
    {0x0800, kLowerLimitAlarm},
    {0x1000, kLowerLimitWarning},
    {0x8000, kParameterModification},
};

// The alarm summary of the physical and the transducer block: "No Alarm" for
// no bit set, and the parameter modification.
inline constexpr BitEnumeratorRow kParameterModificationSumBits[2] = {
    {0, kNoAlarmText},
    {0x8000, kParameterModification},
};

// Labels and helps of the standard parameters, in record order.
struct Texts {
    // Parameter name, English first, with the other languages appended after tags such as |de|.
    const char* label;
    // Longer help for the same parameter, in the same tagged form. A Texts holds only pointers;
    // every one built here points at string literals or constexpr arrays of static storage
    // duration.
    const char* help;
};

// Texts for a reserved record slot; the help says the parameter holds no relevant data.
inline constexpr Texts kReserve = {
    "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
    "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado",
    "Parameter is reserved and contains no relevant data.  "
    "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
    "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
    "|it|Questo parametro è riservato e non contiene dati di rilievo  "
    "|es|El parámetro está reservado y no contiene datos relevantes.",
};

// Block-object texts; the help calls the value the type of the related block, and
// kFunctionBlockObject above names value 2 as Function Block.
inline constexpr Texts kObject = {
    "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
    "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
    "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque",
};

// Parent-class texts; for the analog-input blocks, ai_blocks::kInputParentClass names value 1 as
// Input.
inline constexpr Texts kParentClass = {
    "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal",
    "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, "
    "élément de réglage, etc.).  "
    "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, "
    "elemento di posizionamento etc)  "
    "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)",
};

// Class texts; ai_blocks::kAnalogInputClass names value 1 as Analog Input, while the help's
// examples also name classes that list does not offer.
inline constexpr Texts kBlockClass = {
    "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
    "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
    "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
    "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, "
    "etc.)  "
    "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
    "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.).",
};

// DD-reference texts; the help lists its four parts in order: manufacturer code, device type,
// device revision, and revision of the device description.
inline constexpr Texts kDdReference = {
    "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
    "The DD Reference consists of the Manufacturer Code, the Device Type,   "
    "the Device Revision and the Revision of the Device Description.  "
    "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   "
    "der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
    "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   "
    "du numéro de révision de l'appareil et du numéro de révision de la   "
    "description de l'appareil.  "
    "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   "
    "numero di versione del dispositivo e dal numero di revisione della   "
    "Device-Description.  "
    "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   "
    "el número de revisión del aparato y el número de revisión de la descripció    n del aparato",
};

// DD-revision texts. The help keeps this apart from the device revision: a host holds one DD
// revision per device type and device revision.
inline constexpr Texts kDdRevision = {
    "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ",
    "Revision of the Device Description (e.g. modified menu structure,   "
    "this is not the Device Revision). There is only one DD Revision per   "
    "Device Type and per Device Revision in a Host.  "
    "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   "
    "nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   "
    "(Device Revision) ist immer nur eine Revision der Gerätebeschreibung   "
    "(DD-Revision) im Host möglich.  "
    "|fr|Révision de la description de l'appareil (par ex. structure de menu   "
    "différente, ce n'est pas la révision de l'appareil). Une seule révision   "
    "de la description d'appareil (révision DD) est possible dans un hôte   "
    "par type d'appareil et révision d'appareil.  "
    "|it|Revisione della Device Description (p.es. una modificata struttura   "
    "del menu, non si tratta della versione del dispositivo). Nell'host   "
    "è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   "
    "e per ogni sua versione (Device Revision).   "
    "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   "
    "de menú modificada, ésta no es la revisión del aparato). Hay una   "
    "sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host.",
};

// Profile texts; the values offered are the four codes of kProfiles.
inline constexpr Texts kProfile = {
    "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
    "Class and term of the profile associated with the block.  "
    "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
    "|fr|Catégorie et désignation du profil associé au bloc.  "
    "|it|Classe e denominazione del profilo appartenente al blocco.  "
    "|es|Clase y denominación del perfil asociado al bloque.",
};

// Profile-revision texts; the values offered are kProfileRevisions, where, for example, 0x262 is
// shown as 2.98 and 0x300 as 3.0.
inline constexpr Texts kProfileRevision = {
    "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  "
    "|es|Versión del perfil",
    "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
    "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
    "|es|Versión del perfil referido al bloque.",
};

// Execution-time texts. Despite the label, the help says the parameter is reserved for future use
// and holds no relevant data, much like kReserve.
inline constexpr Texts kExecutionTime = {
    "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
    "|es|Periodo de ejecución",
    "Parameter is reserved for future use and contains no relevant data.  "
    "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
    "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
    "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
    "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.",
};

// Parameter-count texts. The English help counts used indices including optional parameters that
// are not implemented, so the number can exceed the parameters a block actually carries.
inline constexpr Texts kNumParameters = {
    "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
    "|es|Cantidad de parámetros",
    "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
    "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   "
    "Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein.  "
    "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   "
    "pas les paramètres implémentés en option.  "
    "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   "
    "numero contiene i parametri opzionali non implementati di un blocco.  "
    "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   "
    "opcionales no implementados.",
};

// Texts for the index of view 1; the German label keeps the English term.
inline constexpr Texts kIndexView1 = {
    "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
    "|es|Índice de View_1",
    "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
    "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
    "|es|Indice de View_1: El índice del listado 1.",
};

// Texts for the number of view lists a block defines.
inline constexpr Texts kNumViewLists = {
    "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
    "|it|Numero liste di visualizzazione  |es|Número de listados de visualización",
    "Number of view lists defined in a block.  "
    "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
    "|fr|Nombre de listes d'affichage définies dans un bloc.  "
    "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
    "|es|Número de listados de visualización definidos en un bloque.",
};

// Static-revision texts. The help says the device changes the number each time static data are
// written, so two differing readings show that static data changed in between.
inline constexpr Texts kStaticRevision = {
    "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
    "|es|Revisión estática n°",
    "The revision level of the static data associated with the block.   "
    "The Static Revision No. is changed by the device each time data are   "
    "written to the static parameter.  "
    "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   "
    "Wird nach jeder Parameteränderung inkrementiert.  "
    "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   "
    "à chaque modification de paramètre.  "
    "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   "
    "dopo ogni modifica dei parametri.  "
    "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   "
    "Se incrementa cada vez que se cambian parámetros. ",
};

// Tag texts; the help recommends, but does not require, a unique label for each field device in
// the plant.
inline constexpr Texts kTag = {
    "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
    "Text; can be used in any way. A recommended use is as a unique label   "
    "for a field device in the plant.  "
    "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   "
    "wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   "
    "der Anlage zu vergeben.  "
    "|fr|Repère d'identification dans l'installation : nom univoque donné   "
    "par l'utilisateur à l'appareil.  "
    "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   "
    "raccomanda di assegnare una denominazione univoca per l'apparecchio   "
    "di campo nell'impianto.  "
    "|es|Identificador de los medios de producción que se puede utilizar libremente.   "
    "Es aconsejable asignar un identificador unívoco al aparato de campo   "
    "dentro de la instalación. ",
};

// Strategy texts; the help says the block neither checks nor processes the value, so it serves
// only to group blocks.
inline constexpr Texts kStrategy = {
    "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia",
    "The strategy field can be used to help group blocks. These data are   "
    "not checked or processed by the block.  "
    "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   "
    "Wert wird nicht vom Block bearbeitet oder durch ihn geprüft.  "
    "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   "
    "valeur n'est ni traitée, ni vérifiée par le bloc.  "
    "|it|Il campo strategia può essere utilizzato per il raggruppamento di   "
    "blocchi. Il valore non viene elaborato o verificato dal blocco.  "
    "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   "
    "Estos datos no son verificados o procesados por el bloque.",
};

// Alert-key texts; the help gives the range as 0 to 255 and its use as sorting alarms and events
// generated by a block.
inline constexpr Texts kAlertKey = {
    "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma",
    "The alert parameter (0 - 255) has a user-assigned value which may   "
    "be used in sorting alarms or events generated by a block.  "
    "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   "
    "welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   "
    "generiert, benutzt werden kann.  "
    "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   "
    "utilisée pour trier les alarmes ou les événements générés par un bloc.  "
    "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   "
    "che può essere usato per la disposizione di allarmi o eventi generati   da un blocco.  "
    "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   "
    "que se puede emplear para clasificar alarmas o eventos generados   por un bloque. ",
};

// Target-mode texts. status_offers.h tests this mode for MAN through block_mode::manMode; only in
// MAN are OUT and its status written as well as read.
inline constexpr Texts kTargetMode = {
    "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
    "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
    "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
    "|es|Modos de destino: Modo ajustable para el bloque.",
};

// Actual-mode texts. Per the help, the block sets this mode itself, and comparing it with the
// target mode shows whether the target was reached.
inline constexpr Texts kActualMode = {
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
    "The actual mode attribute reflects the mode of operation it is able   "
    "to achieve. Comparison of the actual with the target indicates whether   "
    "the target was achieved. The actual mode is set by the block.  "
    "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   "
    "kann. Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   "
    "der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  "
    "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   "
    "La comparaison entre le mode actuel et le mode cible indique si le   "
    "mode cible a été atteint. Le mode actuel est activé par le bloc.  "
    "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   "
    "modo attuale e modo di destinazione indica se il modo di destinazione   "
    "è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
    "|es|El modo actual indica el modo de operación que se puede alcanzar.   "
    "La comparación del modo actual con el modo de destino indica si ha   "
    "sido alcanzado el modo de destino. El modo actual lo establece el bloque. ",
};

// Permitted-mode texts; the help calls this the part of the mode parameter that shows which modes
// of operation the block allows.
inline constexpr Texts kPermittedMode = {
    "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido",
    "The permitted mode attribute is the part of the mode parameter that   "
    "indicates what mode of operation is allowed for the block.  "
    "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
    "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
    "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
    "|es|El atributo de modo permitido es la parte del parámetro que indica   "
    "cuál de los modos de servicio es compatible con el bloque. ",
};

// Normal-mode texts; the help describes it as the desired operating mode, offered to guide an
// operator in choosing among the available modes.
inline constexpr Texts kNormalMode = {
    "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
    "To help an operator select the normal mode of operation from those   "
    "available, a normal mode attribute is provided in the mode parameter.   "
    "This attribute may be used by a human interface application to help   "
    "guide the operator in setting the operation mode of a block. The   "
    "normal mode is the desired operating mode of the block.  "
    "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   "
    "geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   "
    "zur Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  "
    "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   "
    "normal, l'attribut correspondant est fourni dans le paramètre de   "
    "mode. Le mode normal représente le mode de fonctionnement souhaité.  "
    "|it|Per supportare l'operatore nella scelta del modo operativo normale,   "
    "nel parametro di modo viene messo a disposizione un relativo attributo.   "
    "Il modo normale rappresenta il modo operativo desiderato.  "
    "|es|Para ayudar al operador a seleccionar el modo normal de operación,   "
    "en el parámetro de modos se suministra el atributo correspondiente.   "
    "El modo normal constituye el modo de operación deseado. ",
};

// Current-state alarm sum. It and the three sums below differ only in the alarm state they
// summarize.
inline constexpr Texts kCurrentAlarmSum = {
    "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
    "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual",
    "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
    "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
    "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
    "|es|La alarma agrupada para el status de alarma ACTUAL.",
};

// Unacknowledged-state alarm sum; label and help name the same state in every language.
inline constexpr Texts kUnacknowledgedAlarmSum = {
    "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
    "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
    "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
    "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
    "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
    "|es|Alarma agrupada para el status IGNORADO.",
};

// Unreported-state alarm sum; the time stamp below records when such an unreported change in limit
// state was detected.
inline constexpr Texts kUnreportedAlarmSum = {
    "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
    "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
    "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
    "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
    "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
    "|es|Alarma agrupada para el status de alarma NO DECLARADA.",
};

// Disabled-state alarm sum, last of the four summaries.
inline constexpr Texts kDisabledAlarmSum = {
    "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
    "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
    "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
    "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
    "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
    "|es|Alarma agrupada para el status de alarma DESACTIVADA.",
};

// Batch-ID texts. Like the other three batch parameters, the label keeps the English term in every
// language segment.
inline constexpr Texts kBatchId = {
    "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
    "Identifies a certain batch to allow assignment of equipment-related   "
    "information (e.g. faults, alarms ...) to the batch.  "
    "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   "
    "der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  "
    "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   "
    "à l'appareil (par ex. erreurs, alarmes,...).  "
    "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   "
    "di informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  "
    "|es|Batch ID: identifica una receta determinada que permite la asignación   "
    "de la información específica del aparato (p.ej. fallos, alarmas, ...)",
};

// Batch-unit texts; the help names the active control recipe unit procedure or its related unit.
inline constexpr Texts kBatchUnit = {
    "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
    "Identifies the active Control Recipe Unit Procedure or the related   "
    "Unit (e.g. reactor, centrifuge, drier).  "
    "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   "
    "zugeordnete Einheit (z. B. Reaktor, Zentrifuge, Trockner).  "
    "|fr|Identifie la procédure de recette de commande active ou l'entité   "
    "associée (par ex. réacteur, centrifigeuse, séchoir).  "
    "|it|Batch Unit: identifica la procedura attiva del programma di controllo   "
    "sull'unità assegnata (ad es. reattore, centrifuga, essiccatore).  "
    "|es|Batch Unit: identifica el proceso activo en la unidad de control   "
    "de la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora).",
};

// Batch-operation texts; the help names the active control recipe operation.
inline constexpr Texts kBatchOperation = {
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
    "Identifies the active Control Recipe Operation.  "
    "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
    "|fr|Identifie l'opération de recette de commande active.  "
    "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
    "|es|Batch Operation: identifica la operación activa en el control de   la receta.",
};

// Batch-phase texts, the last of the batch group and of the standard parameters.
inline constexpr Texts kBatchPhase = {
    "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
    "Identifies the active Control Recipe Phase.  "
    "|de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
    "|fr|Identifie la phase de recette de commande active  "
    "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
    "|es|Batch Phase: identifica la fase activa en el control de la receta",
};

// Texts of the alarm records.
inline constexpr char kAlarmsUnacknowledged[] =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas";
// Label of the unacknowledged field in the two warning records, the second and third entries of
// kAlarmRecordTexts.
inline constexpr char kWarningsUnacknowledged[] =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  "
    "|it|Avvisi non confermati  |es|Advertencias ignoradas";
// Value label of the alarm records, the first and fourth entries.
inline constexpr char kAlarmOutputValue[] =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|es|Valor de salida de la alarma";
// Value label of the warning records, the second and third entries.
inline constexpr char kWarningOutputValue[] =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  "
    "|it|Valore di uscita avviso  |es|Valor de salida de advertencia";
// Time-stamp texts. They are the same for all four records, so they sit outside AlarmRecordTexts.
inline constexpr Texts kTimeStamp = {
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora",
    "The time of day when a change in limit state was detected that was   unreported.  "
    "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
    "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
    "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
    "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ",
};
// Cause label, likewise shared by every record; each record brings only its own cause help.
inline constexpr char kCauseLabel[] = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";

// What one record says of itself.
struct AlarmRecordTexts {
    // Label of the record's unacknowledged field, in alarm or warning wording.
    const char* unacknowledgedLabel;
    // Help of the record's state field, naming which of the four limits it follows.
    const char* stateHelp;
    // The record's state values, a view of one of the two-row lists below. State 0 means no alarm
    // or no warning, and state 1 means the limit was crossed.
    std::span<const EnumeratorRow> states;
    // Help of the cause field, whose label is kCauseLabel in every record.
    const char* subcodeHelp;
    // Label of the output-value field, either kAlarmOutputValue or kWarningOutputValue.
    const char* valueLabel;
    // Help of that field: the output value at the moment the limit was crossed.
    const char* valueHelp;
};

// State 0 of the two warning records.
inline constexpr EnumeratorRow kNoWarning = {
    0, "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia"};
// State 0 of the two alarm records; it shares kNoAlarmText with the alarm-sum list.
inline constexpr EnumeratorRow kNoAlarm = {0, kNoAlarmText};
// State lists of the four records. Each state 1 reuses the text of the matching alarm-sum bit, so
// a record's state and the sum bit read alike.
inline constexpr EnumeratorRow kUpperAlarmStates[] = {kNoAlarm, {1, kUpperLimitAlarm}};
// Upper-warning states, the list of the second record.
inline constexpr EnumeratorRow kUpperWarningStates[] = {kNoWarning, {1, kUpperLimitWarning}};
// Lower-warning states, the list of the third record.
inline constexpr EnumeratorRow kLowerWarningStates[] = {kNoWarning, {1, kLowerLimitWarning}};
// Lower-alarm states, the list of the fourth record.
inline constexpr EnumeratorRow kLowerAlarmStates[] = {kNoAlarm, {1, kLowerLimitAlarm}};

// One entry per limit record, in the order upper alarm, upper warning, lower warning, lower alarm.
// This is the same order as ai_blocks' four limit texts, and the [4] bound fixes the count.
inline constexpr AlarmRecordTexts kAlarmRecordTexts[4] = {
    {
        .unacknowledgedLabel = kAlarmsUnacknowledged,
        .stateHelp = "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
                     "|fr|Etat : Etat de la valeur d'alarme supérieure  "
                     "|it|Stato: stato per il valore limite superiore allarme  "
                     "|es|Status: El status del valor límite superior de la alarma.",
        .states = kUpperAlarmStates,
        .subcodeHelp = "Cause: The cause of the upper alarm.  "
                       "|de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
                       "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
                       "|it|Causa del superamento verso l'alto del valore limite allarme.  "
                       "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
        .valueLabel = kAlarmOutputValue,
        .valueHelp = "Alarm Output Value: The output value at the time of the upper alarm  "
                     "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
                     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   "
                     "de la valeur limite d'alarme  "
                     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   "
                     "verso l'alto del valore limite allarme  "
                     "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   "
                     "el límite superior de la alarma ",
    },
    {
        .unacknowledgedLabel = kWarningsUnacknowledged,
        .stateHelp = "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
                     "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
                     "|it|Stato: Stato per il valore limite superiore avviso  "
                     "|es|Status: El status del valor limite superior de advertencia. ",
        .states = kUpperWarningStates,
        .subcodeHelp = "Cause: The cause of the upper warning.  "
                       "|de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
                       "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
                       "|it|Causa del superamento verso l'alto del valore limite avviso.  "
                       "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
        .valueLabel = kWarningOutputValue,
        .valueHelp = "Warning Output Value: The output value at the time of the upper warning  "
                     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
                     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   "
                     "dépassement de la valeur limite d'avertissement  "
                     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   "
                     "verso l'alto del valore limite avviso  "
                     "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   "
                     "el límite superior de advertencia",
    },
    {
        .unacknowledgedLabel = kWarningsUnacknowledged,
        .stateHelp = "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
                     "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
                     "|it|Stato: stato per il valore limite inferiore avviso  "
                     "|es|Status: El status del valor límite inferior de advertencia.",
        .states = kLowerWarningStates,
        .subcodeHelp = "Cause: The cause of the lower warning.  "
                       "|de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
                       "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
                       "|it|Causa del superamento verso il basso del valore limite avviso.  "
                       "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
        .valueLabel = kWarningOutputValue,
        .valueHelp = "Warning Output Value: The output value at the time of the lower warning  "
                     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
                     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   "
                     "passage en dessous de la valeur limite d'avertissement  "
                     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   "
                     "verso il basso del valore limite avviso  "
                     "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   "
                     "por debajo del límite inferior de advertencia.",
    },
    {
        .unacknowledgedLabel = kAlarmsUnacknowledged,
        .stateHelp = "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
                     "|fr|Etat : Etat de la valeur d'alarme inférieure  "
                     "|it|Stato: stato per il valore limite inferiore allarme  "
                     "|es|Status: el status del valor límite inferior de la alarma. ",
        .states = kLowerAlarmStates,
        .subcodeHelp = "Cause: The cause of the lower alarm.  "
                       "|de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
                       "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
                       "|it|Causa del superamento verso il basso del valore limite allarme.  "
                       "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
        .valueLabel = kAlarmOutputValue,
        .valueHelp = "Alarm Output Value: The output value at the time of the lower alarm  "
                     "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
                     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   "
                     "en dessous de la valeur limite d'alarme  "
                     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   "
                     "verso il basso del valore limite d'allarme  "
                     "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   "
                     "por debajo del límite inferior de alarma. ",
    },
};

}  // namespace block_parameters
