// The registry and its file.
#include "win/registry.h"

#include "win/file_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iterator>
#include <unordered_map>

#include "file_descriptor.h"

namespace win {
namespace {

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

// Reads a quoted text at the start of `line` and removes it from `line`.
bool takeQuoted(std::string_view& line, std::string& text) {
    if (line.empty() || line.front() != '"') return false;
    text.clear();
    for (std::size_t i = 1; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            line.remove_prefix(i + 1);
            return true;
        }
        if (c == '\\') {
            if (++i == line.size() || (line[i] != '\\' && line[i] != '"')) return false;
            c = line[i];
        }
        text += c;
    }
    return false;
}

std::string systemError(const std::string& what, const std::string& file) {
    return what + " " + file + ": " + std::strerror(errno);
}

// What stands at `file`: nothing, a regular file, or something else (a
// folder, a FIFO, a device), which the store refuses.
enum class Entry { missing, regular, other, error };

Entry entryAt(const std::string& file, struct stat& info) {
    if (::stat(file.c_str(), &info) != 0) return errno == ENOENT ? Entry::missing : Entry::error;
    return S_ISREG(info.st_mode) ? Entry::regular : Entry::other;
}

std::string notAFile(const std::string& file, const struct stat& info) {
    return file + (S_ISDIR(info.st_mode) ? " is a folder, not a registry file" : " is not a regular file");
}

// Reads the whole file; a missing file gives `exists` false. Anything but a
// regular file is refused without being opened (a FIFO would block, a
// device may act on being opened); `info` is what stands there.
bool readFile(const std::string& file, std::string& text, bool& exists, struct stat& info, std::string& error) {
    text.clear();
    exists = false;
    switch (entryAt(file, info)) {
        case Entry::missing: return true;
        case Entry::error: error = systemError("cannot examine", file); return false;
        case Entry::other: error = notAFile(file, info); return false;
        case Entry::regular: break;
    }
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return true;
        error = errno == EACCES ? notAllowed(file, info, "read") : systemError("cannot open", file);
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
    exists = true;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = systemError("cannot read", file);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool readContents(const std::string& file, RegistryContents& contents, bool& exists, struct stat& info, std::string& error) {
    std::string text;
    contents = RegistryContents();
    if (!readFile(file, text, exists, info, error)) return false;
    if (!parseRegistryFile(text, contents, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

std::string configHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return std::string(home) + "/.config";
    return {};
}

// Appends comment groups to those that stand apart somewhere, an empty line
// between two groups. `lines` holds whole groups, separated likewise.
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

std::vector<RegistryKey>::const_iterator RegistryContents::lowerBound(std::string_view path) const {
    return std::lower_bound(keys_.begin(), keys_.end(), path,
                            [](const RegistryKey& k, std::string_view p) { return keyBefore(k.path, p); });
}

const RegistryKey* RegistryContents::findKey(std::string_view path) const {
    const auto it = lowerBound(path);
    return it != keys_.end() && sameName(it->path, path) ? &*it : nullptr;
}

const RegistryKey* RegistryContents::firstSubkey(std::string_view path) const {
    auto it = lowerBound(path);
    if (it != keys_.end() && sameName(it->path, path)) ++it;
    // In tree order a key's subkeys follow it directly.
    return it != keys_.end() && isBelow(it->path, path) ? &*it : nullptr;
}

RegistryKey* RegistryContents::createKey(std::string_view path) {
    if (!keyPathProblem(path).empty()) return nullptr;
    const auto at = lowerBound(path);
    const auto index = static_cast<std::size_t>(at - keys_.cbegin());
    if (at != keys_.end() && sameName(at->path, path)) return &keys_[index];
    // Every key above an existing one exists (from the first level below the
    // root on), so the existing keys above `path` are those above or at the
    // key before it in tree order, the levels they share; the missing ones
    // and `path` follow one another at `at`.
    const std::size_t known = std::max<std::size_t>(index == 0 ? 0 : sharedLevels(keys_[index - 1].path, path), 1);
    std::vector<RegistryKey> made;
    std::size_t levels = 1;
    for (auto cut = path.find('\\'); cut != std::string_view::npos; cut = path.find('\\', cut + 1)) {
        if (levels++ > known) made.push_back(RegistryKey{.path = std::string(path.substr(0, cut)), .values = {}, .comments = {}});
    }
    made.push_back(RegistryKey{.path = std::string(path), .values = {}, .comments = {}});
    keys_.insert(at, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    return &keys_[index + made.size() - 1];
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
    const auto it = lowerBound(keyPath);
    if (it == keys_.end() || !sameName(it->path, keyPath)) return false;
    putValue(keys_[static_cast<std::size_t>(it - keys_.cbegin())].values, std::move(value));
    return true;
}

RegistryContents::DeleteResult RegistryContents::deleteKey(std::string_view path) {
    const auto found = lowerBound(path);
    if (found == keys_.end() || !sameName(found->path, path)) return DeleteResult::notFound;
    if (firstSubkey(path) != nullptr) return DeleteResult::hasSubkeys;
    const auto it = keys_.begin() + (found - keys_.cbegin());
    // The comments at the key's end and the groups that stand apart after it
    // stay, standing apart where the key was: after the key before it, or
    // after the header.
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

bool isComment(std::string_view line) { return !line.empty() && line.front() == ';'; }

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The next line of `text`, taken from it, without its line end (LF or CR LF).
std::string_view takeLine(std::string_view& text) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// True when every line of `text` is blank (spaces, tabs) or a comment.
bool onlyBlankAndComments(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (!isComment(line) && !isBlank(line)) return false;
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

bool parseRegistryFile(std::string_view text, RegistryContents& contents, std::string& error) {
    contents = RegistryContents();
    // Editors may start a UTF-8 file with a byte-order mark; the first line
    // begins after it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (onlyBlankAndComments(text)) {
        while (!text.empty()) keepLeadingLine(contents.leadingLines_, takeLine(text));
        return true;
    }

    // The keys as the file names them, in one pass: a node per key path,
    // made when a key line or a key below it first names it, with the
    // first level (the root) a node of its own, a key only when a key line
    // names it. A key named twice is one node. The keys are put in tree
    // order once at the end, sorting each node's children by their last
    // level, so that reading takes time in proportion to the file.
    struct Node {
        RegistryKey key;
        bool isKey = true;
        bool hasApart = false;
        std::vector<std::size_t> children;
    };
    std::deque<Node> nodes;  // which keeps its elements in place, for `known`
    std::vector<std::size_t> roots;
    std::unordered_map<std::string_view, std::size_t, NameHash, NameEqual> known;  // paths of `nodes`
    // The values of every node by name.
    struct ValueSlot {
        std::size_t node;
        std::string name;
    };
    struct ValueSlotHash {
        std::size_t operator()(const ValueSlot& s) const { return NameHash()(s.name) ^ (s.node * 0x9E3779B97F4A7C15ull); }
    };
    struct ValueSlotEqual {
        bool operator()(const ValueSlot& a, const ValueSlot& b) const { return a.node == b.node && sameName(a.name, b.name); }
    };
    std::unordered_map<ValueSlot, std::size_t, ValueSlotHash, ValueSlotEqual> valueAt;

    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t current = none;  // the node of the last key line
    int lineNumber = 0;
    bool headerSeen = false;
    auto fail = [&](std::string_view reason) {
        error = "line " + std::to_string(lineNumber) + ": " + std::string(reason);
        contents = RegistryContents();
        return false;
    };
    auto open = [&](std::string_view path) {
        if (const auto it = known.find(path); it != known.end()) {
            const std::size_t node = it->second;
            // A root that was no key until now takes this line's spelling.
            if (!nodes[node].isKey) {
                known.erase(it);
                nodes[node].key.path = std::string(path);
                nodes[node].isKey = true;
                known.emplace(nodes[node].key.path, node);
            }
            return node;
        }
        // The path and the ancestors it adds, from the deepest one up to the
        // first that is known: all above that one are known too.
        std::vector<std::string_view> missing{path};
        std::size_t parent = none;
        // (No level is empty: a cut is never the path's first character.)
        for (auto cut = path.rfind('\\'); cut != std::string_view::npos; cut = path.rfind('\\', cut - 1)) {
            const std::string_view ancestor = path.substr(0, cut);
            if (const auto it = known.find(ancestor); it != known.end()) {
                parent = it->second;
                break;
            }
            missing.push_back(ancestor);
        }
        for (std::size_t i = missing.size(); i-- > 0;) {
            const std::size_t node = nodes.size();
            nodes.push_back(Node{.key = {.path = std::string(missing[i]), .values = {}, .comments = {}},
                                 .isKey = i == 0 || missing[i].find('\\') != std::string_view::npos,
                                 .hasApart = false,
                                 .children = {}});
            (parent == none ? roots : nodes[parent].children).push_back(node);
            known.emplace(nodes[node].key.path, node);
            parent = node;
        }
        return parent;
    };

    // The comment groups since the last key or value line (or the header),
    // whether a blank line came before the first of them, and whether one
    // came after the last line read.
    std::vector<std::vector<std::string>> groups;
    bool firstApart = false;
    bool blank = false;
    // The groups not directly before a key or value line: a group directly
    // after the current key's last line ends it; the others stand apart
    // after it, or after the header when no key line came yet.
    auto settle = [&] {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (current == none) {
                appendGroups(contents.headLines_, std::move(groups[g]));
                continue;
            }
            Node& node = nodes[current];
            if (g == 0 && !firstApart) {
                for (std::string& line : groups[g])
                    node.key.comments.push_back({.place = RegistryComment::afterValues, .value = {}, .line = std::move(line)});
            } else {
                appendGroups(node.key.comments, node.hasApart, std::move(groups[g]));
                node.hasApart = true;
            }
        }
        groups.clear();
    };
    auto keep = [](Node& node, RegistryComment::Place place, const std::string& value, std::vector<std::string>& lines) {
        for (std::string& line : lines) node.key.comments.push_back({.place = place, .value = value, .line = std::move(line)});
    };

    while (!text.empty()) {
        ++lineNumber;
        std::string_view line = takeLine(text);

        if (!headerSeen) {
            if (isComment(line) || isBlank(line)) {
                keepLeadingLine(contents.leadingLines_, line);
                continue;
            }
            if (line != "REGEDIT4") return fail("the file does not start with REGEDIT4");
            headerSeen = true;
            continue;
        }
        if (isComment(line)) {
            if (groups.empty()) firstApart = blank;
            if (groups.empty() || blank) groups.emplace_back();
            groups.back().emplace_back(line);
            blank = false;
            continue;
        }
        if (line.empty()) {
            blank = true;
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) return fail("a key line must be [key path]");
            const std::string_view path = line.substr(1, line.size() - 2);
            if (path.front() == '-') return fail("deleting keys is not supported");
            if (const std::string problem = keyPathProblem(path); !problem.empty()) return fail(problem);
            std::vector<std::string> beforeKey;
            if (!groups.empty() && !blank) {
                beforeKey = std::move(groups.back());
                groups.pop_back();
            }
            settle();
            current = open(path);
            keep(nodes[current], RegistryComment::beforeKey, {}, beforeKey);
            blank = false;
            continue;
        }
        if (line.front() != '"') return fail("expected a key line or a value line");
        if (current == none) return fail("a value before the first key");
        std::string name;
        if (!takeQuoted(line, name) || line.empty() || line.front() != '=') return fail("a value line must be \"name\"=data");
        line.remove_prefix(1);
        RegistryValue value;
        if (!line.empty() && line.front() == '"') {
            std::string data;
            if (!takeQuoted(line, data) || !line.empty()) return fail("a damaged text value");
            value = RegistryValue::makeString(std::move(name), data);
        } else if (line.starts_with("dword:")) {
            line.remove_prefix(6);
            std::uint32_t number = 0;
            const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), number, 16);
            if (line.empty() || line.size() > 8 || ec != std::errc() || end != line.data() + line.size())
                return fail("a dword value must have 1 to 8 hexadecimal digits");
            value = RegistryValue::makeDword(std::move(name), number);
        } else {
            return fail("only text and dword values are supported");
        }
        if (const std::string problem = valueProblem(value); !problem.empty()) return fail(problem);
        Node& node = nodes[current];
        for (std::vector<std::string>& group : groups) keep(node, RegistryComment::beforeValue, value.name, group);
        groups.clear();
        blank = false;
        // A value set twice keeps its first place and takes the last data.
        const auto [slot, added] = valueAt.try_emplace(ValueSlot{.node = current, .name = value.name}, node.key.values.size());
        if (added) node.key.values.push_back(std::move(value));
        else node.key.values[slot->second] = std::move(value);
    }
    settle();

    // Tree order: each node before its children, siblings by their last level.
    auto lastLevel = [&](std::size_t node) {
        const std::string_view path = nodes[node].key.path;
        return path.substr(path.rfind('\\') + 1);
    };
    auto byLevel = [&](std::size_t a, std::size_t b) { return levelBefore(lastLevel(a), lastLevel(b)); };
    std::sort(roots.begin(), roots.end(), byLevel);
    contents.keys_.reserve(nodes.size());
    std::vector<std::pair<const std::vector<std::size_t>*, std::size_t>> stack{{&roots, 0}};
    while (!stack.empty()) {
        auto& [siblings, next] = stack.back();
        if (next == siblings->size()) {
            stack.pop_back();
            continue;
        }
        Node& node = nodes[(*siblings)[next++]];
        std::sort(node.children.begin(), node.children.end(), byLevel);
        if (node.isKey) contents.keys_.push_back(std::move(node.key));
        if (!node.children.empty()) stack.emplace_back(&node.children, 0);
    }
    return true;
}

// ---------------------------------------------------------------- the store

std::string RegistryStore::defaultFile() {
    if (const char* file = std::getenv("DTM_REGISTRY_FILE"); file != nullptr && file[0] != '\0') return file;
    const std::string config = configHome();
    return config.empty() ? std::string() : config + "/dtm/registry.reg";
}

bool RegistryStore::read(RegistryContents& contents, std::string& error) const {
    // A write replaces the file by a rename, so a reader without the lock
    // still sees either the old or the new file, never a part of one.
    if (file_.empty()) {
        error = "no registry file is set (DTM_REGISTRY_FILE, XDG_CONFIG_HOME or HOME)";
        return false;
    }
    bool exists = false;
    struct stat info {};
    return readContents(file_, contents, exists, info, error);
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

}  // namespace

bool RegistryStore::update(const RegistryChange& change, std::string& error) {
    if (file_.empty()) {
        error = "no registry file is set (DTM_REGISTRY_FILE, XDG_CONFIG_HOME or HOME)";
        return false;
    }
    std::string file;
    if (!resolveLinks(file_, file, error)) return false;
    {
        // A change that leaves the registry as it is needs neither the lock
        // nor write access: it is tried on the file as it is now.
        struct stat info {};
        if (entryAt(file, info) == Entry::regular && !mayAccess(file, R_OK) && errno == EACCES) {
            error = notAllowed(file, info, mayAccess(file, W_OK) ? "read" : "read or written");
            return false;
        }
        RegistryContents contents;
        RegistryContents changed;
        bool exists = false;
        if (!readContents(file, contents, exists, info, error)) return false;
        if (!tryChange(change, contents, changed, error)) return false;
        if (changed == contents) return true;
        if (exists && !mayWrite(file, info, error)) return false;
    }

    const std::filesystem::path directory = std::filesystem::path(file).parent_path();
    if (!directory.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(directory, ec);
        if (ec) {
            error = "cannot create " + directory.string() + ": " + ec.message();
            return false;
        }
    }
    const std::string lockFile = file + ".lock";
    FileDescriptor lock(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644));
    if (lock.get() < 0) {
        error = systemError("cannot open the lock file", lockFile);
        return false;
    }
    struct stat lockInfo {};
    if (::fstat(lock.get(), &lockInfo) != 0 || !S_ISREG(lockInfo.st_mode)) {
        error = lockFile + " is not a regular file";
        return false;
    }
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = systemError("cannot lock", lockFile);
            return false;
        }
    }

    // Held until `lock` is closed on return; the file may have changed since
    // it was read.
    RegistryContents contents;
    RegistryContents changed;
    bool exists = false;
    struct stat info {};
    if (!readContents(file, contents, exists, info, error)) return false;
    if (!tryChange(change, contents, changed, error)) return false;
    if (changed == contents) return true;
    if (exists && !mayWrite(file, info, error)) return false;
    return writeFileWhole(file, formatRegistryFile(changed), 0644, error);
}

}  // namespace win
