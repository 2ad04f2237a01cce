// Recording the path of the module file.
#pragma once

#include "ddmodel/strpp.h"
#include "win/module_file.h"

// Asks `fileSystem` for the file name of `module` and sets `modulePath` to it
// with the name of every path component after the first as the file system
// reports it (on Windows the long name of a short 8.3 name), and
// `moduleBasePath` to `modulePath` without the extension of its file name.
// When a component cannot be found, `modulePath` is the file name as given.
// When no file name is given, or it does not fit kMaxPath characters with
// its terminator, both paths are empty.
void recordModulePath(win::ModuleFileSystem& fileSystem, win::ModuleHandle module, CStrPP& modulePath,
                      CStrPP& moduleBasePath);
