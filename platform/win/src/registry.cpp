// The registry and its file.
#include "win/registry.h"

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

// Reads the whole file; a missing file gives `exists` false.
bool readFile(const std::string& file, std::string& text, bool& exists, std::string& error) {
    text.clear();
    exists = false;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return true;
        error = systemError("cannot open", file);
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

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Replaces `file` by `text` atomically.
bool replaceFile(const std::string& file, std::string_view text, std::string& error) {
    std::string temporary = file + ".tmp.XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = systemError("cannot create a temporary file beside", file);
        return false;
    }
    struct stat old {};
    const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const bool written = writeAll(fd.get(), text) && ::fchmod(fd.get(), mode) == 0 && ::fsync(fd.get()) == 0;
    const int writeErrno = errno;
    if (!fd.close() || !written) {
        if (written) error = systemError("cannot write", temporary);
        else error = "cannot write " + temporary + ": " + std::strerror(writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = systemError("cannot replace", file);
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is in place either way.
    const std::string directory = std::filesystem::path(file).parent_path().string();
    FileDescriptor dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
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

const RegistryKey* RegistryContents::findKey(std::string_view path) const {
    for (const RegistryKey& k : keys_) {
        if (sameName(k.path, path)) return &k;
    }
    return nullptr;
}

RegistryKey* RegistryContents::createKey(std::string_view path) {
    if (!validKeyPath(path)) return nullptr;
    auto open = [this](std::string_view level) -> RegistryKey& {
        auto it = std::find_if(keys_.begin(), keys_.end(), [&](const RegistryKey& k) { return sameName(k.path, level); });
        if (it != keys_.end()) return *it;
        it = std::find_if(keys_.begin(), keys_.end(), [&](const RegistryKey& k) { return keyBefore(level, k.path); });
        return *keys_.insert(it, RegistryKey{.path = std::string(level), .values = {}});
    };
    // The keys above it, from the first level below the root on.
    const auto root = path.find('\\');
    if (root != std::string_view::npos) {
        for (auto cut = path.find('\\', root + 1); cut != std::string_view::npos; cut = path.find('\\', cut + 1))
            open(path.substr(0, cut));
    }
    return &open(path);
}

bool RegistryContents::setValue(std::string_view keyPath, RegistryValue value) {
    if (value.name.empty() || hasLineBreakOrZero(value.name)) return false;
    if (value.type == regString && hasLineBreakOrZero(value.text())) return false;
    if (value.type != regString && value.type != regDword) return false;
    auto key = std::find_if(keys_.begin(), keys_.end(), [&](const RegistryKey& k) { return sameName(k.path, keyPath); });
    if (key == keys_.end()) return false;
    for (RegistryValue& v : key->values) {
        if (sameName(v.name, value.name)) {
            v = std::move(value);
            return true;
        }
    }
    key->values.push_back(std::move(value));
    return true;
}

RegistryContents::DeleteResult RegistryContents::deleteKey(std::string_view path) {
    auto key = std::find_if(keys_.begin(), keys_.end(), [&](const RegistryKey& k) { return sameName(k.path, path); });
    if (key == keys_.end()) return DeleteResult::notFound;
    const bool hasSubkeys = std::any_of(keys_.begin(), keys_.end(), [&](const RegistryKey& k) {
        return k.path.size() > path.size() && k.path[path.size()] == '\\' && sameName(std::string_view(k.path).substr(0, path.size()), path);
    });
    if (hasSubkeys) return DeleteResult::hasSubkeys;
    keys_.erase(key);
    return DeleteResult::deleted;
}

// ---------------------------------------------------------------- file format

std::string formatRegistryFile(const RegistryContents& contents) {
    std::string out = "REGEDIT4\n\n";
    for (const RegistryKey& key : contents.keys()) {
        out += "[" + key.path + "]\n";
        for (const RegistryValue& v : key.values) {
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
        out += '\n';
    }
    return out;
}

bool parseRegistryFile(std::string_view text, RegistryContents& contents, std::string& error) {
    contents = RegistryContents();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;

    int lineNumber = 0;
    bool headerSeen = false;
    std::string keyPath;
    auto fail = [&](const char* reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        contents = RegistryContents();
        return false;
    };
    while (!text.empty()) {
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (!headerSeen) {
            if (line != "REGEDIT4") return fail("the file does not start with REGEDIT4");
            headerSeen = true;
            continue;
        }
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) return fail("a key line must be [key path]");
            const std::string_view path = line.substr(1, line.size() - 2);
            if (path.front() == '-') return fail("deleting keys is not supported");
            RegistryKey* key = contents.createKey(path);
            if (key == nullptr) return fail("the key path has an empty level");
            keyPath = key->path;
            continue;
        }
        if (line.front() != '"') return fail("expected a key line or a value line");
        if (keyPath.empty()) return fail("a value before the first key");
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
        if (!contents.setValue(keyPath, std::move(value))) return fail("a value with an empty name");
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
    return readContents(file_, contents, error);
}

bool RegistryStore::update(const std::function<bool(RegistryContents&)>& change, std::string& error) {
    if (file_.empty()) {
        error = "no registry file is set (DTM_REGISTRY_FILE, XDG_CONFIG_HOME or HOME)";
        return false;
    }
    const std::filesystem::path directory = std::filesystem::path(file_).parent_path();
    if (!directory.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(directory, ec);
        if (ec) {
            error = "cannot create " + directory.string() + ": " + ec.message();
            return false;
        }
    }
    const std::string lockFile = file_ + ".lock";
    FileDescriptor lock(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (lock.get() < 0) {
        error = systemError("cannot open the lock file", lockFile);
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
    if (!readContents(file_, contents, error)) return false;
    RegistryContents changed = contents;
    if (!change(changed)) {
        error = "the change was refused";
        return false;
    }
    if (changed == contents) return true;
    return replaceFile(file_, formatRegistryFile(changed), error);
}

}  // namespace win
