#pragma once

#include "engine/math/Geometry.h"

namespace Engine {

/// Distances from the four edges of a rectangle. Content writes one number for all, [horizontal, vertical], or
/// [left, bottom, right, top].
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr Vector2 lower() const { return {left, bottom}; }
    constexpr Vector2 upper() const { return {right, top}; }
    constexpr Vector2 total() const { return lower() + upper(); }
    constexpr Rect Shrink(const Rect& rect) const { return {rect.min() + lower(), rect.size() - total()}; }

    bool operator==(const Insets&) const = default;
};

} // namespace Engine
