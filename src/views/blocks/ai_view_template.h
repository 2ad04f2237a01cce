// The views of an analog-input block, as one template written over the
// block's record (items/ai_blocks/instances.h): its 3 collections and 32
// menus (windows, dialogs, pages, groups, tab pages). `AiViews<record,
// changes>` turns template and record into the rows of the menu and
// collection builders at compile time; `changes` names the block's views
// that differ from the template. The alarm views come from the limit-alarm
// template, and the tab pages from `AiTabPages`, which the maker's online
// tab pages use as well.
#pragma once

#include <array>
#include <cstddef>

#include "items/ai_blocks/instances.h"
#include "items/ai_blocks/texts.h"
#include "items/common/joined.h"
#include "views/blocks/block_views.h"
#include "views/blocks/limit_alarm_views.h"
#include "views/blocks/view_changes.h"
#include "views/common/menu_builder.h"
#include "views/texts.h"

namespace ai_views {

using ai_blocks::AiBlockInstance;
using ai_blocks::AiTabPageIds;
using ai_blocks::AiViewIds;

// ---------------------------------------------------------------------------
// Texts of the template.

inline constexpr char kOutputValue[] =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
// Label of the simulationInput dialog, the simulation on the measured-value side.
inline constexpr char kSimulationMeasuredValue[] =
    "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
    "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)";
// Label of the simulationOutput dialog, which sets the block's modes and its output value.
inline constexpr char kSimulationOutput[] =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
    "|es|Simulación (salida)";
// The simulation-value group and the fail-safe tab page carry the labels of
// the variables they show.
inline constexpr const char* kSimulationValue = ai_blocks::kSimulationValue.label;
// Label of both fail-safe tab pages, the editable one and the read-only maintenance one.
inline constexpr const char* kFailSafeMode = ai_blocks::kFailSafeMode.label;
// Help of the output value displays: the help of the OUT value.
inline constexpr const char* kOutputValueHelp = ai_blocks::kOutValueHelp;

// ---------------------------------------------------------------------------
// Tab pages.

// The specialist pages of a block (seven) and its maintenance pages (four,
// and the fail-safe page where the block has one), with the page ids that
// `Pages` names in the block's view ids.
template <const AiBlockInstance& B, AiTabPageIds AiViewIds::*Pages, const TabPageStyle& S>
struct AiTabPages {
    // The member pointer `Pages` picks which set of tab-page ids these pages take from the block's
    // view ids, so one template yields both the block's own tabs (AiViews passes &AiViewIds::tabs)
    // and the online tab pages of the maker.
    static constexpr const AiTabPageIds& t = B.views.*Pages;
    static constexpr const ai_blocks::AiParameterIds& p = B.ids;

    // Five block parameters, after the static revision, then one entry for each of the six
    // sub-pages that specialistPages defines, eleven entries in all.
    static constexpr MenuItemRow specialist[] = {
        {B.standard.staticRevision}, {p.channel}, {p.outUnit},  {p.outUnitText}, {p.filterTime},  {t.batch},
        {t.pvRange},                 {t.outScale}, {t.limits}, {t.failSafe},    {t.interface},
    };
    // Chosen at compile time by the style: a short page has six entries and leaves out channel,
    // unit, unit text, batch and fail-safe; a long page has eleven. Every parameter shown here is
    // read-only.
    static constexpr auto maintenance = [] {
        if constexpr (S.shortMaintenancePage)
            return std::to_array<MenuItemRow>({
                {B.standard.staticRevision}, readOnly(p.filterTime), {t.maintenancePvRange},
                {t.maintenanceOutScale}, {t.maintenanceLimits}, {t.interface},
            });
        else
            return std::to_array<MenuItemRow>({
                {B.standard.staticRevision}, readOnly(p.channel), readOnly(p.outUnit), readOnly(p.outUnitText),
                readOnly(p.filterTime), {t.batch}, {t.maintenancePvRange}, {t.maintenanceOutScale},
                {t.maintenanceLimits}, {t.maintenanceFailSafe}, {t.interface},
            });
    }();
    // Built from the block record, as are `limits` and `limitsRo` below, so each block gets its
    // own entries.
    static constexpr auto batch = batchEntries(B);
    static constexpr MenuItemRow pvRange[] = {{p.pvLowerRange}, {p.pvUpperRange}};
    static constexpr MenuItemRow outScale[] = {{p.outLowerRange}, {p.outUpperRange}};
    static constexpr auto limits = limitEntries(B);
    static constexpr MenuItemRow failSafe[] = {{p.failSafeMode}, {p.failSafeValue}};
    static constexpr MenuItemRow interface[] = {{p.decimalPoint}};
    // The read-only copies from here to failSafeRo fill the maintenance pages, so that values seen
    // there cannot be written.
    static constexpr MenuItemRow pvRangeRo[] = {readOnly(p.pvLowerRange), readOnly(p.pvUpperRange)};
    static constexpr MenuItemRow outScaleRo[] = {readOnly(p.outLowerRange), readOnly(p.outUpperRange)};
    static constexpr auto limitsRo = limitEntries(B, qualificationReadOnly);
    static constexpr MenuItemRow failSafeRo[] = {readOnly(p.failSafeMode), readOnly(p.failSafeValue)};

