// The views of a function block's four limit alarms, as one template that
// the analog-input blocks and the totalizer share: the two windows that list
// the alarm pages, the overview, one page per alarm record, the alarm
// summary page, the alarm summary collection and the alarm members of the
// block's blank collection.
//
// `LimitAlarmViews<record, changes>` reads a block's record by field name:
// `label` (the windows' label), `standard` (the alarm summaries),
// `alarmRecords` (upper alarm first), `ids.upperAlarmLimit` and the other
// three limits, and `views.alarms`, `views.shortCollection` and
// `views.blankCollection`. The template's accesses are the analog-input
// blocks'; `changes` names where a block's alarm views differ.
#pragma once

#include <array>

#include "items/ai_blocks/texts.h"
#include "views/blocks/alarm_view_ids.h"
#include "views/blocks/view_changes.h"
#include "views/common/menu_builder.h"

namespace alarm_views {

inline constexpr char kOverview[] = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis";
inline constexpr char kAlarmSummary[] =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";
// Help of the overview.
inline constexpr char kOverviewHelp[] = "Column 1: limit, column 2: state, column 3: alarm value";

// The state and the value of each alarm in the blank collection: their names
// and descriptions, upper alarm first.
struct AlarmMemberTexts {
    const char* state;
    const char* stateDescription;
    const char* value;
    const char* valueDescription;
};

inline constexpr AlarmMemberTexts kAlarmMembers[4] = {
    {"hi_hi_alm_state",
     "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
     "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma",
     "hi_hi_alm_value",
     "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
     "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"},
    {"hi_alm_state",
     "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
     "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia",
     "hi_alm_value",
     "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
     "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
    {"lo_alm_state",
     "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
     "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia",
     "lo_alm_value",
     "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
     "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
    {"lo_lo_alm_state",
     "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
     "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma",
     "lo_lo_alm_value",
     "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
     "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
};

// The page of each alarm carries the label of its limit.
inline constexpr const char* kPageLabels[4] = {
    ai_blocks::kUpperAlarmLimit.label,
    ai_blocks::kUpperWarningLimit.label,
    ai_blocks::kLowerWarningLimit.label,
    ai_blocks::kLowerAlarmLimit.label,
};

// The limits that belong to the alarm records, upper alarm first.
template <class Block>
constexpr std::array<ItemId, 4> limitsOf(const Block& b) {
    return {b.ids.upperAlarmLimit, b.ids.upperWarningLimit, b.ids.lowerWarningLimit, b.ids.lowerAlarmLimit};
}

// The page of alarm `i`: the record's fields and, read-only, its limit.
template <class Block>
constexpr std::array<MenuItemRow, 5> recordPage(const Block& b, int i) {
    const AlarmRecordIds& r = b.alarmRecords[i];
    return {{{r.unacknowledged}, {r.state}, {r.subcode}, readOnly(limitsOf(b)[i]), {r.value}}};
}

}  // namespace alarm_views

template <const auto& B, const auto& Changes = kNoChanges<AlarmViewIds>>
struct LimitAlarmViews {
    static constexpr const AlarmViewIds& v = B.views.alarms;

    static constexpr MenuItemRow pages[] = {
        {v.overview}, {v.summary}, {v.upperAlarm}, {v.upperWarning}, {v.lowerWarning}, {v.lowerAlarm},
    };

    // Three columns of four: the limits, the alarm states, the alarm values.
    static constexpr auto overview = [] {
        std::array<MenuItemRow, 12> items{};
        for (int i = 0; i < 4; ++i) {
            items[i] = readOnly(alarm_views::limitsOf(B)[i]);
            items[4 + i] = memberOf(B.views.blankCollection, alarm_views::kAlarmMembers[i].state);
            items[8 + i] = memberOf(B.views.blankCollection, alarm_views::kAlarmMembers[i].value);
        }
        return items;
    }();

    static constexpr auto upperAlarm = alarm_views::recordPage(B, 0);
    static constexpr auto upperWarning = alarm_views::recordPage(B, 1);
    static constexpr auto lowerWarning = alarm_views::recordPage(B, 2);
    static constexpr auto lowerAlarm = alarm_views::recordPage(B, 3);

    static constexpr MenuItemRow summary[] = {
        {B.standard.currentAlarmSum},
        {B.standard.unacknowledgedAlarmSum},
        {B.standard.unreportedAlarmSum},
        {B.standard.disabledAlarmSum},
    };

    static constexpr AccessPlace kFirst = AccessPlace::First;
    static constexpr AccessPlace kLast = AccessPlace::Last;

    static constexpr MenuRow templateMenus[] = {
        {.id = v.windowS, .access = accessOnline, .accessPlace = kLast, .label = B.label, .items = pages},
        {.id = v.windowM, .access = accessOffline, .accessPlace = kFirst, .label = B.label, .items = pages},
        {.id = v.overview,
         .access = accessOnline,
         .accessPlace = kLast,
         .label = alarm_views::kOverview,
         .help = alarm_views::kOverviewHelp,
         .items = overview},
        {.id = v.upperAlarm, .accessPlace = kLast, .label = alarm_views::kPageLabels[0], .items = upperAlarm},
        {.id = v.upperWarning, .accessPlace = kLast, .label = alarm_views::kPageLabels[1], .items = upperWarning},
        {.id = v.lowerWarning, .accessPlace = kLast, .label = alarm_views::kPageLabels[2], .items = lowerWarning},
        {.id = v.lowerAlarm, .accessPlace = kLast, .label = alarm_views::kPageLabels[3], .items = lowerAlarm},
        {.id = v.summary, .access = accessOnline, .accessPlace = kLast, .label = alarm_views::kAlarmSummary,
         .items = summary},
    };

    static constexpr auto items = changedItems<changedItemCount(templateMenus, v, Changes)>(templateMenus, v, Changes);
    static constexpr auto menus = changedMenus(templateMenus, v, Changes, items);

    // The alarm summary collection.
    static constexpr MemberRow shortMembers[] = {
        {"alarm_sum", B.standard.currentAlarmSum, alarm_views::kAlarmSummary},
    };
    static constexpr CollectionRow shortCollection = {.id = B.views.shortCollection, .members = shortMembers};

    // The alarms' members of the blank collection: the states, then the
    // values, lower alarm first.
    static constexpr auto blankMembers = [] {
        std::array<MemberRow, 8> members{};
        for (int i = 0; i < 4; ++i) {
            const alarm_views::AlarmMemberTexts& texts = alarm_views::kAlarmMembers[3 - i];
            members[i] = {texts.state, B.alarmRecords[3 - i].state, texts.stateDescription};
            members[4 + i] = {texts.value, B.alarmRecords[3 - i].value, texts.valueDescription};
        }
        return members;
    }();
};
