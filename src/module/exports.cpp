// The module's exported functions that hand out the attribute calculation.
#include <new>

#include "calc/calculation.h"
#include "calc/data_category.h"
#include "dtm/module.h"

#define DTM_EXPORT extern "C" __attribute__((visibility("default")))

DTM_EXPORT IAttributeCalculation* GetAttributeCalculation() { return new (std::nothrow) CAttributeCalculation; }

// A null output is left out; the other is still given.
DTM_EXPORT void GetAttributeCalcDataCategory(const std::int16_t** table, std::int32_t* length) {
    if (table != nullptr) *table = dataCategoryTable();
    if (length != nullptr) *length = kItemTableSize;
}
