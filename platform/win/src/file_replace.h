// Replacing the file of a place whole: what the whole-file writer and the
// registry store share.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "file_descriptor.h"
#include "file_place.h"

namespace win {

// What openToReplace found.
enum class Replacing {
    // The file may be replaced (`fd` is open for writing), or nothing stands
    // at the name (`fd` is -1).
    allowed,
    // The file that stands at the name, or its folder, refuses the write.
    refused,
    // Another file, a link or nothing took the name between the steps of the
    // check: nothing is decided about the file.
    changed,
};

// The file that stands in `place` now, examined without following a link,
// and opened for writing where it is a regular file that this process may
// replace. `fd` stays -1 where nothing stands there. Refused, with the
// reason, for anything else: a file held open that a link of /proc leads
// to; an immutable or append-only folder, or one that this process may not
// write; a folder, a device; an immutable or append-only file; a file
// without write bits (read-only, also for the superuser) or one this
// process may not write; in a sticky folder that others or its group may
// write, a file of neither this user nor the folder's owner; a file whose
// group
// cannot be kept where that would give somebody a right they lacked. Each of
// these is decided on the file that stood at the name when it was opened.
// A link, another file or nothing found there between the check's own steps
// is `changed`, with the reason in `error`.
Replacing openToReplace(const FilePlace& place, FileDescriptor& fd, struct stat& info, std::string& error);

// What a writer read before it wrote: the file it read (its device and
// inode), or that there was none.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
};

// Replaces the file in `place` by `contents`, whole, through a temporary
// beside it. `expected` (may be null) is the file that the caller read: where
// another stands there now, nothing is written. Otherwise as writeFileWhole.
bool writeWhole(const FilePlace& place, std::string_view contents, mode_t mode, const FileIdentity* expected,
                std::string& error);

}  // namespace win
