// The resource blob and the text form of the version block.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "win/resources.h"

namespace win {
namespace {

// Lays out resources as one blob: a header that starts with the magic and holds the resource count
// at byte 8, a directory of fixed-size entries (type, id, language, offset, length, each a
// little-endian 32-bit word), then each resource's bytes at an offset rounded up to a multiple of
// 4. parseResourceBlob reads that layout back, checking every entry against the blob's size.
// formatVersionInfo writes a VersionInfo as one keyword line per field and one VALUE line per
// string, and parseVersionInfo reads those lines back, stopping at the first line it does not
// understand.
void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Little-endian: the bytes 01 02 03 04 give 0x04030201; four bytes from `at` must be readable.
std::uint32_t getU32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Rounds up to a multiple of 4: 5 gives 8, 8 stays 8.
std::size_t alignTo4(std::size_t n) { return (n + 3) & ~static_cast<std::size_t>(3); }

std::string formatVersion(const std::array<std::uint16_t, 4>& v) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
           std::to_string(v[3]);
}

// Uppercase and zero-padded to at least `digits`: (0x409, 4) gives "0409"; a wider value keeps all
// its digits.
std::string hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The whole text must be a number that fits T: "70000" fails for a 16-bit T, and a sign fails.
// "0x" alone keeps its prefix and fails at the 'x'.
template <class T>
bool parseNumber(std::string_view text, T& value, int base) {
    if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// Exactly four decimal parts: the first three must end at a dot and the last must not, so "1.2.3"
// and "1.2.3.4.5" fail, and "1..2.3" fails on its empty part.
bool parseVersion(std::string_view text, std::array<std::uint16_t, 4>& version) {
    for (std::size_t i = 0; i < 4; ++i) {
        const auto dot = text.find('.');
        if ((dot == std::string_view::npos) != (i == 3)) return false;
        if (!parseNumber(text.substr(0, dot), version[i], 10)) return false;
        if (i < 3) text.remove_prefix(dot + 1);
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> buildResourceBlob(const std::vector<Resource>& resources) {
    // Offsets start after the header and directory; for two 5-byte resources starting at an
    // aligned S, they sit at S and S+8, and the blob is S+13 bytes.
    std::size_t size = kResourceHeaderSize + kResourceEntrySize * resources.size();
    std::vector<std::size_t> offsets;
    for (const Resource& r : resources) {
        size = alignTo4(size);
        offsets.push_back(size);
        size += r.data.size();
    }
    // Zero-filled, so the padding between resources is zero.
    std::vector<std::uint8_t> blob(size, 0);
    std::memcpy(blob.data(), kResourceMagic.data(), kResourceMagic.size());
    putU32(blob, 8, static_cast<std::uint32_t>(resources.size()));
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const Resource& r = resources[i];
        const std::size_t entry = kResourceHeaderSize + kResourceEntrySize * i;
        putU32(blob, entry, r.type);
        putU32(blob, entry + 4, r.id);
        putU32(blob, entry + 8, r.language);
        putU32(blob, entry + 12, static_cast<std::uint32_t>(offsets[i]));
        putU32(blob, entry + 16, static_cast<std::uint32_t>(r.data.size()));
        if (!r.data.empty()) std::memcpy(blob.data() + offsets[i], r.data.data(), r.data.size());
    }
    return blob;
}

bool parseResourceBlob(const std::uint8_t* data, std::size_t size, std::vector<Resource>& resources,
                       std::string& error) {
    resources.clear();
    if (size < kResourceHeaderSize || std::memcmp(data, kResourceMagic.data(), kResourceMagic.size()) != 0) {
        error = "no resource data";
        return false;
    }
    const std::size_t count = getU32(data + 8);
    // Compared by division, so a huge count cannot overflow the product.
    if (count > (size - kResourceHeaderSize) / kResourceEntrySize) {
        error = "resource directory runs past the end of the resource data";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = data + kResourceHeaderSize + kResourceEntrySize * i;
        const std::size_t offset = getU32(entry + 12);
        const std::size_t length = getU32(entry + 16);
        // Written as a subtraction so offset plus length cannot overflow; an offset equal to the
        // size passes only with length 0.
        if (offset > size || length > size - offset) {
            error = "resource " + std::to_string(getU32(entry + 4)) + " runs past the end of the resource data";
            // The resources already taken are dropped, so a failed parse leaves the list empty.
            resources.clear();
            return false;
        }
        resources.push_back(Resource{.type = getU32(entry),
                                     .id = getU32(entry + 4),
                                     .language = getU32(entry + 8),
                                     .data = std::vector<std::uint8_t>(data + offset, data + offset + length)});
    }
    return true;
}

// The first string whose name matches exactly, case included; a later duplicate is never found.
std::optional<std::string> VersionInfo::find(std::string_view name) const {
    for (const auto& [key, value] : strings) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::string formatVersionInfo(const VersionInfo& info) {
    std::string text;
    text += "FILEVERSION " + formatVersion(info.fileVersion) + "\n";
    text += "PRODUCTVERSION " + formatVersion(info.productVersion) + "\n";
    text += "FILEFLAGS 0x" + hex(info.fileFlags, 8) + "\n";
    text += "FILEOS 0x" + hex(info.fileOs, 8) + "\n";
    text += "FILETYPE 0x" + hex(info.fileType, 8) + "\n";
    // The language goes without "0x", as four hex digits; the code page is decimal.
    text += "BLOCK " + hex(info.language, 4) + " " + std::to_string(info.codePage) + "\n";
    for (const auto& [name, value] : info.strings) text += "VALUE " + name + "=" + value + "\n";
    return text;
}

bool parseVersionInfo(std::string_view text, VersionInfo& info, std::string& error) {
    info = VersionInfo{};
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Blank lines are skipped but still counted, so the line number in an error is the line's
        // place in the text.
        if (line.empty()) continue;

        const auto blank = line.find(' ');
        // The keyword runs to the first space and the rest starts after it; an unknown keyword
        // leaves ok false, and a repeated one overwrites the earlier value.
        const std::string_view keyword = line.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        bool ok = false;
        if (keyword == "FILEVERSION") {
            ok = parseVersion(rest, info.fileVersion);
        } else if (keyword == "PRODUCTVERSION") {
            ok = parseVersion(rest, info.productVersion);
        } else if (keyword == "FILEFLAGS") {
            ok = parseNumber(rest, info.fileFlags, 16);
        } else if (keyword == "FILEOS") {
            ok = parseNumber(rest, info.fileOs, 16);
        } else if (keyword == "FILETYPE") {
            ok = parseNumber(rest, info.fileType, 16);
        } else if (keyword == "BLOCK") {
            // "BLOCK 0409 1200" gives language 0x409 and code page 1200.
            const auto space = rest.find(' ');
            ok = space != std::string_view::npos && parseNumber(rest.substr(0, space), info.language, 16) &&
                 parseNumber(rest.substr(space + 1), info.codePage, 10);
        } else if (keyword == "VALUE") {
            const auto equals = rest.find('=');
            // The name must not be empty; the value may be empty and may hold '=', as the split is
            // at the first one.
            ok = equals != std::string_view::npos && equals > 0;
            if (ok) info.strings.emplace_back(std::string(rest.substr(0, equals)), std::string(rest.substr(equals + 1)));
        }
        if (!ok) {
            error = "version block line " + std::to_string(lineNumber) + " is not understood";
            return false;
        }
    }
    return true;
}

}  // namespace win
