// The registry and its file.
#include "win/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>
#include <unordered_map>

#include "file_descriptor.h"
#include "file_place.h"

namespace win {
namespace {

// How many of the first bytes of a file decide whether it starts with the
// header; 0 when they do not yet (defined with the file format below).
std::size_t headerDecidedBy(std::string_view start);

// The registry's own limits.
constexpr std::size_t kMaxKeyLevels = 512;
constexpr std::size_t kMaxLevelLength = 255;
constexpr std::size_t kMaxValueNameLength = 16383;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Hashing and comparing names without regard to case, for indexes by name.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        std::size_t h = 14695981039346656037ull;
        for (char c : name) h = (h ^ static_cast<unsigned char>(lower(c))) * 1099511628211ull;
        return h;
    }
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

// One level against another without regard to case; a level comes before
// the longer levels it begins.
bool levelBefore(std::string_view a, std::string_view b) {
    const auto [endA, endB] =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
    if (endB == b.end()) return false;
    if (endA == a.end()) return true;
    return static_cast<unsigned char>(lower(*endA)) < static_cast<unsigned char>(lower(*endB));
}

// Tree order: level by level, without regard to case; a parent comes before
// its children.
bool keyBefore(std::string_view a, std::string_view b) {
    while (true) {
        const auto cutA = a.find('\\');
        const auto cutB = b.find('\\');
        const std::string_view levelA = a.substr(0, cutA);
        const std::string_view levelB = b.substr(0, cutB);
        if (!sameName(levelA, levelB)) return levelBefore(levelA, levelB);
        if (cutA == std::string_view::npos) return cutB != std::string_view::npos;
        if (cutB == std::string_view::npos) return false;
        a.remove_prefix(cutA + 1);
        b.remove_prefix(cutB + 1);
    }
}

// Whether `path` names a key below key `parent`.
bool isBelow(std::string_view path, std::string_view parent) {
    return path.size() > parent.size() && path[parent.size()] == '\\' && sameName(path.substr(0, parent.size()), parent);
}

// The number of leading levels that two key paths share.
std::size_t sharedLevels(std::string_view a, std::string_view b) {
    std::size_t shared = 0;
    while (true) {
        const auto cutA = a.find('\\');
        const auto cutB = b.find('\\');
        if (!sameName(a.substr(0, cutA), b.substr(0, cutB))) return shared;
        ++shared;
        if (cutA == std::string_view::npos || cutB == std::string_view::npos) return shared;
        a.remove_prefix(cutA + 1);
        b.remove_prefix(cutB + 1);
    }
}

// The length of UTF-8 `text` as the registry counts it, in UTF-16 units: one
// for a character of up to three bytes, two for one of four. A byte that
// begins no whole character counts as one.
std::size_t registryLength(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) length = 1;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

// What `text` holds that no line of the file can carry; null when nothing.
const char* lineBreakOrZero(std::string_view text) {
    const auto at = text.find_first_of(std::string_view("\r\n\0", 3));
    if (at == std::string_view::npos) return nullptr;
    return text[at] == '\r' ? "a carriage return" : text[at] == '\n' ? "a line feed" : "a zero byte";
}

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

// How a quoted text at the start of a line was read: whole, without its
// closing quote, or with a backslash before another character than a
// backslash or the double quote.
enum class Quoted { read, unclosed, badEscape };

// Reads the quoted text at the start of `line`, which begins with its double
// quote, and removes it from `line`.
Quoted takeQuoted(std::string_view& line, std::string& text) {
    text.clear();
    for (std::size_t i = 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            line.remove_prefix(i + 1);
            return Quoted::read;
        }
        if (c == '\\') {
            if (++i == line.size()) return Quoted::unclosed;
            if (line[i] != '\\' && line[i] != '"') return Quoted::badEscape;
            c = line[i];
        }
        text += c;
    }
    return Quoted::unclosed;
}

std::string systemError(const std::string& what, const std::string& file) {
    return what + " " + file + ": " + std::strerror(errno);
}

std::string notAFile(const std::string& file, const struct stat& info) {
    return file + (S_ISDIR(info.st_mode) ? " is a folder, not a registry file" : " is not a regular file");
}

