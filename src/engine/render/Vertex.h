#pragma once

#include "engine/math/Color.h"

#include <array>

namespace Engine {

/// A corner of a triangle. Both sides of a triangle are drawn.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color = Color::white;
    /// For the shader's own use: values that differ within one batch.
    Vector2 uv2;
    std::array<Color32, 3> extra;
    /// Set by the batcher.
    std::uint8_t textureSlot = 0;
};

/// The place of a vertex in its list. Three make a triangle.
using VertexIndex = std::uint32_t;

/// The triangles of a quad whose four corners go round.
inline constexpr std::array<VertexIndex, 6> kQuadIndices{0, 1, 2, 2, 3, 0};
/// Those corners, as fractions of the quad.
inline constexpr std::array<Vector2, 4> kQuadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

} // namespace Engine
