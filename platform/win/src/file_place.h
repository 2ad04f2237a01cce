// Where a file is written: its folder, opened once, and its name in that
// folder. The name is resolved by this process alone, one part at a time
// through descriptors, so that every link on the way (in the folder part, as
// the last part, in a link's target, among the folders being made) meets the
// rule for shared folders below, whatever the system's own link settings;
// the kernel follows no link of the name. Every step of a write (examining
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

class FilePlace {
public:
    // Finds the file that `path` leads to, following links to their final
    // target, which need not exist yet. A link in a sticky folder that
    // others may write (as /tmp is) is followed only where it belongs to this
    // process's user or to the folder's owner, as the system's rule for
    // shared folders has it; any other is refused, wherever it stands on the
    // way. A name that can only be a folder's (ending in "/", "." or "..")
    // is refused: "<path> is a folder, not a <what>". The folder need not
    // exist (folderExists); nothing is made. False with the reason in
    // `error`.
    bool find(const std::string& path, std::string_view what, std::string& error);

    bool folderExists() const { return folder_.get() >= 0; }
    // Makes the folders of the file that do not exist yet, each 0700
    // whatever the umask, and opens the last of them; links met meanwhile
    // are followed under the same rule. False with the reason.
    bool makeFolders(std::string& error);

    // The folder's descriptor (-1 while it does not exist) and the name.
    int folder() const { return folder_.get(); }
    const std::string& name() const { return name_; }
    // What stands at the name now, examined without following a link; false
    // with errno set (ENOENT: nothing stands there). Where the name was
    // reached through a link of the system's process folders (/dev/stdout
    // leads to /proc/self/fd/1) to something that is no regular file, that
    // thing.
    bool examine(struct stat& info) const;

    // For messages, with what came from outside escaped: the file's path
    // with links followed, and the path given, and where that is a link, the
    // file it leads to.
    const std::string& file() const { return file_; }
    const std::string& shown() const { return shown_; }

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
    // Goes on resolving `walk` to the folder of the file's name; with
    // `make`, missing folders are made, else the walk stops at the first
    // missing one, kept for makeFolders.
    bool resolve(Walk walk, bool make, std::string& error);
    // "<path>", or "<path> (a link to <target>)" where the path given leads
    // through links to another file, escaped.
    std::string shownAs(const std::string& text) const;

    std::string path_;  // as given
    std::string what_;  // what the file is, for messages
    std::string followed_;  // the path with links of the last part followed
    int links_ = 0;     // links followed so far

    FileDescriptor folder_;
    // A file that a link of the system's process folders leads to, where it
    // is no regular file (a pipe, a terminal, a folder).
    FileDescriptor special_;
    // While the folder does not exist: where the walk stopped, at the first
    // missing folder.
    Walk missing_;
    std::string name_;
    std::string file_;
    std::string shown_;
};

}  // namespace win
