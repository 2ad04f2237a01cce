/*
 * Reads the service code from the module's own registry key each time it is called. It returns the
 * default only when no registry file is named or the key or value is absent. An unreadable file,
 * or a value that is not a 4-byte DWORD, gives no code and a problem text naming the escaped file.
 */
#include "methods/service_code.h"

#include "module/registration.h"
#include "win/escaped.h"
#include "win/registry.h"

ServiceCode serviceCode() {
    const std::string file = win::RegistryStore::defaultFile();
    if (file.empty()) return {.code = kDefaultServiceCode, .problem = {}};
    win::RegistryContents contents;
    std::string error;
    // A file that does not exist reads as an empty registry.
    if (!win::RegistryStore(file).read(contents, error)) return {.code = std::nullopt, .problem = error};
    const win::RegistryKey* key = contents.findKey(moduleRegistryKey());
    if (key == nullptr) return {.code = kDefaultServiceCode, .problem = {}};
    const win::RegistryValue* value = key->findValue("ServiceCode");
    if (value == nullptr) return {.code = kDefaultServiceCode, .problem = {}};
    // The size is checked as well as the type, so the DWORD is read only from exactly four bytes
    // of data.
    if (value->type != win::regDword || value->data.size() != 4)
        return {.code = std::nullopt,
                .problem = "the value ServiceCode of " + win::escapedForMessage(file) + " is no 32-bit value"};
    return {.code = static_cast<ddlong>(value->dword()), .problem = {}};
}
