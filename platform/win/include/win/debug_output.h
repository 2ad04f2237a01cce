// Debug output: a line of text for whoever watches the process, as a module
// tells what went wrong where its interface has room only for an error
// code. Here it is written to the standard error stream.
#pragma once

#include <string_view>

namespace win {

void debugOutput(std::string_view text);

}  // namespace win
