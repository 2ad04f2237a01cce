// The one UTF-8 decoder of the platform.
#include "utf8.h"

namespace win::utf8 {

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
