#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A 128-bit identifier. Its order is that of its text.
struct Guid {
    /// In the order they are written.
    std::array<uint8_t, 16> bytes{};

    static const Guid empty;

    /// A random identifier (version 4 of RFC 4122). Callable from any thread.
    static Guid New();

    /// Makes `New` repeat the same identifiers from run to run.
    static void SetSeed(uint64_t seed);

    /// Reads 32 digits, with or without the hyphens, and with or without braces or parentheses around them.
    static std::optional<Guid> TryParse(std::string_view text);

    /// Throws `InvalidArgument` where `TryParse` gives none.
    static Guid Parse(std::string_view text);

    /// Lower-case digits grouped 8-4-4-4-12; the specifier "N" leaves out the hyphens.
    std::string ToString(std::string_view specifier = {}) const;

    bool IsEmpty() const { return *this == Guid{}; }
    int32_t GetHashCode() const;
    auto operator<=>(const Guid&) const = default;
};

inline constexpr Guid Guid::empty{};

} // namespace Engine
