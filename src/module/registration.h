// The module's registry key, which the host finds the module by, written and
// deleted by DllRegisterServer and DllUnregisterServer (dtm/module.h).
#pragma once

#include <cstdint>
#include <string>

// The key below which every module of this family has its own key.
inline constexpr const char* kModulesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15";

// The module's own key: kModulesKey, "\" and the device description.
std::string moduleRegistryKey();

// The answer of both functions when the registry cannot be read or written.
inline constexpr std::int32_t kRegistrationFailed = static_cast<std::int32_t>(0x80040201u);
