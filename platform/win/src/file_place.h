// Where a file is written: its folder, opened once, and its name in that
// folder. The name is resolved by this process alone, one part at a time
// through descriptors, so that every link on the way (in the folder part, as
// the last part, in a link's target, among the folders being made) meets the
// rule for shared folders below, whatever the system's own link settings.
// The one kind of link that the system follows is a link of its process
// folders (/proc), which names an open file or a process's folder rather
// than a path: its text is never walked. Every step of a write (examining
// and reading the old file, the temporary, copying the old file's
// attributes, the rename and the clean-up) goes through the folder's
// descriptor, so that one write never mixes two folders, also where somebody
// swaps a folder for a link on the way.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <deque>
#include <string>
#include <string_view>

#include "file_descriptor.h"

namespace win {

// Whether the folder examined as `folder` is a sticky folder that others or
// its group may write, as /tmp is: there the system keeps its rule for
// shared folders, for links and files alike.
bool sharedStickyFolder(const struct stat& folder);

// Why the folder open as `folder` (any descriptor of it), shown in messages
// as `shown`, refuses what a write does there, decided before anything is
// made: an immutable folder, in which nothing may be made; with
// `replacing`, also an append-only one, from which nothing may be renamed or
// removed, so that no file in it can be written whole (where the file
// system cannot tell, nothing is refused). Empty where it does not refuse.
std::string unchangeableFolder(int folder, const std::string& shown, bool replacing);

// Whether this process, as its effective user and groups, may do `mode`
// (R_OK, W_OK, X_OK, as access has them) to the file `name` in the folder
// open as `at` (`flags`: 0 or AT_SYMLINK_NOFOLLOW), as the system answers:
// 0 where it may, EACCES or EROFS where it may not, and -1 where the answer
// tells nothing, as where a filter of system calls refuses the question
// itself. It is asked for a clearer message before an action, which then
// decides wherever this tells nothing.
int accessRefusal(int at, const char* name, int mode, int flags);

// Why this process may not make a file or folder in the folder open as
// `folder`, shown as `shown` (`why` says what it would have made there):
// that it may not write it, or that it is on a read-only file system. Empty
// where it may, and where the system does not tell.
std::string unwritableFolder(int folder, const std::string& shown, const std::string& why);

class FilePlace {
public:
    // Finds the file that `path` leads to, following links to their final
    // target, which need not exist yet. A link in a sticky folder that
    // others (or its group) may write, as /tmp is, is followed only where it
    // belongs to this process's user or to the folder's owner, as the
    // system's rule for shared folders has it; any other is refused,
    // wherever it stands on the way. A name that can only be a folder's
    // (ending in "/", "." or "..") is refused: "<path> is a folder, not a
    // <what>". So is a name that leads through /proc to nothing that this
    // process may reach: to no open descriptor (nothing stands at a name
    // there, and nothing can be made there), or into a process whose open
    // files this user may not examine (leadsNowhereThroughProc tells these
    // apart). The folder need not exist (folderExists); nothing is made.
    // False with the reason in `error`.
    bool find(const std::string& path, std::string_view what, std::string& error);
    bool leadsNowhereThroughProc() const { return nowhereThroughProc_; }

    bool folderExists() const { return folder_.get() >= 0; }
    // Makes the folders of the file that do not exist yet, each 0700
    // whatever the umask, and opens the last of them; links met meanwhile
    // are followed under the same rule. A folder is made private and
    // entered only where the descriptor that enters it shows the folder
    // that this process made (this user's, empty, with no right for its
    // group or others); anything else at its name was put there by another
    // process meanwhile, and such a folder is entered only where it belongs
    // to this user or to the owner of the folder it stands in, decided on
    // that same descriptor. Every part still to be made is checked before
    // the first folder is made (its length, a ".." after a folder that does
    // not exist yet), and each folder made is flushed to disk with the
    // folder it was made in. False with the reason.
    bool makeFolders(std::string& error);

    // The folder's descriptor (-1 while it does not exist) and the name.
    int folder() const { return folder_.get(); }
    const std::string& name() const { return name_; }
    // What stands at the name now, examined without following a link; false
    // with errno set (ENOENT: nothing stands there). For a name that leads
    // to a file held open (openFile), that file.
    bool examine(struct stat& info) const;

