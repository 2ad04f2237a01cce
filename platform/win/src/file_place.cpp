// Where a file is written: the folder of the file that a name leads to,
// resolved part by part by this process and opened once.
#include "file_place.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <iterator>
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

// Whether what is open as `folder` may be the folder that this process has
// just made: a folder of this user's with no right for its group or others,
// as mkdirat gives one made 0700, whatever the umask or a default access
// control list.
bool madeByThisUser(int folder) {
    struct stat info {};
    return ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Whether the folder open for reading as `folder` holds nothing.
bool emptyFolder(int folder) {
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return false;
    DIR* entries = ::fdopendir(copy);
    if (entries == nullptr) {
        ::close(copy);
        return false;
    }
    bool empty = true;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            empty = false;
            break;
        }
    }
    ::closedir(entries);
    return empty;
}

// Makes the folder open as `folder`, a descriptor that only finds it
// (O_PATH), private (0700): through /proc, where that descriptor names the
// folder itself. Without /proc, an ordinary user sets it by the folder's
// name `name` in `at`: such a user may change the mode of no other user's
// folder, and whether the folder open as `folder` got it shows when it is
// opened for reading. False with errno set.
bool makePrivate(int at, const std::string& name, int folder) {
    const std::string self = "/proc/self/fd/" + std::to_string(folder);
    if (::chmod(self.c_str(), 0700) == 0) return true;
    if (errno != ENOENT || ::geteuid() == 0) return false;
    return ::fchmodat(at, name.c_str(), 0700, AT_SYMLINK_NOFOLLOW) == 0;
}

// What stands at the name of a folder that this process has just made.
enum class Made { ours, other, failed };

// Opens what stands at the name `name` of a folder that this process has
// just made in `at` as `folder`, without following a link. Where that is the
// folder made (madeByThisUser, and empty), it is made private (0700)
// whatever the umask: another user who could write it could put a link in
// place of the file. Anything else that stands there now (a folder that
// another process put in its place, a link) is left as it is, open as
// `folder`, or not open where the name is free again. A umask that takes
// the owner's own read right leaves a folder that cannot be opened for
// reading: it is checked on a descriptor that only finds it, made private
// through that, and then opened for reading through that too. `reason`
// tells why it failed.
Made openMade(int at, const std::string& name, FileDescriptor& folder, int& reason) {
    constexpr int reading = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    folder = FileDescriptor(::openat(at, name.c_str(), reading));
    const bool readable = folder.get() >= 0;
    if (!readable) {
        folder = FileDescriptor(::openat(at, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (folder.get() < 0) {
            reason = errno;
            return reason == ENOENT ? Made::other : Made::failed;
        }
    }
    if (!madeByThisUser(folder.get())) return Made::other;
    if (!readable) {
        FileDescriptor opened;
        if (makePrivate(at, name, folder.get())) opened = FileDescriptor(::openat(folder.get(), ".", reading));
        if (opened.get() < 0) {
            reason = errno;
            return Made::failed;
        }
        folder = std::move(opened);
    }
    if (!emptyFolder(folder.get())) return Made::other;
    if (readable && ::fchmod(folder.get(), 0700) != 0) {
        reason = errno;
        return Made::failed;
    }
    return Made::ours;
}

// Flushes to disk the folder `name` just made, open as `made`, and its entry
// in the folder `at`, so that a file written in it is not lost with its
// folder in a crash. The folder it was made in is flushed through a
// descriptor opened for reading (one opened to find a path cannot be);
// where this user may not read it, its entry is left to the system.
void flushMade(int at, const FileDescriptor& made) {
    ::fsync(made.get());
    const FileDescriptor parent(::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.get() >= 0) ::fsync(parent.get());
}

// Whether the folder `at` belongs to the system's process file system
// (/proc), whose links (/proc/self/fd/1) name open files rather than paths.
bool inProcessFolders(int at) {
    struct statfs system {};
    return ::fstatfs(at, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// Whether the folder open as `at` is this process's own folder of
// descriptors in /proc (/proc/self/fd, or /proc/thread-self/fd for the
// calling thread).
bool ownDescriptorFolder(int at) {
    struct stat folder {};
    if (::fstat(at, &folder) != 0) return false;
    for (const char* own : {"/proc/self/fd", "/proc/thread-self/fd"}) {
        struct stat info {};
        if (::stat(own, &info) == 0 && info.st_dev == folder.st_dev && info.st_ino == folder.st_ino) return true;
    }
    return false;
}

// The descriptor that `name` (decimal digits) names, or -1.
int descriptorNamed(const std::string& name) {
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(name);
}

}  // namespace

bool sharedStickyFolder(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWOTH | S_IWGRP)) != 0;
}

std::string unchangeableFolder(int folder, const std::string& shown, bool replacing) {
    struct statx attributes {};
    if (::statx(folder, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &attributes) != 0) return {};
    const auto has = [&](std::uint64_t attribute) {
        return (attributes.stx_attributes_mask & attributes.stx_attributes & attribute) != 0;
    };
    if (has(STATX_ATTR_IMMUTABLE))
        return shown + " is immutable: nothing in it may be made, replaced or removed, not even by the superuser";
    if (replacing && has(STATX_ATTR_APPEND))
        return shown + " is append-only: files may be added to it but not renamed or removed, so no file in it can be "
                       "written whole";
    return {};
}

namespace {

// Whether this process holds any capability in its effective set; true
// where that cannot be told.
bool hasCapabilities() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return true;
    return std::any_of(std::begin(data), std::end(data), [](const __user_cap_data_struct& d) { return d.effective != 0; });
}

}  // namespace

