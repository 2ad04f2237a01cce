// The status byte of a PROFIBUS PA value, which every block shows as two
// enumerated variables: its quality and substatus (bits 7 to 2, right
// aligned) and its limits (bits 1 and 0). The lists, labels and helps of those
// variables, kept once for every block that has them.
#pragma once

#include "items/common/variable_builder.h"

namespace status_codes {

// Label that statusQualityRow gives to every quality-and-substatus variable, the one showing bits
// 7 to 2 of the status byte.
inline constexpr char kQualityLabel[] = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad";
// Label of the limits variable that statusLimitRow builds. The variable showing bits 1 and 0
// carries the word Status, while the one showing the upper six bits is labelled Quality.
inline constexpr char kStatusLabel[] = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";

// The help of both variables. The device description has it in two wordings
// that differ in the Spanish verb ("Contienen", "Contiene"); each variable
// keeps the wording it has.
inline constexpr char kQualityHelp[] =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";
// Same text as kQualityHelp except for the Spanish section. Both stay separate literals, so each
// caller passes its own wording as the help argument of statusQualityRow or statusLimitRow. Code
// that finds texts by the literal's address, such as RowTexts, then treats them as two different
// texts.
inline constexpr char kQualityHelpContiene[] =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

// Qualities and substatus: good, uncertain, bad, in the order they are offered.
inline constexpr EnumeratorRow kQualities[25] = {
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  "
       "|it|Buono: Update event  |es|Bueno: Update event"},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  "
       "|it|Buono: limite avviso  |es|Bueno: Límite de advertencia"},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  "
       "|it|Buono: limite allarme  |es|Bueno: Límite de alarma"},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  "
       "|fr|Bon : bloc d'alarme non validé  |it|Buono: allarme di blocco non confermato  "
       "|es|Bueno: Alarma en bloque ignorada"},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  "
       "|fr|Bon : avertissement non validé  |it|Buono: avviso non confermato  "
       "|es|Bueno: Advertencia ignorada"},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  "
       "|fr|Bon : alarme non validée  |it|Buono: allarme non confermato  "
       "|es|Bueno: Alarma ignorada"},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  "
       "|fr|Bon : initialiser le disposiif de sécurité  "
       "|it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección"},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  "
       "|fr|Bon: Maintenance nécessaire  |it|Buono: manutenzione necessaria.  "
       "|es|Bueno: Requiere mantenimiento."},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  "
       "|fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  "
       "|es|Inseguro: Último valor utilizable"},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  "
       "|fr|Douteux : valeur de remplacement  |it|Incerto: valore sostitutivo  "
       "|es|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  "
       "|it|Incerto: valore iniziale  |es|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  "
       "|fr|Douteux : valeur imprécise  |it|Incerto: valore impreciso  "
       "|es|Inseguro: valor inexacto"},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  "
       "|fr|Douteux : hors plage de valeurs  |it|Incerto: oltre il campo valori  "
       "|es|Inseguro: por fuera del margen"},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  "
       "|it|Incerto: anomalo  |es|Inseguro: anormal"},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  "
       "|fr|Douteux : erreur de configuration  |it|Incerto: errore di configurazione  "
       "|es|Inseguro: Error de configuración"},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  "
       "|fr|Mauvais : erreur de configuration  |it|Scarto: errore di configurazione  "
       "|es|Malo: Error de configuración"},
    {2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  "
       "|it|Scarto: nessun collegamento  |es|Malo: sin conexión"},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  "
       "|fr|Mauvais : erreur de l'appareil  |it|Scarto: errore apparrecchio  "
       "|es|Malo: Aparato averiado"},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  "
       "|it|Scarto: errore trasduttore  |es|Malo: Sensor averiado"},
    {5, "Bad: last usable value (no comm.)  "
       "|de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
       "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  "
       "|it|Scarto: ultimo valore utilizzabile (nessuna com.)  "
       "|es|Malo: último valor utilizable (sin com.)"},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  "
       "|fr|Mauvais : pas de valeur utilisable (pas de comm.)  "
       "|it|Scarto: nessun valore utilizzabile (nessuna com.)  "
       "|es|Malo: ningún valor utilizable (sin com.)"},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  "
       "|it|Scarto: fuori servizio  |es|Malo: Fuera de servicio"},
};

// The limits.
inline constexpr EnumeratorRow kLimits[4] = {
    {0, "OK  |fr|OK  |it|OK  |es|OK"},
    {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  "
       "|it|Valore limite superato verso il basso  |es|Por debajo del límite inferior"},
    {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  "
       "|it|Valore limite superato verso l'alto  |es|Por encima del límite superior"},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  "
       "|es|Valor constante"},
};

// The two variables of a transducer-block value's status, read only: the
// quality, default 0 ("Bad"), and the limits, without a default.
constexpr VariableRow statusQualityRow(ItemId id, const char* help) {
    // The shown value is the status byte's bits 7 to 2 shifted right by two. A byte of 0x80 shows
    // 32, Good, and 0x4C shows 19, Uncertain: initial value. kQualities offers 25 of the 64
    // possible values, so a value it lacks, such as 39, matches no entry. The default intValue(0)
    // is the entry Bad. At 25 entries the list is below the 32 from which sharedEnumeratorTexts
    // keeps texts, so that function answers null for it.
    return {
        .id = id,
        .label = kQualityLabel,
        .help = help,
        .classes = {classDynamic, classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .defaultValue = intValue(0),
        .enumerators = kQualities,
        .handling = Handling::Read,
    };
}

// Builds the variable for bits 1 and 0 of the status byte. kLimits has one entry for each of the
// four values those bits can take, 0 OK through 3 Value constant, so every byte maps to an entry.
// For example, byte 0x81 shows Limit underflow here and Good in the quality variable. No
// defaultValue is named, so that field keeps what VariableRow's own initializer gives it.
constexpr VariableRow statusLimitRow(ItemId id, const char* help) {
    // Classes, type, size 1 and read-only handling are the same as in statusQualityRow. The rows
    // differ only in label, maxIndex (3 here, 0 there), default and enumerator list.
    return {
        .id = id,
        .label = kStatusLabel,
        .help = help,
        .classes = {classDynamic, classFlag14},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 3,
        .enumerators = kLimits,
        .handling = Handling::Read,
    };
}

}  // namespace status_codes
