// The resources embedded in the module file, read back from the file as a
// host reads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "win/resources.h"

namespace {

// The built module file; without one known to the build, this program's own
// file, which carries the same resources.
std::string moduleFile() {
#ifdef DTM_MODULE_FILE
    // A path known at build time takes precedence over the environment variable and the running
    // executable.
    return DTM_MODULE_FILE;
#else
    if (const char* file = std::getenv("DTM_MODULE_FILE")) return file;
    return std::filesystem::canonical("/proc/self/exe").string();
#endif
}

// Reads little-endian values low byte first, so bytes 0x28 0x00 give 40. `at()` throws past the
// end, so a short resource fails the test instead of reading beyond its buffer.
std::uint32_t u16(const std::vector<std::uint8_t>& d, std::size_t at) { return d.at(at) | d.at(at + 1) << 8; }
std::uint32_t u32(const std::vector<std::uint8_t>& d, std::size_t at) { return u16(d, at) | u16(d, at + 2) << 16; }
// BMP width and height are signed fields, so the same four bytes are reinterpreted rather than
// widened.
std::int32_t s32(const std::vector<std::uint8_t>& d, std::size_t at) { return static_cast<std::int32_t>(u32(d, at)); }

TEST(PlatformResources, TheModuleFileHoldsExactlyItsResourcesInGerman) {
    std::vector<win::Resource> resources;
    std::string error;
    // The comparison below depends on order: the resources must come back in exactly this
    // sequence, with no extras.
    ASSERT_TRUE(win::readModuleResources(moduleFile(), resources, error)) << error;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ids;
    for (const auto& r : resources) {
        ids.emplace_back(r.type, r.id);
        // 1031 is 0x0407, the German (Germany) language ID that the version block also names.
        EXPECT_EQ(r.language, 1031u) << r.id;
    }
    EXPECT_EQ(ids, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                       {win::resourceTypeBitmap, 103},
                       {win::resourceTypeBitmap, 104},
                       {win::resourceTypeGroupIcon, 102},
                       {win::resourceTypeString, 1000},
                       {win::resourceTypeVersion, 1},
                   }));
}

TEST(PlatformResources, BitmapsAreUncompressedWith256ColoursOfTheirSize) {
    struct Row {
        std::uint32_t id;
        std::int32_t width;
        std::int32_t height;
    };
    for (const Row& row : {Row{103, 128, 147}, Row{104, 128, 189}}) {
        std::string error;
        const auto bmp = win::readModuleResource(moduleFile(), win::resourceTypeBitmap, row.id, &error);
        ASSERT_TRUE(bmp) << error;
        const std::vector<std::uint8_t>& d = *bmp;
        // 54 bytes is the 14-byte file header plus the 40-byte BITMAPINFOHEADER, the minimum for
        // the offsets read below.
        ASSERT_GE(d.size(), 54u);
        EXPECT_EQ(d[0], 'B');
        EXPECT_EQ(d[1], 'M');
        // bfSize at offset 2 must equal the whole resource, so the resource holds a complete .bmp
        // file.
        EXPECT_EQ(u32(d, 2), d.size()) << "file size";
        EXPECT_EQ(u32(d, 14), 40u) << "info header";
        EXPECT_EQ(s32(d, 18), row.width);
        EXPECT_EQ(s32(d, 22), row.height);
        EXPECT_EQ(u16(d, 26), 1u) << "planes";
        EXPECT_EQ(u16(d, 28), 8u) << "bits per pixel";
        EXPECT_EQ(u32(d, 30), 0u) << "compression";
        // biClrUsed at offset 46 states the palette length explicitly.
        EXPECT_EQ(u32(d, 46), 256u) << "palette entries";
        const std::uint32_t pixels = u32(d, 10);
        // Pixels start after the file header, info header and 256 four-byte palette entries: 14 +
        // 40 + 1024 = 1078.
        EXPECT_EQ(pixels, 14u + 40u + 256u * 4u);
        // 8-bit rows are padded to a multiple of 4 bytes; 128 already is one, so bitmap 103 is
        // 1078 + 128 × 147 = 19894 bytes.
        EXPECT_EQ(d.size(), pixels + static_cast<std::size_t>(row.width * row.height));  // rows of 128 need no padding
    }
}

TEST(PlatformResources, GroupIconHoldsOne16By16ImageWith256Colours) {
    std::string error;
    const auto ico = win::readModuleResource(moduleFile(), win::resourceTypeGroupIcon, 102, &error);
    ASSERT_TRUE(ico) << error;
    const std::vector<std::uint8_t>& d = *ico;
    // The data is laid out as an icon file: a 6-byte header and one 16-byte directory entry (22
    // bytes), then at least the 40-byte image header.
    ASSERT_GE(d.size(), 22u + 40u);
    EXPECT_EQ(u16(d, 0), 0u);
    EXPECT_EQ(u16(d, 2), 1u) << "icon";
    EXPECT_EQ(u16(d, 4), 1u) << "images";
    EXPECT_EQ(d[6], 16u);
    EXPECT_EQ(d[7], 16u);
    // A colour count of 0 in an icon directory entry means 256 colours or more.
    EXPECT_EQ(d[8], 0u) << "256 colours";
    EXPECT_EQ(u16(d, 12), 8u) << "bits per pixel";
    const std::uint32_t bytes = u32(d, 14);
    const std::uint32_t offset = u32(d, 18);
    EXPECT_EQ(offset + bytes, d.size());
    EXPECT_EQ(u32(d, offset), 40u);
    EXPECT_EQ(s32(d, offset + 4), 16);
    // An icon image's header height counts the colour image and the AND mask together, so 16 rows
    // appear as 32.
    EXPECT_EQ(s32(d, offset + 8), 32) << "image and mask";
    EXPECT_EQ(u16(d, offset + 14), 8u);
    EXPECT_EQ(u32(d, offset + 16), 0u);
    // Header 40 + palette 1024 + one byte per pixel 256 + mask 64 (16 rows of 1-bit pixels, each
    // padded to 4 bytes) = 1384.
    EXPECT_EQ(bytes, 40u + 1024u + 16u * 16u + 16u * 4u);
}