int accessRefusal(int at, const char* name, int mode, int flags) {
    int answer = ::faccessat(at, name, mode, flags | AT_EACCESS) == 0 ? 0 : errno;
    // The C library asks through faccessat2 and takes the older call only
    // where the system lacks the newer one (ENOSYS); a filter of system
    // calls that predates it answers EPERM instead. The older call takes no
    // flags and asks for the real user and groups, which are the effective
    // ones where they are the same ids; for another user than the superuser
    // it leaves out the process's capabilities, so it is asked only where
    // the process has none.
    if ((answer == EPERM || answer == ENOSYS) && flags == 0 && ::getuid() == ::geteuid() && ::getgid() == ::getegid() &&
        (::geteuid() == 0 || !hasCapabilities()))
        answer = ::syscall(SYS_faccessat, at, name, mode) == 0 ? 0 : errno;
    // EPERM is also the answer for an immutable file, which
    // unchangeableFolder names where the system can tell.
    return answer == 0 || answer == EACCES || answer == EROFS ? answer : -1;
}

std::string unwritableFolder(int folder, const std::string& shown, const std::string& why) {
    const int refusal = accessRefusal(folder, ".", W_OK | X_OK, 0);
    if (refusal == EROFS) return shown + " is on a read-only file system";
    struct stat info {};
    if (refusal != EACCES || ::fstat(folder, &info) != 0) return {};
    return notAllowed(shown, info, "written") + why;
}

bool FilePlace::find(const std::string& path, std::string_view what, std::string& error) {
    *this = FilePlace();
    path_ = path;
    followed_ = path;
    what_ = what;
    if (namesAFolder(path)) {
        error = shownAs(followed_) + " is a folder, not a " + what_;
        return false;
    }
    Walk walk;
    walk.parts = partsOf(path);
    const bool absolute = path.starts_with('/');
    walk.at = FileDescriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (absolute) walk.route.push_back('/');
    if (walk.at.get() < 0) {
        failed(error, errno);
        return false;
    }
    return resolve(std::move(walk), false, error);
}

bool FilePlace::makeFolders(std::string& error) {
    if (folderExists()) return true;
    if (!mayMake(missing_, error)) return false;
    return resolve(std::move(missing_), true, error);
}

