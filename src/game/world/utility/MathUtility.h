#pragma once

#include "game/Prelude.h"

#include <cstdint>
#include <ranges>

namespace Tarn {

/// Something that `GetWeightedRandom` can draw.
class IWeightedListEntry {
public:
    virtual ~IWeightedListEntry() = default;

    /// Not negative.
    virtual int weight() const = 0;
};

namespace MathUtility {

/// From 0 up to but without `limit`, which is positive. It leaves the game's shared sequence alone.
std::int64_t DrawBelow(std::int64_t limit);

/// One of a list of links or pointers to weighted entries, each as likely as its weight. Empty when all weigh nothing.
template <std::ranges::forward_range List>
std::ranges::range_value_t<List> GetWeightedRandom(const List& valid) {
    std::int64_t total = 0;
    for (const auto& entry : valid)
        total += entry->weight();
    if (total <= 0)
        return {};

    std::int64_t rest = DrawBelow(total);
    for (const auto& entry : valid) {
        rest -= entry->weight();
        if (rest < 0)
            return entry;
    }
    return {};
}

/// `value` moved from the first range into the second, and kept inside that.
float MapRangeClamped(float value, float from1, float to1, float from2, float to2);

} // namespace MathUtility

} // namespace Tarn
