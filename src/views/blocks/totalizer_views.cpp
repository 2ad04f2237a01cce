// The views of the totalizer, over its record: its collections, value
// displays, diagnosis page, the alarm views of the analog-input blocks'
// template, reset dialog, simulation dialogs and tab pages.
#include "items/families.h"
#include "items/totalizer/totalizer.h"
#include "views/blocks/ai_view_template.h"
#include "views/blocks/totalizer_tab_pages.h"
#include "views/texts.h"

namespace {

using totalizer::kTotalizer;

// These are short names for the totalizer record's ids, its view ids and its standard block
// parameters, used by every table below.
constexpr const totalizer::TotalizerIds& t = kTotalizer.ids;
constexpr const totalizer::TotalizerViewIds& v = kTotalizer.views;
constexpr const StandardParameterIds& s = kTotalizer.standard;

// This is the label of the online value page.
constexpr char kTotalizerValue[] =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador";
// This label heads both pages of the second simulation chain.
constexpr char kSimulationTotalizer[] =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
    "|es|Simulación (Totalizador)";

// The alarm views put the offline access first, and the overview has no
// help.
constexpr AccessPlace kFirst = AccessPlace::First;
// kLast serves the online helper below, while the offline tables and the alarm changes use kFirst.
constexpr AccessPlace kLast = AccessPlace::Last;

// Each change moves a template view to offline access placed first. windowM is not listed because
// the template already gives it offline access placed first. Only the overview loses its help.
constexpr ViewChange<AlarmViewIds> kAlarmChanges[] = {
    {.view = &AlarmViewIds::windowS, .access = accessOffline, .accessPlace = kFirst},
    {.view = &AlarmViewIds::overview, .access = accessOffline, .accessPlace = kFirst, .withoutHelp = true},
    {.view = &AlarmViewIds::upperAlarm, .access = accessOffline, .accessPlace = kFirst},
    {.view = &AlarmViewIds::upperWarning, .access = accessOffline, .accessPlace = kFirst},
    {.view = &AlarmViewIds::lowerWarning, .access = accessOffline, .accessPlace = kFirst},
    {.view = &AlarmViewIds::lowerAlarm, .access = accessOffline, .accessPlace = kFirst},
    {.view = &AlarmViewIds::summary, .access = accessOffline, .accessPlace = kFirst},
};

using Alarms = LimitAlarmViews<kTotalizer, kAlarmChanges>;
using Tabs = TotalizerTabPages<&totalizer::TotalizerViewIds::tabs, kOfflineTabs>;

// ---------------------------------------------------------------------------
// Collections.

constexpr MemberRow kMembers[] = {
    {"actual_mode", s.actualMode, kTotalizer.label},
    {"out", t.totalValue, kTotalizer.label},
};

// The analog-input blocks' blank collection less "simulation_enabled".
constexpr MemberRow kBlankHead[] = {
    {"actual_mode", s.actualMode, block_parameters::kActualMode.label},
    {"out", t.totalValue, ai_views::kOutputValue},
};
// The two head members are followed by the alarm template's eight: four states, then four values,
// lower alarm first. That makes ten members in all.
constexpr auto kBlankMembers = joined(std::to_array(kBlankHead), Alarms::blankMembers);

// The three collections are the totalizer's own collection, the alarm summary collection with its
// single alarm_sum member, and the blank collection.
constexpr CollectionRow kCollections[] = {
    {.id = v.collection, .members = kMembers},
    Alarms::shortCollection,
    {.id = v.blankCollection, .members = kBlankMembers},
};

// ---------------------------------------------------------------------------
// Menus.

constexpr MenuItemRow kTotal[] = {{t.totalValue}};
// These are the nine entries from the standard block header, in the order diagnosisEntries sets.
constexpr auto kDiagnosis = diagnosisEntries(kTotalizer);
// The reset dialog holds only the reset page.
constexpr MenuItemRow kResetDialog[] = {{v.resetPage}};
// The editable preset sits among the read-only total, status, limit, mode and channel, and the
// page ends with the record's reset and preset entries.
constexpr MenuItemRow kResetPage[] = {
    readOnly(t.totalValue), {t.preset},       readOnly(t.totalQuality), readOnly(t.totalLimit),
    readOnly(t.mode),       readOnly(t.channel), {kTotalizer.reset},     {kTotalizer.preset},
};
// The online display opens three online pages: value, output and input.
constexpr MenuItemRow kDisplay[] = {{v.displayValue}, {v.displayOut}, {v.displayIn}};
constexpr MenuItemRow kDisplayGroup[] = {{v.displayValue}, readOnly(t.totalQuality), readOnly(t.totalLimit)};
constexpr MenuItemRow kDisplayOut[] = {{s.actualMode}, readOnly(t.totalQuality), readOnly(t.totalLimit)};
constexpr MenuItemRow kDisplayIn[] = {readOnly(t.channel)};
// Both simulation groups show the total and its status.
constexpr MenuItemRow kSimulatedTotal[] = {{t.totalValue}, {t.totalQuality}, {t.totalLimit}};
// Target and actual mode come first, then the three total rows, five entries in all.
constexpr auto kSimulation =
    joined(std::to_array<MenuItemRow>({{s.targetMode}, {s.actualMode}}), std::to_array(kSimulatedTotal));
constexpr MenuItemRow kSimulationOutput[] = {{s.targetMode}, {s.actualMode}, {v.simulateOutput}};
// Two simulation chains end on the rows of kSimulatedTotal. In the first, simulationOutput leads
// to simulateOutput; in the second, totalSimulation leads to totalSimulationOutput, which leads to
// totalSimulateOutput.
constexpr MenuItemRow kTotalSimulation[] = {{v.totalSimulationOutput}};
constexpr MenuItemRow kTotalSimulationOutput[] = {{s.targetMode}, {s.actualMode}, {v.totalSimulateOutput}};

// Offline pages put their access first and online pages put it last, the same split that
// TabPageStyle and the alarm template use.
constexpr MenuRow offline(ItemId id, const char* label, std::span<const MenuItemRow> items) {
    return {.id = id, .access = accessOffline, .accessPlace = kFirst, .label = label, .items = items};
}
constexpr MenuRow online(ItemId id, const char* label, std::span<const MenuItemRow> items) {
    return {.id = id, .access = accessOnline, .accessPlace = kLast, .label = label, .items = items};
}

// outDisplay and displayValue show the same single total row, under different labels and with
// different access.
constexpr MenuRow kMenus[] = {
    offline(v.outDisplay, kTotalizer.label, kTotal),
    offline(v.diagnosis, kTotalizer.label, kDiagnosis),
    offline(v.resetDialog, views::kTotalizerLabel, kResetDialog),
    offline(v.resetPage, kTotalizer.label, kResetPage),
    online(v.display, kTotalizer.label, kDisplay),
    offline(v.displayGroup, kTotalizer.label, kDisplayGroup),
    online(v.displayValue, kTotalizerValue, kTotal),
    online(v.displayOut, views::kOutputLabel, kDisplayOut),
    online(v.displayIn, views::kInputLabel, kDisplayIn),
    offline(v.simulation, kTotalizer.label, kSimulation),
    offline(v.simulationOutput, ai_views::kSimulationOutput, kSimulationOutput),
    offline(v.simulateOutput, ai_views::kOutputValue, kSimulatedTotal),
    offline(v.totalSimulation, kSimulationTotalizer, kTotalSimulation),
    offline(v.totalSimulationOutput, kSimulationTotalizer, kTotalSimulationOutput),
    offline(v.totalSimulateOutput, ai_views::kOutputValue, kSimulatedTotal),
};

// The totalizer's own menus come first, then the alarm menus as changed above, then the three
// specialist tab pages and the maintenance page, built with the offline tab style.
constexpr auto kAllMenus = joined(std::to_array(kMenus), Alarms::menus, Tabs::specialistPages, Tabs::maintenancePages);

}  // namespace

// The family ties the joined menus to the three collections.
Family totalizerViewsFamily() {
    return {.name = "totalizer views", .menus = kAllMenus, .collections = kCollections};
}