// Reads from `fd` onto `text` until `text` holds `size` bytes or the file
// ends (`ended`).
bool readUpTo(int fd, const std::string& file, std::size_t size, std::string& text, bool& ended, std::string& error) {
    char buffer[65536];
    ended = false;
    while (text.size() < size) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, size - text.size()));
        if (n == 0) {
            ended = true;
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            error = systemError("cannot read", file);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

std::string tooLarge(const std::string& file, std::uintmax_t size) {
    return file + " is " + std::to_string(size) + " bytes; a registry file may be at most " +
           std::to_string(kMaxRegistryFileSize) + " bytes (" + std::to_string(kMaxRegistryFileSize >> 20) + " MiB)";
}

// Reads the regular file open as `fd` (at its start; left open) into
// `text`; `info` is what fstat told of it. A file whose first block shows
// that it does not start with the header is refused, whatever its size,
// with the message that parsing it whole gives ("<file>: line 1: the file
// does not start with REGEDIT4, but with ..."); a file larger than
// kMaxRegistryFileSize is refused with its size without being read further,
// and so is one that grows beyond it while it is read. False with the
// reason in `error`.
bool readOpenFile(int fd, const std::string& file, const struct stat& info, std::string& text, std::string& error) {
    // Enough for the header after a few comments.
    constexpr std::size_t kFirstBlock = 65536;
    text.clear();
    bool ended = false;
    if (!readUpTo(fd, file, kFirstBlock, text, ended, error)) return false;
    if (ended) return true;
    // The lines up to the first that is neither blank nor a comment fail to
    // parse as the whole file would, at that line and for the same reason.
    if (const std::size_t decided = headerDecidedBy(text); decided != 0) {
        RegistryContents head;
        if (!parseRegistryFile(std::string_view(text).substr(0, decided), head, error)) {
            error = file + ": " + error;
            return false;
        }
    }
    if (info.st_size > static_cast<off_t>(kMaxRegistryFileSize)) {
        error = tooLarge(file, static_cast<std::uintmax_t>(info.st_size));
        return false;
    }
    text.reserve(static_cast<std::size_t>(info.st_size));
    if (!readUpTo(fd, file, kMaxRegistryFileSize + 1, text, ended, error)) return false;
    if (text.size() > kMaxRegistryFileSize) {
        // Grown while read: told with its size now, at least what was read.
        struct stat now {};
        std::uintmax_t size = text.size();
        if (::fstat(fd, &now) == 0) size = std::max(size, static_cast<std::uintmax_t>(now.st_size));
        error = tooLarge(file, size);
        return false;
    }
    return true;
}

std::string configHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return std::string(home) + "/.config";
    return {};
}

// Appends comment blocks to the separated blocks kept somewhere, an empty
// line between two blocks. `lines` holds whole groups, separated likewise.
void appendGroups(std::vector<std::string>& to, std::vector<std::string> lines) {
    if (lines.empty()) return;
    if (!to.empty()) to.emplace_back();
    to.insert(to.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

void appendGroups(std::vector<RegistryComment>& comments, bool hasApart, std::vector<std::string> lines) {
    if (lines.empty()) return;
    if (hasApart) comments.push_back({.place = RegistryComment::apart, .value = {}, .line = {}});
    for (std::string& line : lines) comments.push_back({.place = RegistryComment::apart, .value = {}, .line = std::move(line)});
}

bool hasApart(const std::vector<RegistryComment>& comments) {
    return std::any_of(comments.begin(), comments.end(), [](const RegistryComment& c) { return c.place == RegistryComment::apart; });
}

}  // namespace

// ---------------------------------------------------------------- limits

std::string keyPathProblem(std::string_view path) {
    if (path.empty()) return "the key path is empty";
    if (const char* what = lineBreakOrZero(path)) return std::string("the key path holds ") + what;
    std::size_t levels = 0;
    for (std::size_t start = 0;;) {
        const auto cut = path.find('\\', start);
        const std::string_view level = path.substr(start, cut == std::string_view::npos ? cut : cut - start);
        if (level.empty()) return "the key path has an empty level";
        if (registryLength(level) > kMaxLevelLength)
            return "a level of the key path is longer than " + std::to_string(kMaxLevelLength) + " characters";
        if (++levels > kMaxKeyLevels) return "the key path has more than " + std::to_string(kMaxKeyLevels) + " levels";
        if (cut == std::string_view::npos) return {};
        start = cut + 1;
    }
}

std::string valueProblem(const RegistryValue& value) {
    if (value.name.empty()) return "a value with an empty name";
    if (const char* what = lineBreakOrZero(value.name)) return std::string("a value name holds ") + what;
    if (registryLength(value.name) > kMaxValueNameLength)
        return "a value name is longer than " + std::to_string(kMaxValueNameLength) + " characters";
    if (value.type == regString) {
        std::string_view text(reinterpret_cast<const char*>(value.data.data()), value.data.size());
        if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
        if (const char* what = lineBreakOrZero(text)) return "the text of value " + value.name + " holds " + what;
        return {};
    }
    if (value.type != regDword) return "only text and dword values are supported";
    return {};
}

// ---------------------------------------------------------------- values

RegistryValue RegistryValue::makeString(std::string name, std::string_view text) {
    RegistryValue v{.name = std::move(name), .type = regString, .data = {text.begin(), text.end()}};
    v.data.push_back(0);
    return v;
}

RegistryValue RegistryValue::makeDword(std::string name, std::uint32_t value) {
    return RegistryValue{.name = std::move(name),
                         .type = regDword,
                         .data = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                  static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)}};
}

