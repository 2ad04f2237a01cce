// The rules by which an analog-input block's attributes follow current
// values: the display format of its scaled values and the default of its
// limit hysteresis.
#pragma once

#include "calc/item_id.h"
#include "items/common/value_reads.h"

class VariableRun;

namespace ai_blocks {

// The display format of a value on the block's output scale (the OUT value,
// the limit hysteresis and the four limits), chosen by the value's own
// magnitude and the block's decimal point: D decimals (".Df") for a value
// within -999999999 to 999999999, D+1 significant digits (".<D+1>g") beyond;
// "7.4f" and "8.4g" for a decimal point outside 0 to 7.
//
// The value is read and compared with 999999999 and, only when not above,
// read anew and compared with -999999999; then the decimal point is read
// once and compared with 0 to 7 in turn. A value the host does not deliver
// matches nothing: a missing value is not large, a missing decimal point
// takes the last row. The text carries no leading "%".
const char* decimalPointDisplayFormat(ValueReads& reads, ItemId value, ItemId decimalPoint);

// Puts one hundredth of the span `upper` - `lower` as the variable's default,
// computed with the model's variant arithmetic (a whole quotient stays an
// integer, any other is a floating value). The constant 100 is made first,
// then `lower` and `upper` are read, in this order. When the host delivers
// no value for either, or the values are not numbers, no default is put.
void putHundredthOfSpan(VariableRun& run, ItemId lower, ItemId upper);

}  // namespace ai_blocks
