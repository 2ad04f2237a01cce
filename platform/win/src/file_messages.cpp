// What the whole-file writer and the registry store say.
#include "file_messages.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace win {
namespace {

void appendHex(std::string& out, unsigned char c) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

}  // namespace

// A zero byte is written \0, the other C0 controls and DEL \xNN, and a C1
// control (U+0080 to U+009F) in UTF-8 as its two bytes \xc2\xNN; anything
// else stays as it is.
std::string escapedForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) {
            out += "\\0";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            appendHex(out, c);
            appendHex(out, static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string systemError(const std::string& what, const std::string& file, int error) {
    return what + " " + file + ": " + std::strerror(error);
}

std::string notARegularFile(const std::string& file, const struct stat& info, std::string_view what) {
    return file + (S_ISDIR(info.st_mode) ? " is a folder, not a " + std::string(what) : std::string(" is not a regular file"));
}

std::string notAllowed(const std::string& file, const struct stat& info, const char* what) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return file + " may not be " + what + " by this user (uid " + std::to_string(::geteuid()) + "); it belongs to uid " +
           std::to_string(info.st_uid) + ", mode " + mode;
}

}  // namespace win
