// Files written whole, through a temporary file and a rename, every step in
// the one folder opened for the write.
#include "win/file_write.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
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

// A temporary file beside the file of a place, named as nameBeside gives
// `<name>.tmp.` and six random characters. It is removed, from the same
// folder, on every way out (a failure, an exception) unless it was put in
// the file's place.
class Temporary {
public:
    explicit Temporary(const FilePlace& place) : place_(place) {}
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        fd_.close();
        if (!name_.empty() && !placed_) ::unlinkat(place_.folder(), name_.c_str(), 0);
    }

    // Makes it with `mode` (less the umask); false with errno set.
    bool make(mode_t mode) {
        constexpr std::string_view kRandom = "XXXXXX";
        std::string base = place_.nameBeside(std::string(".tmp.").append(kRandom));
        base.resize(base.size() - kRandom.size());
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = base + randomCharacters();
            const int fd = ::openat(place_.folder(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd >= 0) {
                fd_ = FileDescriptor(fd);
                name_ = std::move(name);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
    int fd() const { return fd_.get(); }
    const std::string& name() const { return name_; }
    // Closes it, flushed to disk; false with errno set.
    bool finish() { return ::fsync(fd_.get()) == 0 && fd_.close(); }
    // It stands in the file's place now, and stays.
    void placed() { placed_ = true; }

private:
    const FilePlace& place_;
    FileDescriptor fd_;
    std::string name_;
    bool placed_ = false;
};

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

// What the owning group of a file may do and what others may, as three
// bits each (read, write, execute), and the groups that its access control
// list names.
struct GroupRights {
    unsigned group = 0;
    unsigned others = 0;
    std::vector<gid_t> namedGroups;
};

// The rights of the old file `fd`: by its access control list where it has
// one (the owning group's entry under the mask), else by its mode bits.
GroupRights groupRights(int fd, const struct stat& old) {
    GroupRights rights{.group = (old.st_mode >> 3) & 7u, .others = old.st_mode & 7u, .namedGroups = {}};
    // The list as the kernel keeps it: a 4-byte version, then entries of a
    // 2-byte tag, 2-byte rights and a 4-byte id, all little-endian.
    constexpr unsigned kOwningGroup = 0x04;
    constexpr unsigned kNamedGroup = 0x08;
    constexpr unsigned kMask = 0x10;
    constexpr unsigned kOthers = 0x20;
    std::string list;
    if (!readAttribute(fd, kAccessList, list) || list.size() < 4) return rights;
    auto number = [&](std::size_t at, int bytes) {
        unsigned value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(list[at + static_cast<std::size_t>(i)]);
        return value;
    };
    unsigned mask = 7;
    for (std::size_t at = 4; at + 8 <= list.size(); at += 8) {
        const unsigned tag = number(at, 2);
        const unsigned bits = number(at + 2, 2) & 7;
        if (tag == kOwningGroup) rights.group = bits;
        if (tag == kNamedGroup) rights.namedGroups.push_back(static_cast<gid_t>(number(at + 4, 4)));
        if (tag == kMask) mask = bits;
        if (tag == kOthers) rights.others = bits;
    }
    rights.group &= mask;
    return rights;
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

// Whether this process may give a file that it owns the group `gid`: the
// superuser may give any, another user a group it belongs to.
bool mayGiveGroup(gid_t gid) {
    if (::geteuid() == 0 || ::getegid() == gid) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// Why the old file `fd` (examined as `old`), written anew as a file of group
// `now` because its own group cannot be kept, would give somebody rights
// that they lacked; empty where it would not: where its group may do just
// what others may, and no entry of its access control list names `now`.
// Otherwise the members of the old group would get what others may do
// beyond them, or those of `now` what the old group may do beyond others or
// beyond what the list gives them.
std::string groupRefusal(int fd, const std::string& file, const struct stat& old, gid_t now) {
    const GroupRights rights = groupRights(fd, old);
    std::string loss;
    if ((rights.group & ~rights.others) != 0) loss = ", whose members would get what its group may do beyond others";
    else if (rights.group != rights.others)
        loss = ", and the members of " + groupText(old.st_gid) + " would get what others may do beyond its group";
    else if (std::find(rights.namedGroups.begin(), rights.namedGroups.end(), now) != rights.namedGroups.end())
        loss = ", whose members would get what its group may do instead of what its access control list gives them";
    if (loss.empty()) return {};
    return file + " belongs to " + groupText(old.st_gid) + ", which " + thisUser() +
           " is not in; written anew it would belong to " + groupText(now) + loss;
}

// Gives the temporary `fd` the owner and group of the old file `oldFd`
// (examined as `old`) where the process may set them (the superuser both;
// another user a group it belongs to); `now` is what the temporary has
// then. The group that it has otherwise (the folder's or the writer's own)
// was judged before anything was made; it is judged again here as it is.
bool copyOwnerAndGroup(int fd, int oldFd, const FilePlace& place, const struct stat& old, struct stat& now,
                       std::string& error) {
    if (::fstat(fd, &now) != 0) {
        error = systemError("cannot write", place.shown(), errno);
        return false;
    }
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid) {
            // The group alone; where that fails too, the group that the
            // temporary has then is judged below.
            [[maybe_unused]] const int grouped = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
        if (::fstat(fd, &now) != 0) {
            error = systemError("cannot write", place.shown(), errno);
            return false;
        }
    }
    if (now.st_gid != old.st_gid) {
        error = groupRefusal(oldFd, place.file(), old, now.st_gid);
        if (!error.empty()) return false;
    }
    return true;
}

// Gives the temporary `fd` the access control list and the user extended
// attributes of the old file `oldFd`; other attributes (security labels,
// trusted ones) are left as the new file has them. A temporary that got an
// access control list from the folder's default one loses it when the old
// file has none. A file system without extended attributes has nothing to
// copy.
bool copyAccessList(int fd, int oldFd, const std::string& shown, std::string& error) {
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
        error = systemError("cannot copy the extended attribute " + escapedForMessage(name) + " of", shown, errno);
        return false;
    }
    return true;
}

// Gives the temporary `fd`, written, the mode bits of the old file: after
// its contents, as a write by a process that may not keep them clears the
// set-user-ID and set-group-ID bits, and after its access control list,
// which sets the group bits to its mask. The set-user-ID bit is not carried
// over to a file of another owner, nor the set-group-ID bit to one of
// another group.
bool copyMode(int fd, const FilePlace& place, const struct stat& old, const struct stat& now, std::string& error) {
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
        // File systems without the flag, and systems or filters of system
        // calls without renameat2 (a filter answers EPERM): the name was
        // found free just before. Where the system itself refuses the rename
        // (EPERM), the plain rename is refused as well.
        if (errno != EINVAL && errno != ENOSYS && errno != EPERM) return false;
    }
    return ::renameat(folder, temporary.c_str(), folder, place.name().c_str()) == 0;
}

// Why the file open as `fd` (any descriptor, also one opened with O_PATH),
// examined as `info`, may not be replaced in `place` by this process, as its
// own attributes or its folder decide; empty where it may.
std::string replaceRefusal(const FilePlace& place, int fd, const struct stat& info, const struct stat& folder) {
    struct statx attributes {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &attributes) == 0) {
        const auto has = [&](std::uint64_t attribute) {
            return (attributes.stx_attributes_mask & attributes.stx_attributes & attribute) != 0;
        };
        if (has(STATX_ATTR_IMMUTABLE)) return place.file() + " is immutable: nobody may replace it, not even the superuser";
        if (has(STATX_ATTR_APPEND)) return place.file() + " is append-only: it may only be added to, not replaced";
    }
    if ((info.st_mode & 0222) == 0) return place.file() + " is read-only";
    // A sticky folder that others or its group may write (as /tmp is, or a
    // team's folder): there the system
    // lets only a file's owner or the folder's owner (or the superuser)
    // remove or replace it. Beyond that, as the system's rule for files in
    // shared folders has it, a file there is replaced only where it belongs
    // to this user or to the folder's owner, by the superuser too: another
    // user's file may be a trap, set for whoever writes to that name.
    if (sharedStickyFolder(folder)) {
        const uid_t self = ::geteuid();
        const std::string rule = place.file() + " belongs to uid " + std::to_string(info.st_uid) +
                                 " in a sticky folder that others may write: only its owner or the folder's owner (uid " +
                                 std::to_string(folder.st_uid) + ") may replace a file there";
        if (info.st_uid != self && info.st_uid != folder.st_uid)
            return rule + ", and " + thisUser() + " replaces only a file of its own or of the folder's owner";
        if (self != 0 && self != info.st_uid && self != folder.st_uid)
            return rule + ", not " + thisUser();
    }
    return {};
}

