#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// The 32-bit FNV-1a hash of a text's bytes. Saves and content store it, so it can never change.
constexpr int32_t StringHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int32_t>(hash);
}

/// Mixes one more hash into `seed`. For tables in memory only.
constexpr size_t HashCombine(size_t seed, size_t hash) {
    return seed ^ (hash + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2));
}

/// The hash of tables in memory. All kinds of string hash alike, so a `string_view` finds a `std::string` key; a
/// class takes part through `std::hash` or a `GetHashCode() const`.
struct Hasher {
    using is_transparent = void;

    template <class T>
    size_t operator()(const T& value) const {
        if constexpr (std::convertible_to<const T&, std::string_view>)
            return std::hash<std::string_view>{}(value);
        else if constexpr (requires { std::hash<T>{}(value); })
            return std::hash<T>{}(value);
        else if constexpr (requires { value.GetHashCode(); })
            return static_cast<size_t>(value.GetHashCode());
        else
            return HashCombine((*this)(value.first), (*this)(value.second));
    }
};

} // namespace Engine
