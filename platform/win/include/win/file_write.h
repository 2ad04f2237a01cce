// Files written whole, as editors that save by a rename do: the new contents
// go to a temporary file beside the target, are flushed to disk and renamed
// over it. A reader or a crash sees the old file or the new one, never a
// part of one, and a write that fails (a full disk, a file-size limit)
// leaves the old file as it was. The new file keeps the old one's mode bits,
// and its owner and group wherever the process may set them, so that a
// private file stays private and a shared one stays shared.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace win {

// The file that `path` names: symbolic links followed to their final target
// (which need not exist yet), so that a write replaces the target in its own
// folder and the link stays a link. False with the reason in `error` for a
// link that cannot be read or a loop of links.
bool resolveLinks(const std::string& path, std::string& target, std::string& error);

// The mode bits of a new file made with `mode`: `mode` less the process's
// umask (read without changing it).
mode_t newFileMode(mode_t mode);

// Replaces the file at `path` (links followed) by `contents`, whole. A file
// that does not exist yet is made with newFileMode(`mode`). Anything else
// than a regular file or nothing at the target (a folder, a FIFO, a device)
// is refused without being opened. False with the reason in `error`; the
// old file is then as it was and no temporary file is left. A temporary that
// an interrupted process left (killed, or the machine stopped) is never
// removed by a later write: it may be anybody's file.
bool writeFileWhole(const std::string& path, std::string_view contents, mode_t mode, std::string& error);

}  // namespace win
