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
// `text`. `at` is less than text.size(). Inline: the registry counts every
// character of a file with it.
inline std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned first = byte(at);
    if (first < 0x80) return 1;
    // The range of the second byte, by the first; the others are 80 to BF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    std::size_t length = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;  // C0 and C1 begin only overlong forms
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;   // else an overlong form
        if (first == 0xED) high = 0x9F;  // else a surrogate
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;   // else an overlong form
        if (first == 0xF4) high = 0x8F;  // else beyond U+10FFFF
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return 0;
    return length;
}

// The last character boundary of `text` at or before byte `at` (at most
// text.size()), reading `text` from its start: a valid character is one
// piece, and every byte that begins none is a piece of its own. A text cut
// there keeps its valid characters whole.
std::size_t boundaryAtOrBefore(std::string_view text, std::size_t at);

}  // namespace win::utf8
