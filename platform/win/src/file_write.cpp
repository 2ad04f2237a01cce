// Files written whole, through a temporary file and a rename, every step in
// the one folder opened for the write.
#include "win/file_write.h"

#include <fcntl.h>
#include <grp.h>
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
#include <vector>

#include "file_messages.h"
#include "file_replace.h"

namespace win {
namespace {

// The extended attribute that holds a file's access control list.
constexpr char kAccessList[] = "system.posix_acl_access";

// Another process replaced, removed or made the file between two steps of a
// write (or a read before it).
std::string changedMeanwhile(const FilePlace& place) {
    return place.shown() + " was changed by another process while it was being written; it was left as it is now";
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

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

// Makes a new temporary file in the folder of `place` with `mode` (less the
// umask), named as nameBeside gives `<name>.tmp.` and six random characters.
// The descriptor, or -1 with errno.
int makeTemporary(const FilePlace& place, mode_t mode, std::string& temporary) {
    constexpr std::string_view kRandom = "XXXXXX";
    std::string base = place.nameBeside(std::string(".tmp.").append(kRandom));
    base.resize(base.size() - kRandom.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = base + randomCharacters();
        const int fd = ::openat(place.folder(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The value of the extended attribute `name` of the open file `fd`; false
// with errno set when it cannot be read (ENODATA: the file has none of that
// name).
bool readAttribute(int fd, const char* name, std::string& value) {
    while (true) {
        const ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;  // else it grew since
    }
}

// The names of the extended attributes of the open file `fd`, each ended by
// a zero byte; false with errno set when they cannot be listed.
bool listAttributes(int fd, std::string& names) {
    while (true) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return false;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// The rights (read, write, execute bits) that the owning group of the old
// file `fd` has beyond others: by the entries of its access control list
// where it has one, else by its mode bits.
unsigned groupRightsBeyondOthers(int fd, const struct stat& old) {
    unsigned group = (old.st_mode >> 3) & 7;
    unsigned others = old.st_mode & 7;
    // The list as the kernel keeps it: a 4-byte version, then entries of a
    // 2-byte tag, 2-byte rights and a 4-byte id, all little-endian.
    constexpr unsigned kOwningGroup = 0x04;
    constexpr unsigned kOthers = 0x20;
    std::string list;
    if (readAttribute(fd, kAccessList, list) && list.size() >= 4) {
        auto number = [&](std::size_t at, int bytes) {
            unsigned value = 0;
            for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(list[at + static_cast<std::size_t>(i)]);
            return value;
        };
        for (std::size_t at = 4; at + 8 <= list.size(); at += 8) {
            if (number(at, 2) == kOwningGroup) group = number(at + 2, 2) & 7;
            if (number(at, 2) == kOthers) others = number(at + 2, 2) & 7;
        }
    }
    return group & ~others;
}

// "group staff (gid 50)", or "group 50" where the system knows no name.
std::string groupText(gid_t gid) {
    std::vector<char> buffer(1024);
    struct group entry {};
    struct group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found == nullptr) return "group " + std::to_string(gid);
    return std::string("group ") + found->gr_name + " (gid " + std::to_string(gid) + ")";
}

// Gives the temporary `fd` the owner and group of the old file `old` where
// the process may set them (the superuser both; another user a group it
// belongs to); `now` is what the temporary has then. Where the group cannot
// be kept, the temporary has the folder's group or the writer's own, whose
// members would get whatever the old group may do beyond others: that is
// refused.
bool takeOwner(int fd, int oldFd, const std::string& file, const struct stat& old, struct stat& now, std::string& error) {
    if (::fstat(fd, &now) != 0) {
        error = systemError("cannot write", file, errno);
        return false;
    }
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        if (::fstat(fd, &now) != 0) {
            error = systemError("cannot write", file, errno);
            return false;
        }
    }
    if (now.st_gid != old.st_gid && groupRightsBeyondOthers(oldFd, old) != 0) {
        error = file + " belongs to " + groupText(old.st_gid) + ", which this user (uid " + std::to_string(::geteuid()) +
                ") is not in; written anew it would belong to " + groupText(now.st_gid) +
                ", whose members would get what its group may do beyond others";
        return false;
    }
    return true;
}

// Gives the temporary `fd` the access control list and the user extended
// attributes of the old file `oldFd`; other attributes (security labels,
// trusted ones) are left as the new file has them. A temporary that got an
// access control list from the folder's default one loses it when the old
// file has none. A file system without extended attributes has nothing to
// copy.
bool copyAttributes(int fd, int oldFd, const std::string& shown, std::string& error) {
    std::string value;
    if (readAttribute(oldFd, kAccessList, value)) {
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
    if (!listAttributes(oldFd, names)) {
        if (errno == ENOTSUP) return true;
        error = systemError("cannot copy the extended attributes of", shown, errno);
        return false;
    }
    for (std::size_t at = 0; at < names.size();) {
        const char* name = names.c_str() + at;
        at += std::strlen(name) + 1;
        if (std::strncmp(name, "user.", 5) != 0) continue;
        if (!readAttribute(oldFd, name, value)) {
            if (errno == ENODATA) continue;  // removed since it was listed
        } else if (::fsetxattr(fd, name, value.data(), value.size(), 0) == 0) {
            continue;
        }
        error = systemError(std::string("cannot copy the extended attribute ") + name + " of", shown, errno);
        return false;
    }
    return true;
}

// Gives the temporary `fd` what the old file has: first its owner and group
// (takeOwner), as a change of owner clears the set-user-ID and set-group-ID
// bits; then its access control list and user extended attributes, as an
// access control list sets the group bits to its mask; its mode bits last.
// The set-user-ID bit is not carried over to a file of another owner, nor
// the set-group-ID bit to one of another group.
bool takeOver(int fd, int oldFd, const FilePlace& place, const struct stat& old, std::string& error) {
    struct stat now {};
    if (!takeOwner(fd, oldFd, place.file(), old, now, error)) return false;
    if (!copyAttributes(fd, oldFd, place.shown(), error)) return false;
    mode_t mode = old.st_mode & 07777;
    if (now.st_uid != old.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
    if (now.st_gid != old.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
    if (::fchmod(fd, mode) != 0) {
        error = systemError("cannot write", place.shown(), errno);
        return false;
    }
    return true;
}

// Moves the finished temporary to the file's name. A file that did not exist
// is not put over one that another process made meanwhile.
bool moveInPlace(const FilePlace& place, const std::string& temporary, bool replacing) {
    const int folder = place.folder();
    if (!replacing) {
        if (::renameat2(folder, temporary.c_str(), folder, place.name().c_str(), RENAME_NOREPLACE) == 0) return true;
        // File systems without the flag: the name was found free just before.
        if (errno != EINVAL && errno != ENOSYS) return false;
    }
    return ::renameat(folder, temporary.c_str(), folder, place.name().c_str()) == 0;
}

}  // namespace

bool openToReplace(const FilePlace& place, FileDescriptor& fd, struct stat& info, std::string& error) {
    fd = FileDescriptor();
    if (::fstatat(place.folder(), place.name().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return true;
        error = systemError("cannot examine", place.shown(), errno);
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        // Links were followed to this name: one that stands here now was
        // put here since.
        error = changedMeanwhile(place);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notARegularFile(place.shown(), info, "file");
        return false;
    }
    if ((info.st_mode & 0222) == 0) {
        error = place.file() + " is read-only";
        return false;
    }
    // Opening it for writing asks the system whether this process may write
    // it, for the very file whose owner, mode and attributes are then read.
    FileDescriptor opened(
        ::openat(place.folder(), place.name().c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (opened.get() < 0) {
        if (errno == EROFS) error = place.file() + " is on a read-only file system";
        else if (errno == EACCES || errno == EPERM) error = notAllowed(place.file(), info, "written");
        else if (errno == ELOOP || errno == ENOENT) error = changedMeanwhile(place);
        else error = systemError("cannot open", place.shown(), errno);
        return false;
    }
    struct stat opens {};
    if (::fstat(opened.get(), &opens) != 0) {
        error = systemError("cannot examine", place.shown(), errno);
        return false;
    }
    if (!sameFile(opens, info)) {
        error = changedMeanwhile(place);
        return false;
    }
    info = opens;
    fd = std::move(opened);
    return true;
}

bool writeWhole(const FilePlace& place, std::string_view contents, mode_t mode, const FileIdentity* expected,
                std::string& error) {
    const std::string& shown = place.shown();
    if (!place.folderExists()) {
        error = systemError("cannot create a temporary file beside", shown, ENOENT);
        return false;
    }
    FileDescriptor old;
    struct stat oldInfo {};
    if (!openToReplace(place, old, oldInfo, error)) return false;
    const bool exists = old.get() >= 0;
    if (expected != nullptr &&
        (expected->exists != exists || (exists && (expected->device != oldInfo.st_dev || expected->inode != oldInfo.st_ino)))) {
        error = changedMeanwhile(place);
        return false;
    }

    // Everything that needs memory is made before the rename: once the new
    // file is in place, nothing may fail any more. A new file is made with
    // its final mode, which the system reduces by the umask; a replacement
    // stays private (0600) until it has its final owner and mode.
    std::string temporary;
    FileDescriptor fd(makeTemporary(place, exists ? 0600 : mode, temporary));
    if (fd.get() < 0) {
        error = systemError("cannot create a temporary file beside", shown, errno);
        return false;
    }
    // From here on a failure removes the temporary, from the same folder.
    auto fail = [&](std::string reason) {
        ::unlinkat(place.folder(), temporary.c_str(), 0);
        error = std::move(reason);
        return false;
    };
    std::string reason;
    if (exists && !takeOver(fd.get(), old.get(), place, oldInfo, reason)) return fail(std::move(reason));
    if (!writeAll(fd.get(), contents) || ::fsync(fd.get()) != 0 || !fd.close())
        return fail(systemError("cannot write", shown, errno));

    // The name must still be the file examined, or still be free.
    struct stat now {};
    const bool stands = ::fstatat(place.folder(), place.name().c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (!stands && errno != ENOENT) return fail(systemError("cannot examine", shown, errno));
    if (stands != exists || (exists && !sameFile(now, oldInfo))) return fail(changedMeanwhile(place));
    if (!moveInPlace(place, temporary, exists)) {
        const int why = errno;
        return fail(why == EEXIST ? changedMeanwhile(place) : systemError("cannot replace", shown, why));
    }
    // Makes the rename itself durable; the new file is in place either way.
    FileDescriptor folder(::openat(place.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return true;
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
            error = notARegularFile(path, old, "file");
            return false;
        }
    } else if (errno != ENOENT) {
        error = systemError("cannot examine", path, errno);
        return false;
    }
    FilePlace place;
    if (!place.find(path, "file", error)) return false;
    return writeWhole(place, contents, mode, nullptr, error);
}

}  // namespace win
