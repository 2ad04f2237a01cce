// The places where one instance's views differ from the view template they
// are made from.
//
// A view template writes its menus as ordinary rows over a block's record.
// An instance whose views differ names each differing view by its field in
// the record's view ids and says what it has instead; `changedItems` and
// `changedMenus` apply the changes at compile time:
//
//     constexpr ViewChange<AiViewIds> kChanges[] = {
//         {.view = &AiViewIds::diagnosis, .access = accessOnline, .accessPlace = AccessPlace::Last},
//     };
//     static constexpr auto items = changedItems<changedItemCount(kMenus, ids, kChanges)>(kMenus, ids, kChanges);
//     static constexpr auto menus = changedMenus(kMenus, ids, kChanges, items);
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "views/common/menu_builder.h"

template <class Ids>
struct ViewChange {
    // The view, by its field in the instance's view ids.
    ItemId Ids::*view = nullptr;
    // The view's access and the place of the access call.
    enumDDAccessType access = accessOnline;
    AccessPlace accessPlace = AccessPlace::First;
    // The view has no help.
    bool withoutHelp = false;
    // An item after the template's: the member `appendedMember` of the
    // instance's collection `appendedCollection`.
    ItemId Ids::*appendedCollection = nullptr;
    const char* appendedMember = nullptr;
};

// The changes of an instance; the view ids decide the type.
template <class Ids>
using ViewChanges = std::type_identity_t<std::span<const ViewChange<Ids>>>;

// No changes: the instance's views are the template's.
template <class Ids>
inline constexpr std::array<ViewChange<Ids>, 0> kNoChanges = {};

namespace view_changes {

// The change of the menu `id`, or null.
template <class Ids>
constexpr const ViewChange<Ids>* changeOf(const Ids& ids, ViewChanges<Ids> changes, ItemId id) {
    for (const ViewChange<Ids>& change : changes)
        if (ids.*change.view == id) return &change;
    return nullptr;
}

template <class Ids>
constexpr bool appends(const ViewChange<Ids>* change) {
    return change != nullptr && change->appendedCollection != nullptr;
}

}  // namespace view_changes

// The number of menu items of `menus` with the changes applied.
template <class Ids>
constexpr std::size_t changedItemCount(std::span<const MenuRow> menus, const Ids& ids,
                                       ViewChanges<Ids> changes) {
    std::size_t n = 0;
    for (const MenuRow& menu : menus)
        n += menu.items.size() + (view_changes::appends(view_changes::changeOf(ids, changes, menu.id)) ? 1 : 0);
    return n;
}

// The menu items of all `menus`, one menu after the other, each with its
// appended item after the template's.
template <std::size_t N, class Ids>
constexpr std::array<MenuItemRow, N> changedItems(std::span<const MenuRow> menus, const Ids& ids,
                                                  ViewChanges<Ids> changes) {
    std::array<MenuItemRow, N> items{};
    std::size_t k = 0;
    for (const MenuRow& menu : menus) {
        for (const MenuItemRow& item : menu.items) items[k++] = item;
        const ViewChange<Ids>* change = view_changes::changeOf(ids, changes, menu.id);
        if (view_changes::appends(change))
            items[k++] = memberOf(ids.*change->appendedCollection, change->appendedMember);
    }
    return items;
}

// The menus with the changes applied, their items in `items` (made by
// changedItems from the same menus and changes).
template <std::size_t M, std::size_t N, class Ids>
constexpr std::array<MenuRow, M> changedMenus(const MenuRow (&menus)[M], const Ids& ids,
                                              ViewChanges<Ids> changes,
                                              const std::array<MenuItemRow, N>& items) {
    std::array<MenuRow, M> rows{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < M; ++i) {
        MenuRow row = menus[i];
        const ViewChange<Ids>* change = view_changes::changeOf(ids, changes, row.id);
        const std::size_t count = row.items.size() + (view_changes::appends(change) ? 1 : 0);
        if (change != nullptr) {
            row.access = change->access;
            row.accessPlace = change->accessPlace;
            if (change->withoutHelp) row.help = nullptr;
        }
        row.items = std::span<const MenuItemRow>(items.data() + k, count);
        rows[i] = row;
        k += count;
    }
    return rows;
}
