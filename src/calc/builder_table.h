// The builders of all items, indexed by ItemId (entry 0 is empty), as the
// item families provide them; `attach` copies them into its table.
#pragma once

#include "calc/item_builder.h"

const ItemBuilder* itemBuilders();
