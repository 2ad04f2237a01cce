// Texts from outside (a file's contents, a file name, an attribute's name, a
// link's target, a command-line argument) as messages show them.
#pragma once

#include <string>
#include <string_view>

namespace win {

// `text` with a zero byte as \0, a backslash as \\, the other C0 controls
// and DEL as \xNN, a C1 control as its UTF-8 bytes \xc2\xNN, and every byte
// that begins no valid UTF-8 character as \xNN. Nothing of another user's
// text reaches a terminal as an escape sequence, and every escape reads back
// as one byte. A message escapes each outside text once, where it enters the
// message: escaping a whole message would double its own backslashes.
std::string escapedForMessage(std::string_view text);

}  // namespace win
