/*
 * Writes a text as one line, newline added, to standard error and flushes it at once.
 */
#include "win/debug_output.h"

#include <cstdio>
#include <string>

namespace win {

void debugOutput(std::string_view text) {
    // Copies the text so the newline joins it and both go out in a single write.
    std::string line(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace win
