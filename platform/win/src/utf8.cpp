// The one UTF-8 decoder of the platform.
#include "utf8.h"

namespace win::utf8 {

std::size_t characterLength(std::string_view text, std::size_t at) {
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

std::size_t boundaryAtOrBefore(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    std::size_t boundary = 0;
    while (true) {
        const std::size_t length = characterLength(text, boundary);
        const std::size_t next = boundary + (length == 0 ? 1 : length);
        if (next > at) return boundary;
        boundary = next;
    }
}

}  // namespace win::utf8
