// The texts and lists of the totalizer block's own parameters. What it shares
// with the other function blocks (standard parameters, alarm records, the
// status byte's qualities and limits, channel, hysteresis and limit texts) is
// not repeated here.
#pragma once

#include "items/common/block_parameter_texts.h"
#include "items/common/measured_variables.h"
#include "items/common/switch_texts.h"
#include "items/common/unit_codes.h"
#include "items/common/vocabulary.h"

namespace totalizer {

using block_parameters::Texts;

// The parent class with its single code, 5 (Calculation).
inline constexpr EnumeratorRow kCalculationParentClass[] = {
    {5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo"},
};

// The block class with its single code, 8 (Totalizer).
inline constexpr EnumeratorRow kTotalizerClass[] = {
    {8, "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador"},
};

// The label and help of the running total. The label has English and German sections only, while
// the help has all five languages.
inline constexpr Texts kTotalValue = {
    "Totalizer Value 1  |de|Summenzähler 1",
    "The function block parameter totalizer value contains the value of   "
    "the actual totalized value in a vendor-specific or configuration-adjusted   engineering unit.  "
    "|de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   "
    "oder Konfigurationabhängige Einheit.  "
    "|fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   "
    "au constructeur ou dépendante de la configuration.  "
    "|it|Valore attuale del contatore. Questo valore ha un'unità specifica   "
    "del produttore o che dipende dalla configurazione.  "
    "|es|Valor actual del totalizador. Contiene una unidad física especificada   "
    "por el fabricante o dependiente de la configuración. ",
};

// The unit of the total: label and help are the same text.
inline constexpr char kUnitText[] =
    "Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  "
    "|es|Unidad (totalizador)";

// Volume units, in the order they are offered; the codes from 33536 on are
// the device's own, the others those of the PA profile (from the unit code
// table, some under a symbol of this list's own).
inline constexpr EnumeratorRow kUnits[] = {
    unit_codes::unitCode(1036),
    unit_codes::unitCode(1035),
    unit_codes::unitCode(1034),
    unit_codes::unitCode(1040),
    unit_codes::unitCode(1038),
    unit_codes::unitCode(1041),
    {33536, "Ml MEGA",
     "Megaliters  |de|Megaliter  |fr|Mégalitre  |sp|Megalitros  |it|Megalitri"},
    {33537, "cc",
     "Cubic centimeter  |de|Kubikcentimeter  |fr|Centimètre cube  |sp|Centímetro cúbico  "
     "|it|Centimetro cubo"},
    {33538, "af",
     "Acre foot"},
    unit_codes::unitCode(1043),
    {33539, "oz f",
     "fluid ounce"},
    unit_codes::unitCode(1048, "US gal"),
    {33540, "US Mgal",
     "Mega US gallon  |de|ega-US-Gallonen  |fr|Mégagallons  |it|Megagallone"},
    unit_codes::unitCode(1051, "US bbl"),
    {33541, "US bbl BEER",
     "US barrel (beer)"},
    {33542, "US bbl PETROCH.",
     "US barrel (petrochemicals)"},
    {33543, "US bbl TANK",
     "US barrel (filling tanks)"},
    unit_codes::unitCode(1049, "Imp gal"),
    {33544, "Imp Mgal",
     "Mega imperial gallon  |fr|Mégagallons impériaux  |it|Megagalloni imperiali"},
    {33545, "Imp bbl BEER",
     "Imperial barrel (beer)"},
    {33546, "Imp bbl PETROCH.",
     "Imperial barrel (petrochemicals)"},
};

// The totalizer is either off or counts the volume flow.
inline constexpr EnumeratorRow kChannels[] = {
    {0, switch_texts::kOffClosed},
    {channels::kVolumeFlow, measured_variables::kVolumeFlow},
};

// The label and help of the control parameter whose choices are listed in kSetTotals. Its label
// starts like kTotalValue's but is a separate text. The help has four language sections.
inline constexpr Texts kSetTotal = {
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor totalizador",
    "Start, reset or preset the totalizer  |de|Zählwerk starten, rücksetzen oder vorladen  "
    "|fr|Démarrer, remettre à zéro ou  prérégler le comptage  "
    "|it|Avvio, reset o preimpostazione del contatore",
};

// The codes of the control parameter.
namespace control {
// Named codes for the control parameter. kSetTotals is keyed by these constants, so any code that
// compares against them stays in step with the list. The values are 0, 1 and 2.
inline constexpr int kTotalize = 0;
inline constexpr int kReset = 1;
inline constexpr int kPreset = 2;
}  // namespace control

// Each entry takes its value from the control namespace rather than from its position. Reordering
// the entries changes the offered order but not the codes.
inline constexpr EnumeratorRow kSetTotals[] = {
    {control::kTotalize, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore"},
    {control::kReset, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"},
    {control::kPreset, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar"},
};

// The label and help of the operating-mode switch. The help has all five language sections.
inline constexpr Texts kTotalizerMode = {
    "Mode  |de|Betriebsart  |fr|Mode   "
    "|it|Modo  |es|Modo",
    "Operating mode switch for the totalizer.  |de|Betriebsartenschalter des Zählwerks.  "
    "|fr|Sélecteur du mode d'opération du compteur.  "
    "|it|Interruttore per le modalità d'esercizio del contatore.  "
    "|es|Conmutador de modos de operación del totalizador.",
};

// Codes 0 to 3, contiguous. Code 3 holds the last value.
inline constexpr EnumeratorRow kTotalizerModes[] = {
    {0, "Balance  |de|Bilanz  |fr|Sortie corrigée  |it|Compen. flus. ind."},
    {1, "Positive  |de|Positiv  |fr|Positive  |it|Positivo"},
    {2, "Negative  |de|Negativ  |fr|Négative  |it|Negativo"},
    {3, "Hold value  |de|Letzter Wert  |fr|Blocage dernière valeur  |it|Ultimo valore"},
};

// The help describes RUN, HOLD and MEMORY in that order, which matches codes 0, 1 and 2 in
// kFailSafeModes. Keep the help and the list in the same order if either changes.
inline constexpr Texts kFailSafe = {
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
    "|it|Comportamento in caso di caduta  |es|Comportamiento en caso de fallo",
    "This parameter governs the behavior of the totalizer function during   "
    "the occurrence of a bad status. RUN: Totalizer not affected by bad   "
    "status of incoming values. HOLD: Totalizer frozen during occurrence   "
    "of bad status of incoming values. MEMORY: Totalizer works based on   "
    "the last incoming value with good status during occurrence of bad status.  "
    "|de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   "
    "mit ungültigem Status ansteht. Betrieb: Zählwerk ignoriert ungültige   "
    "Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   "
    "Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  "
    "|fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   "
    "dont l'état n'est pas valable se présente. RUN Fonctionnement : le   "
    "compteur ignore les états non valables des valeurs d'entrée. Garder   "
    "HOLD : le compteur garde la valeur dans les états non valables. MEMORY   "
    "Sécurité: le compteur ne travaille que sur la base de valeurs d'entrée   correctes.  "
    "|it|Questo parametro determina il comportamento del contatore se è presente   "
    "un valore con uno stato non valido. Funzionamento: il contatore ignora   "
    "gli stati non validi dei valori di ingresso. Mantieni: il contatore   "
    "mantiene il valore in caso di stati non validi. Funzionamento di   "
    "sicurezza: il contatore lavora solo sulla base di valori di ingresso validi.  "
    "|es|Este parámetro gobierna el comportamiento del totalizador al presentarse   "
    "un valor no válido. EJECUCIÓN: el contador ignora el status no válido   "
    "de los valores entrantes. SUSPENSIÓN: el totalizador se paraliza   "
    "mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   "
    "el contador funciona sólo a base del último valor válido de entrada   "
    "mientras persiste el estado no válido.",
};

// Code 0 is Run, 1 is Hold and 2 is Memory, matching the order of kFailSafe's help. In German,
// Memory is labelled "Sicherer Betrieb", which is also the German help's name for that mode.
inline constexpr EnumeratorRow kFailSafeModes[] = {
    {0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución"},
    {1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión"},
    {2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  |es|Seguridad"},
};

// The label and help of the value that kSetTotal's help calls presetting the totalizer. That
// preset is the choice with code control::kPreset (2).
inline constexpr Texts kPreset = {
    "Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  "
    "|es|Valor predeterminado",
    "Preset of the Totalizer Value.  |de|Startwert des Zählwerkausgangs.  "
    "|fr|Valeur de démarrage de la sortie compteur  |it|Valore iniziale dell'uscita contatore  "
    "|es|Predetermina el valor a la salida del totalizador",
};

}  // namespace totalizer
