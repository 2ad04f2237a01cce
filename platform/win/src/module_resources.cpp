// Resources read from a module file.
#include "elf_section.h"
#include "win/escaped.h"
#include "win/resources.h"

namespace win {

// Clears `resources` first, so any failure leaves it empty; a parse failure's message gets the
// escaped file name in front, while a section-read failure keeps the reader's own message.
bool readModuleResources(const std::string& moduleFile, std::vector<Resource>& resources, std::string& error) {
    resources.clear();
    std::vector<std::uint8_t> section;
    if (!readElfSection(moduleFile, kResourceSectionName, section, error)) return false;
    if (!parseResourceBlob(section.data(), section.size(), resources, error)) {
        error = escapedForMessage(moduleFile) + ": " + error;
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> readModuleResource(const std::string& moduleFile, std::uint32_t type,
                                                            std::uint32_t id, std::string* error) {
    std::vector<Resource> resources;
    std::string reason;
    if (!readModuleResources(moduleFile, resources, reason)) {
        if (error) *error = reason;
        return std::nullopt;
    }
    for (Resource& r : resources) {
        // The first resource matching both type and id wins; its bytes are moved out of the local
        // list, which is discarded anyway.
        if (r.type == type && r.id == id) return std::move(r.data);
    }
    // `error` may be null; then a missing resource shows only as the empty result.
    if (error)
        *error = escapedForMessage(moduleFile) + " has no resource " + std::to_string(id) + " of type " +
                 std::to_string(type);
    return std::nullopt;
}

}  // namespace win
