// Checks of the item list, made once when the module is compiled.
#include "calc/item_catalogue.h"

#include <string_view>

namespace {

// The catalogue is indexed by ItemId: row k must describe item k, so the list
// runs from 1 to kLastItemId in ascending order without gaps or repeats.
constexpr bool rowsMatchTheirIndex() {
    if (kItemCatalogue[0].id != 0 || kItemCatalogue[0].name != nullptr) return false;
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        if (kItemCatalogue[id].id != id || kItemCatalogue[id].name == nullptr) return false;
    }
    return true;
}
static_assert(rowsMatchTheirIndex(), "the item list must run in ascending ItemId from 1 without gaps");

// The identifier of every item, in list order.
constexpr std::string_view kIdentifiers[] = {
#define DTM_ITEM(id, identifier, name, kind) #identifier,
#include "calc/item_list.def"
};

// The name with each run of underscores collapsed to one and a leading
// underscore dropped gives the identifier.
constexpr bool identifierFollowsName(std::string_view name, std::string_view identifier) {
    std::size_t at = 0;
    char previous = '_';  // a leading underscore is dropped like a repeated one
    for (char c : name) {
        if (c == '_' && previous == '_') continue;
        previous = c;
        if (at == identifier.size() || identifier[at] != c) return false;
        ++at;
    }
    return at == identifier.size();
}

constexpr bool identifiersFollowNames() {
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        if (!identifierFollowsName(kItemCatalogue[id].name, kIdentifiers[id - 1])) return false;
    }
    return true;
}
static_assert(identifiersFollowNames(), "an item's identifier must be its name with underscores collapsed");

}  // namespace
