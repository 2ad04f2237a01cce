// The module's own file: where the dynamic loader found it, and the names of
// the path components as the file system reports them.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

namespace win {

// Identifies a loaded module: any address inside it.
using ModuleHandle = const void*;

// Size of a file name buffer, terminating zero included: a path of up to
// kMaxPath - 1 characters fits. This is the system's own limit of a path
// (PATH_MAX, 4096 on Linux), so that every path the system can resolve fits.
inline constexpr std::uint32_t kMaxPath = PATH_MAX;

// The two file-system services that recording the module's path needs.
// The platform's implementation is systemFileSystem(); tests substitute their
// own to walk any path, in any separator convention.
class ModuleFileSystem {
public:
    virtual ~ModuleFileSystem() = default;

    // The character that separates path components.
    virtual char separator() const = 0;

    // Copies the full file name of `module` into `buffer` of `size` characters
    // and always terminates it (when size > 0). Answers the number of
    // characters copied without the terminator; `size` when the name did not
    // fit (the buffer then holds a truncated name); 0 on failure.
    virtual std::uint32_t moduleFileName(ModuleHandle module, char* buffer, std::uint32_t size) = 0;

    // Searches the file system for `path` and answers the name of its last
    // component as the file system reports it, or nothing when the path does
    // not exist. The search is closed before the call returns.
    virtual std::optional<std::string> findFile(const char* path) = 0;
};

// The running system's services. On Linux: the loader's file name of the
// module (dladdr) resolved to its real, absolute path, and a directory listing
// of the parent directory for the search.
ModuleFileSystem& systemFileSystem();

// An address inside the module (or program) that this platform code is linked
// into: the handle of that module.
ModuleHandle currentModuleHandle();

}  // namespace win
