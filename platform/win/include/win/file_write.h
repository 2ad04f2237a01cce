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

// The file that `path` names: symbolic links followed to their final target
// (which need not exist yet), so that a write replaces the target in its own
// folder and the link stays a link. False with the reason in `error` for a
// link that cannot be read or a loop of links.
bool resolveLinks(const std::string& path, std::string& target, std::string& error);

// The path of the file beside `file` whose name is `file`'s name followed by
// `suffix` (".lock"), that name shortened at a UTF-8 character boundary where
// the whole would be longer than the folder allows, so that every file
// name that the folder takes has one.
std::string nameBeside(const std::string& file, std::string_view suffix);

// Whether this process (its effective user and groups) may `how` (R_OK,
// W_OK) the file; false with errno set when not.
bool mayAccess(const std::string& file, int how);

// That this user may not `what` ("read", "written") the file, and why: its
// owner and mode.
std::string notAllowed(const std::string& file, const struct stat& info, const char* what);

// Whether this process may replace the regular file `file`, with the reason
// in `error` when not: a file without write bits is read-only, also for the
// superuser.
bool mayWrite(const std::string& file, const struct stat& info, std::string& error);

// Replaces the file at `path` (links followed) by `contents`, whole. A file
// that does not exist yet is made with `mode` less the umask (or as the
// folder's default access control list has it). What `path` leads to is
// examined first: anything else than a regular file or nothing (a folder, a
// FIFO, a socket, a device) is refused without being opened, and so is a
// file that this process may not write (mayWrite). Where the old owner or
// group cannot be given to the new file, its set-user-ID or set-group-ID bit
// is not carried over; where its access control list or a user extended
// attribute cannot be copied, nothing is written. False with the reason in
// `error`; the old file is then as it was and no temporary file is left. A
// temporary that an interrupted process left (killed, or the machine
// stopped) is never removed by a later write: it may be anybody's file.
bool writeFileWhole(const std::string& path, std::string_view contents, mode_t mode, std::string& error);

}  // namespace win
