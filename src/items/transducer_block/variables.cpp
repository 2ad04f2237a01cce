// Variables of the flow transducer block: the block header, the standard
// block parameters, the flow measurement parameters (calibration factor, low
// flow cut-off, nominal size, volume flow, flow direction, zero point,
// measurement mode, sound velocity) and the set-unit-to-bus variables.
//
// Helps hold all five language sections where the device description's full
// text is known, the English section alone otherwise.
#include "calc/item_ids.h"
#include "items/common/status_codes.h"
#include "items/common/unit_codes.h"
#include "items/transducer_block/rows.h"

namespace {

using namespace item;

// ---------------------------------------------------------------------------
// Block header.

constexpr EnumeratorRow kBlockObject[] = {
    {3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  "
        "|es|Bloque transductor"},
};

// There is no parent class 5.
constexpr EnumeratorRow kParentClasses[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"},
    {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"},
    {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"},
    {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
    {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  "
        "|es|Entrada/Salida binaria"},
    {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
};

// The block classes of each parent class.
constexpr EnumeratorRow kPressureClasses[] = {
    {1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  |it|Pressione differenziale  "
        "|es|Presión diferencial"},
    {2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  |es|Presión absoluta"},
    {3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión"},
};

constexpr EnumeratorRow kTemperatureClasses[] = {
    {1, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  "
        "|es|Termopar (TC)"},
    {2, "Thermoresistance (RTD)  |de|Widerstandsthermometer (RTD)  |fr|Thermorésistance (RTD)  "
        "|it|Termoresistenza (RTD)  |es|Termorresistencia (RTD)"},
    {3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro"},
    {16, "TC + DC U"},
    {17, "RTD + R"},
    {18, "TC + RTD + R + DC U"},
};

constexpr EnumeratorRow kFlowClasses[] = {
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

constexpr EnumeratorRow kLevelClasses[] = {
    {1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  "
        "|it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"},
    {2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"},
    {4, "Capacitive  |de|Kapazitiv  |fr|Capacitif"},
};

constexpr EnumeratorRow kBinaryClasses[] = {
    {1, "trans_DI_blk_class_IO"},
};

constexpr EnumeratorRow kOtherClasses[] = {
    {1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar"},
};

// Follow the classes of every parent class.
constexpr EnumeratorRow kCommonClasses[] = {
    {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
    {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
    {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
    {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
};

constexpr EnumeratorCase kClassesByParent[] = {
    {1, kPressureClasses}, {2, kTemperatureClasses}, {3, kFlowClasses}, {4, kLevelClasses}, {6, kBinaryClasses},
};

// The parent class is read once; its classes, then the common ones.
constexpr EnumeratorStep kClassSteps[] = {
    {.selection = {.selector = trans1_blk_parent_class, .cases = kClassesByParent, .otherwise = kOtherClasses}},
    {.entries = kCommonClasses},
};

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

// Major revision in the high byte, minor in the low byte.
constexpr EnumeratorRow kProfileRevisions[] = {
    {0x0200, "2.0"},
    {0x025D, "2.93"},
    {0x025F, "2.95"},
    {0x0300, "3.0"},
};

// ---------------------------------------------------------------------------
// Standard block parameters.

constexpr const char kRemoteCascade[] =
    "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota ";
constexpr const char kLocalOverride[] =
    "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
    "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local";
constexpr const char kOutOfService[] =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio";

constexpr EnumeratorRow kModes[] = {
    {2, kRemoteCascade}, {8, "AUTO"}, {16, "MAN"}, {32, kLocalOverride}, {128, kOutOfService},
};

constexpr EnumeratorRow kTargetModes[] = {
    {8, "AUTO"},
    {16, "MAN"},
};

constexpr EnumeratorRow kNormalModes[] = {
    {8, "AUTO"},
};

constexpr BitEnumeratorRow kPermittedModes[] = {
    {0x02, kRemoteCascade}, {0x08, "AUTO"}, {0x10, "MAN"}, {0x20, kLocalOverride}, {0x80, kOutOfService},
};

// The four alarm sums share this list; the first entry stands for no bit set.
constexpr BitEnumeratorRow kAlarmSum[] = {
    {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
    {0x8000, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
             "|it|Modifica set di parametri  |es|Modificación de los parámetros"},
};

// ---------------------------------------------------------------------------
// Flow measurement parameters.

constexpr EnumeratorRow kNominalSizeUnits[] = {
    unit_codes::unitCode(1013),
    {1019, "inch", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"},
};

constexpr EnumeratorRow kFlowDirections[] = {
    {0, "Normal (Forward)|de|Normal (Vorwärts)"},
    {1, "Inverse (Reverse)|de|Invers (Rückwärts)"},
};

constexpr EnumeratorRow kZeroPointAdjust[] = {
    {0, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar"},
    {1, "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar"},
};

constexpr EnumeratorRow kZeroPointUnits[] = {
    unit_codes::unitCode(1062),
};

constexpr EnumeratorRow kMeasurementModes[] = {
    {0, "Unidirectional  |de|Eine Richtung  |fr|Unidirectionnel  |it|Una direzione  |es|Unidireccional"},
    {1, "Bidirectional  |de|Beide Richtungen  |fr|Bidirectionnel  |it|Entrambe le direzioni  |es|Bidireccional"},
};

constexpr EnumeratorRow kSoundVelocityUnits[] = {
    unit_codes::unitCode(1061),
    unit_codes::unitCode(1067),
};

// The help of the unit variables.
constexpr const char kUnitHelp[] =
    "Engineering unit to be displayed with the Digital Value representation,   "
    "Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor   "
    "Limit, and Upper Sensor Limit.  "
    "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   "
    "Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
    "|fr|Unité physique affichée avec la valeur numérique pour la plage de   "
    "mesure min., la fin de la mesure, le début de la mesure, la limite   "
    "de l'étendue de mesure inférieure et la limite de l'étendue de mesure   supérieure.  "
    "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   "
    "fine misurazione, inizio misurazione, soglia inferiore campo di misurazione   "
    "e soglia superiore campo di misurazione.  "
    "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   "
    "inicio y final de medida, límite inferior y límite superior del rango   de medida.";

// ---------------------------------------------------------------------------
// Set unit to bus.

constexpr EnumeratorRow kSetUnitToBus[] = {
    {0, "0"},
    {1, "1"},
};

constexpr EnumeratorRow kConfirm[] = {
    {1, "confirm|de|Bestätigen"},
};

constexpr const char kSetUnitToBusText[] = "Set unit to bus  |de|Setze Einheit";

constexpr VariableRow kVariables[] = {
    {
        .id = trans1_blk_reserve,
        .label = "Reserved Profile Parameter  "
                 "|de|Reservierter Profilparameter  "
                 "|fr|Paramètre de profil réservé  "
                 "|it|Parametro di profilo riservato  "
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
        .id = trans1_blk_object,
        .label = "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
        .help = "Type of related block.  "
                "|de|Typ des entsprechenden Blocks.  "
                "|fr|Type du bloc correspondant.  "
                "|it|Tipo del relativo blocco.  "
                "|es|Tipo del respectivo bloque",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 3,
        .enumerators = kBlockObject,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_parent_class,
        .label = "Parent Class  "
                 "|de|Hauptklasse  "
                 "|fr|Catégorie principale  "
                 "|it|Classe principale  "
                 "|es|Clase principal",
        .help = "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(3),
        .enumerators = kParentClasses,
        .handling = Handling::Read,
    },
    // The default 5 does not follow the parent class.
    {
        .id = trans1_blk_class,
        .label = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
        .help = "Class: Defines the transducer block class (Differential, Absolute, Gage).",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(5),
        .enumeratorSteps = kClassSteps,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_dd_reference,
        .label = "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
        .help = "The DD Reference consists of the Manufacturer Code, the Device Type,   "
                "the Device Revision and the Revision of the Device Description.  "
                "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   "
                "der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
                "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   "
                "du numéro de révision de l'appareil et du numéro de révision de la   "
                "description de l'appareil.  "
                "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   "
                "numero di versione del dispositivo e dal numero di revisione della   Device-Description.  "
                "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   "
                "el número de revisión del aparato y el número de revisión de la descripció    n del aparato",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 4,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_dd_rev,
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
        .id = trans1_blk_profile,
        .label = "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
        .help = "Class and term of the profile associated with the block.  "
                "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
                "|fr|Catégorie et désignation du profil associé au bloc.  "
                "|it|Classe e denominazione del profilo appartenente al blocco.  "
                "|es|Clase y denominación del perfil asociado al bloque.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(0x4001),
        .enumerators = kProfiles,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_profile_rev,
        .label = "Profile Revision  "
                 "|de|Profil-Revision  "
                 "|fr|Révision de profil  "
                 "|it|Versione profilo  "
                 "|es|Versión del perfil",
        .help = "Revision number of the profile relating to the block.  "
                "|de|Revisionsnummer des Blockprofils.  "
                "|fr|Numéro de révision du profil de bloc.  "
                "|it|Versione del profilo blocco  "
                "|es|Versión del perfil referido al bloque.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(0x0300),
        .enumerators = kProfileRevisions,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_execution_time,
        .label = "Execution Time  "
                 "|de|Ausführungszeit  "
                 "|fr|Temps d'exécution  "
                 "|it|Tempo di esecuzione  "
                 "|es|Periodo de ejecución",
        .help = "Parameter is reserved for future use and contains no relevant data.  "
                "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
                "|fr|Ce paramètre est réservé aux applications futures et ne contient   "
                "pas de données importantes.   "
                "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
                "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 1,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_highest_rel_offset,
        .label = "No. of Parameters  "
                 "|de|Anzahl Parameter  "
                 "|fr|Nombre de paramètres  "
                 "|it|Numero parametri  "
                 "|es|Número de parámetros",
        .help = "Number of used indices (parameters) of a block including the non-implemented   "
                "optional parameters. HIGH BYTE = highest index, LOW BYTE = highest offset.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_index_view_1,
        .label = "Index of View_1  "
                 "|de|Index of View_1  "
                 "|fr|Index de visualisation_1  "
                 "|it|Indice di visualizzazione_1  "
                 "|es|Índice de View_1",
        .help = "The index of the View 1.  "
                "|de|Index View_1: Index der Anzeigeliste 1.  "
                "|fr|Index de la liste d'affichage 1.  "
                "|it|Indice della lista di visualizzazione 1  "
                "|es|Indice de View_1: El índice del listado 1.",
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
        .handling = Handling::Read,
    },
    {
        .id = trans1_blk_num_view_lists,
        .label = "Number of View Lists  "
                 "|de|Anzahl Anzeigelisten  "
                 "|fr|Nombre de listes d'affichage  "
                 "|it|Numero liste di visualizzazione  "
                 "|es|Número de listados de visualización",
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
        .id = trans1_st_rev,
        .label = "Static Revision No.  "
                 "|de|Statische Rev.-Nr.  "
                 "|fr|N° de révision statique  "
                 "|it|N° di revisione statica  "
                 "|es|Revisión estática n°",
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
        .id = trans1_tag_desc,
        .label = "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
        .help = "Text; can be used in any way. A recommended use is as a unique label   "
                "for a field device in the plant.  "
                "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   "
                "wird empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
                "|fr|Repère d'identification dans l'installation : nom univoque donné   "
                "par l'utilisateur à l'appareil.  "
                "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   "
                "raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo nell'impianto.  "
                "|es|Identificador de los medios de producción que se puede utilizar libremente.   "
                "Es aconsejable asignar un identificador unívoco al aparato de campo   "
                "dentro de la instalación. ",
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 32,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_strategy,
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
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_alert_key,
        .label = "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma",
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
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_target_mode,
        .label = "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
        .help = "Defines the target mode of the block.  "
                "|de|Einstellbarer Modus für den Block.  "
                "|fr|Mode pouvant être défini pour un bloc.  "
                "|it|Modo operativo per il blocco.  "
                "|es|Modos de destino: Modo ajustable para el bloque.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(8),
        .enumerators = kTargetModes,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_actual_mode,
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
        .id = trans1_permitted_mode,
        .label = "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido",
        .help = "The permitted mode attribute is the part of the mode parameter that   "
                "indicates what mode of operation is allowed for the block.  "
                "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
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
        .id = trans1_normal_mode,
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
        .maxIndex = 8,
        .enumerators = kNormalModes,
        .handling = Handling::Read,
    },
    {
        .id = trans1_current_state_alarm_sum,
        .label = "Current State Alarm Sum  "
                 "|de|Aktueller Summenalarm  "
                 "|fr|Etat actuel de l'alarme groupée  "
                 "|it|Allarme cumulativo attuale  "
                 "|es|Alarma agrupada actual",
        .help = "The alarm sum of the current alarm state.  "
                "|de|Summenalarm für Alarmstatus AKTUELL.  "
                "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
                "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
                "|es|La alarma agrupada para el status de alarma ACTUAL.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0x8000,
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
    {
        .id = trans1_unacknowledged_state_alarm_sum,
        .label = "Unacknowledged State Alarm Sum  "
                 "|de|Unquittierter Summenalarm  "
                 "|fr|Alarme groupée non acquittée  "
                 "|it|Allarme cumulativo non confermato  "
                 "|es|Alarma agrupada sin confirmar",
        .help = "The alarm sum of the unacknowledged alarm state.  "
                "|de|Summenalarm für Alarmstatus UNQUITTIERT.  "
                "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
                "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
                "|es|Alarma agrupada para el status IGNORADO.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0x8000,
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
    {
        .id = trans1_unreported_state_alarm_sum,
        .label = "Unreported State Alarm Sum  "
                 "|de|Ungemeldeter Summenalarm  "
                 "|fr|Alarme groupée non signalée  "
                 "|it|Allarme cumulativo non segnalato  "
                 "|es|Alarma agrupada no declarada",
        .help = "The alarm sum of the unreported alarm state.  "
                "|de|Summenalarm für Alarmstatus UNGEMELDET.  "
                "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
                "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
                "|es|Alarma agrupada para el status de alarma NO DECLARADA.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0x8000,
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
    {
        .id = trans1_disabled_state_alarm_sum,
        .label = "Disabled State Alarm Sum  "
                 "|de|Deaktivierter Summenalarm  "
                 "|fr|Alarme groupée désactivée  "
                 "|it|Allarme cumulativo disattivato  "
                 "|es|Alarma agrupada desactivada",
        .help = "The alarm sum of the disabled alarm state.  "
                "|de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
                "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
                "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
                "|es|Alarma agrupada para el status de alarma DESACTIVADA.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeBitEnumerated,
        .size = 2,
        .maxIndex = 0x8000,
        .bitEnumerators = kAlarmSum,
        .handling = Handling::Read,
    },
    // The range comes before the formats, the edit format before the display
    // format, and the builder leaves the handling as the object has it.
    {
        .id = trans1_calibration_factor,
        .label = "Gain Compensation Factor  "
                 "|de|Kompensationsfaktor  "
                 "|fr|Facteur de compensation  "
                 "|it|Fattore di compensazione  "
                 "|es|Factor de compensación",
        .help = "Gain compensation value for the flow sensor, so that flow indication   "
                "is accurate as specified by the manufacturer.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(1.0),
        .displayFormat = ".6f",
        .editFormat = "8.6f",
        .editFormatFirst = true,
        .minimum = doubleValue(0.1),
        .maximum = doubleValue(9.9),
        .order = StepOrder::RangeBeforeFormats,
    },
    {
        .id = trans1_low_flow_cutoff,
        .label = "Low Flow Cut Off  "
                 "|de|Einpkt. Schleichm.  "
                 "|it|Soppressione delle quantità diffuse  "
                 "|es|Supresión de flujo lento",
        .help = "Low flow threshold value underneath which the transmitter indicates   zero flow.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "7.6f",
        .minimum = doubleValue(0.0),
        .maximum = doubleValue(999999.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_nominal_size,
        .label = "Normal Size  "
                 "|de|Nenndurchmesser  "
                 "|fr|Diamètre nominal   "
                 "|it|Diametro nominale  "
                 "|es|Diámetro nominal",
        .help = "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(50.0),
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_nominal_size_units,
        .label = "Normal Size Unit  "
                 "|de|Einheit Nenndurchmesser  "
                 "|fr|Unité Diamètre nominal  "
                 "|it|Unità Diametro nominale  "
                 "|es|Unidad Diámetro nominal",
        .help = "Unit for the ideal size of the measuring pipe, or process pipe size   "
                "for insertion type flow transmitter.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1013),
        .enumerators = kNominalSizeUnits,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_volume_flow_value,
        .label = "Measured Value  |de|Meßwert  |fr|Valeur de mesure  |it|Valore di misura  |es|Valor medido",
        .help = "The measured, corrected and trimmed value at the transmitter output.   "
                "The measured value is processed further in the function block.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "16.4f",
        .handling = Handling::Read,
    },
    status_codes::statusQualityRow(trans1_volume_flow_status_quality, status_codes::kQualityHelp),
    status_codes::statusLimitRow(trans1_volume_flow_status_limit, status_codes::kQualityHelp),
    {
        .id = trans1_volume_flow_units,
        .label = "Unit volume flow  |de|Einheit Volumenfluss",
        .help = kUnitHelp,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1351),
        .enumerators = kVolumeFlowUnitCodes,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_volume_flow_lower_limit,
        .label = "Lower Value Min  "
                 "|de|Anfangswert Min  "
                 "|fr|Valeur initiale min.  "
                 "|it|Valore iniziale min  "
                 "|es|Valor inicial mín. ",
        .help = "Defines the minimum usable value for the measuring range (sensor).",
        .classes = {classFlag11, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(-26397.9),
        .handling = Handling::Read,
    },
    {
        .id = trans1_volume_flow_upper_limit,
        .label = "Upper Value Max  "
                 "|de|Endwert Max  "
                 "|fr|Valeur finale max.  "
                 "|it|Valore finale max  "
                 "|es|Valor final máx",
        .help = "Defines the maximum usable value for the measuring range (sensor).",
        .classes = {classFlag11, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(26397.9),
        .handling = Handling::Read,
    },
    {
        .id = trans1_flow_direction,
        .label = "Flow Direction  "
                 "|de|Durchflußrichtung  "
                 "|fr|Sens de débit  "
                 "|it|Direzione della portata  "
                 "|es|Sentido del flujo",
        .help = "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kFlowDirections,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_zero_point,
        .label = "Zero Point Offset  "
                 "|de|Nullpunkt Offset  "
                 "|fr|Offset point zéro  "
                 "|it|Offset punto zero  "
                 "|es|Offset punto cero",
        .help = "Offset compensation value for the flow sensor so that true zero flow   "
                "value can be indicated during no flow condition.",
        .classes = {classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "5.4f",
        .handling = Handling::ReadWrite,
        .postEdit = method_float_sync_trans1_sensor_zero_point_trans1_zero_point,
    },
    {
        .id = trans1_zero_point_adjust,
        .label = "Zero Point Adjust  "
                 "|de|Nullpunkteinstellung  "
                 "|fr|Réglage du point zéro  "
                 "|it|Impostazione del punto zero  "
                 "|es|Ajuste punto cero",
        .help = "Initiates an adjustment cycle that determines the true zero point   "
                "offset value during no-flow process conditions.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kZeroPointAdjust,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_zero_point_units,
        .label = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
        .help = kUnitHelp,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1062),
        .enumerators = kZeroPointUnits,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_measurement_mode,
        .label = "Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo",
        .help = "Mode of flow measurement, either unidirectional or bidirectional   measurement.",
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kMeasurementModes,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_sound_velocity_value,
        .label = "Sound Velocity  "
                 "|de|Schallgeschwindigkeit  "
                 "|fr|Vitesse US  "
                 "|it|Veloc. Suono  "
                 "|es|Velocidad ultrasónica",
        .help = "The measured, corrected and trimmed value at the transmitter output.   "
                "The measured value is processed further in the function block.",
        .classes = {classDynamic, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(0.0),
        .displayFormat = "16.4f",
        .handling = Handling::Read,
    },
    status_codes::statusQualityRow(trans1_sound_velocity_status_quality, status_codes::kQualityHelp),
    status_codes::statusLimitRow(trans1_sound_velocity_status_limit, status_codes::kQualityHelp),
    {
        .id = trans1_sound_velocity_units,
        .label = "Unit velocity  |de|Einheit Geschwindigkeit",
        .help = kUnitHelp,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0,
        .defaultValue = intValue(1061),
        .enumerators = kSoundVelocityUnits,
        .handling = Handling::ReadWrite,
    },
    {
        .id = trans1_sound_velocity_lower_limit,
        .label = "Lower Value Min  "
                 "|de|Anfangswert Min  "
                 "|fr|Valeur initiale min.  "
                 "|it|Valore iniziale min  "
                 "|es|Valor inicial mín. ",
        .help = "Defines the minimum usable value for the measuring range (sensor).",
        .classes = {classFlag11, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(600.0),
        .handling = Handling::Read,
    },
    {
        .id = trans1_sound_velocity_upper_limit,
        .label = "Upper Value Max  "
                 "|de|Endwert Max  "
                 "|fr|Valeur finale max.  "
                 "|it|Valore finale max  "
                 "|es|Valor final máx",
        .help = "Defines the maximum usable value for the measuring range (sensor).",
        .classes = {classFlag11, classFlag14},
        .type = varTypeFloat,
        .defaultValue = doubleValue(2000.0),
        .handling = Handling::Read,
    },

    // Read back from the physical block; the write command sends the constant 1.
    {
        .id = phys_pa_set_unit_to_bus,
        .classes = {classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kSetUnitToBus,
        .handling = Handling::Read,
    },
    // Confirming a local runs its post-edit method.
    {
        .id = phys_pa_set_unit_to_bus_offline,
        .label = kSetUnitToBusText,
        .help = kSetUnitToBusText,
        .classes = {classLocal},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kConfirm,
        .handling = Handling::ReadWrite,
        .postEdit = set_unit_to_bus_offline_post_edit,
    },
    {
        .id = phys_pa_set_unit_to_bus_online,
        .label = kSetUnitToBusText,
        .help = kSetUnitToBusText,
        .classes = {classLocal},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 1,
        .enumerators = kConfirm,
        .handling = Handling::ReadWrite,
        .postEdit = set_unit_to_bus_online_post_edit,
    },
};

}  // namespace

std::span<const VariableRow> transducerBlockVariables() { return kVariables; }