std::string RegistryValue::text() const {
    std::string s(data.begin(), data.end());
    if (!s.empty() && s.back() == '\0') s.pop_back();
    return s;
}

std::uint32_t RegistryValue::dword() const {
    if (data.size() < 4) return 0;
    return static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
           static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

const RegistryValue* RegistryKey::findValue(std::string_view name) const {
    for (const RegistryValue& v : values) {
        if (sameName(v.name, name)) return &v;
    }
    return nullptr;
}

// ---------------------------------------------------------------- keys

std::size_t RegistryContents::indexOf(std::string_view path) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (sameName(keys_[i].path, path)) return i;
    return keys_.size();
}

const RegistryKey* RegistryContents::findKey(std::string_view path) const {
    const std::size_t at = indexOf(path);
    return at < keys_.size() ? &keys_[at] : nullptr;
}

const RegistryKey* RegistryContents::firstSubkey(std::string_view path) const {
    for (const RegistryKey& key : keys_)
        if (isBelow(key.path, path)) return &key;
    return nullptr;
}

RegistryKey* RegistryContents::createKey(std::string_view path) {
    if (!keyPathProblem(path).empty()) return nullptr;
    // The keys above a key exist without a line of their own, so the
    // existing levels of `path` are the most that it shares with a key. The
    // new keys go among the keys that share that many levels (all keys when
    // none shares a level): before the first of them that comes after
    // `path` in tree order, else after the last of them.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t shared = 0;
    std::size_t sharing = none;  // a key that shares `shared` levels
    std::size_t firstAfter = none;
    std::size_t lastSharing = none;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const std::string_view other = keys_[i].path;
        if (sameName(other, path)) return &keys_[i];
        const std::size_t levels = sharedLevels(other, path);
        if (levels < shared) continue;
        if (levels > shared) {
            shared = levels;
            sharing = i;
            firstAfter = none;
        }
        lastSharing = i;
        if (firstAfter == none && keyBefore(path, other)) firstAfter = i;
    }
    const std::size_t at = firstAfter != none ? firstAfter : lastSharing != none ? lastSharing + 1 : 0;
    std::vector<RegistryKey> made;
    std::size_t levels = 1;
    for (auto cut = path.find('\\'); cut != std::string_view::npos; cut = path.find('\\', cut + 1)) {
        // The root level is never a key of its own.
        if (levels++ > std::max<std::size_t>(shared, 1))
            made.push_back(RegistryKey{.path = std::string(path.substr(0, cut)), .values = {}, .comments = {}});
    }
    // A key that only a key below it implies is spelled as that key spells it.
    const std::string spelled(levels == shared ? std::string_view(keys_[sharing].path).substr(0, path.size()) : path);
    made.push_back(RegistryKey{.path = spelled, .values = {}, .comments = {}});
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(made.begin()),
                 std::make_move_iterator(made.end()));
    return &keys_[at + made.size() - 1];
}

namespace {

// Replaces the value of that name in its place, or appends it.
void putValue(std::vector<RegistryValue>& values, RegistryValue value) {
    for (RegistryValue& v : values) {
        if (sameName(v.name, value.name)) {
            v = std::move(value);
            return;
        }
    }
    values.push_back(std::move(value));
}

}  // namespace

