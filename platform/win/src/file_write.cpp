// Files written whole, through a temporary file and a rename.
#include "win/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "file_descriptor.h"

namespace win {
namespace {

std::string systemError(const std::string& what, const std::string& file, int error) {
    return what + " " + file + ": " + std::strerror(error);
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

// Gives the new file the old one's owner and group where the process may
// (the superuser both; another user a group it belongs to), then its mode
// bits: a change of owner clears the set-user-ID and set-group-ID bits, so
// the mode comes last.
bool takeOver(int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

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

mode_t newFileMode(mode_t mode) {
    mode_t mask = 022;
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        std::fclose(status);
    }
    return mode & ~mask;
}

bool writeFileWhole(const std::string& path, std::string_view contents, mode_t mode, std::string& error) {
    std::string file;
    if (!resolveLinks(path, file, error)) return false;
    struct stat old {};
    bool exists = true;
    if (::stat(file.c_str(), &old) != 0) {
        if (errno != ENOENT) {
            error = systemError("cannot examine", file, errno);
            return false;
        }
        exists = false;
    } else if (S_ISDIR(old.st_mode)) {
        error = file + " is a folder, not a file";
        return false;
    } else if (!S_ISREG(old.st_mode)) {
        error = file + " is not a regular file";
        return false;
    }

    // Everything that needs memory is made before the rename: once the new
    // file is in place, nothing may fail any more.
    const std::string directory = std::filesystem::path(file).parent_path().string();
    std::string temporary = file + ".tmp.XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = systemError("cannot create a temporary file beside", file, errno);
        return false;
    }
    // The temporary is private (0600) until it has its final owner and mode.
    bool done = writeAll(fd.get(), contents);
    if (done) done = exists ? takeOver(fd.get(), old) : ::fchmod(fd.get(), newFileMode(mode)) == 0;
    if (done) done = ::fsync(fd.get()) == 0;
    int reason = errno;
    if (!fd.close() && done) {
        done = false;
        reason = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        error = systemError("cannot write", file, reason);
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        reason = errno;
        ::unlink(temporary.c_str());
        error = systemError("cannot replace", file, reason);
        return false;
    }
    // Makes the rename itself durable; the new file is in place either way.
    FileDescriptor folder(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return true;
}

}  // namespace win