// Why the file that `place` leads to through a link of /proc, held open by
// a process, is not written: only a descriptor of this process that is open
// for writing is written into; no other such file has a name of its own to
// replace. Empty for a descriptor that may be written.
std::string openFileRefusal(const FilePlace& place) {
    struct stat info {};
    if (place.examine(info) && S_ISDIR(info.st_mode)) return notARegularFile(place.shown(), info, "file");
    constexpr char kRule[] = ": through /proc only this process's own descriptors open for writing are written";
    if (place.openFile() != FilePlace::OpenFile::ownDescriptor) return place.shown() + " is no descriptor of this process" + kRule;
    const int flags = ::fcntl(place.descriptor(), F_GETFL);
    if (flags < 0) return systemError("cannot examine", place.shown(), errno);
    if ((flags & O_PATH) != 0 || (flags & O_ACCMODE) == O_RDONLY)
        return place.shown() + " is a descriptor of this process open for reading only" + kRule;
    return {};
}

}  // namespace

Replacing openToReplace(const FilePlace& place, FileDescriptor& fd, struct stat& info, std::string& error) {
    fd = FileDescriptor();
    if (place.openFile() != FilePlace::OpenFile::none) {
        // Such a file has no name in a folder: it is never replaced (the
        // callers write into it, or refuse it, before they get here).
        error = place.shown() + " leads through /proc to a file that a process holds open, which is never replaced";
        return Replacing::refused;
    }
    error = unchangeableFolder(place.folder(), place.folderShown(), true);
    if (!error.empty()) return Replacing::refused;
    // A file is replaced by a new one made beside it.
    const std::string why = "; a file in it is written whole, through a new file beside it, so its folder must be writable";
    if (!place.examine(info)) {
        if (errno != ENOENT) {
            error = systemError("cannot examine", place.shown(), errno);
            return Replacing::refused;
        }
        error = unwritableFolder(place.folder(), place.folderShown(), why);
        return error.empty() ? Replacing::allowed : Replacing::refused;
    }
    if (S_ISLNK(info.st_mode)) {
        // Links were followed to this name: one that stands here now was
        // put here since.
        error = changedMeanwhile(place);
        return Replacing::changed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notARegularFile(place.shown(), info, "file");
        return Replacing::refused;
    }
    struct stat folder {};
    if (::fstat(place.folder(), &folder) != 0) {
        error = systemError("cannot examine", place.shown(), errno);
        return Replacing::refused;
    }
    // Opening it for writing asks the system whether this process may write
    // it. Everything else is decided on the file so opened, which is the
    // file that stands at the name now, whatever stood there a moment ago
    // (another writer may have renamed its new file over it since).
    FileDescriptor opened(
        ::openat(place.folder(), place.name().c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (opened.get() < 0) {
        const int reason = errno;
        if (reason == ELOOP || reason == ENOENT) {
            error = changedMeanwhile(place);
            return Replacing::changed;
        }
        if (reason == EROFS) {
            error = place.file() + " is on a read-only file system";
            return Replacing::refused;
        }
        if (reason != EACCES && reason != EPERM) {
            error = systemError("cannot open", place.shown(), reason);
            return Replacing::refused;
        }
        // Refused by the file that stands there now, or by its attributes.
        FileDescriptor standing(::openat(place.folder(), place.name().c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat now {};
        if (standing.get() < 0 || ::fstat(standing.get(), &now) != 0 || !S_ISREG(now.st_mode)) {
            error = changedMeanwhile(place);
            return Replacing::changed;
        }
        error = replaceRefusal(place, standing.get(), now, folder);
        if (error.empty()) error = notAllowed(place.file(), now, "written");
        return Replacing::refused;
    }
    if (::fstat(opened.get(), &info) != 0) {
        error = systemError("cannot examine", place.shown(), errno);
        return Replacing::refused;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notARegularFile(place.shown(), info, "file");
        return Replacing::refused;
    }
    error = replaceRefusal(place, opened.get(), info, folder);
    if (error.empty()) error = unwritableFolder(place.folder(), place.folderShown(), why);
    if (!error.empty()) return Replacing::refused;
    // Where the new file cannot keep the old one's group, it gets the
    // folder's (in a set-group-ID folder) or this process's own.
    if (!mayGiveGroup(info.st_gid)) {
        const gid_t instead = (folder.st_mode & S_ISGID) != 0 ? folder.st_gid : ::getegid();
        if (instead != info.st_gid) {
            error = groupRefusal(opened.get(), place.file(), info, instead);
            if (!error.empty()) return Replacing::refused;
        }
    }
    fd = std::move(opened);
    return Replacing::allowed;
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
    if (openToReplace(place, old, oldInfo, error) != Replacing::allowed) return false;
    const bool exists = old.get() >= 0;
    if (expected != nullptr &&
        (expected->exists != exists || (exists && (expected->device != oldInfo.st_dev || expected->inode != oldInfo.st_ino)))) {
        error = changedMeanwhile(place);
        return false;
    }

    // A new file is made with its final mode, which the system reduces by
    // the umask; a replacement stays private (0600) until it has its final
    // owner, contents and mode. Everything that needs memory is done before
    // the rename: once the new file is in place, nothing may fail any more.
    Temporary temporary(place);
    if (!temporary.make(exists ? 0600 : mode)) {
        error = systemError("cannot create a temporary file beside", shown, errno);
        return false;
    }
    struct stat now {};
    if (exists && !copyOwnerAndGroup(temporary.fd(), old.get(), place, oldInfo, now, error)) return false;
    if (!writeAll(temporary.fd(), contents)) {
        error = systemError("cannot write", shown, errno);
        return false;
    }
    if (exists && (!copyAccessList(temporary.fd(), old.get(), shown, error) || !copyMode(temporary.fd(), place, oldInfo, now, error)))
        return false;
    if (!temporary.finish()) {
        error = systemError("cannot write", shown, errno);
        return false;
    }

    // The name must still be the file examined, or still be free.
    struct stat standing {};
    const bool stands = ::fstatat(place.folder(), place.name().c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!stands && errno != ENOENT) {
        error = systemError("cannot examine", shown, errno);
        return false;
    }
    if (stands != exists || (exists && !sameFile(standing, oldInfo))) {
        error = changedMeanwhile(place);
        return false;
    }
    if (!moveInPlace(place, temporary.name(), exists)) {
        error = errno == EEXIST ? changedMeanwhile(place) : systemError("cannot replace", shown, errno);
        return false;
    }
    temporary.placed();
    // Makes the rename itself durable; the new file is in place either way.
    FileDescriptor folder(::openat(place.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return true;
}

bool examineFile(const std::string& path, struct stat& info) {
    FilePlace place;
    std::string error;
    return !path.empty() && place.find(path, "file", error) && place.folderExists() && place.examine(info);
}

bool leadsToAnOpenFile(const std::string& path) {
    FilePlace place;
    std::string error;
    return !path.empty() && place.find(path, "file", error) && place.openFile() != FilePlace::OpenFile::none;
}

bool leadsNowhereThroughProc(const std::string& path) {
    FilePlace place;
    std::string error;
    return !path.empty() && !place.find(path, "file", error) && place.leadsNowhereThroughProc();
}

bool writeFileWhole(const std::string& path, std::string_view contents, mode_t mode, std::string& error, int* descriptor) {
    if (descriptor != nullptr) *descriptor = -1;
    if (path.empty()) {
        error = "a file name is needed, got an empty one";
        return false;
    }
    FilePlace place;
    if (!place.find(path, "file", error)) return false;
    if (place.openFile() == FilePlace::OpenFile::none) return writeWhole(place, contents, mode, nullptr, error);
    // A descriptor of this process reached through /proc (/dev/stdout) is
    // written into as it stands: at its offset, or at the end where it was
    // opened to append, as every program that writes there does.
    error = openFileRefusal(place);
    if (!error.empty()) return false;
    if (descriptor != nullptr) *descriptor = place.descriptor();
    if (!writeAll(place.descriptor(), contents)) {
        error = systemError("cannot write", place.shown(), errno);
        return false;
    }
    return true;
}

}  // namespace win
