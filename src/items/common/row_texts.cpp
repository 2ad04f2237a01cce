#include "items/common/row_texts.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace {

// The lists' texts, by the list's first entry and length (and then by the
// literals, should another list have stood at that place before), and the
// texts of each item, by ItemId. Both go with the module; their texts are the
// model library's.
struct Lists {
    std::mutex lock;
    std::map<std::pair<const void*, std::size_t>, std::vector<std::unique_ptr<ListTexts>>> byEntries;
};

bool madeFrom(const ListTexts& texts, const std::vector<std::pair<const char*, const char*>>& literals) {
    for (std::size_t i = 0; i < literals.size(); ++i)
        if (texts[i].literal[0] != literals[i].first || texts[i].literal[1] != literals[i].second) return false;
    return true;
}

struct ItemTexts {
    const void* row = nullptr;
    RowTexts texts;
};

class ItemTable {
public:
    constexpr ItemTable() = default;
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

Lists& lists() {
    static Lists kept;
    return kept;
}

// Constant-initialized: ready before any code of the module runs.
constinit ItemTable items;
constinit const RowTexts none;

}  // namespace

void RowTexts::add(const char* literal) {
    if (literal == nullptr || *literal == '\0') return;
    for (const auto& entry : texts_)
        if (entry.first == literal) return;
    texts_.emplace_back(literal, CStrPP::constant(literal));
}

void RowTexts::addList(const void* entries, const std::vector<std::pair<const char*, const char*>>& literals) {
    const ListTexts* texts = nullptr;
    {
        Lists& all = lists();
        std::lock_guard<std::mutex> guard(all.lock);
        auto& kept = all.byEntries[{entries, literals.size()}];
        for (const auto& candidate : kept)
            if (madeFrom(*candidate, literals)) texts = candidate.get();
        if (texts == nullptr) {
            auto made = std::make_unique<ListTexts>(literals.size());
            for (std::size_t i = 0; i < literals.size(); ++i) {
                ListEntryTexts& entry = (*made)[i];
                entry.literal[0] = literals[i].first;
                entry.literal[1] = literals[i].second;
                for (int k = 0; k < 2; ++k) entry.text[k] = CStrPP::constant(entry.literal[k] ? entry.literal[k] : "");
            }
            texts = made.get();
            kept.push_back(std::move(made));
        }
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