    // What a name that leads through a link of /proc to a file that a
    // process holds open reaches (/dev/stdout leads to /proc/self/fd/1,
    // /dev/fd/3 to /proc/self/fd/3): a descriptor of this process, or
    // another process's file (or something else that /proc links to, as a
    // process's program). Such a file is reached through what the process
    // holds, not by a path: it has no name in a folder to replace.
    enum class OpenFile { none, ownDescriptor, other };
    OpenFile openFile() const { return openFile_; }
    // For ownDescriptor: the descriptor's number in this process.
    int descriptor() const { return descriptor_; }

    // For messages, with what came from outside escaped: the file's path
    // with links followed, and the path given, and where that is a link, the
    // file it leads to.
    const std::string& file() const { return file_; }
    const std::string& shown() const { return shown_; }
    // The file's folder, for messages, escaped.
    std::string folderShown() const;

    // The name of the file beside this one whose name is this file's name
    // followed by `suffix`, shortened at a UTF-8 character boundary where the
    // whole would be longer than the folder takes. It is never this file's
    // own name.
    std::string nameBeside(std::string_view suffix) const;
    // The path of a file beside this one, named `name`, for messages.
    std::string pathBeside(const std::string& name) const;

private:
    // How far the name is resolved: the folder reached, how it was reached
    // (for messages), and the parts still to go, the file's name last.
    struct Walk {
        FileDescriptor at;
        std::string route;
        std::deque<std::string> parts;
    };
    // What a step of the walk leaves: go on with the next part, the walk is
    // done (the folder of the file's name is reached, or the first folder
    // that does not exist yet), or it failed with the reason in `error`.
    enum class Step { next, done, failed };

    // Goes on resolving `walk` to the folder of the file's name; with
    // `make`, missing folders are made, else the walk stops at the first
    // missing one, kept for makeFolders.
    bool resolve(Walk walk, bool make, std::string& error);
    // The steps of the walk, one part each.
    Step stepUp(Walk& walk, std::string& error);
    Step examinePart(Walk& walk, std::string part, bool last, bool make, std::string& error);
    Step followLink(Walk& walk, const std::string& part, const FileDescriptor& link, bool last, std::string& error);
    Step followProcessLink(Walk& walk, const std::string& part, const std::string& link, bool last, std::string& error);
    Step makeFolder(Walk& walk, std::string part, std::string& error);
    // Enters the folder `part` that stands where this process made one, or
    // where it found one made meanwhile: `entry` where it is open already.
    Step enterMadeMeanwhile(Walk& walk, const std::string& part, FileDescriptor entry, std::string& error);
    // Refuses the name where `reason` failed a step inside /proc.
    Step failedInProc(const Walk& walk, std::string& error, int reason);
    // Ends the walk at the file's name `part` in the folder reached.
    Step found(Walk& walk, std::string part);
    // Sets what the walk leaves: the file's name and how it is shown.
    Step ended(std::string name);
    // Checks the parts of `walk` still to be made before anything is made.
    bool mayMake(const Walk& walk, std::string& error) const;
    // The one way a step fails: "<what> <subject>: <the system's reason>",
    // the subject by default the path given (and the file it leads to).
    Step failed(std::string& error, int reason, const char* what = "cannot examine",
                const std::string& subject = {}) const;
    // "<path>", or "<path> (a link to <target>)" where the path given leads
    // through links to another file, escaped.
    std::string shownAs(const std::string& text) const;
    // The folder that the file's folders are made for, for messages.
    std::string foldersMade() const;

    std::string path_;  // as given
    std::string what_;  // what the file is, for messages
    std::string followed_;  // the path with links of the last part followed
    int links_ = 0;     // links followed so far
    int makes_ = 0;     // folders found made by another process meanwhile
    bool nowhereThroughProc_ = false;

    FileDescriptor folder_;
    // The file held open that a link of /proc leads to, opened by the
    // system's own following of that link.
    FileDescriptor held_;
    OpenFile openFile_ = OpenFile::none;
    int descriptor_ = -1;
    // While the folder does not exist: where the walk stopped, at the first
    // missing folder.
    Walk missing_;
    std::string name_;
    std::string file_;
    std::string shown_;
};

}  // namespace win