    // Seven pages, one for each of specialist's six links and the specialist page itself; each
    // pairs a page id of `t` with a label and its entries.
    static constexpr auto specialistPages = std::to_array<MenuRow>({
        tabPage(S, t.specialist, B.label, specialist),
        tabPage(S, t.batch, views::kBatchInformationLabel, batch),
        tabPage(S, t.pvRange, views::kProcessValueScaleLabel, pvRange),
        tabPage(S, t.outScale, views::kOutputScaleLabel, outScale),
        tabPage(S, t.limits, views::kOutputLimitsLabel, limits),
        tabPage(S, t.failSafe, kFailSafeMode, failSafe),
        tabPage(S, t.interface, views::kHumanInterfaceLabel, interface),
    });

    // The four maintenance pages are always present; a fifth, for fail-safe, is added only for a
    // block that has one.
    static constexpr auto maintenancePages = [] {
        constexpr auto pages = std::to_array<MenuRow>({
            tabPage(S, t.maintenance, maintenanceLabel(S, B.label), maintenance),
            tabPage(S, t.maintenancePvRange, views::kProcessValueScaleLabel, pvRangeRo),
            tabPage(S, t.maintenanceOutScale, views::kOutputScaleLabel, outScaleRo),
            tabPage(S, t.maintenanceLimits, views::kOutputLimitsLabel, limitsRo),
        });
        // A maintenanceFailSafe id of 0 means the block has no fail-safe maintenance page, and
        // `pages` is returned with four rows. Otherwise the fail-safe page is joined on as the
        // fifth row.
        if constexpr (t.maintenanceFailSafe == 0)
            return pages;
        else
            return joined(pages,
                          std::to_array<MenuRow>({tabPage(S, t.maintenanceFailSafe, kFailSafeMode, failSafeRo)}));
    }();
};

// ---------------------------------------------------------------------------
// The block's own views.

template <const AiBlockInstance& B, const auto& Changes = kNoChanges<AiViewIds>>
struct AiViews {
    // Shorthands for the block's view ids, parameter ids and standard parameter ids, so that the
    // rows below stay short.
    static constexpr const AiViewIds& v = B.views;
    static constexpr const ai_blocks::AiParameterIds& p = B.ids;
    static constexpr const StandardParameterIds& s = B.standard;
    using Alarms = LimitAlarmViews<B>;
    using Tabs = AiTabPages<B, &AiViewIds::tabs, kOfflineTabs>;

    // Collections.
    static constexpr MemberRow blockMembers[] = {
        {"actual_mode", s.actualMode, B.label},
        {"simulation_enabled", p.simulationEnabled, B.label},
        {"out", p.outValue, B.label},
        {"simulate_value", p.simulationValue, B.label},
    };
    // The head of the blank collection. Its members carry general labels in place of the block's
    // label, and the alarm template's blank members follow them.
    static constexpr MemberRow blankHead[] = {
        {"actual_mode", s.actualMode, block_parameters::kActualMode.label},
        {"simulation_enabled", p.simulationEnabled, views::kSimulationLabel},
        {"out", p.outValue, kOutputValue},
    };
    // joined lays the arrays end to end: the three head members first, then the alarm members.
    static constexpr auto blankMembers = joined(std::to_array(blankHead), Alarms::blankMembers);
    // The middle collection comes from the limit-alarm template and is the one that block 3's
    // changes add alarm_sum to.
    static constexpr CollectionRow collections[] = {
        {.id = v.collection, .members = blockMembers},
        Alarms::shortCollection,
        {.id = v.blankCollection, .members = blankMembers},
    };

