#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// One of the nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the rectangle, from its bottom left.
constexpr Vector2 FractionsOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {column / 2.0, 1 - row / 2.0};
}

} // namespace Engine
