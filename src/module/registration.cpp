// Registration of the module: its key and values in the registry.
#include "module/registration.h"

#include <exception>
#include <string>
#include <string_view>

#include "dtm/module.h"
#include "module/module_texts.h"
#include "win/debug_output.h"
#include "win/escaped.h"
#include "win/registry.h"

namespace {

// The values of the module's key, in the order they are written.
struct KeyValue {
    const char* name;
    win::RegistryValueType type;
    const CStrPP* text;     // a text value
    std::uint32_t number;   // a 32-bit value
};
const KeyValue kKeyValues[] = {
    {.name = "DLLPATH", .type = win::regString, .text = &modulePath, .number = 0},
    {.name = "Description", .type = win::regString, .text = &moduletext::deviceType, .number = 0},
    {.name = "TechnicalDescription", .type = win::regString, .text = &moduletext::technicalDescription, .number = 0},
    {.name = "BottomBarStyle", .type = win::regDword, .text = nullptr, .number = 1},
    {.name = "WriteNotAvailableVariablesToDevice", .type = win::regDword, .text = nullptr, .number = 1},
};

win::RegistryValue valueOf(const KeyValue& row) {
    return row.type == win::regString ? win::RegistryValue::makeString(row.name, row.text->view())
                                      : win::RegistryValue::makeDword(row.name, row.number);
}

// Tells why a registration function failed, and answers its error code.
std::int32_t failed(const char* function, const std::string& reason) {
    win::debugOutput(std::string(function) + ": " + reason);
    return kRegistrationFailed;
}

// Runs the work of a registration function. An exception (no memory, a
// failing file system) is a failure like any other: nothing crosses the
// module's C interface.
template <class Work>
std::int32_t guarded(const char* function, Work work) noexcept {
    try {
        return work();
    } catch (const std::exception& e) {
        try {
            return failed(function, e.what());
        } catch (...) {
        }
    } catch (...) {
    }
    return kRegistrationFailed;
}

std::int32_t registerModule();
std::int32_t unregisterModule();

}  // namespace

std::string moduleRegistryKey() { return std::string(kModulesKey) + "\\" + moduletext::deviceDescription.str(); }

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
    return guarded("DllRegisterServer", registerModule);
}

extern "C" __attribute__((visibility("default"))) std::int32_t DllUnregisterServer() {
    return guarded("DllUnregisterServer", unregisterModule);
}

namespace {

std::int32_t registerModule() {
    // A host finds the module by its path: without a complete one there is
    // nothing to register.
    if (modulePath.IsEmpty()) return failed("DllRegisterServer", "the module's own path is not known");
    // The registry file holds a value on one line; a path with a line break
    // cannot be stored, and is refused before the file is touched.
    if (modulePath.view().find_first_of("\r\n") != std::string_view::npos)
        return failed("DllRegisterServer", "the module's path holds a line break, which the registry cannot store");
    win::RegistryStore store(win::RegistryStore::defaultFile());
    const std::string key = moduleRegistryKey();
    std::string error;
    const bool done = store.update(
        [&key](win::RegistryContents& registry, std::string& reason) {
            if (registry.createKey(key) == nullptr) {
                reason = "the registry cannot hold the key " + key + ": " + win::keyPathProblem(key);
                return false;
            }
            for (const KeyValue& row : kKeyValues) {
                const win::RegistryValue value = valueOf(row);
                if (!registry.setValue(key, value)) {
                    reason = "the registry cannot hold the value " + value.name + " of " + key + ": " + win::valueProblem(value);
                    return false;
                }
            }
            return true;
        },
        error);
    return done ? 0 : failed("DllRegisterServer", error);
}

std::int32_t unregisterModule() {
    win::RegistryStore store(win::RegistryStore::defaultFile());
    const std::string key = moduleRegistryKey();
    std::string error;
    // A key that does not exist is already unregistered. The keys above the
    // module's own stay.
    const bool done = store.update(
        [&key](win::RegistryContents& registry, std::string& reason) {
            if (registry.deleteKey(key) != win::RegistryContents::DeleteResult::hasSubkeys) return true;
            // The subkey's path comes from the file. Both paths are shown
            // escaped, so that their levels read alike (a backslash as \\).
            const win::RegistryKey* subkey = registry.firstSubkey(key);
            reason = "the key " + win::escapedForMessage(key) + " cannot be deleted: it has the subkey " +
                     (subkey ? win::escapedForMessage(subkey->path) : std::string("?"));
            return false;
        },
        error);
    return done ? 0 : failed("DllUnregisterServer", error);
}

}  // namespace
