// Rows of several constant tables as one array, made at compile time.
#pragma once

#include <array>
#include <cstddef>

// The rows of `parts`, one after the other.
template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const std::array<T, N>&... parts) {
    std::array<T, (N + ...)> all{};
    std::size_t at = 0;
    auto append = [&](const auto& part) {
        for (const T& row : part) all[at++] = row;
    };
    (append(parts), ...);
    return all;
}

template <class T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const T (&... parts)[N]) {
    return joined(std::to_array(parts)...);
}
