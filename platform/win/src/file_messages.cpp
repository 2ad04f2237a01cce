// What the whole-file writer and the registry store say.
#include "file_messages.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace win {

std::string systemError(const std::string& what, const std::string& file, int error) {
    return what + " " + file + ": " + std::strerror(error);
}

std::string notARegularFile(const std::string& file, const struct stat& info, std::string_view what) {
    // Only a folder gets its own wording with `what`; any other kind that is no regular file (a
    // device, a socket, a pipe) gets the one generic text.
    return file + (S_ISDIR(info.st_mode) ? " is a folder, not a " + std::string(what) : std::string(" is not a regular file"));
}

std::string thisUser() { return "this user (uid " + std::to_string(::geteuid()) + ")"; }

std::string ownerAndMode(const struct stat& info) {
    char mode[8];
    // The mask keeps the permission, setuid, setgid and sticky bits, at most four octal digits, so
    // eight bytes hold it with its terminator: st_mode 0100644 gives "0644".
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return "it belongs to uid " + std::to_string(info.st_uid) + ", mode " + mode;
}

std::string notAllowed(const std::string& file, const struct stat& info, const char* what) {
    return file + " may not be " + what + " by " + thisUser() + "; " + ownerAndMode(info);
}

}  // namespace win
