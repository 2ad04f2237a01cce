// Values of variables given as text, checked against the variable's type,
// and the names closest to a name that is not known.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dtm/dtm.h"

namespace dtmhost {

// The value that `text` gives a variable of `type` holding `size` bytes
// (0 when the size is not known: taken as 4).
// - integer, unsigned, enumerated and bit-enumerated types take a decimal
//   integer (an optional sign, then digits; a leading 0 is decimal too) that
//   fits the type: signed for the integer type, unsigned for the others;
// - the float type takes a decimal number, optionally with an exponent, or
//   nan or inf (either case, with a sign); 8 bytes give a double, any other
//   size a float. The number is rounded to the nearest value of that type:
//   one too small for it becomes 0 or a denormal, one that rounds beyond its
//   largest value is refused, naming the range;
// - a text type takes the text as it is.
// An integer that fits 32 bits is an int value, a larger one a double (as
// the model gives integral results beyond 32 bits). Throws
// std::invalid_argument naming `variable` and what it takes; other types are
// refused, as their values have no text form here.
CDDCommonVariant parseVariableValue(std::string_view variable, std::string_view text, enumDDVariableType type,
                                    int size);

// Checks a value that a method puts for a variable of `type` holding `size`
// bytes (0: taken as 4) by the rules of parseVariableValue: the integer types
// take an integral value (int or long) that fits the type; the float type a
// number (an integral one, a float, or a double that rounds to a finite
// value of the type); a text type a text. Throws std::invalid_argument naming
// `variable` and what it takes; other types take no value.
void checkVariableValue(std::string_view variable, const CDDCommonVariant& value, enumDDVariableType type, int size);

// A decimal integer that fits [min, max]; empty when `text` is anything else.
std::optional<long long> parseDecimal(std::string_view text, long long min, long long max);

// Up to `count` of `candidates` that are close to `name`, closest first (by
// the number of characters to insert, delete or replace, without regard to
// ASCII case; then by the same count with case; ties in the candidates'
// order). A candidate is close when that number, without regard to case, is
// at most a third of the name's length, rounded up; a name longer than 256
// characters is compared by its first 256. Empty when none is close.
std::vector<std::string> closestNames(std::string_view name, const std::vector<std::string>& candidates,
                                     std::size_t count = 3);

// What a refusal of an unknown item's or variable's name adds:
// "(closest: a, b, c)" with the closest names, or, when none is close, where
// every name is listed.
std::string closestNamesNote(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace dtmhost
