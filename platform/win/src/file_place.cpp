// Where a file is written: the folder of the file that a name leads to,
// resolved part by part by this process and opened once.
#include "file_place.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "file_messages.h"
#include "utf8.h"

namespace win {
namespace {

// How many links one name may lead through, as the system allows.
constexpr int kMostLinks = 40;
// How often a folder that another process removes as soon as it is made is
// made again before the write gives up.
constexpr int kMostMakes = 100;

// The parts of `path` between its slashes, in order: "/a//b/" gives "",
// "a", "", "b", "" (the first is the root's).
std::deque<std::string> partsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = path.starts_with('/') ? 1 : 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

// The last part of `path`: what a name that ends in "/", "." or ".." names
// is a folder.
bool namesAFolder(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.empty() || name == "." || name == "..";
}

// `route` followed by `part`, for messages.
std::string joined(const std::string& route, const std::string& part) {
    if (route.empty()) return part;
    return route.ends_with('/') ? route + part : route + "/" + part;
}

// The text of the link open as `link` (opened with O_PATH and O_NOFOLLOW);
// false with errno set.
bool readLink(int link, std::string& target) {
    std::string buffer(256, '\0');
    while (true) {
        const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Opens the folder `name` just made in `at` and makes it private (0700),
// whatever the umask: another user who could write the folder could put a
// link in place of the file. -1 with errno where that fails.
FileDescriptor privateFolder(int at, const std::string& name) {
    FileDescriptor folder(::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() >= 0) {
        if (::fchmod(folder.get(), 0700) == 0) return folder;
        return FileDescriptor();
    }
    // A umask that takes the owner's own read right: set the mode by name.
    if (errno != EACCES || ::fchmodat(at, name.c_str(), 0700, AT_SYMLINK_NOFOLLOW) != 0) return FileDescriptor();
    return FileDescriptor(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Whether the folder `at` belongs to the system's process file system
// (/proc), whose links (/proc/self/fd/1) name open files rather than paths.
bool inProcessFolders(int at) {
    struct statfs system {};
    return ::fstatfs(at, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

}  // namespace

bool FilePlace::find(const std::string& path, std::string_view what, std::string& error) {
    *this = FilePlace();
    path_ = path;
    followed_ = path;
    if (namesAFolder(path)) {
        error = shownAs(followed_) + " is a folder, not a " + std::string(what);
        return false;
    }
    Walk walk;
    walk.parts = partsOf(path);
    const bool absolute = path.starts_with('/');
    walk.at = FileDescriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (absolute) walk.route.push_back('/');
    if (walk.at.get() < 0) {
        error = systemError("cannot examine", shownAs(followed_), errno);
        return false;
    }
    what_ = what;
    return resolve(std::move(walk), false, error);
}

bool FilePlace::makeFolders(std::string& error) {
    if (folderExists()) return true;
    return resolve(std::move(missing_), true, error);
}

bool FilePlace::resolve(Walk walk, bool make, std::string& error) {
    // The folder that the file's folders are made for, for messages.
    auto whole = [&] { return escapedForMessage(std::filesystem::path(followed_).parent_path().string()); };
    int makes = 0;
    std::string part;
    while (!walk.parts.empty()) {
        part = std::move(walk.parts.front());
        walk.parts.pop_front();
        const bool last = walk.parts.empty();
        if (!last && (part.empty() || part == ".")) continue;
        if (!last && part == "..") {
            FileDescriptor up(::openat(walk.at.get(), "..", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (up.get() < 0) {
                error = systemError("cannot examine", shownAs(followed_), errno);
                return false;
            }
            walk.at = std::move(up);
            walk.route = joined(walk.route, part);
            continue;
        }

        // Opened without following it, whatever it is: what it is and, for
        // a link, its owner and its text all come from this one descriptor.
        FileDescriptor entry(::openat(walk.at.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0) {
            if (errno != ENOENT) {
                error = systemError("cannot examine", shownAs(followed_), errno);
                return false;
            }
            if (last) break;
            if (!make) {
                // The rest is made by makeFolders, where a write needs it.
                walk.parts.push_front(part);
                missing_ = std::move(walk);
                name_ = missing_.parts.back();
                file_ = escapedForMessage(followed_);
                shown_ = shownAs(followed_);
                return true;
            }
            if (::mkdirat(walk.at.get(), part.c_str(), 0700) == 0) {
                FileDescriptor made = privateFolder(walk.at.get(), part);
                if (made.get() < 0) {
                    error = systemError("cannot create", whole(), errno);
                    return false;
                }
                walk.at = std::move(made);
                walk.route = joined(walk.route, part);
                continue;
            }
            // Made by another process meanwhile: examined again, as found.
            if (errno != EEXIST || ++makes > kMostMakes) {
                error = systemError("cannot create", whole(), errno);
                return false;
            }
            walk.parts.push_front(part);
            continue;
        }
        struct stat info {};
        if (::fstat(entry.get(), &info) != 0) {
            error = systemError("cannot examine", shownAs(followed_), errno);
            return false;
        }

        if (S_ISLNK(info.st_mode)) {
            const std::string link = escapedForMessage(joined(walk.route, part));
            if (++links_ > kMostLinks) {
                error = "too many levels of links at " + escapedForMessage(path_);
                return false;
            }
            // The rule of the system for shared folders (such as /tmp): a
            // link there may have been put by anybody, and is followed only
            // where its owner is this user or the folder's owner.
            struct stat folder {};
            if (::fstat(walk.at.get(), &folder) != 0) {
                error = systemError("cannot examine", shownAs(followed_), errno);
                return false;
            }
            if ((folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) && info.st_uid != ::geteuid() &&
                info.st_uid != folder.st_uid) {
                error = link + " is a link of uid " + std::to_string(info.st_uid) +
                        " in a sticky folder that others may write: such a link is followed only when it belongs to " +
                        thisUser() + " or to the folder's owner (uid " + std::to_string(folder.st_uid) + ")";
                return false;
            }
            if (inProcessFolders(walk.at.get())) {
                // Its text names no path where it stands for an open file
                // (pipe:[1234]): the system follows it, to whatever the
                // process has open, which no other user can put there.
                FileDescriptor target(::openat(walk.at.get(), part.c_str(), O_PATH | O_CLOEXEC));
                struct stat found {};
                if (target.get() < 0 || ::fstat(target.get(), &found) != 0) {
                    error = systemError("cannot follow the link", link, errno);
                    return false;
                }
                if (S_ISDIR(found.st_mode) && !last) {
                    walk.at = std::move(target);
                    walk.route = joined(walk.route, part);
                    continue;
                }
                if (!S_ISREG(found.st_mode)) {
                    if (!last) {
                        error = systemError("cannot examine", shownAs(followed_), ENOTDIR);
                        return false;
                    }
                    // Refused by what it is, under the name given.
                    special_ = std::move(target);
                    folder_ = std::move(walk.at);
                    name_ = part;
                    file_ = shown_ = escapedForMessage(path_);
                    return true;
                }
                // A regular file: followed by the path its text gives.
            }
            std::string target;
            if (!readLink(entry.get(), target)) {
                error = systemError("cannot follow the link", link, errno);
                return false;
            }
            if (target.empty()) {
                error = systemError("cannot follow the link", link, ENOENT);
                return false;
            }
            if (last) {
                followed_ = (std::filesystem::path(followed_).parent_path() / target).string();
                if (namesAFolder(target)) {
                    error = shownAs(followed_) + " is a folder, not a " + what_;
                    return false;
                }
            }
            std::deque<std::string> parts = partsOf(target);
            walk.parts.insert(walk.parts.begin(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
            if (target.starts_with('/')) {
                walk.at = FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                walk.route = "/";
                if (walk.at.get() < 0) {
                    error = systemError("cannot follow the link", link, errno);
                    return false;
                }
            }
            continue;
        }
        if (last) break;
        if (!S_ISDIR(info.st_mode)) {
            error = systemError("cannot examine", shownAs(followed_), ENOTDIR);
            return false;
        }
        walk.at = std::move(entry);
        walk.route = joined(walk.route, part);
    }
    // The walk ends at the file's name, in the folder reached; what stands
    // there (a file, a folder, nothing) is for the write to examine.
    name_ = std::move(part);
    folder_ = std::move(walk.at);
    file_ = escapedForMessage(followed_);
    shown_ = shownAs(followed_);
    missing_ = Walk();
    return true;
}

bool FilePlace::examine(struct stat& info) const {
    if (special_.get() >= 0) return ::fstat(special_.get(), &info) == 0;
    return ::fstatat(folder_.get(), name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

std::string FilePlace::shownAs(const std::string& text) const {
    if (text == path_) return escapedForMessage(path_);
    return escapedForMessage(path_) + " (a link to " + escapedForMessage(text) + ")";
}

std::string FilePlace::nameBeside(std::string_view suffix) const {
    const long nameMax = folderExists() ? ::fpathconf(folder_.get(), _PC_NAME_MAX) : -1;
    const std::size_t longest = nameMax > 0 ? static_cast<std::size_t>(nameMax) : 255;
    std::string name = name_;
    if (name.size() + suffix.size() > longest) {
        std::size_t keep = longest > suffix.size() ? longest - suffix.size() : 0;
        // Not inside a valid character; a byte that begins none is a
        // character of its own.
        auto toCharacter = [&] { keep = utf8::boundaryAtOrBefore(name, keep); };
        toCharacter();
        // A name that ends in the suffix and fills the folder's limit would
        // give its own name back: one character less.
        if (keep > 0 && keep + suffix.size() == name.size() && std::string_view(name).ends_with(suffix)) {
            --keep;
            toCharacter();
        }
        name.resize(keep);
    }
    return name + std::string(suffix);
}

std::string FilePlace::pathBeside(const std::string& name) const {
    return escapedForMessage((std::filesystem::path(followed_).parent_path() / name).string());
}

}  // namespace win
