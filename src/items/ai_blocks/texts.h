// The texts and lists that the three analog-input blocks share.
#pragma once

#include <array>

#include "items/common/block_parameter_texts.h"
#include "items/common/status_codes.h"
#include "items/common/unit_codes.h"
#include "items/common/variable_builder.h"

namespace ai_blocks {

using block_parameters::Texts;

// Parent class and class of an analog-input block.
inline constexpr EnumeratorRow kInputParentClass[] = {
    {1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"},
};
// One row with value 1, like the parent class above, so the class enumerator knows a single value.
// Each string holds the English text first, then one segment per language, each opened by a tag
// such as |de|.
inline constexpr EnumeratorRow kAnalogInputClass[] = {
    {1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |es|Entrada analógica"},
};

// Label and help for the filter time constant. The help fixes its unit as seconds, so it stands
// outside the output scale. That scale's OUT value, hysteresis and four limits take their display
// format from the block's decimal point, as value_rules.h describes.
inline constexpr Texts kFilterTime = {
    "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  "
    "|it|Costante tempo filtro  |es|Constante de periodo de filtro",
    "This parameter contains the time constant for the rise time of the   "
    "output up to a value of 63.21% resulting from a jump at the filter   "
    "input. The engineering unit of this parameter is always seconds.  "
    "|de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   "
    "am Filtereingang. Die Angabe erfolgt immer in Sekunden.  "
    "|fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   "
    "d'un nouvel échelon à l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  "
    "|it|Questo parametro determina la costante del tempo per l'aumento da   "
    "0 a 63,21% della velocità d'uscita in seguito ad un cambiamento repentino   "
    "all'ingresso del filtro. L'informazione avviene sempre in secondi.  "
    "|es|Duración para un incremento de 63,21% de la salida como consecuencia   "
    "de un salto en la entrada del filtro. La unidad física en este caso   "
    "se expresa siempre en segundos ",
};

// Channel texts. The help ties the channel number to the transducer block connected to this
// function block, so the number determines that associated block.
inline constexpr Texts kChannel = {
    "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal",
    "The number of the channel that is connected to this function   "
    "block. It defines the associated transducer block.  "
    "|de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   "
    "ist. Sie bestimmt den zugehörigen Transducer Block.  "
    "|fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   "
    "le bloc transmetteur correspondant.  "
    "|it|Il numero del canale collegato a questo blocco funzionale.   "
    "Il numero del canale determina il blocco trasduttore.  "
    "|es|El número del canal que esta conectado con este bloque   "
    "de funciones. Define el bloque transductor correspondiente. ",
};

// The OUT value's label names the block's measured variable; the help is the same in every block.
inline constexpr char kOutValueHelp[] =
    "Output Value: Process variable (including transfer function and damping   "
    "settings). In MAN mode the output value may be specified by an operator.  "
    "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   "
    "Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  "
    "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique   "
    "et réglages d'amorti). en mode MAN, la valeur de sortie est définie   par l'utilisateur.  "
    "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri    "
    "stiche e le impostazioni di smorzamento). In modalità MAN il valore   "
    "di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   "
    "y atenuación). En el modo MAN, el valor de salida lo especifica el   operador. ";

// The OUT quality reuses the shared status-code label and help, so its wording matches the other
// status qualities. Which qualities are offered follows InManMode in status_offers.h: those a user
// may set in MAN mode, otherwise the full list.
inline constexpr Texts kOutQuality = {status_codes::kQualityLabel, status_codes::kQualityHelp};
// The OUT limit pairs the shared status label with the shared quality help. Which limits are
// offered follows LimitsOfQuality in status_offers.h: a good or good-cascade quality admits only
// OK and constant.
inline constexpr Texts kOutLimit = {status_codes::kStatusLabel, status_codes::kQualityHelp};

// The labels of both scales' range values.
inline constexpr char kUpperValueLabel[] =
    "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";
// Together with the upper label above, shared by the PV and the OUT range texts. The two scales
// therefore show the same labels, and only their helps tell them apart; a change here renames
// both.
inline constexpr char kLowerValueLabel[] =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial";

// Upper end of the input scale. The help ties this value to 100% and the lower range value to 0%,
// both in engineering units.
inline constexpr Texts kPvUpperRange = {
    kUpperValueLabel,
    "Defines the operational upper range value of the input value (100%)   in engineering units.  "
    "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
    "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  "
    "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  "
    "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ",
};

// Lower end (0%) of the input scale; it shares its label with the OUT lower range value.
inline constexpr Texts kPvLowerRange = {
    kLowerValueLabel,
    "Defines the operational lower range value of the input value (0%)   in engineering units.  "
    "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
    "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   "
    "(0%) en unité physique.  "
    "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  "
    "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ",
};

// Upper end (100%) of the output scale. The OUT value, the hysteresis and the four limits are all
// given in this scale's engineering units.
inline constexpr Texts kOutUpperRange = {
    kUpperValueLabel,
    "Upper Value (Output Signal Range): Upper range value of the process   "
    "variable (100%) in engineering units.  "
    "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   "
    "(100%) in physikalischer Einheit.  "
    "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   "
    "de la grandeur de sortie (100%) en unité physique.  "
    "|it|Valore finale (uscita): Determina il punto finale di esercizio del   "
    "valore di uscita (100%) in unità fisica.  "
    "|es|Valor final (señal de salida): define el alcance final del valor   "
    "de salida (100%) en unidades técnicas. ",
};

// Lower end (0%) of the output scale. The OUT pair has its own helps but shares both labels with
// the PV pair.
inline constexpr Texts kOutLowerRange = {
    kLowerValueLabel,
    "Lower Value (Output Signal Range): Lower range value of the process   "
    "variable (0%) in engineering units.  "
    "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   "
    "Ausgangswertes (0%) in physikalischer Einheit.  "
    "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   "
    "de la Valeur de sortie (0%) en unité physique.  "
    "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   "
    "del valore di uscita (0%) in unità fisica.  "
    "|es|Valor inicial (señal de salida): define el alcance inicial del valor   "
    "de salida (0%) en unidades técnicas. ",
};

// Hysteresis texts. Per the help, an upper alarm at limit 80 with hysteresis 2 stays true until
// the value drops below 78; low limits mirror this, and warnings use the same hysteresis.
// value_rules.h gives its default as one hundredth of a span; for example, lower 0 and upper 500
// give (500 - 0) / 100 = 5.
inline constexpr Texts kAlarmHysteresis = {
    "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   "
    "|it|Isteresi valore limite  |es|Valor límite de la histéresis",
    "Hysteresis expressed in the engineering units of the output value   "
    "scale. An alarm occurs when a value exceeds an upper limit. The alarm's   "
    "status remains true until the value drops below the limit minus the   "
    "alarm hysteresis. The directions are reversed for low limit detection.   "
    "The hysteresis is also used for the warnings.  "
    "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   "
    "Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   "
    "Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   "
    "Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   "
    "unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die Warnungen   verwendet.  "
    "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   "
    "Une alarme est générée si la limite d'alarme supérieure est dépassée.   "
    "L'alarme persiste jusqu'à ce que la valeur de sortie descende sous   "
    "la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   "
    "à la valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
    "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   "
    "Al superamento del valore limite superiore scatta un allarme. L'allarme   "
    "permane sino a che il valore di uscita non è sceso sotto al valore   "
    "limite detratta l'isteresi. L'isteresi viene sommata al valore limite   "
    "d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
    "|es|histéresis representada en unidades técnicas de la escala de valor   "
    "de salida. Una alarma se activa al superarse el valor límite superior   "
    "de alarma. Una alarma persiste hasta que el valor inicial desciende   "
    "por debajo del límite de alarma menos la histéresis. La histéresis   "
    "se suma al valor límite inferior de alarma y se utiliza también para   generar advertencias. ",
};

// The four limit texts run upper alarm, upper warning, lower warning, lower alarm, the same order
// as block_parameters::kAlarmRecordTexts. Each limit is shown in the format
// decimalPointDisplayFormat picks from its own magnitude.
inline constexpr Texts kUpperAlarmLimit = {
    "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  "
    "|it|Limite allarme superiore  |es|Límite superior de alarma",
    "The setting for the upper alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
    "|es|Valor de salida a partir del cual se genera una alarma superior",
};

// The English label matches block_parameters::kUpperLimitWarning, but the translations differ. The
// limit setting and the alarm-sum and record texts are therefore separate strings, and editing one
// leaves the other as it is.
inline constexpr Texts kUpperWarningLimit = {
    "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  |es|Límite superior de advertencia",
    "The setting for the upper warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
    "|es|valor de salida a partir del cual se genera una advertencia superior",
};

// Lower warning limit setting. Its help says a lower warning is generated from this output value
// on; that warning's record is the third entry of kAlarmRecordTexts.
inline constexpr Texts kLowerWarningLimit = {
    "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  |es|Límite inferior de advertencia",
    "The setting for the lower warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
    "|es|Valor de salida a partir del cual se genera una advertencia inferior",
};

// Lower alarm limit setting, last of the four; its record is the fourth entry of
// kAlarmRecordTexts.
inline constexpr Texts kLowerAlarmLimit = {
    "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  "
    "|it|Limite allarme inferiore  |es|Límite inferior de alarma",
    "The setting for the lower alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
    "|es|Valor de salida a partir del cual se genera una alarma inferior",
};

// The OUT unit reuses the shared unit-code label and help. The codes it offers are listed in
// unit_codes.h, where code 1995 takes its description from the user's unit text.
inline constexpr Texts kOutUnit = {unit_codes::kUnitLabel, unit_codes::kUnitHelp};

// Decimal-point texts. kDecimalPoints below offers 0 to 7, the same points the kFormats rows in
// value_rules.cpp cover. Any other value that is read falls to the "7.4f" / "8.4g" row.
inline constexpr Texts kDecimalPoint = {
    "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  "
    "|es|Punto decimal",
    "The number of digits to the right of the decimal point.  "
    "|de|Die Stellenanzahl nach dem Dezimalpunkt.  "
    "|fr|Nombre de positions à droite du point décimal.  |it|Cifre dopo la virgola.  "
    "|es|El número de dígitos a la derecha del punto decimal. ",
};

// Characterization-type texts. The help names LINEAR as no linearization, and that is the only
// entry kLinearisations offers.
inline constexpr Texts kLinearisation = {
    "Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  "
    "|it|Tipo curve caratteristiche  |es|Tipo de característica",
    "Selects the type of linearization. The selection LINEAR means no   linearization.  "
    "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   "
    "von LINEAR bedeutet, daß die Linearisierung ausgeschaltet ist.  "
    "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
    "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   "
    "che la linearizzazione è disattivata.  "
    "|es|Determina el tipo de linelización. La selección de LINEAL significa   "
    "que la linealización está desactivada",
};

// Fail-safe mode texts; the values offered are the three rows of kFailSafeModes, 0 to 2.
inline constexpr Texts kFailSafeMode = {
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
    "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo",
    "Fail safe mode: Defines reaction of device if failure of the actual   "
    "used setpoint is still detected after 'Fail safe time' or if the   "
    "status of the actual used setpoint is 'Initiate fail safe'.  "
    "|de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   "
    "des aktuell verwendeten Sollwertes nach der 'Verzögerungszeit_ noch   "
    "besteht oder der Sollwert-Status 'Gehe in Fail-Safe' gemeldet wird.  "
    "|fr|Comportement en cas de panne : définit la réaction de l'appareil   "
    "lorsque la valeur de consigne actuellement utilisée est encore défectueuse   "
    "après le 'temps de retard' ou que l'état de consigne 'aller en position   "
    "de sécurité' est signalé.   "
    "|it|Comportamento in assenza valore: determina la reazione del dispositivo   "
    "quando l'assenza del set point (attualmente impiegato) persiste anche   "
    "dopo il superamento del tempo di sicurezza, oppure quando viene segnalato   "
    "lo stato set point 'Vai in posizione di sicurezza'.  "
    "|es|Reacción de fallo: determina la reacción del aparato, en caso de   "
    "que el actual valor nominal, utilizado después del 'Tiempo de retardo',   "
    "aún falte o si el estado del valor nominal indica 'Pasa a autoprotección'.",
};

// Fail-safe default value. The help gives it the OUT unit, and fail-safe mode 0 says this value is
// used as the output value.
inline constexpr Texts kFailSafeValue = {
    "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  "
    "|fr|Valeur de sécurité par défaut  |it|Valore di sicurezza prefissato  "
    "|es|Valor predeterminado de autoprotección",
    "Default value for the OUT parameter, if sensor or sensor electronic   "
    "fault is detected. The unit of this parameter is the same as the OUT one.  "
    "|de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   "
    "Elektronik-Fehler entdeckt wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   "
    "|fr|Valeur par défaut pour le paramètre de sortie si une défaillance   "
    "du capteur ou du capteur électrique est détectée. L'unité de ce paramètre   "
    "est la même que celle du paramètre de sortie.  "
    "|it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   "
    "o dei componenti elettronici è stato individuato. L'unità di questo   "
    "parametro è la stessa del parametro d'uscita",
};

// Simulation value texts. Per the help, this value takes the place of the transmitter output as
// the block's input; kSimulationSwitch value 1 enables simulation.
inline constexpr Texts kSimulationValue = {
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  "
    "|it|Valore di simulazione  |es|Valor de simulación",
    "Simulation Value: Instead of the transmitter output value, the simulation   "
    "value is used as the input to the function block.  "
    "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   "
    "als Eingang für den Funktionsblock verwendet.  "
    "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   "
    "qu'entrée du bloc fonctionnel à la place de la sortie du transmetteur.  "
    "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   "
    "viene utilizzato il valore di simulazione come ingresso per il blocco   funzionale.  "
    "|es|Valor de simulación: el lugar del valor inicial del transductor de   "
    "medida, el valor de simulación es usa como la entrada al bloque funcional. ",
};

// The simulated status quality reuses the shared quality label with the kQualityHelpContiene help.
// kManualQualities below serves as its list of values.
inline constexpr Texts kSimulationQuality = {status_codes::kQualityLabel, status_codes::kQualityHelpContiene};
// The simulated status limit pairs the shared status label with the same help as the simulated
// quality.
inline constexpr Texts kSimulationLimit = {status_codes::kStatusLabel, status_codes::kQualityHelpContiene};

// Simulation on/off texts; kSimulationSwitch offers 0 for disabled and 1 for enabled.
inline constexpr Texts kSimulationEnabled = {
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación",
    "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  "
    "|fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  "
    "|es|Habilitar o inhabilitar la simulación.",
};

// User unit text. The help says the unit code then equals the textual unit definition, which
// unit_codes.h names kTextualUnitCode (1995). That code's description is this text, read at each
// request.
inline constexpr Texts kOutUnitText = {
    "Out unit text  |de|Benutzerspezifische Einheit  "
    "|fr|Unité spécifique à l'utilisateur  |it|Unità specificata dall'utente  "
    "|es|Unidad personalizada",
    "If a specific unit of OUT parameter is not in the code list (see   "
    "General Requirement) the user has the possibility to write the specific   "
    "text in this parameter. The unit code is then equal to the 'textual   unit definition'.  "
    "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   "
    "Einheiten zu finden ist, hat der Benutzer die Möglichkeit eine Text   "
    "für diese Einheit festzulegen. Der Einheitencode ist dann gleich   'textual unit definition'.  "
    "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   "
    "sur la liste des unités (voir General Requirement), l'utilisateur   "
    "a la possibilité de définir lui-même le texte de cette unité. Le   "
    "code d'unité est alors le même que la définition textuelle de l'unité   "
    "('textual unit definition')  "
    "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   "
    "unità, l'utente può creare per quest'unità un testo specifico. Il   "
    "codice delle unità sarà quindi uguale alla definizione unitaria testuale.  "
    "|es|El usuario puede complementar textos específicos a los parámetros   "
    "de salida en la lista de códigos (v. General Requirement). El código   "
    "de la unidad es 'definición textual de la unidad'.",
};

// The qualities an operator may give in MAN mode, and a simulated status:
// all but "Bad: not connected" (2) and "Bad: last usable value" (5).
inline constexpr auto kManualQualities = [] {
    // Sized for the rows kept, so 23 must equal the row count of status_codes::kQualities minus
    // the two skipped. A larger source would index past the end, which constant evaluation rejects
    // at compile time. A smaller one leaves value-initialized rows at the tail.
    std::array<EnumeratorRow, 23> list{};
    // n counts the rows kept so far and is the next free slot; kept rows stay in the order they
    // have in kQualities.
    std::size_t n = 0;
    for (const EnumeratorRow& quality : status_codes::kQualities)
        if (quality.value != 2 && quality.value != 5) list[n++] = quality;
    // The lambda runs during constant initialization, so the filtered list is built at compile
    // time and costs nothing when the program runs.
    return list;
}();

// The limits a good (32) or good-cascade (48) quality admits: OK and constant.
inline constexpr EnumeratorRow kConstantLimits[2] = {status_codes::kLimits[0], status_codes::kLimits[3]};

// One row, value 0: linear is the only characterization offered.
inline constexpr EnumeratorRow kLinearisations[] = {
    {0, "Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal"},
};

// Values 0 to 2. Value 0 puts the fail-safe default value on the output, 1 stores the last valid
// output value, and 2 leaves the incorrectly calculated value on the output.
inline constexpr EnumeratorRow kFailSafeModes[] = {
    {0, "Default value is used as output value.  |de|Der Ersatzwert wird in den Ausgangswert übernommen  "
        "|fr|La valeur de remplacement sera prise comme valeur de sortie  "
        "|it|Il valore sostitutivo viene acquisito dall'uscita  "
        "|es|El valor de salida adopta el valor de sustitución"},
    {1, "Storing last valid Output Value.  |de|Speichern des letzten gültigen Ausgangswerts.  "
        "|fr|Enregistrement de la dernière valeur de sortie  |it|Salvataggio dell'ultimo valore di uscita.  "
        "|es|Guardando el último valor de salida."},
    {2, "The calculated output value is incorrect  |de|Am Ausgang liegt der falsch berechnete Meßwert an  "
        "|fr|La valeur de sortie est incorrecte  |it|Il valore di misura applicato all'uscita è errato  "
        "|es|La salida tiene aplicado un valor de medida incorrecto."},
};

// Points 0 to 7, each shown as its own digit. Each matches one row of kFormats in value_rules.cpp;
// for example, 3 gives ".3f", or ".4g" beyond ±999999999.
inline constexpr DedicatedValueRow kDecimalPoints[] = {
    {0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
};

// Value 0 disables and 1 enables simulation; each text carries its translations inline, like every
// label here.
inline constexpr EnumeratorRow kSimulationSwitch[] = {
    {0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"},
    {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"},
};

}  // namespace ai_blocks
