#pragma once

#include "engine/core/Reflected.h"
#include "framework/Prelude.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace BrindleTools {

/// The 64-bit name of a node, port, state or database entry. Content writes it as a number, or as a text to hash.
class BTID {
    REFLECTED(BTID);

public:
    static const BTID invalid;

    /// The id 0, which is not valid either.
    constexpr BTID() = default;
    constexpr explicit BTID(std::int64_t newId) : _id(newId) {}

    /// A random valid id. Callable from any thread.
    static BTID New();
    /// The id of a text: its 32-bit hash, sign-extended.
    static BTID FromHashString(std::string_view text);
    /// Moves the hash of a text that older data has as its id, if there is one, into `id`. Answers `id`.
    static BTID ConvertLegacyId(std::string& legacyId, BTID& id) {
        if (!legacyId.empty())
            id = FromHashString(std::exchange(legacyId, {}));
        return id;
    }
    /// Reads decimal text, so not what `ToString` writes. On failure `result` is the id 0.
    static bool TryParse(std::string_view text, BTID& result);

    static constexpr bool IsValidID(std::int64_t id) { return (id & std::numeric_limits<std::int64_t>::max()) != 0; }

    constexpr std::int64_t id() const { return _id; }
    constexpr bool isValid() const { return IsValidID(_id); }

    /// Sixteen upper-case hexadecimal digits.
    std::string ToString() const;

    friend constexpr auto operator<=>(BTID, BTID) = default;

private:
    std::int64_t _id = 0;
};

inline constexpr BTID BTID::invalid{std::numeric_limits<std::int64_t>::min()};

} // namespace BrindleTools

template <>
struct std::hash<BrindleTools::BTID> {
    std::size_t operator()(BrindleTools::BTID id) const noexcept { return std::hash<std::int64_t>{}(id.id()); }
};
