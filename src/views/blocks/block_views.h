// What the views of the analog-input blocks and of the totalizer share: how
// a set of a block's tab pages is shown (in the offline views, or as the
// maker's online pages), and the entries that their pages show alike, read
// from the block's record: its diagnosis, its batch information and its
// limits.
#pragma once

#include <array>
#include <span>

#include "views/common/menu_builder.h"

// The offline views put a page's access first, the maker's online pages
// theirs last.
struct TabPageStyle {
    enumDDAccessType access = accessOffline;
    AccessPlace accessPlace = AccessPlace::First;
    // When not empty, the maintenance block page carries this label rather
    // than the block's own.
    const char* maintenanceLabel = "";
    // The maintenance block page lists only the revision, the filter time
    // and the scale, limit and interface pages.
    bool shortMaintenancePage = false;
};

inline constexpr TabPageStyle kOfflineTabs = {};

constexpr MenuRow tabPage(const TabPageStyle& style, ItemId id, const char* label,
                          std::span<const MenuItemRow> items) {
    return {.id = id, .access = style.access, .accessPlace = style.accessPlace, .label = label, .items = items};
}

// The label of a block's maintenance page. The style's label is told by its
// first character, not by comparing its address: GCC, checking pointers for
// null (-fsanitize=null), does not fold the comparison of a variable's
// address in a constant expression.
constexpr const char* maintenanceLabel(const TabPageStyle& style, const char* own) {
    return style.maintenanceLabel[0] != '\0' ? style.maintenanceLabel : own;
}

// The diagnosis: the block header's object, classes, DD reference and
// revision, profile and revision, then the static revision and the actual
// mode.
template <class Block>
constexpr std::array<MenuItemRow, 9> diagnosisEntries(const Block& b) {
    const auto& s = b.standard;
    return {{{s.object}, {s.parentClass}, {s.blockClass}, {s.ddReference}, {s.ddRevision}, {s.profile},
             {s.profileRevision}, {s.staticRevision}, {s.actualMode}}};
}

// The batch record: ID, unit, operation, phase.
template <class Block>
constexpr std::array<MenuItemRow, 4> batchEntries(const Block& b) {
    return {{{b.standard.batchId}, {b.standard.batchUnit}, {b.standard.batchOperation}, {b.standard.batchPhase}}};
}

// The four limits, lower alarm first, and the hysteresis; `qualification`
// for each.
template <class Block>
constexpr std::array<MenuItemRow, 5> limitEntries(const Block& b, ddlong qualification = 0) {
    std::array<MenuItemRow, 5> entries = {{{b.ids.lowerAlarmLimit},
                                           {b.ids.lowerWarningLimit},
                                           {b.ids.upperWarningLimit},
                                           {b.ids.upperAlarmLimit},
                                           {b.ids.alarmHysteresis}}};
    for (MenuItemRow& entry : entries) entry.qualification = qualification;
    return entries;
}
