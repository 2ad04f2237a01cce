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

// The length of the UTF-8 character that starts `text` at `at`, where it is
// a whole and valid one (no overlong form, no surrogate, nothing beyond
// U+10FFFF); 0 where the byte there begins none.
std::size_t characterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned first = byte(at);
    if (first < 0x80) return 1;
    // The range of the second byte, by the first; the others are 80 to BF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    std::size_t length = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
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

}  // namespace

// A lone 0x9b is the start of a control sequence for some terminals. Other
// UTF-8 characters stay as they are. No escape is ambiguous: a backslash in
// the text is always doubled.
std::string escapedForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) {
            out += "\\0";
            ++i;
        } else if (c == '\\') {
            out += "\\\\";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c);
            ++i;
        } else if (const std::size_t length = characterAt(text, i); length == 0) {
            appendHex(out, c);
            ++i;
        } else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            appendHex(out, c);
            appendHex(out, static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            out.append(text.substr(i, length));
            i += length;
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

std::string thisUser() { return "this user (uid " + std::to_string(::geteuid()) + ")"; }

std::string ownerAndMode(const struct stat& info) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return "it belongs to uid " + std::to_string(info.st_uid) + ", mode " + mode;
}

std::string notAllowed(const std::string& file, const struct stat& info, const char* what) {
    return file + " may not be " + what + " by " + thisUser() + "; " + ownerAndMode(info);
}

}  // namespace win
