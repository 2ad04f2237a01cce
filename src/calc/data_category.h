// The data category of every item, indexed by ItemId, as the host reads it.
// The module itself never reads it.
#pragma once

#include <cstdint>

#include "calc/item_id.h"

const std::int16_t* dataCategoryTable();