bool RegistryContents::setValue(std::string_view keyPath, RegistryValue value) {
    if (!valueProblem(value).empty()) return false;
    const std::size_t at = indexOf(keyPath);
    if (at == keys_.size()) return false;
    putValue(keys_[at].values, std::move(value));
    return true;
}

RegistryContents::DeleteResult RegistryContents::deleteKey(std::string_view path) {
    if (firstSubkey(path) != nullptr) return DeleteResult::hasSubkeys;
    const std::size_t at = indexOf(path);
    if (at == keys_.size()) return DeleteResult::notFound;
    const auto it = keys_.begin() + static_cast<std::ptrdiff_t>(at);
    // The comments at the key's end and the separated comment blocks after
    // it stay, as separated blocks where the key was: after the key before
    // it, or after the header.
    std::vector<std::string> end;
    std::vector<std::string> apart;
    for (RegistryComment& c : it->comments) {
        if (c.place == RegistryComment::afterValues) end.push_back(std::move(c.line));
        if (c.place == RegistryComment::apart) apart.push_back(std::move(c.line));
    }
    appendGroups(end, std::move(apart));
    if (it == keys_.begin()) {
        appendGroups(headLines_, std::move(end));
    } else {
        std::vector<RegistryComment>& before = (it - 1)->comments;
        appendGroups(before, hasApart(before), std::move(end));
    }
    keys_.erase(it);
    return DeleteResult::deleted;
}

// ---------------------------------------------------------------- file format

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// A comment line: ";" as its first character, or after blanks and tabs.
bool isComment(std::string_view line) {
    const auto at = line.find_first_not_of(kBlanks);
    return at != std::string_view::npos && line[at] == ';';
}

// The next line of `text`, taken from it, without its line end (LF or CR LF)
// and without the blanks and tabs at its end; a line of only blanks and tabs
// is empty.
std::string_view takeLine(std::string_view& text) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto last = line.find_last_not_of(kBlanks);
    line.remove_suffix(last == std::string_view::npos ? line.size() : line.size() - last - 1);
    return line;
}

// True when every line of `text` is blank or a comment.
bool onlyBlankAndComments(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (!line.empty() && !isComment(line)) return false;
    }
    return true;
}

// A line before the header: comments as they are, blank lines between and
// after them as one empty line each.
void keepLeadingLine(std::vector<std::string>& lines, std::string_view line) {
    if (isComment(line)) lines.emplace_back(line);
    else if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
}

void appendLine(std::string& out, std::string_view line) {
    out += line;
    out += '\n';
}

void appendLines(std::string& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) appendLine(out, line);
}

void appendKey(std::string& out, const RegistryKey& key) {
    // The comments before values, by value name, indexed once for the key.
    std::unordered_map<std::string_view, std::vector<const std::string*>, NameHash, NameEqual> beforeValue;
    for (const RegistryComment& c : key.comments) {
        if (c.place == RegistryComment::beforeKey) appendLine(out, c.line);
        if (c.place == RegistryComment::beforeValue) beforeValue[c.value].push_back(&c.line);
    }
    out += '[';
    out += key.path;
    out += "]\n";
    for (const RegistryValue& v : key.values) {
        if (!beforeValue.empty()) {
            if (const auto it = beforeValue.find(std::string_view(v.name)); it != beforeValue.end()) {
                for (const std::string* line : it->second) appendLine(out, *line);
                beforeValue.erase(it);
            }
        }
        appendQuoted(out, v.name);
        out += '=';
        if (v.type == regDword) {
            char digits[16];
            std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(v.dword()));
            out += digits;
        } else {
            appendQuoted(out, v.text());
        }
        out += '\n';
    }
    for (const RegistryComment& c : key.comments)
        if (c.place == RegistryComment::afterValues) appendLine(out, c.line);
    // A comment before a value that the key no longer holds stays, at the
    // key's end.
    if (!beforeValue.empty()) {
        for (const RegistryComment& c : key.comments)
            if (c.place == RegistryComment::beforeValue && beforeValue.contains(std::string_view(c.value)))
                appendLine(out, c.line);
    }
    out += '\n';
    bool apart = false;
    for (const RegistryComment& c : key.comments) {
        if (c.place == RegistryComment::apart) {
            appendLine(out, c.line);
            apart = true;
        }
    }
    if (apart) out += '\n';
}

}  // namespace

