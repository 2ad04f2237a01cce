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
// description), in list order, each with the literal it was made from.
struct ListEntryTexts {
    const char* literal[2] = {};
    CStrPP text[2];
};
using ListTexts = std::vector<ListEntryTexts>;

// A builder's view of one list's texts: the kept text of an entry where it
// was made from the literal the entry holds now, else a text made at once.
class ListTextsView {
public:
    explicit ListTextsView(const ListTexts* kept) : kept_(kept) {}
    CStrPP first(std::size_t index, const char* literal) const { return pick(index, 0, literal); }
    CStrPP second(std::size_t index, const char* literal) const { return pick(index, 1, literal); }

private:
    CStrPP pick(std::size_t index, int which, const char* literal) const {
        if (kept_ != nullptr && index < kept_->size() && (*kept_)[index].literal[which] == literal)
            return (*kept_)[index].text[which];
        return CStrPP(literal);
    }
    const ListTexts* kept_;
};

class RowTexts {
public:
    // The text of `literal`; null gives the empty text.
    CStrPP text(const char* literal) const {
        if (literal == nullptr) return CStrPP();
        for (const auto& [key, made] : texts_)
            if (key == literal) return made;
        return CStrPP(literal);
    }
    // The texts of a list that the row names.
    template <class Entry>
    ListTextsView list(std::span<const Entry> entries) const {
        return ListTextsView(find(entries.data(), entries.size()));
    }

    // What a collecting function names: a literal, a list of entries with
    // two texts each.
    void add(const char* literal);
    template <class Entry>
    void addList(std::span<const Entry> entries, const char* Entry::*first, const char* Entry::*second) {
        if (entries.empty() || find(entries.data(), entries.size()) != nullptr) return;
        std::vector<std::pair<const char*, const char*>> literals;
        literals.reserve(entries.size());
        for (const Entry& entry : entries) literals.emplace_back(entry.*first, entry.*second);
        addList(entries.data(), literals);
    }

private:
    const ListTexts* find(const void* entries, std::size_t count) const {
        for (const auto& [key, made] : lists_)
            if (key == entries && made->size() == count) return made;
        return nullptr;
    }
    // Takes the list's texts from those kept for the process, made there at
    // the first row that names a list of these literals.
    void addList(const void* entries, const std::vector<std::pair<const char*, const char*>>& literals);

    std::vector<std::pair<const char*, CStrPP>> texts_;
    std::vector<std::pair<const void*, const ListTexts*>> lists_;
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
