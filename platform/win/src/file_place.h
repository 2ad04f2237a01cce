// Where a file is written: its folder, opened once, and its name in that
// folder. Every step of a write (examining and reading the old file, the
// temporary, copying the old file's attributes, the rename and the clean-up)
// goes through the folder's descriptor, so that one write never mixes two
// folders, also where somebody swaps a folder for a link on the way.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "file_descriptor.h"

namespace win {

class FilePlace {
public:
    // Finds the file that `path` leads to. Links as the last part of the name
    // are followed to their final target, which need not exist yet, each
    // read in the folder it stands in. A link in a sticky folder that others
    // may write is followed only where it belongs to this process's user or
    // to the folder's owner, as the system's rule for shared folders has it.
    // A name that can only be a folder's (ending in "/", "." or "..") is
    // refused: "<path> is a folder, not a <what>". The folder need not exist
    // (folderExists); nothing is made. False with the reason in `error`.
    bool find(const std::string& path, std::string_view what, std::string& error);

    bool folderExists() const { return folder_.get() >= 0; }
    // Makes the folders of the file that do not exist yet, each 0700 whatever
    // the umask, and opens the last of them. False with the reason.
    bool makeFolders(std::string& error);

    // The folder's descriptor (-1 while it does not exist) and the name.
    int folder() const { return folder_.get(); }
    const std::string& name() const { return name_; }
    // The file's path with links followed, and the path for messages: the
    // path given, and where it is a link, the file it leads to.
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
    FileDescriptor folder_;
    // While the folder does not exist: the folder from which `missing_` is
    // made (-1 for the current folder).
    FileDescriptor base_;
    std::string missing_;
    std::string name_;
    std::string file_;
    std::string shown_;
};

}  // namespace win
