// What the whole-file writer and the registry store say: each kind of
// failure told one way, and every text from outside (a file's contents, a
// file name, a link's target) shown one way.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace win {

// A text from outside as a message shows it. The text may be another
// user's, so its control characters and the bytes that are no valid UTF-8
// are written escaped, and a backslash doubled: none reaches a terminal as
// an escape sequence, no zero byte ends the message early, and an escape
// always reads back as the one byte it stands for.
std::string escapedForMessage(std::string_view text);

// "<what> <file>: <the system's reason for `error`>".
std::string systemError(const std::string& what, const std::string& file, int error);

// That `file`, examined as `info`, is no regular file: "<file> is a folder,
// not a <what>", or "<file> is not a regular file".
std::string notARegularFile(const std::string& file, const struct stat& info, std::string_view what);

// That this user may not `what` ("read", "written") the file, and why: its
// owner and mode.
std::string notAllowed(const std::string& file, const struct stat& info, const char* what);

}  // namespace win
