// ItemPlaces: the places of a table indexed by ItemId that its rows took.
//
// Every such table of the module (the builders, the method rows, the
// validity conditions) refuses a row in the same way: one whose ItemId names
// no item, one whose item is of a kind the table does not hold, and one for
// an item that an earlier row took already (the earlier row keeps its
// place). A table notes the rows it refuses; a refused row is a fault of the
// device description as compiled, which the tables' tests look for and a
// debug build asserts against.
#pragma once

#include <cstdint>

#include "calc/item_catalogue.h"

enum class Refusal : std::uint8_t { none, notAnItem, otherKind, twice };

class ItemPlaces {
public:
    // Takes the place of item `id` for a row, unless the row is refused;
    // `holds` answers whether the table holds items of a kind.
    template <class Holds>
    Refusal take(ItemId id, Holds&& holds) {
        if (!isItemId(id)) return Refusal::notAnItem;
        if (!holds(kItemCatalogue[id].kind)) return Refusal::otherKind;
        if (taken_[id]) return Refusal::twice;
        taken_[id] = true;
        return Refusal::none;
    }

private:
    bool taken_[kItemTableSize] = {};
};
