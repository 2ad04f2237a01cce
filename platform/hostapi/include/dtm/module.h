// The five functions that an attribute-calculation module file exports, and
// the types a host uses to resolve them with the dynamic loader.
#pragma once

#include <cstdint>

#include "dtm/attribute_calculation.h"
#include "dtm/module_information.h"

extern "C" {

// A new attribute-calculation object, owned by the caller; null without memory.
IAttributeCalculation* GetAttributeCalculation();
// The module's data-category table (one 16-bit entry per ItemId) and its length.
void GetAttributeCalcDataCategory(const std::int16_t** table, std::int32_t* length);
// A new information object, owned by the caller; null without memory.
IModuleInformation* GetInformation();
// Registration of the module; 0 on success.
std::int32_t DllRegisterServer();
std::int32_t DllUnregisterServer();
}

using GetAttributeCalculationFn = IAttributeCalculation* (*)();
using GetAttributeCalcDataCategoryFn = void (*)(const std::int16_t**, std::int32_t*);
using GetInformationFn = IModuleInformation* (*)();
using DllRegisterServerFn = std::int32_t (*)();
using DllUnregisterServerFn = std::int32_t (*)();
