// UTF-8 as the platform reads it: one decoder, by the strict rule of the
// standard (RFC 3629), for the messages' escape, the registry's length count
// and the places that cut a text at a character boundary.
#pragma once

#include <cstddef>
#include <string_view>

namespace win::utf8 {

// The length (1 to 4) of the valid UTF-8 character that begins at `at` in
// `text`; 0 where none begins there: at a byte that begins no character (a
// continuation byte, C0, C1, F5 to FF), at an overlong form, an encoded
// surrogate (U+D800 to U+DFFF), a code point beyond U+10FFFF, and at a
// character cut short by a byte that cannot continue it or by the end of
// `text`. `at` is less than text.size().
std::size_t characterLength(std::string_view text, std::size_t at);

// The last character boundary of `text` at or before byte `at` (at most
// text.size()), reading `text` from its start: a valid character is one
// piece, and every byte that begins none is a piece of its own. A text cut
// there keeps its valid characters whole.
std::size_t boundaryAtOrBefore(std::string_view text, std::size_t at);

}  // namespace win::utf8
