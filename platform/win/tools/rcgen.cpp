// Resource generator: writes the resource blob of the module (format in
// win/resources.h), which the build embeds in the module file.
//
// Usage: rcgen <output file>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "win/resources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t r, g, b;
};
using Palette = std::array<Rgb, 256>;

// An 8-bit picture: one palette index per pixel, rows top-down.
struct Picture {
    int width;
    int height;
    Palette palette;
    // One palette index per pixel, width times height of them; row y begins at index y * width.
    std::vector<std::uint8_t> pixels;

    // Every pixel starts at index 0, and the palette starts all black until the caller sets one.
    Picture(int w, int h) : width(w), height(h), palette{}, pixels(static_cast<std::size_t>(w * h), 0) {}
    void set(int x, int y, std::uint8_t index) {
        // Coordinates outside the picture are dropped without a word, so letters, strokes and
        // fills may run past an edge.
        if (x >= 0 && x < width && y >= 0 && y < height) pixels[static_cast<std::size_t>(y * width + x)] = index;
    }
    // Fills the half-open rectangle from (x0, y0) up to but not including (x1, y1), clipped by
    // set; nothing is drawn when x1 <= x0 or y1 <= y0.
    void fill(int x0, int y0, int x1, int y1, std::uint8_t index) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, index);
    }
};

// Writes the low 16 bits of value, low byte first, as both file formats store their numbers.
void put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
// Writes four bytes, low half first: 0x00012345 becomes 45 23 01 00.
void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The info header written below: three 4-byte fields, two 2-byte fields, then six more 4-byte
// fields, 12 + 4 + 24 = 40 bytes.
constexpr std::uint32_t kInfoHeaderSize = 40;
// 256 palette entries of 4 bytes each (blue, green, red, zero).
constexpr std::uint32_t kPaletteSize = 256 * 4;

// Rounds a row up to a whole number of 32-bit words and returns its bytes: width 16 at 1 bit is 16
// bits, rounded to 32, so 4 bytes; width 128 at 8 bits is 128 bytes with no padding.
std::uint32_t rowSize(int width, int bitsPerPixel) {
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Info header and palette of an 8-bit uncompressed picture; `storedHeight`
// is the height written into the header (an icon image counts its mask too).
void putInfoHeaderAndPalette(Bytes& out, const Picture& picture, int storedHeight, std::uint32_t imageSize) {
    put32(out, kInfoHeaderSize);
    put32(out, static_cast<std::uint32_t>(picture.width));
    // A positive height marks the rows as stored bottom-up, which is the order putPixelsBottomUp
    // writes them in.
    put32(out, static_cast<std::uint32_t>(storedHeight));
    put16(out, 1);     // planes
    put16(out, 8);     // bits per pixel
    put32(out, 0);     // uncompressed
    put32(out, imageSize);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 256);   // colours used
    put32(out, 0);     // all colours important
    for (const Rgb& c : picture.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

// Writes the last row first, each row padded with zero bytes to rowSize, so that the stored rows
// match the positive height in the header.
void putPixelsBottomUp(Bytes& out, const Picture& picture) {
    const std::uint32_t row = rowSize(picture.width, 8);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) out.push_back(picture.pixels[static_cast<std::size_t>(y * picture.width + x)]);
        for (std::uint32_t pad = static_cast<std::uint32_t>(picture.width); pad < row; ++pad) out.push_back(0);
    }
}

// A 14-byte file header, then the info header, the palette and the pixels; the pixels start at 14
// + 40 + 1024 = 1078, and for the 128 x 147 logo the file is 1078 + 18816 = 19894 bytes.
Bytes bmpFile(const Picture& picture) {
    const std::uint32_t imageSize = rowSize(picture.width, 8) * static_cast<std::uint32_t>(picture.height);
    const std::uint32_t pixelOffset = 14 + kInfoHeaderSize + kPaletteSize;
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + imageSize);
    // Two reserved 16-bit fields, both zero.
    put32(out, 0);
    put32(out, pixelOffset);
    putInfoHeaderAndPalette(out, picture, picture.height, imageSize);
    putPixelsBottomUp(out, picture);
    return out;
}

