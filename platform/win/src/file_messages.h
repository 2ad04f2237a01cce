// What the whole-file writer and the registry store say: each kind of
// failure told one way, and every text from outside (a file's contents, a
// file name, a link's target) shown one way.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "win/escaped.h"

namespace win {

// "<what> <file>: <the system's reason for `error`>".
std::string systemError(const std::string& what, const std::string& file, int error);

// That `file`, examined as `info`, is no regular file: "<file> is a folder,
// not a <what>", or "<file> is not a regular file".
std::string notARegularFile(const std::string& file, const struct stat& info, std::string_view what);

// "this user (uid 1000)": the user this process acts as.
std::string thisUser();

// "it belongs to uid 0, mode 0644": whose the file examined as `info` is.
std::string ownerAndMode(const struct stat& info);

// That this user may not `what` ("read", "written") the file, and why: its
// owner and mode.
std::string notAllowed(const std::string& file, const struct stat& info, const char* what);

}  // namespace win
