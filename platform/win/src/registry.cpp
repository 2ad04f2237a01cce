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
#include <filesystem>
#include <unordered_set>

namespace win {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool hasLineBreakOrZero(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// Tree order: level by level, without regard to case; a parent comes before
// its children.
bool keyBefore(std::string_view a, std::string_view b) {
    while (true) {
        const auto cutA = a.find('\\');
        const auto cutB = b.find('\\');
        const std::string_view levelA = a.substr(0, cutA);
        const std::string_view levelB = b.substr(0, cutB);
        const auto [endA, endB] = std::mismatch(levelA.begin(), levelA.end(), levelB.begin(), levelB.end(),
                                                [](char x, char y) { return lower(x) == lower(y); });
        if (endA != levelA.end() || endB != levelB.end()) {
            if (endA == levelA.end()) return true;
            if (endB == levelB.end()) return false;
            return static_cast<unsigned char>(lower(*endA)) < static_cast<unsigned char>(lower(*endB));
        }
        if (cutA == std::string_view::npos) return cutB != std::string_view::npos;
        if (cutB == std::string_view::npos) return false;
        a.remove_prefix(cutA + 1);
        b.remove_prefix(cutB + 1);
    }
}

bool validKeyPath(std::string_view path) {
    if (path.empty() || hasLineBreakOrZero(path)) return false;
    std::size_t start = 0;
    while (true) {
        const auto cut = path.find('\\', start);
        if (cut == start) return false;  // empty level
        if (cut == std::string_view::npos) return start < path.size();
        start = cut + 1;
    }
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

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and tells whether that succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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
// regular file is refused without waiting for it (a FIFO would block).
bool readFile(const std::string& file, std::string& text, bool& exists, std::string& error) {
    text.clear();
    exists = false;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return true;
        error = systemError("cannot open", file);
        return false;
    }
    struct stat info {};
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

bool readContents(const std::string& file, RegistryContents& contents, std::string& error) {
    std::string text;
    bool exists = false;
    contents = RegistryContents();
    if (!readFile(file, text, exists, error)) return false;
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

}  // namespace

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

RegistryKey* RegistryContents::createKey(std::string_view path) {
    if (!validKeyPath(path)) return nullptr;
    auto open = [this](std::string_view level) -> RegistryKey& {
        const auto at = keys_.begin() + (lowerBound(level) - keys_.cbegin());
        if (at != keys_.end() && sameName(at->path, level)) return *at;
        return *keys_.insert(at, RegistryKey{.path = std::string(level), .values = {}, .comments = {}});
    };
    // The keys above it, from the first level below the root on.
    const auto root = path.find('\\');
    if (root != std::string_view::npos) {
        for (auto cut = path.find('\\', root + 1); cut != std::string_view::npos; cut = path.find('\\', cut + 1))
            open(path.substr(0, cut));
    }
    return &open(path);
}

namespace {

bool storable(const RegistryValue& value) {
    if (value.name.empty() || hasLineBreakOrZero(value.name)) return false;
    if (value.type == regString && hasLineBreakOrZero(value.text())) return false;
    return value.type == regString || value.type == regDword;
}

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
    if (!storable(value)) return false;
    const auto it = lowerBound(keyPath);
    if (it == keys_.end() || !sameName(it->path, keyPath)) return false;
    putValue(keys_[static_cast<std::size_t>(it - keys_.cbegin())].values, std::move(value));
    return true;
}

RegistryContents::DeleteResult RegistryContents::deleteKey(std::string_view path) {
    const auto it = lowerBound(path);
    if (it == keys_.end() || !sameName(it->path, path)) return DeleteResult::notFound;
    // In tree order a key's subkeys follow it directly.
    const auto next = it + 1;
    if (next != keys_.end() && next->path.size() > it->path.size() && next->path[it->path.size()] == '\\' &&
        sameName(std::string_view(next->path).substr(0, it->path.size()), it->path))
        return DeleteResult::hasSubkeys;
    keys_.erase(it);
    return DeleteResult::deleted;
}

void RegistryContents::assignBlocks(std::vector<RegistryKey> blocks) {
    // Blocks in file order, each key's missing ancestors before it; sorting
    // keeps that order among equal keys, so the first spelling of a key and
    // the order of its values are those of the file.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const RegistryKey& a, const RegistryKey& b) { return keyBefore(a.path, b.path); });
    keys_.clear();
    keys_.reserve(blocks.size());
    for (RegistryKey& block : blocks) {
        if (!keys_.empty() && sameName(keys_.back().path, block.path)) {
            RegistryKey& key = keys_.back();
            for (RegistryValue& v : block.values) putValue(key.values, std::move(v));
            key.comments.insert(key.comments.end(), std::make_move_iterator(block.comments.begin()),
                                std::make_move_iterator(block.comments.end()));
        } else {
            keys_.push_back(std::move(block));
        }
    }
}

// ---------------------------------------------------------------- file format

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isComment(std::string_view line) { return !line.empty() && line.front() == ';'; }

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
        if (!isComment(line) && line.find_first_not_of(" \t\r") != std::string_view::npos) return false;
    }
    return true;
}

// The key's comments at `place` (before the value named `value`).
void appendComments(std::string& out, const RegistryKey& key, RegistryComment::Place place, std::string_view value = {}) {
    for (const RegistryComment& c : key.comments) {
        if (c.place == place && (place != RegistryComment::beforeValue || sameName(c.value, value))) {
            out += c.line;
            out += '\n';
        }
    }
}

}  // namespace