bool FilePlace::resolve(Walk walk, bool make, std::string& error) {
    while (!walk.parts.empty()) {
        std::string part = std::move(walk.parts.front());
        walk.parts.pop_front();
        const bool last = walk.parts.empty();
        Step step = Step::next;
        if (!last && (part.empty() || part == ".")) continue;
        if (!last && part == "..") step = stepUp(walk, error);
        else step = examinePart(walk, std::move(part), last, make, error);
        if (step == Step::failed) return false;
        if (step == Step::done) return true;
    }
    return true;  // not reached: the last part ends the walk
}

FilePlace::Step FilePlace::stepUp(Walk& walk, std::string& error) {
    FileDescriptor up(::openat(walk.at.get(), "..", O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (up.get() < 0) return failed(error, errno);
    walk.at = std::move(up);
    walk.route = joined(walk.route, "..");
    return Step::next;
}

FilePlace::Step FilePlace::examinePart(Walk& walk, std::string part, bool last, bool make, std::string& error) {
    // A folder on the way is opened as a folder first: that mounts an
    // automount point there, as any open of a path through it would. Where
    // it is no folder, it is opened again as whatever it is, without
    // following it: what it is and, for a link, its owner and its text all
    // come from that one descriptor.
    FileDescriptor entry;
    int reason = 0;
    if (!last) {
        entry = FileDescriptor(::openat(walk.at.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() >= 0) {
            walk.at = std::move(entry);
            walk.route = joined(walk.route, part);
            return Step::next;
        }
        reason = errno;
    }
    if (last || reason == ENOTDIR) {
        entry = FileDescriptor(::openat(walk.at.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0) reason = errno;
    }
    if (entry.get() < 0) {
        if ((reason == ENOENT || reason == EACCES) && inProcessFolders(walk.at.get())) return failedInProc(walk, error, reason);
        if (reason != ENOENT) return failed(error, reason);
        if (last) return found(walk, std::move(part));
        if (make) return makeFolder(walk, std::move(part), error);
        // The rest is made by makeFolders, where a write needs it.
        walk.parts.push_front(std::move(part));
        missing_ = std::move(walk);
        return ended(missing_.parts.back());
    }
    struct stat info {};
    if (::fstat(entry.get(), &info) != 0) return failed(error, errno);
    if (S_ISLNK(info.st_mode)) return followLink(walk, part, entry, last, error);
    if (last) return found(walk, std::move(part));
    if (!S_ISDIR(info.st_mode)) return failed(error, ENOTDIR);
    walk.at = std::move(entry);
    walk.route = joined(walk.route, part);
    return Step::next;
}

FilePlace::Step FilePlace::followLink(Walk& walk, const std::string& part, const FileDescriptor& entry, bool last,
                                      std::string& error) {
    const std::string link = escapedForMessage(joined(walk.route, part));
    if (++links_ > kMostLinks) {
        error = "too many levels of links at " + escapedForMessage(path_);
        return Step::failed;
    }
    // The rule of the system for shared folders (such as /tmp): a link there
    // may have been put by anybody, and is followed only where its owner is
    // this user or the folder's owner.
    struct stat info {};
    struct stat folder {};
    if (::fstat(entry.get(), &info) != 0 || ::fstat(walk.at.get(), &folder) != 0) return failed(error, errno);
    if (sharedStickyFolder(folder) && info.st_uid != ::geteuid() && info.st_uid != folder.st_uid) {
        error = link + " is a link of uid " + std::to_string(info.st_uid) +
                " in a sticky folder that others may write: such a link is followed only when it belongs to " +
                thisUser() + " or to the folder's owner (uid " + std::to_string(folder.st_uid) + ")";
        return Step::failed;
    }
    if (inProcessFolders(walk.at.get())) return followProcessLink(walk, part, link, last, error);

    std::string target;
    if (!readLink(entry.get(), target)) return failed(error, errno, "cannot follow the link", link);
    if (target.empty()) return failed(error, ENOENT, "cannot follow the link", link);
    if (last) {
        followed_ = (std::filesystem::path(followed_).parent_path() / target).string();
        if (namesAFolder(target)) {
            error = shownAs(followed_) + " is a folder, not a " + what_;
            return Step::failed;
        }
    }
    std::deque<std::string> parts = partsOf(target);
    walk.parts.insert(walk.parts.begin(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
    if (target.starts_with('/')) {
        walk.at = FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        walk.route = "/";
        if (walk.at.get() < 0) return failed(error, errno, "cannot follow the link", link);
    }
    return Step::next;
}

// A link of /proc names an open file or a process's folder, not a path (its
// text may be "pipe:[1234]", or the name that an open file had once): the
// system follows it, to whatever the process holds, which no other user can
// put there, and its text is never walked. A folder so reached is entered;
// anything else ends the walk at the file held open.
FilePlace::Step FilePlace::followProcessLink(Walk& walk, const std::string& part, const std::string& link, bool last,
                                             std::string& error) {
    FileDescriptor target(::openat(walk.at.get(), part.c_str(), O_PATH | O_CLOEXEC));
    if (target.get() < 0 && errno == EACCES) return failedInProc(walk, error, EACCES);
    struct stat found {};
    if (target.get() < 0 || ::fstat(target.get(), &found) != 0) return failed(error, errno, "cannot follow the link", link);
    if (S_ISDIR(found.st_mode) && !last) {
        walk.at = std::move(target);
        walk.route = joined(walk.route, part);
        return Step::next;
    }
    if (!last) return failed(error, ENOTDIR);
    openFile_ = OpenFile::other;
    if (ownDescriptorFolder(walk.at.get())) {
        // The descriptor of that number is the file held open, unless it
        // was closed or replaced meanwhile.
        const int descriptor = descriptorNamed(part);
        struct stat own {};
        if (descriptor >= 0 && ::fstat(descriptor, &own) == 0 && own.st_dev == found.st_dev && own.st_ino == found.st_ino) {
            openFile_ = OpenFile::ownDescriptor;
            descriptor_ = descriptor;
        }
    }
    held_ = std::move(target);
    folder_ = std::move(walk.at);
    return ended(part);
}

FilePlace::Step FilePlace::makeFolder(Walk& walk, std::string part, std::string& error) {
    if (::mkdirat(walk.at.get(), part.c_str(), 0700) != 0) {
        const int reason = errno;
        if (reason != EEXIST || ++makes_ > kMostMakes) return failed(error, reason, "cannot create", foldersMade());
        return enterMadeMeanwhile(walk, part, FileDescriptor(), error);
    }
    FileDescriptor made;
    int reason = 0;
    const Made standing = openMade(walk.at.get(), part, made, reason);
    if (standing == Made::failed) return failed(error, reason, "cannot create", foldersMade());
    if (standing == Made::other) {
        // Removed as soon as it was made: made again, as often as a folder
        // found made meanwhile.
        if (made.get() < 0 && ++makes_ > kMostMakes) return failed(error, ENOENT, "cannot create", foldersMade());
        return enterMadeMeanwhile(walk, part, std::move(made), error);
    }
    flushMade(walk.at.get(), made);
    walk.at = std::move(made);
    walk.route = joined(walk.route, part);
    return Step::next;
}

FilePlace::Step FilePlace::enterMadeMeanwhile(Walk& walk, const std::string& part, FileDescriptor entry, std::string& error) {
    // Made by another process meanwhile, or put in place of the folder that
    // this process made: entered only where it belongs to this user or to
    // the owner of the folder it stands in, who could have made it anyway,
    // as the descriptor that enters it shows; a link is then followed under
    // the rule for links. Where the name is free again, it is made again.
    if (entry.get() < 0) {
        entry = FileDescriptor(::openat(walk.at.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (entry.get() < 0) {
            const int reason = errno;
            if (reason != ENOENT) return failed(error, reason);
            walk.parts.push_front(part);
            return Step::next;
        }
    }
    struct stat made {};
    struct stat folder {};
    if (::fstat(entry.get(), &made) != 0 || ::fstat(walk.at.get(), &folder) != 0) return failed(error, errno);
    if (made.st_uid != ::geteuid() && made.st_uid != folder.st_uid) {
        error = escapedForMessage(joined(walk.route, part)) + " was made by uid " + std::to_string(made.st_uid) + " while " +
                thisUser() + " was making it: a folder made meanwhile is entered only when it belongs to this user or to " +
                "the owner of the folder it stands in (uid " + std::to_string(folder.st_uid) + ")";
        return Step::failed;
    }
    if (S_ISLNK(made.st_mode)) return followLink(walk, part, entry, false, error);
    if (!S_ISDIR(made.st_mode)) return failed(error, ENOTDIR);
    walk.at = std::move(entry);
    walk.route = joined(walk.route, part);
    return Step::next;
}

FilePlace::Step FilePlace::failedInProc(const Walk& walk, std::string& error, int reason) {
    // Nothing can be made in /proc: a name missing there leads nowhere. A
    // process's folder that this user may not search keeps its open files
    // from this user.
    struct stat folder {};
    if (reason != ENOENT && ::fstat(walk.at.get(), &folder) != 0) return failed(error, reason);
    nowhereThroughProc_ = true;
    error = shownAs(followed_) + " leads through /proc to ";
    if (reason == ENOENT) error += "no open descriptor";
    else error += "what a process of uid " + std::to_string(folder.st_uid) + " holds, which " + thisUser() + " may not examine";
    return Step::failed;
}

FilePlace::Step FilePlace::found(Walk& walk, std::string part) {
    // The walk ends at the file's name, in the folder reached; what stands
    // there (a file, a folder, nothing) is for the write to examine.
    folder_ = std::move(walk.at);
    missing_ = Walk();
    return ended(std::move(part));
}

FilePlace::Step FilePlace::ended(std::string name) {
    // A file held open is shown, also as the file, as the name given that
    // leads to it.
    name_ = std::move(name);
    shown_ = shownAs(followed_);
    file_ = openFile_ == OpenFile::none ? escapedForMessage(followed_) : shown_;
    return Step::done;
}

bool FilePlace::mayMake(const Walk& walk, std::string& error) const {
    // The folder in which the first is made.
    const std::string at = escapedForMessage(walk.route.empty() ? "." : walk.route);
    error = unchangeableFolder(walk.at.get(), at, false);
    if (error.empty())
        error = unwritableFolder(walk.at.get(), at,
                                 ": the folder " + escapedForMessage(joined(walk.route, walk.parts.front())) + " cannot be made in it");
    if (!error.empty()) return false;
    const long nameMax = ::fpathconf(walk.at.get(), _PC_NAME_MAX);
    const std::size_t longest = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
    // The first of the parts does not exist, and so nothing below it. A
    // ".." after a folder that does not exist leads nowhere, as the system
    // has it for any path through a missing folder.
    for (std::size_t at = 0; at < walk.parts.size(); ++at) {
        const std::string& part = walk.parts[at];
        const bool tooLong = part.size() > longest;
        if (part == ".." || tooLong) {
            const bool last = at + 1 == walk.parts.size();
            failed(error, tooLong ? ENAMETOOLONG : ENOENT, "cannot create", last ? shownAs(followed_) : foldersMade());
            return false;
        }
    }
    return true;
}

FilePlace::Step FilePlace::failed(std::string& error, int reason, const char* what, const std::string& subject) const {
    error = systemError(what, subject.empty() ? shownAs(followed_) : subject, reason);
    return Step::failed;
}

std::string FilePlace::folderShown() const {
    const std::string folder = std::filesystem::path(followed_).parent_path().string();
    return escapedForMessage(folder.empty() ? "." : folder);
}

std::string FilePlace::foldersMade() const {
    return escapedForMessage(std::filesystem::path(followed_).parent_path().string());
}

bool FilePlace::examine(struct stat& info) const {
    if (held_.get() >= 0) return ::fstat(held_.get(), &info) == 0;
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
