// The engineering-unit codes of the analog-input blocks' output scale, in the
// order the blocks offer them:
//
//   1000 to 1302, then 1303 (whose symbol a block gives itself), then 1304 to
//   1520, 1551 to 1566 and the special codes 1996, 1998, 1999, 1997; then 1995,
//   whose description is the user's unit text read at each request; then, in a
//   block that offers them, the device's own 47 volume-flow codes.
#pragma once

#include <cstddef>

#include "items/common/variable_builder.h"

namespace ai_blocks {

inline constexpr std::size_t kUnitCodesTo1302Count = 303;
inline constexpr std::size_t kUnitCodesFrom1304Count = 237;
inline constexpr std::size_t kDeviceUnitCodesCount = 47;

extern const EnumeratorRow kUnitCodesTo1302[kUnitCodesTo1302Count];
extern const char kUnit1303Help[];
extern const EnumeratorRow kUnitCodesFrom1304[kUnitCodesFrom1304Count];
extern const EnumeratorRow kDeviceUnitCodes[kDeviceUnitCodesCount];

inline constexpr ddlong kTextualUnitCode = 1995;

}  // namespace ai_blocks
