// What the registry's contents and its file format share: names compared
// without regard to case, and the comment blocks that stand apart.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "win/registry.h"

namespace win::registry_parts {

inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Hashing and comparing names without regard to case, for indexes by name.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        std::size_t h = 14695981039346656037ull;
        for (char c : name) h = (h ^ static_cast<unsigned char>(lower(c))) * 1099511628211ull;
        return h;
    }
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

// Appends comment blocks to the separated blocks kept somewhere, an empty
// line between two blocks. `lines` holds whole groups, separated likewise.
inline void appendGroups(std::vector<std::string>& to, std::vector<std::string> lines) {
    if (lines.empty()) return;
    if (!to.empty()) to.emplace_back();
    to.insert(to.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

inline void appendGroups(std::vector<RegistryComment>& comments, bool anyApart, std::vector<std::string> lines) {
    if (lines.empty()) return;
    if (anyApart) comments.push_back({.place = RegistryComment::apart, .value = {}, .line = {}});
    for (std::string& line : lines) comments.push_back({.place = RegistryComment::apart, .value = {}, .line = std::move(line)});
}

inline bool hasApart(const std::vector<RegistryComment>& comments) {
    return std::any_of(comments.begin(), comments.end(), [](const RegistryComment& c) { return c.place == RegistryComment::apart; });
}

// How many of the first bytes of a file decide whether it starts with the
// header; 0 when they do not yet.
std::size_t headerDecidedBy(std::string_view start);

}  // namespace win::registry_parts
