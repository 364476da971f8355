#pragma once

#include "engine/math/Color.h"
#include "framework/Prelude.h"

#include <string>

namespace BrindleTools::ColorExtensions {

/// The colour with one channel replaced.
constexpr Color WithRed(Color c, float red) {
    return {red, c.g, c.b, c.a};
}
constexpr Color WithGreen(Color c, float green) {
    return {c.r, green, c.b, c.a};
}
constexpr Color WithBlue(Color c, float blue) {
    return {c.r, c.g, blue, c.a};
}
constexpr Color WithAlpha(Color c, float alpha) {
    return c.WithAlpha(alpha);
}

constexpr Vector3 ToVector3(Color c) {
    return {c.r, c.g, c.b};
}

/// "#RRGGBB", with the channels truncated and not clamped.
std::string ToHex(Color c);

} // namespace BrindleTools::ColorExtensions
