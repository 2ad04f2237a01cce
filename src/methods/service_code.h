// The service code that gives service access to the device description's
// access lock. It is a setting: the 32-bit value `ServiceCode` of the
// module's own registry key, read each time an access-code method needs it.
// The code is a secret: it is never logged, reported or shown.
#pragma once

#include <optional>
#include <string>

#include "ddmodel/base.h"

inline constexpr ddlong kDefaultServiceCode = 9617;

struct ServiceCode {
    // The code; none when the setting cannot be read.
    std::optional<ddlong> code;
    // Why there is no code (the code itself never appears here).
    std::string problem;
};

// The configured service code. Without the setting (no registry file is
// named, or the file, the key or the value does not exist) it is
// kDefaultServiceCode. A registry file that exists but cannot be read or
// understood, or a ServiceCode value that is no 32-bit value, gives no code
// at all, so that a damaged setting never opens service access again with
// the well-known default.
ServiceCode serviceCode();