std::string formatRegistryFile(const RegistryContents& contents) {
    std::string out;
    for (const std::string& line : contents.leadingComments_) out += line + '\n';
    out += "REGEDIT4\n\n";
    if (!contents.headComments_.empty()) {
        for (const std::string& line : contents.headComments_) out += line + '\n';
        out += '\n';
    }
    for (const RegistryKey& key : contents.keys()) {
        appendComments(out, key, RegistryComment::beforeKey);
        out += "[" + key.path + "]\n";
        for (const RegistryValue& v : key.values) {
            appendComments(out, key, RegistryComment::beforeValue, v.name);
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
        appendComments(out, key, RegistryComment::afterValues);
        // A comment before a value that the key no longer holds stays, at
        // the key's end.
        for (const RegistryComment& c : key.comments) {
            if (c.place == RegistryComment::beforeValue && key.findValue(c.value) == nullptr) out += c.line + '\n';
        }
        out += '\n';
    }
    return out;
}

bool parseRegistryFile(std::string_view text, RegistryContents& contents, std::string& error) {
    contents = RegistryContents();
    // Editors may start a UTF-8 file with a byte-order mark; the first line
    // begins after it.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (onlyBlankAndComments(text)) {
        while (!text.empty()) {
            const std::string_view line = takeLine(text);
            if (isComment(line)) contents.leadingComments_.emplace_back(line);
        }
        return true;
    }

    // The key blocks as the file gives them, read in one pass and sorted
    // once, so that reading takes time in proportion to the file.
    std::vector<RegistryKey> blocks;
    std::unordered_set<std::string> known;  // key paths in lower case
    int lineNumber = 0;
    bool headerSeen = false;
    auto fail = [&](const char* reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        contents = RegistryContents();
        return false;
    };
    auto lowered = [](std::string_view path) {
        std::string l(path);
        for (char& c : l) c = lower(c);
        return l;
    };
    auto openBlock = [&](std::string_view path) {
        const auto root = path.find('\\');
        if (root != std::string_view::npos) {
            for (auto cut = path.find('\\', root + 1); cut != std::string_view::npos; cut = path.find('\\', cut + 1)) {
                const std::string_view ancestor = path.substr(0, cut);
                if (known.insert(lowered(ancestor)).second)
                    blocks.push_back(RegistryKey{.path = std::string(ancestor), .values = {}, .comments = {}});
            }
        }
        known.insert(lowered(path));
        blocks.push_back(RegistryKey{.path = std::string(path), .values = {}, .comments = {}});
    };
    // Comment lines since the last key or value line; the first `closed` of
    // them have a blank line after them.
    std::vector<std::string> pending;
    std::size_t closed = 0;
    auto keepComment = [&](RegistryComment::Place place, const std::string& value, std::string& line) {
        blocks.back().comments.push_back({.place = place, .value = value, .line = std::move(line)});
    };
    // The first `count` pending comments end the current key, or stand at
    // the head when there is none yet.
    auto closeComments = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (blocks.empty()) contents.headComments_.push_back(std::move(pending[i]));
            else keepComment(RegistryComment::afterValues, {}, pending[i]);
        }
    };
    while (!text.empty()) {
        ++lineNumber;
        std::string_view line = takeLine(text);

        if (isComment(line)) {
            if (headerSeen) pending.emplace_back(line);
            else contents.leadingComments_.emplace_back(line);
            continue;
        }
        if (!headerSeen) {
            if (line != "REGEDIT4") return fail("the file does not start with REGEDIT4");
            headerSeen = true;
            continue;
        }
        if (line.empty()) {
            closed = pending.size();
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) return fail("a key line must be [key path]");
            const std::string_view path = line.substr(1, line.size() - 2);
            if (path.front() == '-') return fail("deleting keys is not supported");
            if (!validKeyPath(path)) return fail("the key path has an empty level");
            closeComments(closed);
            openBlock(path);
            for (std::size_t i = closed; i < pending.size(); ++i) keepComment(RegistryComment::beforeKey, {}, pending[i]);
            pending.clear();
            closed = 0;
            continue;
        }
        if (line.front() != '"') return fail("expected a key line or a value line");
        if (blocks.empty()) return fail("a value before the first key");
        std::string name;
        if (!takeQuoted(line, name) || line.empty() || line.front() != '=') return fail("a value line must be \"name\"=data");
        for (std::string& comment : pending) keepComment(RegistryComment::beforeValue, name, comment);
        pending.clear();
        closed = 0;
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
        if (!storable(value)) return fail("a value with an empty name");
        putValue(blocks.back().values, std::move(value));
    }
    closeComments(pending.size());
    contents.assignBlocks(std::move(blocks));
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
    return readContents(file_, contents, error);
}