std::string formatRegistryFile(const RegistryContents& contents) {
    std::string out;
    appendLines(out, contents.leadingLines_);
    out += "REGEDIT4\n\n";
    if (!contents.headLines_.empty()) {
        appendLines(out, contents.headLines_);
        out += '\n';
    }
    for (const RegistryKey& key : contents.keys()) appendKey(out, key);
    return out;
}

namespace {

// The most bytes of a line that a message shows.
constexpr std::size_t kLongestShown = 40;

// A piece of a line for a message: a long one is cut short (not inside a
// character), with "..." after it.
std::string cutShort(std::string_view text) {
    if (text.size() <= kLongestShown) return std::string(text);
    std::size_t cut = kLongestShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

void appendHex(std::string& out, unsigned char c) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

// Text of the file for a message. The file may be another user's, so its
// control characters are written escaped: none reaches a terminal as an
// escape sequence, and no zero byte ends the message early. A zero byte is
// written \0, the other C0 controls and DEL \xNN, and a C1 control
// (U+0080 to U+009F) in UTF-8 as its two bytes \xc2\xNN; anything else
// stays as it is.
std::string escapeControls(std::string_view text) {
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

// How many bytes of `start`, the first bytes of a longer file, reach to the
// end of its first line that is neither blank nor a comment (after a
// byte-order mark); 0 when they do not decide that line yet. The last line
// of `start` may go on after it: it decides when it is no comment and a
// byte beyond its first 40 is no blank or carriage return: then the line
// is no header, and a message shows no more than its first 40 bytes
// (cutShort).
std::size_t headerDecidedBy(std::string_view start) {
    std::string_view rest = start;
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    while (!rest.empty()) {
        if (rest.find('\n') == std::string_view::npos) {
            const bool decides = !isComment(rest) && rest.find_first_not_of(" \t\r", kLongestShown) != std::string_view::npos;
            return decides ? start.size() : 0;
        }
        const std::string_view line = takeLine(rest);
        if (!line.empty() && !isComment(line)) return start.size() - rest.size();
    }
    return 0;
}

// Reads a registry file line by line, with a step for each kind of line:
// the lines before the header and the header, a key line, a value line, a
// comment line and a blank line. A comment group waits until the line after
// it tells where it belongs (settleGroups).
class RegistryParser {
public:
    // False with the line and the reason in `error` ("line 3: ...").
    bool parse(std::string_view text, std::string& error);

    // The keys in file order, each once however often the file names it.
    std::vector<RegistryKey> keys;
    std::vector<std::string> leadingLines;
    std::vector<std::string> headLines;

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    bool takeLeadingLine(std::string_view line);
    bool takeKeyLine(std::string_view line);
    bool takeValueLine(std::string_view line);
    void takeCommentLine(std::string_view line);
    void takeBlankLine() { blank_ = true; }
    void settleGroups();

    // The key of key path `path`: the one of the first key line that named
    // it, else a new one at the end.
    std::size_t keyOf(std::string_view path);
    void keepComments(RegistryComment::Place place, const std::string& value, std::vector<std::string>& lines);
    bool fail(std::string reason) {
        reason_ = std::move(reason);
        return false;
    }

    // The keys by path, spelled as their first key line spells them (views
    // of the text read).
    std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual> keyAt_;
    // Whether a key has separated comment blocks after it, by key.
    std::vector<bool> hasApart_;
    // The values of every key by name.
    struct ValueSlot {
        std::size_t key;
        std::string name;
    };
    struct ValueSlotHash {
        std::size_t operator()(const ValueSlot& s) const { return NameHash()(s.name) ^ (s.key * 0x9E3779B97F4A7C15ull); }
    };
    struct ValueSlotEqual {
        bool operator()(const ValueSlot& a, const ValueSlot& b) const { return a.key == b.key && sameName(a.name, b.name); }
    };
    std::unordered_map<ValueSlot, std::size_t, ValueSlotHash, ValueSlotEqual> valueAt_;

    bool headerSeen_ = false;
    std::size_t current_ = none;  // the key of the last key line
    // The comment groups since the last key or value line (or the header),
    // whether a blank line came before the first of them, and whether one
    // came after the last line read.
    std::vector<std::vector<std::string>> groups_;
    bool firstApart_ = false;
    bool blank_ = false;
    std::string reason_;  // why the line read is no line of the file
};

bool RegistryParser::parse(std::string_view text, std::string& error) {
    // Editors may start a UTF-8 file with a byte-order mark; the first line
    // begins after it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (onlyBlankAndComments(text)) {
        while (!text.empty()) keepLeadingLine(leadingLines, takeLine(text));
        return true;
    }
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view line = takeLine(text);
        bool taken = true;
        if (!headerSeen_) taken = takeLeadingLine(line);
        else if (line.empty()) takeBlankLine();
        else if (isComment(line)) takeCommentLine(line);
        else if (line.front() == '[') taken = takeKeyLine(line);
        else if (line.front() == '"') taken = takeValueLine(line);
        else if (const char first = line[line.find_first_not_of(kBlanks)]; first == '[' || first == '"')
            taken = fail(first == '[' ? "a key line may not be indented" : "a value line may not be indented");
        else taken = fail("expected a key line, a value line or a comment");
        if (!taken) {
            error = "line " + std::to_string(lineNumber) + ": " + escapeControls(reason_);
            return false;
        }
    }
    settleGroups();
    return true;
}

// Before the header: comments (kept as they are) and blank lines, then the
// header.
bool RegistryParser::takeLeadingLine(std::string_view line) {
    if (line.empty() || isComment(line)) {
        keepLeadingLine(leadingLines, line);
        return true;
    }
    if (line != "REGEDIT4") return fail("the file does not start with REGEDIT4, but with \"" + cutShort(line) + "\"");
    headerSeen_ = true;
    return true;
}

// A comment line joins the group before it, or begins a group after a
// blank line.
void RegistryParser::takeCommentLine(std::string_view line) {
    if (groups_.empty()) firstApart_ = blank_;
    if (groups_.empty() || blank_) groups_.emplace_back();
    groups_.back().emplace_back(line);
    blank_ = false;
}

// [key path]: the group directly before it is the key's.
bool RegistryParser::takeKeyLine(std::string_view line) {
    if (line.size() < 2 || line.back() != ']') return fail("expected \"]\" at the end of the key line");
    const std::string_view path = line.substr(1, line.size() - 2);
    if (path.starts_with('-')) return fail("deleting keys is not supported");
    if (std::string problem = keyPathProblem(path); !problem.empty()) return fail(std::move(problem));
    std::vector<std::string> beforeKey;
    if (!groups_.empty() && !blank_) {
        beforeKey = std::move(groups_.back());
        groups_.pop_back();
    }
    settleGroups();
    current_ = keyOf(path);
    keepComments(RegistryComment::beforeKey, {}, beforeKey);
    blank_ = false;
    return true;
}

// "name"="text" or "name"=dword:digits: the groups since the last line
// stand before it.
bool RegistryParser::takeValueLine(std::string_view line) {
    if (current_ == none) return fail("expected a key line before the first value line");
    const std::string_view whole = line;
    std::string name;
    switch (takeQuoted(line, name)) {
        case Quoted::read: break;
        case Quoted::unclosed: return fail("expected a closing quote after the value name");
        case Quoted::badEscape: return fail("expected \\\\ or \\\" after a backslash in the value name");
    }
    // The name as the file writes it, quotes and all.
    const std::string written = cutShort(whole.substr(0, whole.size() - line.size()));
    if (!line.starts_with('=')) return fail("expected \"=\" after the value name " + written);
    line.remove_prefix(1);
    RegistryValue value;
    if (line.starts_with('"')) {
        std::string text;
        switch (takeQuoted(line, text)) {
            case Quoted::read: break;
            case Quoted::unclosed: return fail("expected a closing quote after the text of " + written);
            case Quoted::badEscape: return fail("expected \\\\ or \\\" after a backslash in the text of " + written);
        }
        if (!line.empty()) return fail("expected the end of the line after the text of " + written);
        value = RegistryValue::makeString(std::move(name), text);
    } else if (line.starts_with("dword:")) {
        line.remove_prefix(6);
        const std::size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
        if (digits == 0 || digits > 8) return fail("expected 1 to 8 hexadecimal digits after " + written + "=dword:");
        if (digits < line.size())
            return fail("expected the end of the line after " + written + "=dword:" + std::string(line.substr(0, digits)));
        std::uint32_t number = 0;
        std::from_chars(line.data(), line.data() + digits, number, 16);
        value = RegistryValue::makeDword(std::move(name), number);
    } else {
        return fail("only text and dword values are supported: expected a quoted text or dword: after " + written + "=");
    }
    if (std::string problem = valueProblem(value); !problem.empty()) return fail(std::move(problem));
    for (std::vector<std::string>& group : groups_) keepComments(RegistryComment::beforeValue, value.name, group);
    groups_.clear();
    blank_ = false;
    // A value set twice keeps its first place and takes the last data.
    std::vector<RegistryValue>& values = keys[current_].values;
    const auto [slot, added] = valueAt_.try_emplace(ValueSlot{.key = current_, .name = value.name}, values.size());
    if (added) values.push_back(std::move(value));
    else values[slot->second] = std::move(value);
    return true;
}

// The groups not directly before a key or value line: a group directly
// after the current key's last line ends it; the others are kept as
// separated blocks after it, or after the header when no key line came yet.
void RegistryParser::settleGroups() {
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (current_ == none) {
            appendGroups(headLines, std::move(groups_[g]));
        } else if (g == 0 && !firstApart_) {
            keepComments(RegistryComment::afterValues, {}, groups_[g]);
        } else {
            appendGroups(keys[current_].comments, hasApart_[current_], std::move(groups_[g]));
            hasApart_[current_] = true;
        }
    }
    groups_.clear();
}

