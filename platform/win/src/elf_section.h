// Reading one section of an ELF file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// The contents of section `name` of the 64-bit ELF file `file`. False with a
// reason in `error` when the file cannot be read, is not a 64-bit ELF file of
// this machine's byte order, its section headers are damaged, or it has no
// such section with contents in the file.
bool readElfSection(const std::string& file, std::string_view name, std::vector<std::uint8_t>& contents,
                    std::string& error);

}  // namespace win
