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
    // it, and path() gives it so): nothing is searched for. Every message
    // shows the path escaped (win::escapedForMessage), and so does the
    // loader's own message, which quotes it.
    //
    // The file is opened once and checked through that descriptor, then
    // loaded by its path, so that the loader (and stack traces, debuggers
    // and $ORIGIN) knows the module by that path. The library loaded is then
    // compared with the file checked, read through the descriptor: its
    // program headers, and the bytes that it maps and nothing writes, other
    // than its code: every segment read but neither written nor executed,
    // and in a segment read and executed, its notes (the build-id) and the
    // sections that are not code. Code is never compared, so that a
    // debugger's breakpoints, a tracer's probes and live patches never
    // refuse the module. A file put in the path's place meanwhile (a file of
    // another build, with another build-id or other read-only data) is
    // unloaded before any of its functions is called ("the file was replaced
    // while it was loaded"); its constructors have run. A library of one
    // segment read and executed, without notes or section headers, is
    // compared by its program headers alone: a file swapped in with the same
    // headers is not told apart. The loader gives a library it holds by that
    // path already: where the file has been replaced since, that library is
    // not the file checked, and the load is refused too. The descriptor is
    // closed once the comparison is made. This tells a file swapped in
    // during an update from the file checked; it is no guard against whoever
    // may replace the module file.
    explicit ModuleFile(const std::string& path);
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;
    ~ModuleFile();  // closes the library; allocates nothing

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
    // finds relative to its own folder (../lib/dtm/<module file>), whether
    // that exists or not: a message about a missing module names where an
    // installed dtmhost looks for it. Throws std::runtime_error where the
    // program's own folder cannot be found.
    static std::string defaultPath();

private:
    std::string path_;
    void* handle_ = nullptr;
};

}  // namespace dtmhost