    // Menus.
    static constexpr MenuItemRow outValue[] = {{p.outValue}};
    // The output value with its lower and upper range, all read-only, shown together online.
    static constexpr MenuItemRow outBar[] = {readOnly(p.outValue), readOnly(p.outLowerRange),
                                             readOnly(p.outUpperRange)};
    // The block's diagnosis entries, followed by the read-only simulation switch.
    static constexpr auto diagnosis =
        joined(diagnosisEntries(B), std::to_array<MenuItemRow>({readOnly(p.simulationEnabled)}));
    // Links the online display to its three group menus, which are defined in the template table.
    static constexpr MenuItemRow display[] = {{v.outBar}, {v.displayOut}, {v.displayIn}};
    static constexpr MenuItemRow outStatus[] = {readOnly(p.outQuality), readOnly(p.outLimit)};
    // outStatus is shared: it follows the bar in the offline display group and the actual mode in
    // the online output group.
    static constexpr auto displayGroup = joined(std::to_array<MenuItemRow>({{v.outBar}}), std::to_array(outStatus));
    static constexpr auto displayOut = joined(std::to_array<MenuItemRow>({{s.actualMode}}), std::to_array(outStatus));
    static constexpr MenuItemRow displayIn[] = {readOnly(p.channel), readOnly(p.simulationEnabled)};
    // The simulation dialog only links its two sides, the input group and the output group.
    static constexpr MenuItemRow simulation[] = {{v.simulationInput}, {v.simulationOutput}};
    static constexpr MenuItemRow simulateInput[] = {{p.simulationValue}, {p.simulationQuality}, {p.simulationLimit}};
    // The simulation switch comes before the value, quality and limit that it enables.
    static constexpr auto simulationInput =
        joined(std::to_array<MenuItemRow>({{p.simulationEnabled}}), std::to_array(simulateInput));
    static constexpr MenuItemRow simulateOutput[] = {{p.outValue}, {p.outQuality}, {p.outLimit}};
    // The target and actual modes come before the output value, its quality and its limit.
    static constexpr auto simulationOutput =
        joined(std::to_array<MenuItemRow>({{s.targetMode}, {s.actualMode}}), std::to_array(simulateOutput));

    static constexpr AccessPlace kFirst = AccessPlace::First;
    static constexpr AccessPlace kLast = AccessPlace::Last;

    // Twelve menus. Each offline one has kFirst and each online one kLast. For block 3, `Changes`
    // makes diagnosis, simulation and displayOut online with kLast, and gives displayOut the
    // alarm_sum member of the short collection.
    static constexpr MenuRow templateMenus[] = {
        {.id = v.outDisplay, .access = accessOffline, .accessPlace = kFirst, .label = B.label,
         .help = kOutputValueHelp, .items = outValue},
        {.id = v.outBar, .access = accessOnline, .accessPlace = kLast, .label = kOutputValue,
         .help = kOutputValueHelp, .items = outBar},
        {.id = v.diagnosis, .access = accessOffline, .accessPlace = kFirst, .label = B.label, .items = diagnosis},
        {.id = v.display, .access = accessOnline, .accessPlace = kLast, .label = B.label, .items = display},
        {.id = v.displayGroup, .access = accessOffline, .accessPlace = kFirst, .label = B.label,
         .items = displayGroup},
        {.id = v.displayOut, .access = accessOnline, .accessPlace = kLast, .label = views::kOutputLabel,
         .items = displayOut},
        {.id = v.displayIn, .access = accessOnline, .accessPlace = kLast, .label = views::kInputLabel,
         .items = displayIn},
        {.id = v.simulation, .access = accessOffline, .accessPlace = kFirst, .label = B.label, .items = simulation},
        {.id = v.simulationInput, .access = accessOffline, .accessPlace = kFirst, .label = kSimulationMeasuredValue,
         .items = simulationInput},
        {.id = v.simulateInput, .access = accessOffline, .accessPlace = kFirst, .label = kSimulationValue,
         .items = simulateInput},
        {.id = v.simulationOutput, .access = accessOffline, .accessPlace = kFirst, .label = kSimulationOutput,
         .items = simulationOutput},
        {.id = v.simulateOutput, .access = accessOffline, .accessPlace = kFirst, .label = kOutputValue,
         .items = simulateOutput},
    };

    // The count is computed first and becomes a template argument, because an array's length must
    // be a constant before changedItems can fill it.
    static constexpr auto items = changedItems<changedItemCount(templateMenus, v, Changes)>(templateMenus, v, Changes);
    // The template menus with the block's changes applied; with kNoChanges they stay as the
    // template gives them.
    static constexpr auto own = changedMenus(templateMenus, v, Changes, items);

    // The block's menus, in order: its own twelve, then the alarm menus, the specialist pages and
    // the maintenance pages.
    static constexpr auto menus = joined(own, Alarms::menus, Tabs::specialistPages, Tabs::maintenancePages);
};

}  // namespace ai_views
