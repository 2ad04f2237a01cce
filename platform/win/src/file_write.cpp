// Files written whole, through a temporary file and a rename.
#include "win/file_write.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "file_descriptor.h"

namespace win {
namespace {

// The extended attribute that holds a file's access control list.
constexpr char kAccessList[] = "system.posix_acl_access";

std::string systemError(const std::string& what, const std::string& file, int error) {
    return what + " " + file + ": " + std::strerror(error);
}

std::string notARegularFile(const std::string& file, const struct stat& info) {
    return file + (S_ISDIR(info.st_mode) ? " is a folder, not a file" : " is not a regular file");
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

// Six letters or digits, at random; from the clock where the system gives no
// random bytes.
std::string randomCharacters() {
    static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6];
    ssize_t got = -1;
    do got = ::getrandom(bytes, sizeof bytes, 0);
    while (got < 0 && errno == EINTR);
    if (got != static_cast<ssize_t>(sizeof bytes)) {
        static std::atomic<std::uint64_t> counter{0};
        std::uint64_t x = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          (static_cast<std::uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15ull);
        for (unsigned char& b : bytes) {
            x = x * 6364136223846793005ull + 1442695040888963407ull;
            b = static_cast<unsigned char>(x >> 56);
        }
    }
    std::string text;
    for (const unsigned char b : bytes) text += kCharacters[b % (sizeof kCharacters - 1)];
    return text;
}

// Makes a new temporary file beside `file` with `mode` (less the umask),
// named as nameBeside gives `<name>.tmp.` and six random characters. The
// descriptor, or -1 with errno.
int makeTemporary(const std::string& file, mode_t mode, std::string& temporary) {
    constexpr std::string_view kRandom = "XXXXXX";
    std::string base = nameBeside(file, std::string(".tmp.").append(kRandom));
    base.resize(base.size() - kRandom.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = base + randomCharacters();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The value of the extended attribute `name` of `file`; false with errno set
// when it cannot be read (ENODATA: the file has none of that name).
bool readAttribute(const std::string& file, const char* name, std::string& value) {
    while (true) {
        const ssize_t size = ::getxattr(file.c_str(), name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::getxattr(file.c_str(), name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;  // else it grew since
    }
}

// The names of the extended attributes of `file`, each ended by a zero
// byte; false with errno set when they cannot be listed.
bool listAttributes(const std::string& file, std::string& names) {
    while (true) {
        const ssize_t size = ::listxattr(file.c_str(), nullptr, 0);
        if (size < 0) return false;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::listxattr(file.c_str(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// Gives the temporary `fd` the access control list and the user extended
// attributes of `file`; other attributes (security labels, trusted ones)
// are left as the new file has them. A temporary that got an access control
// list from the folder's default one loses it when `file` has none. A file
// system without extended attributes has nothing to copy.
bool copyAttributes(int fd, const std::string& file, const std::string& shown, std::string& error) {
    std::string value;
    if (readAttribute(file, kAccessList, value)) {
        if (::fsetxattr(fd, kAccessList, value.data(), value.size(), 0) != 0) {
            error = systemError("cannot copy the access control list of", shown, errno);
            return false;
        }
    } else if (errno == ENODATA) {
        if (::fremovexattr(fd, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP) {
            error = systemError("cannot copy the access control list of", shown, errno);
            return false;
        }
    } else if (errno != ENOTSUP) {
        error = systemError("cannot copy the access control list of", shown, errno);
        return false;
    }

    std::string names;
    if (!listAttributes(file, names)) {
        if (errno == ENOTSUP) return true;
        error = systemError("cannot copy the extended attributes of", shown, errno);
        return false;
    }
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.c_str() + at;
        at += std::strlen(name) + 1;
        if (std::strncmp(name, "user.", 5) != 0) continue;
        if (!readAttribute(file, name, value)) {
            if (errno == ENODATA) continue;  // removed since it was listed
        } else if (::fsetxattr(fd, name, value.data(), value.size(), 0) == 0) {
            continue;
        }
        error = systemError(std::string("cannot copy the extended attribute ") + name + " of", shown, errno);
        return false;
    }
    return true;
}

// Gives the temporary `fd` what the old file `file` (`old`) has: first its
// owner and group where the process may set them (the superuser both;
// another user a group it belongs to), as a change of owner clears the
// set-user-ID and set-group-ID bits; then its access control list and user
// extended attributes, as an access control list sets the group bits to its
// mask; its mode bits last. The set-user-ID bit is not carried over to a
// file of another owner, nor the set-group-ID bit to one of another group.
bool takeOver(int fd, const std::string& file, const std::string& shown, const struct stat& old, std::string& error) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        error = systemError("cannot write", shown, errno);
        return false;
    }
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        if (::fstat(fd, &now) != 0) {
            error = systemError("cannot write", shown, errno);
            return false;
        }
    }
    if (!copyAttributes(fd, file, shown, error)) return false;
    mode_t mode = old.st_mode & 07777;
    if (now.st_uid != old.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (now.st_gid != old.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
    if (::fchmod(fd, mode) != 0) {
        error = systemError("cannot write", shown, errno);
        return false;
    }
    return true;
}

}  // namespace

std::string nameBeside(const std::string& file, std::string_view suffix) {
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t longest = nameMax > 0 ? static_cast<std::size_t>(nameMax) : 255;
    if (name.size() + suffix.size() > longest) {
        std::size_t keep = longest > suffix.size() ? longest - suffix.size() : 0;
        // At most three continuation bytes follow the first byte of a character.
        for (int back = 0; back < 3 && keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80; ++back) --keep;
        name.resize(keep);
    }
    return folder + name + std::string(suffix);
}

bool resolveLinks(const std::string& path, std::string& target, std::string& error) {
    std::filesystem::path current(path);
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = current.string();
            return true;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(current, ec);
        if (ec) {
            error = "cannot follow the link " + current.string() + ": " + ec.message();
            return false;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    error = "too many levels of links at " + path;
    return false;
}

bool mayAccess(const std::string& file, int how) { return ::faccessat(AT_FDCWD, file.c_str(), how, AT_EACCESS) == 0; }

std::string notAllowed(const std::string& file, const struct stat& info, const char* what) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    return file + " may not be " + what + " by this user (uid " + std::to_string(::geteuid()) + "); it belongs to uid " +
           std::to_string(info.st_uid) + ", mode " + mode;
}

bool mayWrite(const std::string& file, const struct stat& info, std::string& error) {
    if ((info.st_mode & 0222) == 0) {
        error = file + " is read-only";
        return false;
    }
    if (mayAccess(file, W_OK)) return true;
    if (errno == EROFS) error = file + " is on a read-only file system";
    else if (errno == EACCES || errno == EPERM) error = notAllowed(file, info, "written");
    else error = systemError("cannot examine", file, errno);
    return false;
}

bool writeFileWhole(const std::string& path, std::string_view contents, mode_t mode, std::string& error) {
    if (path.empty()) {
        error = "a file name is needed, got an empty one";
        return false;
    }
    // What the path leads to, as open would follow it: a device or a pipe
    // (/dev/stdout) is refused by the name given, before any link is read.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) {
            error = notARegularFile(path, old);
            return false;
        }
    } else if (errno != ENOENT) {
        error = systemError("cannot examine", path, errno);
        return false;
    }
    std::string file;
    if (!resolveLinks(path, file, error)) return false;
    // Errors name the path given, and the file that a link leads to.
    const std::string shown = file == path ? path : path + " (a link to " + file + ")";
    bool exists = true;
    if (::stat(file.c_str(), &old) != 0) {
        if (errno != ENOENT) {
            error = systemError("cannot examine", shown, errno);
            return false;
        }
        exists = false;
    } else if (!S_ISREG(old.st_mode)) {
        error = notARegularFile(shown, old);
        return false;
    }
    if (exists && !mayWrite(file, old, error)) return false;

    // Everything that needs memory is made before the rename: once the new
    // file is in place, nothing may fail any more. A new file is made with
    // its final mode, which open reduces by the umask; a replacement stays
    // private (0600) until it has its final owner and mode.
    const std::string directory = std::filesystem::path(file).parent_path().string();
    std::string temporary;
    FileDescriptor fd(makeTemporary(file, exists ? 0600 : mode, temporary));
    if (fd.get() < 0) {
        error = systemError("cannot create a temporary file beside", shown, errno);
        return false;
    }
    bool done = writeAll(fd.get(), contents);
    int reason = errno;
    if (done && exists && !takeOver(fd.get(), file, shown, old, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (done && ::fsync(fd.get()) != 0) {
        done = false;
        reason = errno;
    }
    if (!fd.close() && done) {
        done = false;
        reason = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        error = systemError("cannot write", shown, reason);
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        reason = errno;
        ::unlink(temporary.c_str());
        error = systemError("cannot replace", shown, reason);
        return false;
    }
    // Makes the rename itself durable; the new file is in place either way.
    FileDescriptor folder(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return true;
}

}  // namespace win