// An icon file with one image; every pixel opaque.
Bytes icoFile(const Picture& picture) {
    const std::uint32_t xorSize = rowSize(picture.width, 8) * static_cast<std::uint32_t>(picture.height);
    // The transparency mask takes one bit per pixel: for the 16 x 16 icon that is 4 bytes per row,
    // 64 in all, beside 256 bytes of pixels, so imageBytes is 40 + 1024 + 256 + 64 = 1384.
    const std::uint32_t andSize = rowSize(picture.width, 1) * static_cast<std::uint32_t>(picture.height);
    const std::uint32_t imageBytes = kInfoHeaderSize + kPaletteSize + xorSize + andSize;
    Bytes out;
    put16(out, 0);  // reserved
    put16(out, 1);  // icon
    put16(out, 1);  // one image
    // Width and height get one byte each, so only their low 8 bits are stored; 16 fits.
    out.push_back(static_cast<std::uint8_t>(picture.width));
    out.push_back(static_cast<std::uint8_t>(picture.height));
    out.push_back(0);  // 256 colours
    out.push_back(0);
    put16(out, 1);  // planes
    put16(out, 8);  // bits per pixel
    put32(out, imageBytes);
    // 6 bytes of directory header plus one 16-byte entry put the image at offset 22.
    put32(out, 6 + 16);  // the image follows the directory
    // The stored height counts the pixel rows and the mask rows together, hence twice the
    // picture's height.
    putInfoHeaderAndPalette(out, picture, 2 * picture.height, xorSize + andSize);
    putPixelsBottomUp(out, picture);
    // The mask follows the pixels; all zero bits leave every pixel opaque.
    out.insert(out.end(), andSize, 0);
    return out;
}

// A palette that runs from `from` to `to`.
Palette ramp(Rgb from, Rgb to) {
    Palette p{};
    for (int i = 0; i < 256; ++i) {
        // Linear mix in int arithmetic, so b - a may be negative: i = 0 gives a, i = 255 gives b,
        // and 0 to 255 at i = 128 gives 128.
        auto mix = [i](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * i / 255); };
        p[static_cast<std::size_t>(i)] = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
    }
    return p;
}

// 5 x 7 letters for the word across the device picture.
constexpr std::array<const char*, 7> kLetterI = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"};
constexpr std::array<const char*, 7> kLetterN = {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"};
constexpr std::array<const char*, 7> kLetterF = {"#####", "#....", "#....", "####.", "#....", "#....", "#...."};
constexpr std::array<const char*, 7> kLetterO = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};

// Each '#' of the 5 x 7 grid becomes a scale x scale square; (x0, y0) is the letter's top-left
// corner.
void drawLetter(Picture& picture, const std::array<const char*, 7>& letter, int x0, int y0, int scale,
                std::uint8_t index) {
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (letter[static_cast<std::size_t>(row)][col] == '#')
                picture.fill(x0 + col * scale, y0 + row * scale, x0 + (col + 1) * scale, y0 + (row + 1) * scale, index);
}

// The maker's logo: a blue gradient with a white V.
Picture logo() {
    Picture p(128, 147);
    p.palette = ramp({0, 32, 96}, {255, 255, 255});
    // The diagonal gradient peaks at (127, 146) with index 273 * 200 / 275 = 198, so it never
    // reaches 255, the white of the V.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.set(x, y, static_cast<std::uint8_t>((x + y) * 200 / (p.width + p.height)));
    for (int y = 30; y < 117; ++y) {
        // The offset grows from 0 at row 30 to 86 * 33 / 86 = 33 at row 116, so both 14-pixel
        // strokes end at x 57 to 71 and meet at the bottom.
        const int offset = (y - 30) * 33 / 86;
        p.fill(24 + offset, y, 38 + offset, y + 1, 255);
        p.fill(90 - offset, y, 104 - offset, y + 1, 255);
    }
    return p;
}

