// Where a file is written: the folder of the file that a name leads to,
// found and opened once.
#include "file_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "file_messages.h"

namespace win {
namespace {

// How many links one name may lead through, as the system allows.
constexpr int kMostLinks = 40;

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

// The parts of `path` before and after its last "/": "a/b" gives "a" and
// "b", "/b" gives "/" and "b", "b" gives "" and "b", "a/" gives "a" and "".
void split(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder.clear();
        name = path;
        return;
    }
    folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    name = path.substr(slash + 1);
}

// The text of the link `name` in `folder`; false with errno set.
bool readLink(int folder, const std::string& name, std::string& target) {
    std::vector<char> buffer(256);
    while (true) {
        const ssize_t n = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(n));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

bool FilePlace::find(const std::string& path, std::string_view what, std::string& error) {
    *this = FilePlace();
    // `rest` is what is left to find, from the folder `from` (-1: the
    // current folder) for a relative name; `text` is the same as a path, for
    // messages.
    FileDescriptor from;
    std::string rest = path;
    std::string text = path;
    auto shownAs = [&](const std::string& file) { return file == path ? path : path + " (a link to " + file + ")"; };
    for (int links = 0;; ++links) {
        std::string folderPart;
        std::string name;
        split(rest, folderPart, name);
        if (name.empty() || name == "." || name == "..") {
            error = shownAs(text) + " is a folder, not a " + std::string(what);
            return false;
        }
        const int at = from.get() >= 0 ? from.get() : AT_FDCWD;
        FileDescriptor folder(::openat(at, folderPart.empty() ? "." : folderPart.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat entry {};
        bool link = false;
        if (folder.get() >= 0) {
            if (::fstatat(folder.get(), name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) link = S_ISLNK(entry.st_mode);
            else if (errno != ENOENT) {
                error = systemError("cannot examine", shownAs(text), errno);
                return false;
            }
        } else if (errno == ENOENT) {
            // Made by makeFolders, where a write needs it.
            base_ = std::move(from);
            missing_ = folderPart;
        } else {
            error = systemError("cannot examine", shownAs(text), errno);
            return false;
        }
        if (!link) {
            folder_ = std::move(folder);
            name_ = name;
            file_ = text;
            shown_ = shownAs(text);
            return true;
        }
        if (links == kMostLinks) {
            error = "too many levels of links at " + path;
            return false;
        }
        // The rule of the system for shared folders (such as /tmp): a link
        // there may have been put by anybody, and is followed only where its
        // owner is this user or the folder's owner.
        struct stat holder {};
        if (::fstat(folder.get(), &holder) != 0) {
            error = systemError("cannot examine", shownAs(text), errno);
            return false;
        }
        if ((holder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH) && entry.st_uid != ::geteuid() &&
            entry.st_uid != holder.st_uid) {
            error = text + " is a link of uid " + std::to_string(entry.st_uid) +
                    " in a sticky folder that others may write: such a link is followed only when it belongs to this "
                    "user (uid " + std::to_string(::geteuid()) + ") or to the folder's owner (uid " +
                    std::to_string(holder.st_uid) + ")";
            return false;
        }
        std::string target;
        if (!readLink(folder.get(), name, target)) {
            error = systemError("cannot follow the link", text, errno);
            return false;
        }
        if (target.empty()) {
            error = systemError("cannot follow the link", text, ENOENT);
            return false;
        }
        text = (std::filesystem::path(text).parent_path() / target).string();
        rest = target;
        if (target.front() == '/') from = FileDescriptor();
        else from = std::move(folder);
    }
}

bool FilePlace::makeFolders(std::string& error) {
    if (folderExists()) return true;
    const std::string whole = std::filesystem::path(file_).parent_path().string();
    FileDescriptor current;
    int at = base_.get() >= 0 ? base_.get() : AT_FDCWD;
    if (missing_.starts_with('/')) {
        current = FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        at = current.get();
    }
    std::size_t start = 0;
    while (start <= missing_.size()) {
        std::size_t end = missing_.find('/', start);
        if (end == std::string::npos) end = missing_.size();
        const std::string part = missing_.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        FileDescriptor next(::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (next.get() < 0 && errno == ENOENT) {
            if (::mkdirat(at, part.c_str(), 0700) == 0) next = privateFolder(at, part);
            else if (errno == EEXIST) next = FileDescriptor(::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        }
        if (next.get() < 0) {
            error = systemError("cannot create", whole, errno);
            return false;
        }
        current = std::move(next);
        at = current.get();
    }
    if (current.get() < 0) current = FileDescriptor(::openat(at, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (current.get() < 0) {
        error = systemError("cannot create", whole, errno);
        return false;
    }
    folder_ = std::move(current);
    base_ = FileDescriptor();
    missing_.clear();
    return true;
}

std::string FilePlace::nameBeside(std::string_view suffix) const {
    const long nameMax = folderExists() ? ::fpathconf(folder_.get(), _PC_NAME_MAX) : -1;
    const std::size_t longest = nameMax > 0 ? static_cast<std::size_t>(nameMax) : 255;
    std::string name = name_;
    if (name.size() + suffix.size() > longest) {
        std::size_t keep = longest > suffix.size() ? longest - suffix.size() : 0;
        // Not inside a character: at most three continuation bytes follow
        // the first byte of one.
        auto toCharacter = [&] {
            for (int back = 0; back < 3 && keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80; ++back) --keep;
        };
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
    return (std::filesystem::path(file_).parent_path() / name).string();
}

}  // namespace win
