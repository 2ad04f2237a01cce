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

// Replaces the file at `path` by `contents`, whole. The name is resolved by
// this process, one part at a time, so the answers are the same whatever the
// system's link settings; the system follows only the links of /proc, which
// name open files and processes' folders rather than paths (below). Links are
// followed to the file they lead to, which is replaced in its own folder,
// and a link stays a link; a link in a sticky folder that others or its
// group may write (as the system's shared temporary folder is) is followed
// only where it
// belongs to this process's user or to the folder's owner, wherever it
// stands on the way. The folder is opened once and every step of the write
// goes through it. A file that does not exist yet is made with `mode` less
// the umask (or as the folder's default access control list has it).
//
// What the name leads to is examined first, and nothing is made where the
// old file or its folder refuse the write: anything else than a regular
// file or nothing (a folder, a FIFO, a socket, a device); an immutable or
// append-only file; an immutable or append-only folder, and one that this
// process may not write; a file that this process may not write (a file
// without write bits is read-only, also for the superuser); in a sticky
// folder that others or its group may write, a file that belongs
// neither to this process's user nor to the folder's owner; and a file
// whose group cannot be kept (this user is not in it) where that would give
// somebody rights they lacked: where the old group may do more or less than
// others, or its access control list names the group that the new file
// would get instead (the folder's, in a set-group-ID folder, or the
// writer's own). Where the old owner or group cannot be given to the new
// file, its set-user-ID or set-group-ID bit is not carried over; the mode
// bits and the access control list are set after the contents, so that a
// file's owner keeps its own set-ID bits. Where the access control list or a
// user extended attribute cannot be copied, or another file (or a link)
// took the name while it was written, nothing is written either. False with
// the reason in `error` (texts from outside escaped); the old file is then as
// it was and no temporary file is left, also where an exception (a failed
// allocation) passes. A temporary that an interrupted process left (killed,
// or the machine stopped) is never removed by a later write: it may be
// anybody's file.
//
// A name that leads through a link of /proc to a file that a process holds
// open (/dev/stdout leads to /proc/self/fd/1; /dev/fd/N, /proc/self/fd/N,
// /proc/PID/fd/N) names no file in a folder: nothing is made or replaced
// there. Where it is a descriptor of this process open for writing, the
// contents are written into it, at its offset (at the end where it was
// opened to append), and `descriptor` (may be null) is set to its number,
// also where that write fails; anything else (another process's descriptor,
// one open for reading only) is refused before anything is made.
// `descriptor` is -1 otherwise.
bool writeFileWhole(const std::string& path, std::string_view contents, mode_t mode, std::string& error,
                    int* descriptor = nullptr);

// Whether `path` leads through a link of /proc to a file that a process
// holds open, as /dev/stdout does.
bool leadsToAnOpenFile(const std::string& path);

// Whether `path` is refused as leading through /proc to nothing that this
// process may reach: to no open descriptor, or into a process whose open
// files this user may not examine (/proc/self/fd/N where N is not open).
bool leadsNowhereThroughProc(const std::string& path);

// What `path` leads to, found as writeFileWhole finds it (`info`, as lstat
// gives it for the file found); false where nothing stands there or the name
// cannot be followed.
bool examineFile(const std::string& path, struct stat& info);

}  // namespace win
