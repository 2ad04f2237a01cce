// The service code that gives service access to the device description's
// access lock. It is a setting: the 32-bit value `ServiceCode` of the
// module's own registry key, read each time an access-code method needs it.
// The code is a secret: it is never logged, reported or shown.
#pragma once

#include "ddmodel/base.h"

inline constexpr ddlong kDefaultServiceCode = 9617;

// The configured service code; kDefaultServiceCode when the registry, the
// key or the value is absent or unreadable, or the value is no 32-bit value.
ddlong serviceCode();
