/*
 * A compile-time table that gives every item data category 0, except
 * item::func11_TOT_channel_DIAGNOSTIC, which gets 1.
 */
#include "calc/data_category.h"

#include "calc/item_ids.h"

namespace {

struct DataCategoryTable {
    std::int16_t entries[kItemTableSize] = {};
    constexpr DataCategoryTable() { entries[item::func11_TOT_channel_DIAGNOSTIC] = 1; }
};

constexpr DataCategoryTable kDataCategories;

}  // namespace

const std::int16_t* dataCategoryTable() { return kDataCategories.entries; }
