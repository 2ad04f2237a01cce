// The device states on which the root, standard and DTM menus choose their
// entries.
#pragma once

#include "calc/item_ids.h"
#include "items/common/condition.h"

namespace views {

// Service access: only the value 2, not administrator access (3).
inline constexpr auto kServiceAccess = eq(item::trans1_lock_access_status, 2);
// The transducer measures: any measuring mode but off (0).
inline constexpr auto kMeasuring = ne(item::trans1_sensor_measurement, 0);
// The manufacturer-specific ident number, which brings analog-input block 3.
inline constexpr auto kThirdAiBlock = eq(item::phys_ident_number, 1);

}  // namespace views
