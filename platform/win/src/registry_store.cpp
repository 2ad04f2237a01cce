// The registry store: the registry file of this computer, read and changed
// under a lock, and written whole.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "file_descriptor.h"
#include "file_messages.h"
#include "file_place.h"
#include "file_replace.h"
#include "registry_parts.h"
#include "win/registry.h"

namespace win {

using namespace registry_parts;

namespace {

// Reads from `fd` onto `text` until `text` holds `size` bytes or the file
// ends (`ended`). The bytes go straight into `text`: no buffer on the stack,
// which may be small on a host's thread.
bool readUpTo(int fd, const std::string& file, std::size_t size, std::string& text, bool& ended, std::string& error) {
    constexpr std::size_t kChunk = 65536;
    ended = false;
    while (text.size() < size) {
        const std::size_t had = text.size();
        // Within the room reserved where there is any, so that the end of a
        // file read whole is found without moving it.
        std::size_t chunk = std::min(kChunk, size - had);
        if (text.capacity() > had) chunk = std::min(chunk, text.capacity() - had);
        text.resize(had + chunk);
        const ssize_t n = ::read(fd, text.data() + had, text.size() - had);
        text.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n == 0) {
            ended = true;
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            error = systemError("cannot read", file, errno);
            return false;
        }
    }
    return true;
}

// "; a registry file may be at most 67108864 bytes (64 MiB)".
std::string theLimit() {
    return "; a registry file may be at most " + std::to_string(kMaxRegistryFileSize) + " bytes (" +
           std::to_string(kMaxRegistryFileSize >> 20) + " MiB)";
}

std::string tooLarge(const std::string& file, std::uintmax_t size) {
    return file + " is " + std::to_string(size) + " bytes" + theLimit();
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
    // One byte beyond: the read that finds the end.
    text.reserve(static_cast<std::size_t>(info.st_size) + 1);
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

}  // namespace

// ---------------------------------------------------------------- the store

// What a store without a file answers.
constexpr char kNoFile[] = "no registry file is set (DTM_REGISTRY_FILE, XDG_CONFIG_HOME or HOME)";

std::string RegistryStore::defaultFile() {
    if (const char* file = std::getenv("DTM_REGISTRY_FILE"); file != nullptr && file[0] != '\0') return file;
    const std::string config = configHome();
    return config.empty() ? std::string() : config + "/dtm/registry.reg";
}

namespace {

// Finds the registry file `file` (see FilePlace::find). A name that leads
// through a link of /proc to a file that a process holds open (/dev/stdout)
// is refused: the registry file is replaced whole, with its lock file
// beside it, which only a file in a folder can be.
bool findFile(const std::string& file, FilePlace& place, std::string& error) {
    if (!place.find(file, "registry file", error)) return false;
    if (place.openFile() == FilePlace::OpenFile::none) return true;
    struct stat info {};
    if (place.examine(info) && S_ISDIR(info.st_mode)) error = notARegularFile(place.shown(), info, "registry file");
    else error = place.shown() + " leads through /proc to a file that a process holds open; a registry file is named by its path";
    return false;
}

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
// change (`toChange`) and where the system says that it may not be written
// either, as one that may not be read or written.
bool readAt(const FilePlace& place, bool toChange, RegistryContents& contents, FileIdentity& read, std::string& error) {
    contents = RegistryContents();
    read = FileIdentity();
    if (!place.folderExists()) return true;
    const std::string& file = place.file();
    struct stat info {};
    if (!place.examine(info)) {
        if (errno == ENOENT) return true;
        error = systemError("cannot examine", file, errno);
        return false;
    }
    // Anything but a regular file is refused without being opened: a FIFO
    // would block, a device may act on being opened. Links were followed to
    // this name, so a link here now was put here since.
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        error = notARegularFile(file, info, "registry file");
        return false;
    }
    FileDescriptor fd(
        ::openat(place.folder(), place.name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return true;
        if (errno == ELOOP) error = place.shown() + " was changed by another process while it was being read";
        else if (errno == EACCES)
            error = notAllowed(file, info,
                               toChange && accessRefusal(place.folder(), place.name().c_str(), W_OK, AT_SYMLINK_NOFOLLOW) > 0
                                   ? "read or written"
                                   : "read");
        else error = systemError("cannot open", file, errno);
        return false;
    }
    // What was opened, in case the file was replaced since.
    if (::fstat(fd.get(), &info) != 0) {
        error = systemError("cannot examine", file, errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notARegularFile(file, info, "registry file");
        return false;
    }
    read = FileIdentity{.exists = true, .device = info.st_dev, .inode = info.st_ino};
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

// Why the exclusive lock on the lock file open as `fd` cannot be taken, for
// the system's reason `reason`. Where it is open for reading only (another
// user made it) and the file system locks only what is open for writing
// (NFS answers EBADF), the lock file must be writable by this user.
std::string cannotLock(int fd, const std::string& lockFile, int reason) {
    struct stat info {};
    if (reason == EBADF && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY && ::fstat(fd, &info) == 0) {
        return "cannot lock " + lockFile + ": on this file system the lock file must be writable by " + thisUser() + "; " +
               ownerAndMode(info);
    }
    return systemError("cannot lock", lockFile, reason);
}

// Takes the exclusive lock on `fd`. A writer that waits longer than a second
// says so once on stderr: whoever may open the lock file can hold it.
bool takeLock(int fd, const std::string& lockFile, std::string& error) {
    const auto start = std::chrono::steady_clock::now();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            error = cannotLock(fd, lockFile, errno);
            return false;
        }
        if (std::chrono::steady_clock::now() - start >= std::chrono::seconds(1)) {
            std::fprintf(stderr, "waiting for the lock %s: another process holds it\n", lockFile.c_str());
            std::fflush(stderr);
            while (::flock(fd, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    error = cannotLock(fd, lockFile, errno);
                    return false;
                }
            }
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// How often the lock is taken again on a lock file that was removed or
// replaced at its name while this writer waited for it.
constexpr int kMostRelocks = 100;

// Takes the exclusive lock on the lock file beside the registry file in
// `place`, "<file>.lock" (its name shortened where the folder takes no
// longer one), made where there is none; `lock` holds it open. The lock
// held is that of the file that stands at the name once it is taken: a
// writer that waited on a lock file that was removed or replaced meanwhile
// (by an operator, another tool) locks the file that stands there now, so
// that no two writers ever hold locks on two files.
bool lockFileBeside(const FilePlace& place, FileDescriptor& lock, std::string& error) {
    const std::string lockName = place.nameBeside(".lock");
    const std::string lockFile = place.pathBeside(lockName);
    for (int attempt = 0; attempt <= kMostRelocks; ++attempt) {
        lock = FileDescriptor(openLockFile(place.folder(), lockName));
        if (lock.get() < 0) {
            error = errno == ELOOP ? lockFile + " is a symbolic link; the lock file must be a regular file"
                                   : systemError("cannot open the lock file", lockFile, errno);
            return false;
        }
        struct stat locked {};
        if (::fstat(lock.get(), &locked) != 0 || !S_ISREG(locked.st_mode)) {
            error = lockFile + " is not a regular file";
            return false;
        }
        if (!takeLock(lock.get(), lockFile, error)) return false;
        struct stat standing {};
        if (::fstatat(place.folder(), lockName.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
            standing.st_dev == locked.st_dev && standing.st_ino == locked.st_ino)
            return true;
    }
    error = "cannot lock " + lockFile + ": it was removed or replaced each of the " + std::to_string(kMostRelocks + 1) +
            " times that it was locked";
    lock = FileDescriptor();
    return false;
}

// A change applied to the registry file as it is now: the file read, and
// the text to write, or that the change changes nothing.
struct PreparedChange {
    FileIdentity read;
    bool unchanged = false;
    std::string formatted;
};

// Reads the registry file in `place`, lets `change` change it and formats
// the result. A text beyond the largest file read would be written but never
// read again: that change is refused. False with the reason in `error`.
bool prepareChange(const FilePlace& place, const RegistryChange& change, PreparedChange& prepared, std::string& error) {
    RegistryContents contents;
    RegistryContents changed;
    if (!readAt(place, true, contents, prepared.read, error)) return false;
    if (!tryChange(change, contents, changed, error)) return false;
    prepared.unchanged = changed == contents;
    if (prepared.unchanged) return true;
    prepared.formatted = formatRegistryFile(changed);
    if (prepared.formatted.size() <= kMaxRegistryFileSize) return true;
    error = "the change would make " + place.file() + " " + std::to_string(prepared.formatted.size()) + " bytes" + theLimit();
    return false;
}

}  // namespace

bool RegistryStore::read(RegistryContents& contents, std::string& error) const {
    // A write replaces the file by a rename, so a reader without the lock
    // still sees either the old or the new file, never a part of one.
    if (file_.empty()) {
        error = kNoFile;
        return false;
    }
    FilePlace place;
    FileIdentity read;
    return findFile(file_, place, error) && readAt(place, false, contents, read, error);
}

bool RegistryStore::update(const RegistryChange& change, std::string& error) {
    if (file_.empty()) {
        error = kNoFile;
        return false;
    }
    // The file's folder is opened once; the lock, the reads and the write
    // all go through it.
    FilePlace place;
    if (!findFile(file_, place, error)) return false;
    {
        // A change that leaves the registry as it is needs neither the lock
        // nor write access: it is tried on the file as it is now. Every
        // refusal that the file, its folder or the change decide comes then,
        // before anything is made: no folder, no lock file. Other writers
        // may replace the file meanwhile: what they leave at the name is
        // decided on under the lock, not here.
        PreparedChange now;
        if (!prepareChange(place, change, now, error)) return false;
        if (now.unchanged) return true;
        FileDescriptor old;
        struct stat info {};
        if (place.folderExists() && openToReplace(place, old, info, error) == Replacing::refused) return false;
        error.clear();
    }

    if (!place.makeFolders(error)) return false;
    FileDescriptor lock;
    if (!lockFileBeside(place, lock, error)) return false;

    // Held until `lock` is closed on return; the file may have changed since
    // it was read. The writer refuses a file that this process may not
    // write, and one that is not the file read.
    PreparedChange locked;
    if (!prepareChange(place, change, locked, error)) return false;
    if (locked.unchanged) return true;
    return writeWhole(place, locked.formatted, 0644, &locked.read, error);
}

}  // namespace win
