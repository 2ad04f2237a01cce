/*
 * Keeps the (description, help) texts of enumerator lists of at least kSharedFrom entries for the
 * whole process, keyed by the list's first-entry address. The first request builds them under one
 * mutex. Every later request for that address gets the same vector, which stays alive until exit.
 */
#include "items/common/enumerator_texts.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "items/common/variable_builder.h"

namespace {

// Lists shorter than this make their texts at each request.
constexpr std::size_t kSharedFrom = 32;

struct Cache {
    std::mutex lock;
    std::unordered_map<const EnumeratorRow*, std::unique_ptr<std::vector<std::pair<CStrPP, CStrPP>>>> lists;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

}  // namespace

const std::vector<std::pair<CStrPP, CStrPP>>* sharedEnumeratorTexts(std::span<const EnumeratorRow> entries) {
    if (entries.size() < kSharedFrom) return nullptr;
    Cache& c = cache();
    std::lock_guard<std::mutex> guard(c.lock);
    // A new address gets an empty slot here, which the branch below fills.
    auto& texts = c.lists[entries.data()];
    if (!texts) {
        auto made = std::make_unique<std::vector<std::pair<CStrPP, CStrPP>>>();
        made->reserve(entries.size());
        for (const EnumeratorRow& e : entries) made->emplace_back(CStrPP(e.description), CStrPP(e.help));
        texts = std::move(made);
    }
    return texts.get();
}