// The field device: a pipe with the meter's housing on top, INFO across it.
Picture devicePicture() {
    Picture p(128, 189);
    p.palette = ramp({0, 0, 0}, {255, 255, 255});
    // In the grey ramp, index 1 would be (1, 1, 1); here it becomes red, the colour of the
    // letters.
    p.palette[1] = {200, 0, 0};
    // Layers are painted back to front: each later fill covers the earlier ones.
    p.fill(0, 0, 128, 189, 235);
    p.fill(40, 20, 88, 100, 150);    // housing
    p.fill(44, 24, 84, 60, 200);     // display
    p.fill(58, 100, 70, 120, 120);   // neck
    p.fill(8, 120, 120, 160, 100);   // pipe
    p.fill(8, 132, 120, 148, 60);
    const int scale = 4;
    // The word is 4 letters of 5 columns plus 3 one-column gaps, times scale: 92 pixels, so x0 =
    // 18 and y0 = (189 - 28) / 2 = 80, and the letters start at 18, 42, 66 and 90.
    const int x0 = (128 - (4 * 5 * scale + 3 * scale)) / 2;
    const int y0 = (189 - 7 * scale) / 2;
    const std::array<const std::array<const char*, 7>*, 4> word = {&kLetterI, &kLetterN, &kLetterF, &kLetterO};
    for (std::size_t i = 0; i < word.size(); ++i) drawLetter(p, *word[i], x0 + static_cast<int>(i) * 6 * scale, y0, scale, 1);
    return p;
}

// The module's icon: a small meter face.
Picture icon() {
    Picture p(16, 16);
    p.palette = ramp({0, 32, 96}, {255, 255, 255});
    // A border of index 0 around a white face, with a darker bar across rows 7 and 8.
    p.fill(0, 0, 16, 16, 0);
    p.fill(2, 2, 14, 14, 255);
    p.fill(4, 7, 12, 9, 80);
    return p;
}

// Copies the characters alone, with no terminating zero.
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes versionBlock() {
    // The field values and the string table go to win::formatVersionInfo, and its string result
    // becomes the resource's bytes.
    const win::VersionInfo info{
        .fileVersion = {1, 5, 153, 348},
        .productVersion = {1, 5, 153, 348},
        .fileFlags = 0,
        .fileOs = win::kFileOsNtWindows32,
        .fileType = win::kFileTypeDll,
        .language = 0x0407,
        .codePage = 1200,
        .strings =
            {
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
                {"LegalCopyright", "Copyright (C) Varnholt"},
                {"OLESelfRegister", ""},
            },
    };
    return text(win::formatVersionInfo(info));
}

// data is called only in main, so each resource's bytes are made just when the blob is built.
struct ResourceRow {
    std::uint32_t type;
    std::uint32_t id;
    std::function<Bytes()> data;
};

const std::vector<ResourceRow> kResources = {
    {.type = win::resourceTypeBitmap, .id = 103, .data = [] { return bmpFile(logo()); }},
    {.type = win::resourceTypeBitmap, .id = 104, .data = [] { return bmpFile(devicePicture()); }},
    {.type = win::resourceTypeGroupIcon, .id = 102, .data = [] { return icoFile(icon()); }},
    {.type = win::resourceTypeString, .id = 1000, .data = [] { return text("VARNHOLT"); }},
    {.type = win::resourceTypeVersion, .id = 1, .data = versionBlock},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rcgen <output file>\n");
        return 2;
    }
    std::vector<win::Resource> resources;
    for (const ResourceRow& row : kResources)
        resources.push_back({.type = row.type, .id = row.id, .language = win::languageGerman, .data = row.data()});
    const auto blob = win::buildResourceBlob(resources);
    // trunc replaces any earlier file at that path.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
    // close comes before the check, so a failure while flushing on close also sets the stream's
    // fail state and yields exit code 1.
    out.close();
    if (!out) {
        std::fprintf(stderr, "rcgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
