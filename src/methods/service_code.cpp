#include "methods/service_code.h"

#include <string>

#include "module/registration.h"
#include "win/registry.h"

ddlong serviceCode() {
    win::RegistryStore store(win::RegistryStore::defaultFile());
    win::RegistryContents contents;
    // The reason of a failed read is dropped with the rest: the default
    // applies, and nothing about the setting leaves the module.
    std::string error;
    if (!store.read(contents, error)) return kDefaultServiceCode;
    const win::RegistryKey* key = contents.findKey(moduleRegistryKey());
    if (key == nullptr) return kDefaultServiceCode;
    const win::RegistryValue* value = key->findValue("ServiceCode");
    if (value == nullptr || value->type != win::regDword || value->data.size() != 4) return kDefaultServiceCode;
    return static_cast<ddlong>(value->dword());
}
