// Resources embedded in a module file: pictures, texts and the version block,
// each found by type and number, as the host loads them.
//
// The build writes all resources of a module into one resource blob and
// places it into the module file's ELF section ".dtmrsrc"; a host reads that
// section from the file (no exported symbol, no loading needed).
//
// Resource blob (all numbers unsigned 32-bit little-endian):
//   offset 0   magic "DTMRSRC1" (8 bytes)
//   offset 8   number of entries n
//   offset 12  0 (reserved)
//   offset 16  n entries of 20 bytes: type, number, language, offset of the
//              data from the start of the blob, size of the data in bytes
//   then       the data of the entries, each starting on a 4-byte boundary.
//
// Data of each type:
//   bitmap      the bytes of a BMP file (file header, info header, palette,
//               pixel rows bottom-up);
//   group icon  the bytes of an ICO file (icon directory, one entry per
//               image, the images);
//   string      the text's bytes, without a terminating zero;
//   version     the version block as text, see VersionInfo below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win {

// Resource types, numbered as on the original platform.
enum ResourceType : std::uint32_t {
    resourceTypeBitmap = 2,
    resourceTypeString = 6,
    resourceTypeGroupIcon = 14,
    resourceTypeVersion = 16,
};

// German (Germany), the language of every resource of the module.
inline constexpr std::uint32_t languageGerman = 0x0407;  // 1031

inline constexpr const char* kResourceSectionName = ".dtmrsrc";
inline constexpr std::string_view kResourceMagic = "DTMRSRC1";
inline constexpr std::size_t kResourceHeaderSize = 16;
inline constexpr std::size_t kResourceEntrySize = 20;

struct Resource {
    std::uint32_t type = 0;
    std::uint32_t id = 0;
    std::uint32_t language = 0;
    std::vector<std::uint8_t> data;
};

// The blob of `resources`, in their order.
std::vector<std::uint8_t> buildResourceBlob(const std::vector<Resource>& resources);

// Reads a blob; false with a reason in `error` when it is damaged.
bool parseResourceBlob(const std::uint8_t* data, std::size_t size, std::vector<Resource>& resources,
                       std::string& error);

// Every resource embedded in the module file `moduleFile`, in blob order.
// False with a reason in `error` when the file cannot be read, is no 64-bit
// ELF file of this machine's byte order, has no resource section, or the
// section is damaged.
bool readModuleResources(const std::string& moduleFile, std::vector<Resource>& resources, std::string& error);

// The data of resource (`type`, `id`) of the module file, in any language
// (the first one in the blob); nothing when the file has no such resource
// or cannot be read (`error`, when given, then says why).
std::optional<std::vector<std::uint8_t>> readModuleResource(const std::string& moduleFile, std::uint32_t type,
                                                            std::uint32_t id, std::string* error = nullptr);

// The version block. Its text form, one field a line:
//   FILEVERSION 1.5.153.348
//   PRODUCTVERSION 1.5.153.348
//   FILEFLAGS 0x00000000
//   FILEOS 0x00040004
//   FILETYPE 0x00000002
//   BLOCK 0407 1200            language (hex) and code page (decimal)
//   VALUE CompanyName=VARNHOLT one line per string, in order; the value is
//                              the rest of the line and may be empty
struct VersionInfo {
    std::array<std::uint16_t, 4> fileVersion{};
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    std::vector<std::pair<std::string, std::string>> strings;

    // The value of string `name`, or nothing.
    std::optional<std::string> find(std::string_view name) const;
};

inline constexpr std::uint32_t kFileOsNtWindows32 = 0x00040004;
inline constexpr std::uint32_t kFileTypeDll = 0x00000002;

std::string formatVersionInfo(const VersionInfo& info);
bool parseVersionInfo(std::string_view text, VersionInfo& info, std::string& error);

}  // namespace win
