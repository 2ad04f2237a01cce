// MenuBuilder and CollectionBuilder: the procedures that give a menu (window,
// dialog, page, group, table, tab page) its access, texts, action lists and
// items, and a collection its members, driven by the item's row.
#pragma once

#include <cstdint>
#include <span>

#include "calc/calculation.h"
#include "calc/item_id.h"
#include "items/common/condition.h"

// Where a menu puts its access: before its label, right after the label, or
// after its items.
enum class AccessPlace : std::uint8_t { First, AfterLabel, Last };

// One row of a menu's item list, of one of three forms:
// - a plain item: `item`, with an optional qualification;
// - a collection-member item: `collection` and `member`, resolved through the
//   host's collection object at the time of the request;
// - a guard (see Guard), governing the rows that follow it.
struct MenuItemRow {
    ItemId item = 0;
    // 0: none; qualificationReadOnly or qualification3.
    ddlong qualification = 0;
    ItemId collection = 0;
    const char* member = nullptr;
    Guard guard = {};
};

constexpr MenuItemRow readOnly(ItemId item) { return {.item = item, .qualification = qualificationReadOnly}; }
constexpr MenuItemRow memberOf(ItemId collection, const char* member) {
    return {.collection = collection, .member = member};
}
// The next `then` rows apply only while `condition` holds.
constexpr MenuItemRow onlyIf(Condition condition, std::uint16_t then) {
    return {.guard = {.when = condition, .then = then}};
}
// The next `then` rows apply while `condition` holds, the `otherwise` rows
// after them when it does not.
constexpr MenuItemRow ifElse(Condition condition, std::uint16_t then, std::uint16_t otherwise) {
    return {.guard = {.when = condition, .then = then, .otherwise = otherwise}};
}

struct MenuRow {
    ItemId id = 0;
    enumDDAccessType access = accessOnline;
    AccessPlace accessPlace = AccessPlace::First;
    // Null: the menu's label is the empty text only.
    const char* label = nullptr;
    // When set, the label is this variable's current text (after the empty
    // text), passed on as the host gives it.
    ItemId labelFrom = 0;
    // Null: no help call at all.
    const char* help = nullptr;
    // Action lists of methods; an empty list makes no call.
    std::span<const ItemId> preReadActions = {};
    std::span<const ItemId> postReadActions = {};
    std::span<const ItemId> preWriteActions = {};
    std::span<const ItemId> postWriteActions = {};
    std::span<const MenuItemRow> items = {};
};

struct MemberRow {
    const char* name = "";
    ItemId item = 0;
    const char* description = "";
};

struct CollectionRow {
    ItemId id = 0;
    std::span<const MemberRow> members = {};
};

class RowTexts;
// The constant texts of a menu's and of a collection's row.
void textsOf(const MenuRow& row, RowTexts& texts);
void textsOf(const CollectionRow& row, RowTexts& texts);

CDDObject* buildMenu(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                     const MenuRow& row);
CDDObject* buildCollection(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                           const CollectionRow& row);
