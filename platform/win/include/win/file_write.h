// Files written whole, as editors that save by a rename do: the new contents
// go to a temporary file beside the target, are flushed to disk and renamed
// over it. A reader or a crash sees the old file or the new one, never a
// part of one, and a write that fails (a full disk, a file-size limit)
// leaves the old file as it was. The new file keeps the old one's mode bits,
// access control list and user extended attributes, and its owner and group
// wherever the process may set them, so that a private file stays private
// and a shared one stays shared.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace win {

// Replaces the file at `path` by `contents`, whole. Links as the last part
// of the name are followed to the file they lead to, which is replaced in
// its own folder, and the link stays a link; a link in a sticky folder that
// others may write (as the system's shared temporary folder is) is followed
// only where it belongs to this process's user or to the folder's owner.
// The folder is opened once and every step of the write goes through it.
// A file that does not exist yet is made with `mode` less the umask (or as
// the folder's default access control list has it). What `path` leads to is
// examined first: anything else than a regular file or nothing (a folder, a
// FIFO, a socket, a device) is refused without being opened, and so is a
// file that this process may not write (a file without write bits is
// read-only, also for the superuser). Where the old owner or group cannot be
// given to the new file, its set-user-ID or set-group-ID bit is not carried
// over, and where the group cannot be kept while it may do more than others
// (by its mode bits or its access control list entry), nothing is written:
// the group that the new file gets instead would gain those rights. Where
// the access control list or a user extended attribute cannot be copied, or
// another file (or a link) took the name while it was written, nothing is
// written either. False with the reason in `error`; the old file is then as
// it was and no temporary file is left. A temporary that an interrupted
// process left (killed, or the machine stopped) is never removed by a later
// write: it may be anybody's file.
bool writeFileWhole(const std::string& path, std::string_view contents, mode_t mode, std::string& error);

}  // namespace win