std::size_t RegistryParser::keyOf(std::string_view path) {
    const auto [at, added] = keyAt_.try_emplace(path, keys.size());
    if (added) {
        keys.push_back(RegistryKey{.path = std::string(path), .values = {}, .comments = {}});
        hasApart_.push_back(false);
    }
    return at->second;
}

void RegistryParser::keepComments(RegistryComment::Place place, const std::string& value, std::vector<std::string>& lines) {
    for (std::string& line : lines) keys[current_].comments.push_back({.place = place, .value = value, .line = std::move(line)});
}

}  // namespace

bool parseRegistryFile(std::string_view text, RegistryContents& contents, std::string& error) {
    contents = RegistryContents();
    RegistryParser parser;
    if (!parser.parse(text, error)) return false;
    contents.keys_ = std::move(parser.keys);
    contents.leadingLines_ = std::move(parser.leadingLines);
    contents.headLines_ = std::move(parser.headLines);
    return true;
}

// ---------------------------------------------------------------- the store

std::string RegistryStore::defaultFile() {
    if (const char* file = std::getenv("DTM_REGISTRY_FILE"); file != nullptr && file[0] != '\0') return file;
    const std::string config = configHome();
    return config.empty() ? std::string() : config + "/dtm/registry.reg";
}

namespace {

// Lets `change` change a copy of `contents`; false with its reason when it
// refuses.
bool tryChange(const RegistryChange& change, const RegistryContents& contents, RegistryContents& changed, std::string& error) {
    changed = contents;
    std::string reason;
    if (change(changed, reason)) return true;
    error = reason.empty() ? "the change was refused" : reason;
    return false;
}

// Reads the registry file in `place`, through its folder; a file that does
// not exist reads as an empty registry. `read` tells which file was read,
// so that the write can make sure that it replaces that one. A file that
// this user may not read is refused as one that may not be read, or, for a
// change (`toChange`) and where it may not be written either, as one that
// may not be read or written.
bool readAt(const FilePlace& place, bool toChange, RegistryContents& contents, ReadFile& read, std::string& error) {
    contents = RegistryContents();
    read = ReadFile();
    if (!place.folderExists()) return true;
    const std::string& file = place.file();
    struct stat info {};
    if (::fstatat(place.folder(), place.name().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return true;
        error = systemError("cannot examine", file);
        return false;
    }
    // Anything but a regular file is refused without being opened: a FIFO
    // would block, a device may act on being opened. Links were followed to
    // this name, so a link here now was put here since.
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        error = notAFile(file, info);
        return false;
    }
    FileDescriptor fd(
        ::openat(place.folder(), place.name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return true;
        if (errno == ELOOP) error = place.shown() + " was changed by another process while it was being read";
        else if (errno == EACCES)
            error = notAllowed(file, info,
                               !toChange || ::faccessat(place.folder(), place.name().c_str(), W_OK, AT_EACCESS) == 0
                                   ? "read"
                                   : "read or written");
        else error = systemError("cannot open", file);
        return false;
    }
    // What was opened, in case the file was replaced since.
    if (::fstat(fd.get(), &info) != 0) {
        error = systemError("cannot examine", file);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notAFile(file, info);
        return false;
    }
    read = ReadFile{.exists = true, .device = info.st_dev, .inode = info.st_ino};
    std::string text;
    if (!readOpenFile(fd.get(), file, info, text, error)) return false;
    if (!parseRegistryFile(text, contents, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

// Opens the lock file `name` in `folder`, making it when it does not exist:
// for reading and writing where this user may, as a lock on some file
// systems (NFS) needs a descriptor open for writing; for reading only where
// not, which is all that flock needs elsewhere. A link in its place is not
// followed (ELOOP). A new lock file is readable by all whatever the umask:
// it holds nothing, and a writer who makes it must not lock the others out.
int openLockFile(int folder, const std::string& name) {
    constexpr int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::openat(folder, name.c_str(), O_RDWR | flags);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = ::openat(folder, name.c_str(), O_RDONLY | flags);
        if (fd >= 0 || errno != ENOENT) return fd;
        const int made = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0644);
        if (made >= 0) {
            if (::fchmod(made, 0644) == 0) return made;
            const int reason = errno;
            ::close(made);
            errno = reason;
            return -1;
        }
        // Made by another writer (or removed) since: opened as it is now.
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// Takes the exclusive lock on `fd`. A writer that waits longer than a second
// says so once on stderr: whoever may open the lock file can hold it.
bool takeLock(int fd, const std::string& lockFile, std::string& error) {
    const auto start = std::chrono::steady_clock::now();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            error = systemError("cannot lock", lockFile);
            return false;
        }
        if (std::chrono::steady_clock::now() - start >= std::chrono::seconds(1)) {
            std::fprintf(stderr, "waiting for the lock %s: another process holds it\n", lockFile.c_str());
            std::fflush(stderr);
            while (::flock(fd, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    error = systemError("cannot lock", lockFile);
                    return false;
                }
            }
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

bool RegistryStore::read(RegistryContents& contents, std::string& error) const {
    // A write replaces the file by a rename, so a reader without the lock
    // still sees either the old or the new file, never a part of one.
    if (file_.empty()) {
        error = "no registry file is set (DTM_REGISTRY_FILE, XDG_CONFIG_HOME or HOME)";
        return false;
    }
    FilePlace place;
    ReadFile read;
    return place.find(file_, "registry file", error) && readAt(place, false, contents, read, error);
}

bool RegistryStore::update(const RegistryChange& change, std::string& error) {
    if (file_.empty()) {
        error = "no registry file is set (DTM_REGISTRY_FILE, XDG_CONFIG_HOME or HOME)";
        return false;
    }
    // The file's folder is opened once; the lock, the reads and the write
    // all go through it.
    FilePlace place;
    if (!place.find(file_, "registry file", error)) return false;
    {
        // A change that leaves the registry as it is needs neither the lock
        // nor write access: it is tried on the file as it is now.
        RegistryContents contents;
        RegistryContents changed;
        ReadFile read;
        if (!readAt(place, true, contents, read, error)) return false;
        if (!tryChange(change, contents, changed, error)) return false;
        if (changed == contents) return true;
        FileDescriptor old;
        struct stat info {};
        if (read.exists && !openToReplace(place, old, info, error)) return false;
    }

    if (!place.makeFolders(error)) return false;
    // "<file>.lock", its name shortened where the folder takes no longer one.
    const std::string lockName = place.nameBeside(".lock");
    const std::string lockFile = place.pathBeside(lockName);
    FileDescriptor lock(openLockFile(place.folder(), lockName));
    if (lock.get() < 0) {
        error = errno == ELOOP ? lockFile + " is a symbolic link; the lock file must be a regular file"
                               : systemError("cannot open the lock file", lockFile);
        return false;
    }
    struct stat lockInfo {};
    if (::fstat(lock.get(), &lockInfo) != 0 || !S_ISREG(lockInfo.st_mode)) {
        error = lockFile + " is not a regular file";
        return false;
    }
    if (!takeLock(lock.get(), lockFile, error)) return false;

    // Held until `lock` is closed on return; the file may have changed since
    // it was read.
    RegistryContents contents;
    RegistryContents changed;
    ReadFile read;
    if (!readAt(place, true, contents, read, error)) return false;
    if (!tryChange(change, contents, changed, error)) return false;
    if (changed == contents) return true;
    // The writer refuses a file that this process may not write, and one
    // that is not the file read.
    return writeWhole(place, formatRegistryFile(changed), 0644, &read, error);
}

}  // namespace win
