// The views of an analog-input block, as one template: its 3 collections and
// 32 menus (windows, dialogs, pages, groups, tab pages) in terms of the
// block's own views and variables. An instance gives the ItemIds of its 35
// views and 57 variables, its measured-variable label and the few places
// where its views differ; `AiViews<instance>` turns template and instance
// into the rows of the menu and collection builders at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "items/ai_blocks/texts.h"
#include "views/common/menu_builder.h"
#include "views/texts.h"

namespace ai_views {

// The views of one block, in ItemId order (consecutive in every block).
enum View : std::uint8_t {
    func,
    func_short,
    func_blank,
    Val_out_display,
    BarVal_out_display,
    Page_diagnosis,
    OnlineWindow_S_alarm,
    OnlineWindow_M_alarm,
    Page_alarm_overview,
    Page_alarm_hi_hi_alm,
    Page_alarm_hi_alm,
    Page_alarm_lo_alm,
    Page_alarm_lo_lo_alm,
    Page_alarm_sum,
    Page_display,
    Group_display,
    Group_display_out,
    Group_display_in,
    OnlineDialog_simulation,
    Page_simulation_input,
    Group_simulate_input,
    Page_simulation_output,
    Group_simulate_output,
    Tab_s,
    Tab_m,
    Tab_s_batch,
    Tab_s_pv_range,
    Tab_s_outscale,
    Tab_s_FSafe,
    Tab_m_pv_range,
    Tab_m_outscale,
    Tab_m_FSafe,
    Tab_s_limits,
    Tab_m_limits,
    Tab_s_interface,
    kViewCount
};

// The block's variables that the views name, in block 1's ItemId order.
enum Var : std::uint8_t {
    blk_dd_reference,
    blk_dd_rev,
    blk_profile,
    blk_profile_rev,
    st_rev,
    blk_object,
    blk_parent_class,
    blk_class,
    alarm_hys,
    hi_hi_lim,
    hi_lim,
    lo_lim,
    lo_lo_lim,
    pv_ftime,
    channel,
    target_mode,
    actual_mode,
    current_state_alarm_sum,
    unacknowledged_state_alarm_sum,
    unreported_state_alarm_sum,
    disabled_state_alarm_sum,
    batch_id,
    batch_unit,
    batch_operation,
    batch_phase,
    out_value,
    out_status_quality,
    out_status_limit,
    pv_upper_range_value,
    pv_lower_range_value,
    out_upper_range_value,
    out_lower_range_value,
    out_unit,
    out_decimal_point,
    FSafeType,
    FSafeValue,
    hi_hi_alm_unacknowledged,
    hi_hi_alm_state,
    hi_hi_alm_subcode,
    hi_hi_alm_value,
    hi_alm_unacknowledged,
    hi_alm_state,
    hi_alm_subcode,
    hi_alm_value,
    lo_alm_unacknowledged,
    lo_alm_state,
    lo_alm_subcode,
    lo_alm_value,
    lo_lo_alm_unacknowledged,
    lo_lo_alm_state,
    lo_lo_alm_subcode,
    lo_lo_alm_value,
    simulate_value,
    simulate_status_quality,
    simulate_status_limit,
    simulation_enabled,
    out_unit_text,
    kVarCount
};

// A menu item of the template: a variable or a view of the block, or a
// member of one of the block's collections.
struct Item {
    enum Kind : std::uint8_t { Variable, Menu, Member };
    Kind kind = Variable;
    std::uint8_t slot = 0;
    ddlong qualification = 0;
    const char* member = nullptr;
};

constexpr Item var(Var v) { return {.kind = Item::Variable, .slot = v}; }
constexpr Item ro(Var v) { return {.kind = Item::Variable, .slot = v, .qualification = qualificationReadOnly}; }
constexpr Item menu(View v) { return {.kind = Item::Menu, .slot = v}; }
constexpr Item member(View collection, const char* name) {
    return {.kind = Item::Member, .slot = collection, .member = name};
}

// A text of the template: a fixed text, or the instance's measured-variable
// label.
struct Text {
    const char* fixed = nullptr;
    bool measured = false;
    constexpr Text() = default;
    constexpr Text(const char* text) : fixed(text) {}  // NOLINT: rows give texts directly
    static constexpr Text measuredLabel() {
        Text t;
        t.measured = true;
        return t;
    }
};

inline constexpr Text kMeasuredLabel = Text::measuredLabel();

struct Menu {
    View view = Val_out_display;
    enumDDAccessType access = accessOnline;
    AccessPlace accessPlace = AccessPlace::First;
    Text label = {};
    const char* help = nullptr;
    std::span<const Item> items = {};
};

struct Member {
    const char* name = "";
    Var variable = actual_mode;
    Text description = {};
};

struct Collection {
    View view = func;
    std::span<const Member> members = {};
};

// Where an instance's view differs from the template: its access and the
// place of the access call, and items appended after the template's.
struct Change {
    View view = Val_out_display;
    enumDDAccessType access = accessOnline;
    AccessPlace accessPlace = AccessPlace::First;
    std::span<const Item> appended = {};
};

struct Instance {
    const char* measuredLabel = "";
    std::array<ItemId, kViewCount> views = {};
    std::array<ItemId, kVarCount> variables = {};
    std::span<const Change> changes = {};
};

// ---------------------------------------------------------------------------
// Texts of the template.

inline constexpr char kOutputValue[] =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
inline constexpr char kOverview[] = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis";
// The alarm pages, the simulation-value group and the fail-safe tab page
// carry the labels of the variables they show.
inline constexpr const char* kUpperLimitAlarm = ai_blocks::kUpperAlarmLimit.label;
inline constexpr const char* kUpperLimitWarning = ai_blocks::kUpperWarningLimit.label;
inline constexpr const char* kLowerLimitWarning = ai_blocks::kLowerWarningLimit.label;
inline constexpr const char* kLowerLimitAlarm = ai_blocks::kLowerAlarmLimit.label;
inline constexpr char kAlarmSummary[] =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";
inline constexpr char kSimulationMeasuredValue[] =
    "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
    "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)";
inline constexpr const char* kSimulationValue = ai_blocks::kSimulationValue.label;
inline constexpr char kSimulationOutput[] =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
    "|es|Simulación (salida)";
inline constexpr const char* kFailSafeMode = ai_blocks::kFailSafeMode.label;

// Help of the output value displays: the help of the OUT value.
inline constexpr const char* kOutputValueHelp = ai_blocks::kOutValueHelp;
// Help of the alarm overview page.
inline constexpr char kAlarmOverviewHelp[] = "Column 1: limit, column 2: state, column 3: alarm value";

// ---------------------------------------------------------------------------
// The template.

inline constexpr Member kFuncMembers[] = {
    {"actual_mode", actual_mode, kMeasuredLabel},
    {"simulation_enabled", simulation_enabled, kMeasuredLabel},
    {"out", out_value, kMeasuredLabel},
    {"simulate_value", simulate_value, kMeasuredLabel},
};

inline constexpr Member kFuncShortMembers[] = {
    {"alarm_sum", current_state_alarm_sum, kAlarmSummary},
};

inline constexpr Member kFuncBlankMembers[] = {
    {"actual_mode", actual_mode, block_parameters::kActualMode.label},
    {"simulation_enabled", simulation_enabled, views::kSimulationLabel},
    {"out", out_value, kOutputValue},
    {"lo_lo_alm_state", lo_lo_alm_state,
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
     "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"},
    {"lo_alm_state", lo_alm_state,
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
     "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"},
    {"hi_alm_state", hi_alm_state,
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
     "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"},
    {"hi_hi_alm_state", hi_hi_alm_state,
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
     "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"},
    {"lo_lo_alm_value", lo_lo_alm_value,
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
     "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
    {"lo_alm_value", lo_alm_value,
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
     "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
    {"hi_alm_value", hi_alm_value,
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
     "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
    {"hi_hi_alm_value", hi_hi_alm_value,
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
     "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"},
};

inline constexpr Collection kCollections[] = {
    {.view = func, .members = kFuncMembers},
    {.view = func_short, .members = kFuncShortMembers},
    {.view = func_blank, .members = kFuncBlankMembers},
};

inline constexpr Item kOutValue[] = {var(out_value)};
inline constexpr Item kBarValue[] = {ro(out_value), ro(out_lower_range_value), ro(out_upper_range_value)};
inline constexpr Item kDiagnosis[] = {
    var(blk_object), var(blk_parent_class), var(blk_class),  var(blk_dd_reference), var(blk_dd_rev),
    var(blk_profile), var(blk_profile_rev), var(st_rev),     var(actual_mode),      ro(simulation_enabled),
};
inline constexpr Item kAlarmPages[] = {
    menu(Page_alarm_overview), menu(Page_alarm_sum),   menu(Page_alarm_hi_hi_alm),
    menu(Page_alarm_hi_alm),   menu(Page_alarm_lo_alm), menu(Page_alarm_lo_lo_alm),
};
// Three columns of four: the limits, the alarm states, the alarm values.
inline constexpr Item kAlarmOverview[] = {
    ro(hi_hi_lim),
    ro(hi_lim),
    ro(lo_lim),
    ro(lo_lo_lim),
    member(func_blank, "hi_hi_alm_state"),
    member(func_blank, "hi_alm_state"),
    member(func_blank, "lo_alm_state"),
    member(func_blank, "lo_lo_alm_state"),
    member(func_blank, "hi_hi_alm_value"),
    member(func_blank, "hi_alm_value"),
    member(func_blank, "lo_alm_value"),
    member(func_blank, "lo_lo_alm_value"),
};
inline constexpr Item kHiHiAlarm[] = {var(hi_hi_alm_unacknowledged), var(hi_hi_alm_state), var(hi_hi_alm_subcode),
                                      ro(hi_hi_lim), var(hi_hi_alm_value)};
inline constexpr Item kHiAlarm[] = {var(hi_alm_unacknowledged), var(hi_alm_state), var(hi_alm_subcode), ro(hi_lim),
                                    var(hi_alm_value)};
inline constexpr Item kLoAlarm[] = {var(lo_alm_unacknowledged), var(lo_alm_state), var(lo_alm_subcode), ro(lo_lim),
                                    var(lo_alm_value)};
inline constexpr Item kLoLoAlarm[] = {var(lo_lo_alm_unacknowledged), var(lo_lo_alm_state), var(lo_lo_alm_subcode),
                                      ro(lo_lo_lim), var(lo_lo_alm_value)};
inline constexpr Item kAlarmSum[] = {var(current_state_alarm_sum), var(unacknowledged_state_alarm_sum),
                                     var(unreported_state_alarm_sum), var(disabled_state_alarm_sum)};
inline constexpr Item kDisplay[] = {menu(BarVal_out_display), menu(Group_display_out), menu(Group_display_in)};
inline constexpr Item kDisplayGroup[] = {menu(BarVal_out_display), ro(out_status_quality), ro(out_status_limit)};
inline constexpr Item kDisplayOut[] = {var(actual_mode), ro(out_status_quality), ro(out_status_limit)};
inline constexpr Item kDisplayIn[] = {ro(channel), ro(simulation_enabled)};
inline constexpr Item kSimulation[] = {menu(Page_simulation_input), menu(Page_simulation_output)};
inline constexpr Item kSimulationInput[] = {var(simulation_enabled), var(simulate_value),
                                            var(simulate_status_quality), var(simulate_status_limit)};
inline constexpr Item kSimulateInput[] = {var(simulate_value), var(simulate_status_quality),
                                          var(simulate_status_limit)};
inline constexpr Item kSimulationOutputItems[] = {var(target_mode), var(actual_mode), var(out_value),
                                                  var(out_status_quality), var(out_status_limit)};
inline constexpr Item kSimulateOutput[] = {var(out_value), var(out_status_quality), var(out_status_limit)};
inline constexpr Item kTabS[] = {
    var(st_rev),          var(channel),           var(out_unit),          var(out_unit_text),
    var(pv_ftime),        menu(Tab_s_batch),      menu(Tab_s_pv_range),   menu(Tab_s_outscale),
    menu(Tab_s_limits),   menu(Tab_s_FSafe),      menu(Tab_s_interface),
};
inline constexpr Item kTabM[] = {
    var(st_rev),          ro(channel),            ro(out_unit),           ro(out_unit_text),
    ro(pv_ftime),         menu(Tab_s_batch),      menu(Tab_m_pv_range),   menu(Tab_m_outscale),
    menu(Tab_m_limits),   menu(Tab_m_FSafe),      menu(Tab_s_interface),
};
inline constexpr Item kBatch[] = {var(batch_id), var(batch_unit), var(batch_operation), var(batch_phase)};
inline constexpr Item kPvRange[] = {var(pv_lower_range_value), var(pv_upper_range_value)};
inline constexpr Item kOutScale[] = {var(out_lower_range_value), var(out_upper_range_value)};
inline constexpr Item kFSafe[] = {var(FSafeType), var(FSafeValue)};
inline constexpr Item kPvRangeRo[] = {ro(pv_lower_range_value), ro(pv_upper_range_value)};
inline constexpr Item kOutScaleRo[] = {ro(out_lower_range_value), ro(out_upper_range_value)};
inline constexpr Item kFSafeRo[] = {ro(FSafeType), ro(FSafeValue)};
inline constexpr Item kLimits[] = {var(lo_lo_lim), var(lo_lim), var(hi_lim), var(hi_hi_lim), var(alarm_hys)};
inline constexpr Item kLimitsRo[] = {ro(lo_lo_lim), ro(lo_lim), ro(hi_lim), ro(hi_hi_lim), ro(alarm_hys)};
inline constexpr Item kInterface[] = {var(out_decimal_point)};

constexpr AccessPlace kFirst = AccessPlace::First;
constexpr AccessPlace kLast = AccessPlace::Last;

inline constexpr Menu kMenus[] = {
    {Val_out_display, accessOffline, kFirst, kMeasuredLabel, kOutputValueHelp, kOutValue},
    {BarVal_out_display, accessOnline, kLast, kOutputValue, kOutputValueHelp, kBarValue},
    {Page_diagnosis, accessOffline, kFirst, kMeasuredLabel, nullptr, kDiagnosis},
    {OnlineWindow_S_alarm, accessOnline, kLast, kMeasuredLabel, nullptr, kAlarmPages},
    {OnlineWindow_M_alarm, accessOffline, kFirst, kMeasuredLabel, nullptr, kAlarmPages},
    {Page_alarm_overview, accessOnline, kLast, kOverview, kAlarmOverviewHelp, kAlarmOverview},
    {Page_alarm_hi_hi_alm, accessOnline, kLast, kUpperLimitAlarm, nullptr, kHiHiAlarm},
    {Page_alarm_hi_alm, accessOnline, kLast, kUpperLimitWarning, nullptr, kHiAlarm},
    {Page_alarm_lo_alm, accessOnline, kLast, kLowerLimitWarning, nullptr, kLoAlarm},
    {Page_alarm_lo_lo_alm, accessOnline, kLast, kLowerLimitAlarm, nullptr, kLoLoAlarm},
    {Page_alarm_sum, accessOnline, kLast, kAlarmSummary, nullptr, kAlarmSum},
    {Page_display, accessOnline, kLast, kMeasuredLabel, nullptr, kDisplay},
    {Group_display, accessOffline, kFirst, kMeasuredLabel, nullptr, kDisplayGroup},
    {Group_display_out, accessOnline, kLast, views::kOutputLabel, nullptr, kDisplayOut},
    {Group_display_in, accessOnline, kLast, views::kInputLabel, nullptr, kDisplayIn},
    {OnlineDialog_simulation, accessOffline, kFirst, kMeasuredLabel, nullptr, kSimulation},
    {Page_simulation_input, accessOffline, kFirst, kSimulationMeasuredValue, nullptr, kSimulationInput},
    {Group_simulate_input, accessOffline, kFirst, kSimulationValue, nullptr, kSimulateInput},
    {Page_simulation_output, accessOffline, kFirst, kSimulationOutput, nullptr, kSimulationOutputItems},
    {Group_simulate_output, accessOffline, kFirst, kOutputValue, nullptr, kSimulateOutput},
    {Tab_s, accessOffline, kFirst, kMeasuredLabel, nullptr, kTabS},
    {Tab_m, accessOffline, kFirst, kMeasuredLabel, nullptr, kTabM},
    {Tab_s_batch, accessOffline, kFirst, views::kBatchInformationLabel, nullptr, kBatch},
    {Tab_s_pv_range, accessOffline, kFirst, views::kProcessValueScaleLabel, nullptr, kPvRange},
    {Tab_s_outscale, accessOffline, kFirst, views::kOutputScaleLabel, nullptr, kOutScale},
    {Tab_s_FSafe, accessOffline, kFirst, kFailSafeMode, nullptr, kFSafe},
    {Tab_m_pv_range, accessOffline, kFirst, views::kProcessValueScaleLabel, nullptr, kPvRangeRo},
    {Tab_m_outscale, accessOffline, kFirst, views::kOutputScaleLabel, nullptr, kOutScaleRo},
    {Tab_m_FSafe, accessOffline, kFirst, kFailSafeMode, nullptr, kFSafeRo},
    {Tab_s_limits, accessOffline, kFirst, views::kOutputLimitsLabel, nullptr, kLimits},
    {Tab_m_limits, accessOffline, kFirst, views::kOutputLimitsLabel, nullptr, kLimitsRo},
    {Tab_s_interface, accessOffline, kFirst, views::kHumanInterfaceLabel, nullptr, kInterface},
};

// ---------------------------------------------------------------------------
// Instantiation.

// The index of the instance's change of `view`, or -1.
constexpr int changeOf(const Instance& instance, View view) {
    for (std::size_t i = 0; i < instance.changes.size(); ++i)
        if (instance.changes[i].view == view) return static_cast<int>(i);
    return -1;
}

constexpr std::size_t appendedCount(const Instance& instance, View view) {
    int c = changeOf(instance, view);
    return c < 0 ? 0 : instance.changes[static_cast<std::size_t>(c)].appended.size();
}

constexpr std::size_t itemCount(const Instance& instance) {
    std::size_t n = 0;
    for (const Menu& m : kMenus) n += m.items.size() + appendedCount(instance, m.view);
    return n;
}

constexpr std::size_t memberCount() {
    std::size_t n = 0;
    for (const Collection& c : kCollections) n += c.members.size();
    return n;
}

constexpr MenuItemRow rowOf(const Instance& instance, const Item& item) {
    switch (item.kind) {
        case Item::Variable: return {.item = instance.variables[item.slot], .qualification = item.qualification};
        case Item::Menu: return {.item = instance.views[item.slot], .qualification = item.qualification};
        case Item::Member: return memberOf(instance.views[item.slot], item.member);
    }
    return {};
}

constexpr const char* textOf(const Instance& instance, Text text) {
    return text.measured ? instance.measuredLabel : text.fixed;
}

template <std::size_t N>
constexpr std::array<MenuItemRow, N> instantiateItems(const Instance& instance) {
    std::array<MenuItemRow, N> r{};
    std::size_t k = 0;
    for (const Menu& m : kMenus) {
        for (const Item& i : m.items) r[k++] = rowOf(instance, i);
        if (int c = changeOf(instance, m.view); c >= 0)
            for (const Item& i : instance.changes[static_cast<std::size_t>(c)].appended) r[k++] = rowOf(instance, i);
    }
    return r;
}

template <std::size_t N>
constexpr std::array<MenuRow, std::size(kMenus)> instantiateMenus(const Instance& instance,
                                                                  const std::array<MenuItemRow, N>& items) {
    std::array<MenuRow, std::size(kMenus)> r{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < std::size(kMenus); ++i) {
        const Menu& m = kMenus[i];
        const int c = changeOf(instance, m.view);
        const Change* change = c < 0 ? nullptr : &instance.changes[static_cast<std::size_t>(c)];
        std::size_t count = m.items.size() + appendedCount(instance, m.view);
        r[i] = MenuRow{.id = instance.views[m.view],
                       .access = c < 0 ? m.access : change->access,
                       .accessPlace = c < 0 ? m.accessPlace : change->accessPlace,
                       .label = textOf(instance, m.label),
                       .help = m.help,
                       .items = std::span<const MenuItemRow>(items.data() + k, count)};
        k += count;
    }
    return r;
}

constexpr std::array<MemberRow, memberCount()> instantiateMembers(const Instance& instance) {
    std::array<MemberRow, memberCount()> r{};
    std::size_t k = 0;
    for (const Collection& c : kCollections)
        for (const Member& m : c.members)
            r[k++] = {.name = m.name, .item = instance.variables[m.variable],
                      .description = textOf(instance, m.description)};
    return r;
}

constexpr std::array<CollectionRow, std::size(kCollections)> instantiateCollections(
    const Instance& instance, const std::array<MemberRow, memberCount()>& members) {
    std::array<CollectionRow, std::size(kCollections)> r{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < std::size(kCollections); ++i) {
        const Collection& c = kCollections[i];
        r[i] = {.id = instance.views[c.view], .members = std::span<const MemberRow>(members.data() + k, c.members.size())};
        k += c.members.size();
    }
    return r;
}

// The rows of one instance's views.
template <const Instance& I>
struct AiViews {
    static constexpr auto items = instantiateItems<itemCount(I)>(I);
    static constexpr auto menus = instantiateMenus(I, items);
    static constexpr auto members = instantiateMembers(I);
    static constexpr auto collections = instantiateCollections(I, members);
};

}  // namespace ai_views
