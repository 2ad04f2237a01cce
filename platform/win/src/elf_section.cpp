// Reading one section of an ELF file: every offset and size read from the
// file is checked against the file's size before it is used.
#include "elf_section.h"

#include <elf.h>

#include <bit>
#include <cstring>
#include <fstream>

#include "win/escaped.h"

namespace win {
namespace {

// Opens the file in binary, finds its size by seeking to the end, and marks the stream failed when
// that size cannot be told, so good() is then false.
class FileReader {
public:
    explicit FileReader(const std::string& path) : in_(path, std::ios::binary) {
        if (in_) {
            in_.seekg(0, std::ios::end);
            const auto end = in_.tellg();
            if (end >= 0) size_ = static_cast<std::uint64_t>(end);
            else in_.setstate(std::ios::failbit);
        }
    }
    bool good() const { return static_cast<bool>(in_); }
    std::uint64_t size() const { return size_; }

    // Reads `length` bytes at `offset`; false when they are not all in the file.
    bool read(std::uint64_t offset, void* out, std::uint64_t length) {
        // Comparing against size_ - offset, after checking offset <= size_, keeps offset + length
        // from overflowing: with size 100, offset 90 and length 20, 20 > 10 refuses the read.
        if (offset > size_ || length > size_ - offset) return false;
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(out), static_cast<std::streamsize>(length));
        return static_cast<bool>(in_);
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// The EI_DATA byte of this machine's byte order; headers are read straight into native structs, so
// only files of that order are accepted.
constexpr unsigned char kNativeData = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

}  // namespace

bool readElfSection(const std::string& file, std::string_view name, std::vector<std::uint8_t>& contents,
                    std::string& error) {
    // Cleared first, and filled only when the section is found, so every false return leaves it
    // empty.
    contents.clear();
    // The file's name as the messages show it.
    const std::string shown = escapedForMessage(file);
    FileReader reader(file);
    if (!reader.good()) {
        error = "cannot read " + shown;
        return false;
    }
    Elf64_Ehdr header{};
    if (!reader.read(0, &header, sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        error = shown + " is not an ELF file";
        return false;
    }
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kNativeData) {
        error = shown + " is not a 64-bit ELF file of this machine's byte order";
        return false;
    }
    // An offset of zero means the file has no section table; an entry smaller than Elf64_Shdr
    // would make consecutive headers overlap.
    if (header.e_shoff == 0 || header.e_shoff > reader.size() || header.e_shentsize < sizeof(Elf64_Shdr)) {
        error = shown + " has no section headers";
        return false;
    }

    auto readSectionHeader = [&](std::uint64_t index, Elf64_Shdr& section) {
        // Counting how many entries fit between e_shoff and the file's end keeps index *
        // e_shentsize from overflowing; read() then checks the entry's last bytes.
        return index <= (reader.size() - header.e_shoff) / header.e_shentsize &&
               reader.read(header.e_shoff + index * header.e_shentsize, &section, sizeof section);
    };

    // Files with very many sections keep the count and the index of the name
    // table in the first section header.
    Elf64_Shdr first{};
    if (!readSectionHeader(0, first)) {
        error = shown + " has damaged section headers";
        return false;
    }
    const std::uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    const std::uint64_t namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;

    Elf64_Shdr namesSection{};
    // The name table must be one of the counted sections and have bytes in the file, which
    // SHT_NOBITS lacks.
    if (namesIndex >= count || !readSectionHeader(namesIndex, namesSection) || namesSection.sh_type == SHT_NOBITS) {
        error = shown + " has no section name table";
        return false;
    }
    // A size beyond the file becomes 0, so a damaged header cannot force a huge allocation and is
    // refused as an empty table.
    std::vector<char> names(namesSection.sh_size <= reader.size() ? namesSection.sh_size : 0);
    if (names.empty() || !reader.read(namesSection.sh_offset, names.data(), names.size())) {
        error = shown + " has a damaged section name table";
        return false;
    }

    // Section 0 is the null header, so the search starts at 1.
    for (std::uint64_t i = 1; i < count; ++i) {
        Elf64_Shdr section{};
        if (!readSectionHeader(i, section)) {
            error = shown + " has damaged section headers";
            return false;
        }
        // A name offset outside the table skips that section instead of failing.
        if (section.sh_name >= names.size()) continue;
        const char* sectionName = names.data() + section.sh_name;
        // strnlen stops at the table's end, so a table without a final zero is not read past.
        if (std::string_view(sectionName, strnlen(sectionName, names.size() - section.sh_name)) != name) continue;
        // Only the first section of that name counts: one without file bytes, or larger than the
        // file, ends the search as not found.
        if (section.sh_type == SHT_NOBITS || section.sh_size > reader.size()) break;
        contents.resize(section.sh_size);
        if (!reader.read(section.sh_offset, contents.data(), contents.size())) {
            contents.clear();
            error = "section " + std::string(name) + " of " + shown + " runs past the end of the file";
            return false;
        }
        return true;
    }
    error = shown + " has no section " + std::string(name);
    return false;
}

}  // namespace win
