// A module file loaded with the dynamic loader, with its exported functions
// resolved.
#pragma once

#include <string>

#include "dtm/module.h"

namespace dtmhost {

class ModuleFile {
public:
    // Loads the module file at `path`; throws std::runtime_error with the
    // loader's message when the file cannot be loaded or lacks a function.
    explicit ModuleFile(const std::string& path);
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;
    ~ModuleFile();

    const std::string& path() const { return path_; }

    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetAttributeCalcDataCategoryFn getAttributeCalcDataCategory = nullptr;
    GetInformationFn getInformation = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;

    // The module built beside the running program (bin/<module file>).
    static std::string defaultPath();

private:
    std::string path_;
    void* handle_ = nullptr;
};

}  // namespace dtmhost
