// The constant texts of the rows: made once per process, when an item is
// first built, as constant texts of the model library (CStrPP::constant:
// kept on the library's heap, shared without reference counting, readable
// after the module is unloaded), and found again by the address of the
// row's literal or list. A request then makes no text of its own for them.
//
// Each engine names the texts of its row kind in one collecting function
// (textsOf); a text a row does not name (a hook's choice, a row made for a
// test) is made at the request, as before.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "calc/item_id.h"
#include "ddmodel/ddmodel.h"

// The two texts of each entry of a list (description and help, name and
// description), in list order.
using TextPairs = std::vector<std::pair<CStrPP, CStrPP>>;

class RowTexts {
public:
    // The text of `literal`; null gives the empty text.
    CStrPP text(const char* literal) const {
        if (literal == nullptr) return CStrPP();
        for (const auto& [key, made] : texts_)
            if (key == literal) return made;
        return CStrPP(literal);
    }
    // The texts of the list of `count` entries that starts at `entries`, or
    // null for a list the row does not name.
    const TextPairs* pairs(const void* entries, std::size_t count) const {
        for (const auto& [key, made] : lists_)
            if (key == entries && made->size() == count) return made;
        return nullptr;
    }

    // What a collecting function names: a literal, a list of entries with
    // two texts each.
    void add(const char* literal);
    template <class Entry>
    void addList(std::span<const Entry> entries, const char* Entry::*first, const char* Entry::*second) {
        if (entries.empty() || pairs(entries.data(), entries.size()) != nullptr) return;
        std::vector<std::pair<const char*, const char*>> literals;
        literals.reserve(entries.size());
        for (const Entry& entry : entries) literals.emplace_back(entry.*first, entry.*second);
        addList(entries.data(), literals);
    }

private:
    // Takes the list's texts from those kept for the process, made there at
    // the first row that names the list.
    void addList(const void* entries, const std::vector<std::pair<const char*, const char*>>& literals);

    std::vector<std::pair<const char*, CStrPP>> texts_;
    std::vector<std::pair<const void*, const TextPairs*>> lists_;
};

namespace row_texts_detail {
// The texts kept for item `id`, made by `collect` from `row` at the first
// call; a texts object without texts when the item's texts were made from
// another row.
const RowTexts& of(ItemId id, const void* row, void (*collect)(const void* row, RowTexts& texts));
}  // namespace row_texts_detail

// The texts of `row`, as its engine's textsOf(row, texts) names them.
template <class Row>
const RowTexts& rowTexts(const Row& row) {
    return row_texts_detail::of(row.id, &row, [](const void* r, RowTexts& texts) {
        textsOf(*static_cast<const Row*>(r), texts);
    });
}
