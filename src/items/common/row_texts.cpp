#include "items/common/row_texts.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace {

// The lists' texts, by the list's first entry and length, and the texts of
// each item, by ItemId. Both go with the module; their texts are the model
// library's.
struct Lists {
    std::mutex lock;
    std::map<std::pair<const void*, std::size_t>, std::unique_ptr<TextPairs>> byEntries;
};

struct ItemTexts {
    const void* row = nullptr;
    RowTexts texts;
};

class ItemTable {
public:
    ItemTable() = default;
    ItemTable(const ItemTable&) = delete;
    ItemTable& operator=(const ItemTable&) = delete;
    ~ItemTable() {
        for (auto& slot : slots_) delete slot.load(std::memory_order_acquire);
    }

    const ItemTexts* get(ItemId id) const { return slots_[id].load(std::memory_order_acquire); }
    // Publishes `made` unless another thread was first; answers what the
    // slot holds.
    const ItemTexts* publish(ItemId id, std::unique_ptr<ItemTexts> made) {
        const ItemTexts* expected = nullptr;
        if (slots_[id].compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel))
            return made.release();
        return expected;
    }

private:
    std::atomic<const ItemTexts*> slots_[kItemTableSize] = {};
};

Lists lists;
ItemTable items;
const RowTexts none;

}  // namespace

void RowTexts::add(const char* literal) {
    if (literal == nullptr || *literal == '\0') return;
    for (const auto& entry : texts_)
        if (entry.first == literal) return;
    texts_.emplace_back(literal, CStrPP::constant(literal));
}

void RowTexts::addList(const void* entries, const std::vector<std::pair<const char*, const char*>>& literals) {
    const TextPairs* texts = nullptr;
    {
        std::lock_guard<std::mutex> guard(lists.lock);
        auto& kept = lists.byEntries[{entries, literals.size()}];
        if (!kept) {
            auto made = std::make_unique<TextPairs>();
            made->reserve(literals.size());
            for (const auto& [first, second] : literals)
                made->emplace_back(CStrPP::constant(first ? first : ""), CStrPP::constant(second ? second : ""));
            kept = std::move(made);
        }
        texts = kept.get();
    }
    lists_.emplace_back(entries, texts);
}

const RowTexts& row_texts_detail::of(ItemId id, const void* row, void (*collect)(const void* row, RowTexts& texts)) {
    if (!isItemId(id)) return none;
    const ItemTexts* kept = items.get(id);
    if (kept == nullptr) {
        auto made = std::make_unique<ItemTexts>();
        made->row = row;
        collect(row, made->texts);
        kept = items.publish(id, std::move(made));
    }
    return kept->row == row ? kept->texts : none;
}
