// A module file loaded with the dynamic loader, with its exported functions
// resolved.
#pragma once

#include <string>

#include "dtm/module.h"

namespace dtmhost {

class ModuleFile {
public:
    // Loads the module file at `path`; throws std::runtime_error with the
    // reason when the file cannot be loaded or lacks a function. A file that
    // is not a complete shared library of this machine (not ELF, another
    // machine, truncated) is refused before the loader sees it. A path
    // without a slash names a file in the current folder ("./" is put before
    // it, and path() gives it so): nothing is searched for.
    //
    // The file is opened once: it is checked, and loaded, through that
    // descriptor ("/proc/self/fd/N"), so that a file put in the path's place
    // meanwhile (an update renamed over it) is never loaded unchecked; a
    // file replaced while it loads is refused. Without /proc the path is
    // loaded after the check.
    explicit ModuleFile(const std::string& path);
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;
    ~ModuleFile();

    const std::string& path() const { return path_; }

    // The file that `path` names, as the constructor takes it and as path()
    // gives it: a name without a slash is the file in the current folder
    // ("./" is put before it).
    static std::string named(const std::string& path);

    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetAttributeCalcDataCategoryFn getAttributeCalcDataCategory = nullptr;
    GetInformationFn getInformation = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;

    // The module built beside the running program (bin/<module file>), or,
    // when there is none, the installed module that the installed program
    // finds relative to its own folder (../lib/dtm/<module file>). Throws
    // std::runtime_error where the program's own folder cannot be found.
    static std::string defaultPath();

private:
    void unload();

    std::string path_;
    void* handle_ = nullptr;
    int fd_ = -1;  // the descriptor the module was loaded through, or -1
};

}  // namespace dtmhost
