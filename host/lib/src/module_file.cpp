#include "dtmhost/module_file.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <stdexcept>

namespace dtmhost {

namespace {

template <class Fn>
Fn resolve(void* handle, const char* name, const std::string& path) {
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        const char* error = dlerror();
        throw std::runtime_error("module " + path + " does not export " + name + (error ? std::string(": ") + error : ""));
    }
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace

ModuleFile::ModuleFile(const std::string& path) : path_(path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* error = dlerror();
        throw std::runtime_error("cannot load module " + path + ": " + (error ? error : "unknown error"));
    }
    try {
        getAttributeCalculation = resolve<GetAttributeCalculationFn>(handle_, "GetAttributeCalculation", path);
        getAttributeCalcDataCategory =
            resolve<GetAttributeCalcDataCategoryFn>(handle_, "GetAttributeCalcDataCategory", path);
        getInformation = resolve<GetInformationFn>(handle_, "GetInformation", path);
        registerServer = resolve<DllRegisterServerFn>(handle_, "DllRegisterServer", path);
        unregisterServer = resolve<DllUnregisterServerFn>(handle_, "DllUnregisterServer", path);
    } catch (...) {
        dlclose(handle_);
        throw;
    }
}

ModuleFile::~ModuleFile() {
    if (handle_ != nullptr) dlclose(handle_);
}

std::string ModuleFile::defaultPath() {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = ".";
    if (n > 0) {
        std::string exe(self, static_cast<size_t>(n));
        auto slash = exe.rfind('/');
        if (slash != std::string::npos) dir = exe.substr(0, slash);
    }
    return dir + "/" + DTM_DEFAULT_MODULE_NAME;
}

}  // namespace dtmhost
