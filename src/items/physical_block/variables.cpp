// Variables of the physical block: the block header, revisions, tag and
// strategy, the block modes, the alarm sums, the device identification, write
// locking, factory reset, descriptive texts, the ident number selector and
// the hardware write protection, and the local number that holds the
// software revision. The manufacturer list and the two diagnosis bit
// enumerations have files of their own.
//
// Helps hold all five language sections where the device description's full
// text is known, the English section alone otherwise.
#include "calc/item_ids.h"
#include "items/physical_block/rows.h"

namespace {

using namespace item;

constexpr EnumeratorRow kBlockObject[] = {
    {1, "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico"},
};

constexpr EnumeratorRow kParentClass[] = {
    {1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  "
        "|es|Transductor de medida"},
};

constexpr EnumeratorRow kBlockClass[] = {
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
};

// The profile classes a block header may name.
constexpr EnumeratorRow kProfiles[] = {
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
constexpr EnumeratorRow kProfileRevisions[] = {
    {0x25A, "2.90"},
    {0x25B, "2.91"},
    {0x25C, "2.92"},
    {0x25D, "2.93"},
    {0x25E, "2.94"},
    {0x25F, "2.95"},
    {0x260, "2.96"},
    {0x261, "2.97"},
    {0x262, "2.98"},
    {0x263, "2.99"},
    {0x300, "3.0"},
};

// The block modes; the target, actual and normal mode share this list.
constexpr EnumeratorRow kModes[] = {
    {2, "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  "
        "|es|Cascada remota "},
    {8, "AUTO"},
    {16, "MAN"},
    {32, "Local Override (LO)  |de|Lokale Überlagerung  "
         "|fr|Commande de hevauchement locale prioritaire  "
         "|it|Comando locale (il comando locale ha priorità sul comando automatico)  "
         "|es|Superposición local"},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  "
          "|es|Fuera de servicio"},
};

// The same modes as bits of the permitted mode.
constexpr BitEnumeratorRow kPermittedModes[] = {
    {0x02, "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  "
           "|es|Cascada remota "},
    {0x08, "AUTO"},
    {0x10, "MAN"},
    {0x20, "Local Override (LO)  |de|Lokale Überlagerung  "
           "|fr|Commande de hevauchement locale prioritaire  "
           "|it|Comando locale (il comando locale ha priorità sul comando automatico)  "
           "|es|Superposición local"},
    {0x80, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  "
           "|es|Fuera de servicio"},
};

// The four alarm sums share this list; the first entry stands for the value 0.
constexpr BitEnumeratorRow kAlarmSum[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
    {0x8000, "Parameter modification  |de|Parametersatz-Änderung  "
             "|fr|Modification du jeu de paramètres  |it|Modifica set di parametri  "
             "|es|Modificación de los parámetros"},
};

// 0x999 unlocks the device; Off comes first.
constexpr EnumeratorRow kWriteLocking[] = {
    {0x999, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
    {0, "On  |de|Ein  |fr|Activé  |it|Attivato"},
};

constexpr EnumeratorRow kIdentNumber[] = {
    {0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  "
        "|it|Specifico del profilo  |es|Específico del perfil"},
    {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
        "|it|Specifico del costruttore  |es|Específico del fabricante"},
};

// On comes first.
constexpr EnumeratorRow kHwWriteProtection[] = {
    {1, "On  |de|Ein  |fr|Activé  |it|Attivato"},
    {0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
};

constexpr VariableRow kVariables[] = {
    {
        .id = phys_blk_reserve,
        .label = "Reserved Profile Parameter  |de|Reservierter Profilparameter  "
                 "|fr|Paramètre de profil réservé  |it|Parametro di profilo riservato  "
                 "|es|Parámetro de perfil reservado",
        .help = "Parameter is reserved and contains no relevant data.  "
                "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
                "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
                "|it|Questo parametro è riservato e non contiene dati di rilievo  "
                "|es|El parámetro está reservado y no contiene datos relevantes.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 1,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_object,
        .label = "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
        .help = "Type of related block.  |de|Typ des entsprechenden Blocks.  "
                "|fr|Type du bloc correspondant.  |it|Tipo del relativo blocco.  "
                "|es|Tipo del respectivo bloque",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kBlockObject,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_parent_class,
        .label = "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  "
                 "|es|Clase principal",
        .help = "Parent Class: Defines the physical block parent class (Transmitter,   "
                "Actuator, Controller etc.).",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kParentClass,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_class,
        .label = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
        .help = "Class: Defines the physical block class (Device type).",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(250),
        .enumerators = kBlockClass,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_dd_reference,
        .label = "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
        .help = "The DD Reference consists of the Manufacturer Code, the Device Type,   "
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
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 4,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_dd_rev,
        .label = "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ",
        .help = "Revision of the Device Description (e.g. modified menu structure,   "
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
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_profile,
        .label = "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
        .help = "Class and term of the profile associated with the block.  "
                "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
                "|fr|Catégorie et désignation du profil associé au bloc.  "
                "|it|Classe e denominazione del profilo appartenente al blocco.  "
                "|es|Clase y denominación del perfil asociado al bloque.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0x4082,
        .enumerators = kProfiles,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_profile_rev,
        .label = "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  "
                 "|es|Versión del perfil",
        .help = "Revision number of the profile relating to the block.  "
                "|de|Revisionsnummer des Blockprofils.  |fr|Numéro de révision du profil de bloc.  "
                "|it|Versione del profilo blocco  |es|Versión del perfil referido al bloque.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(768),
        .enumerators = kProfileRevisions,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_execution_time,
        .label = "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
                 "|es|Periodo de ejecución",
        .help = "Parameter is reserved for future use and contains no relevant data.  "
                "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   "
                "relevanten Daten.  "
                "|fr|Ce paramètre est réservé aux applications futures et ne contient   "
                "pas de données importantes.   "
                "|it|Questo parametro è riservato per future applicazioni e non contiene   "
                "dati di rilievo.  "
                "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 1,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_num_parameters,
        .label = "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  "
                 "|it|Numero parametri  |es|Cantidad de parámetros",
        .help = "Number of used indices (parameters) of a block including the non-implemented   "
                "optional parameters.  "
                "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   "
                "Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein.  "
                "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   "
                "pas les paramètres implémentés en option.  "
                "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   "
                "numero contiene i parametri opzionali non implementati di un blocco.  "
                "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   "
                "opcionales no implementados.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_index_view_1,
        .label = "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  "
                 "|it|Indice di visualizzazione_1  |es|Índice de View_1",
        .help = "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
                "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
                "|es|Indice de View_1: El índice del listado 1.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .handling = Handling::Read,
    },
    {
        .id = phys_blk_num_view_lists,
        .label = "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
                 "|it|Numero liste di visualizzazione  |es|Número de listados de visualización",
        .help = "Number of view lists defined in a block.  "
                "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
                "|fr|Nombre de listes d'affichage définies dans un bloc.  "
                "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
                "|es|Número de listados de visualización definidos en un bloque.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 1,
        .handling = Handling::Read,
    },
    {
        .id = phys_st_rev,
        .label = "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  "
                 "|it|N° di revisione statica  |es|Revisión estática n°",
        .help = "The revision level of the static data associated with the block.   "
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
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .defaultValue = intValue(0),
        .handling = Handling::Read,
    },
    {
        .id = phys_tag_desc,
        .label = "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
        .help = "Text; can be used in any way. A recommended use is as a unique label   "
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
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 32,
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_strategy,
        .label = "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia",
        .help = "The strategy field can be used to help group blocks. These data are   "
                "not checked or processed by the block.  "
                "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   "
                "Wert wird nicht vom Block bearbeitet oder durch ihn geprüft.  "
                "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   "
                "valeur n'est ni traitée, ni vérifiée par le bloc.  "
                "|it|Il campo strategia può essere utilizzato per il raggruppamento di   "
                "blocchi. Il valore non viene elaborato o verificato dal blocco.  "
                "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   "
                "Estos datos no son verificados o procesados por el bloque.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .defaultValue = intValue(0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_alert_key,
        .label = "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  "
                 "|es|Clave de alarma",
        .help = "The alert parameter (0 - 255) has a user-assigned value which may   "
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
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 1,
        .defaultValue = intValue(0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_target_mode,
        .label = "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  "
                 "|es|Modo de destino",
        .help = "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
                "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
                "|es|Modos de destino: Modo ajustable para el bloque.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(8),
        .enumerators = kModes,
        .handling = Handling::ReadWrite,
    },
    {
        .id = phys_actual_mode,
        .label = "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
        .help = "The actual mode attribute reflects the mode of operation it is able   "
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
        .classes = {classDynamic, classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(8),
        .enumerators = kModes,
        .handling = Handling::Read,
    },
    {
        .id = phys_permitted_mode,
        .label = "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  "
                 "|es|Modo permitido",
        .help = "The permitted mode attribute is the part of the mode parameter that   "
                "indicates what mode of operation is allowed for the block.  "
                "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   "
                "möglich ist.  "
                "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
                "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
                "|es|El atributo de modo permitido es la parte del parámetro que indica   "
                "cuál de los modos de servicio es compatible con el bloque. ",
        .classes = {classFlag14},
        .type = varTypeBitEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(8),
        .bitEnumerators = kPermittedModes,
        .handling = Handling::Read,
    },
    {
        .id = phys_normal_mode,
        .label = "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
        .help = "To help an operator select the normal mode of operation from those   "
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
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(8),
        .enumerators = kModes,
        .handling = Handling::Read,
    },
    {
        .id = phys_current_state_alarm_sum,
        .label = "Current State Alarm Sum  |de|Aktueller Summenalarm  "
                 "|fr|Etat actuel de l'alarme groupée  |it|Allarme cumulativo attuale  "
                 "|es|Alarma agrupada actual",
        .help = "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
                "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
                "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
                "|es|La alarma agrupada para el status de alarma ACTUAL.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
    {
        .id = phys_unacknowledged_state_alarm_sum,
        .label = "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  "
                 "|fr|Alarme groupée non acquittée  |it|Allarme cumulativo non confermato  "
                 "|es|Alarma agrupada sin confirmar",
        .help = "The alarm sum of the unacknowledged alarm state.  "
                "|de|Summenalarm für Alarmstatus UNQUITTIERT.  "
                "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
                "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
                "|es|Alarma agrupada para el status IGNORADO.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
    {
        .id = phys_unreported_state_alarm_sum,
        .label = "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  "
                 "|fr|Alarme groupée non signalée  |it|Allarme cumulativo non segnalato  "
                 "|es|Alarma agrupada no declarada",
        .help = "The alarm sum of the unreported alarm state.  "
                "|de|Summenalarm für Alarmstatus UNGEMELDET.  "
                "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
                "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
                "|es|Alarma agrupada para el status de alarma NO DECLARADA.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
    {
        .id = phys_disabled_state_alarm_sum,
        .label = "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
                 "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
        .help = "The alarm sum of the disabled alarm state.  "
                "|de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
                "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
                "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
                "|es|Alarma agrupada para el status de alarma DESACTIVADA.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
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
    {
        .id = phys_write_locking,
        .label = "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  "
                 "|it|Chiusura di sicurezza  |es|Cierre de seguridad",
        .help = "Storage location for a password used by the host software to check   "
                "if the device parameters are accessible.  "
                "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   "
                "zur Überprüfung der Zugriffsrechte.  "
                "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   "
                "hôte pour vérifier les droits d'accès.  "
                "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   "
                "per il controllo dei diritti di accesso.  "
                "|es|Posición de memoria para una contraseña destinada al host; sirve   "
                "para verificar los derechos de acceso. ",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(2457),
        .enumerators = kWriteLocking,
        .handling = Handling::ReadWrite,
    },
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

}  // namespace

std::span<const VariableRow> physicalBlockVariables() { return kVariables; }