bool RegistryStore::update(const std::function<bool(RegistryContents&)>& change, std::string& error) {
    if (file_.empty()) {
        error = "no registry file is set (DTM_REGISTRY_FILE, XDG_CONFIG_HOME or HOME)";
        return false;
    }
    std::string file;
    if (!resolveLinks(file_, file, error)) return false;
    struct stat info {};
    switch (entryAt(file, info)) {
        case Entry::other: error = notAFile(file, info); return false;
        case Entry::error: error = systemError("cannot examine", file); return false;
        case Entry::regular:
            if ((info.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
                error = file + " is read-only";
                return false;
            }
            break;
        case Entry::missing: {
            // A change that leaves an empty registry as it is (removing a key
            // that nothing holds) needs no file: nothing is created, neither
            // the folder nor the lock file.
            RegistryContents empty;
            if (!change(empty)) {
                error = "the change was refused";
                return false;
            }
            if (empty == RegistryContents()) return true;
            break;
        }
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

    // Held until `lock` is closed on return.
    RegistryContents contents;
    if (!readContents(file, contents, error)) return false;
    RegistryContents changed = contents;
    if (!change(changed)) {
        error = "the change was refused";
        return false;
    }
    if (changed == contents) return true;
    return writeFileWhole(file, formatRegistryFile(changed), 0644, error);
}

}  // namespace win