TEST(PlatformResources, MakersNameAndVersionBlock) {
    const auto text = win::readModuleResource(moduleFile(), win::resourceTypeString, 1000);
    ASSERT_TRUE(text);
    // The string resource's raw bytes must equal the text exactly, with no terminator or padding.
    EXPECT_EQ(std::string(text->begin(), text->end()), "VARNHOLT");

    const auto block = win::readModuleResource(moduleFile(), win::resourceTypeVersion, 1);
    ASSERT_TRUE(block);
    win::VersionInfo info;
    std::string error;
    ASSERT_TRUE(win::parseVersionInfo(std::string(block->begin(), block->end()), info, error)) << error;
    const std::array<std::uint16_t, 4> version = {1, 5, 153, 348};
    EXPECT_EQ(info.fileVersion, version);
    EXPECT_EQ(info.productVersion, version);
    EXPECT_EQ(info.fileFlags, 0u);
    // 0x00040004 is VOS_NT_WINDOWS32, file type 2 is VFT_DLL, and code page 1200 is UTF-16LE.
    EXPECT_EQ(info.fileOs, 0x00040004u);
    EXPECT_EQ(info.fileType, 2u);
    EXPECT_EQ(info.language, 0x0407);
    EXPECT_EQ(info.codePage, 1200);
    const std::pair<const char*, const char*> strings[] = {
        {"CompanyName", "VARNHOLT"},
        {"FileDescription", "MGXPBAttrCalc"},
        {"FileVersion", "1,5,153,348"},
        {"InternalName", "MGXVQPB152F0101"},
        {"OriginalFilename", "MGXVQPB152F0101.dll"},
        {"ProductName", "Morrowgen generated DTM"},
        {"ProductVersion", "1,5,153,348"},
        {"Comments", ""},
        {"LegalTrademarks", ""},
        {"PrivateBuild", ""},
        {"SpecialBuild", ""},
        {"OLESelfRegister", ""},
    };
    // Every listed name must be present with exactly this value, including the empty ones.
    for (const auto& [name, value] : strings) EXPECT_EQ(info.find(name), value) << name;
    ASSERT_TRUE(info.find("LegalCopyright"));
    EXPECT_FALSE(info.find("LegalCopyright")->empty());
    // The one extra string is LegalCopyright, whose text is only required to be non-empty; the
    // count rules out any other strings.
    EXPECT_EQ(info.strings.size(), std::size(strings) + 1);
}

TEST(PlatformResources, DamagedFilesAreReportedNotRead) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dtm-rsrc-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the string's mutable buffer is passed.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;

    std::ifstream in(moduleFile(), std::ios::binary);
    const std::vector<char> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With more than 4096 bytes, the 64-byte and half-size copies are real truncations, not the
    // whole file.
    ASSERT_GT(whole.size(), 4096u);
    auto write = [&](const char* name, std::size_t size) {
        const auto file = dir / name;
        // Each damaged file is the first `size` bytes of the real module.
        std::ofstream(file, std::ios::binary).write(whole.data(), static_cast<std::streamsize>(size));
        return file.string();
    };
    // The section headers lie at the end of the file.
    const std::string cases[] = {
        (dir / "missing").string(),
        write("empty", 0),
        write("header-only", 64),
        write("cut", whole.size() / 2),
        write("all-but-last-byte", whole.size() - 1),
    };
    for (const std::string& file : cases) {
        std::vector<win::Resource> resources;
        std::string error;
        // Every case must fail with a message and leave the output list empty.
        EXPECT_FALSE(win::readModuleResources(file, resources, error)) << file;
        EXPECT_FALSE(error.empty()) << file;
        EXPECT_TRUE(resources.empty()) << file;
    }

    // A blob whose directory or data runs past its end.
    auto blob = win::buildResourceBlob({{.type = 6, .id = 1, .language = 1031, .data = {'a', 'b'}}});
    std::vector<win::Resource> resources;
    std::string error;
    ASSERT_TRUE(win::parseResourceBlob(blob.data(), blob.size(), resources, error)) << error;
    // One byte short, the data runs past the end of the buffer.
    EXPECT_FALSE(win::parseResourceBlob(blob.data(), blob.size() - 1, resources, error));
    blob[8] = 2;  // two entries announced, one present
    EXPECT_FALSE(win::parseResourceBlob(blob.data(), blob.size(), resources, error));

    std::filesystem::remove_all(dir);
}

}  // namespace
