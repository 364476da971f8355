/*
 * Lays a flat grid over the xz plane, stores a state for each cell and finds cells for points. A
 * point becomes grid coordinates and then an index, and CenterOf leads back. IndexOf gives kNone
 * outside the grid, and its offsets must match the border that the constructor lays out.
 */
#include "engine/navigation/GridCells.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace Engine {

GridCells::GridCells(int width, int depth, Vector3 center, float cellSize)
    : _width(width), _depth(depth), _cellSize(cellSize), _bounds(center, Vector3(width, 0, depth) * cellSize) {
    // Also keeps the cost of the longest way within 32 bits.
    constexpr int kLongestSide = 1024;
    // The negated comparison also rejects a NaN cell size.
    if (std::min(width, depth) < 1 || std::max(width, depth) > kLongestSide || !(cellSize > 0))
        throw InvalidArgument(Format("There can be no grid of {0} by {1} cells of size {2}.", width, depth, cellSize));

    // Everything starts unwalkable and only the inner cells are then opened, which leaves a closed
    // border.
    _states.assign(stride() * (depth + 2), kUnwalkable);
    for (int z = 0; z < depth; ++z)
        std::fill_n(&_states[IndexOf({0, z})], width, 0);
}

int GridCells::IndexOf(Vector2Int coordinates) const {
    const bool isInside = RectInt(0, 0, _width, _depth).Contains(coordinates);
    // Skips the border: with a stride of 12, (3, 2) is 3 * 12 + 4 = 40.
    return isInside ? (coordinates.y + 1) * stride() + coordinates.x + 1 : kNone;
}

Vector3 GridCells::CenterOf(int cell) const {
    const Vector2Int coordinates = CoordinatesOf(cell);
    return _bounds.min() + Vector3(coordinates.x + 0.5, 0, coordinates.y + 0.5) * _cellSize;
}

bool GridCells::Set(int cell, int tag, bool isWalkable) {
    if (tag < 0 || tag >= kTagCount)
        throw InvalidArgument(Format("There is no grid tag {0}.", tag));
    // A closed cell keeps its tag beside the flag.
    const auto state = static_cast<std::uint8_t>(isWalkable ? tag : tag | kUnwalkable);
    return std::exchange(_states[cell], state) != state;
}

int GridCells::Nearest(Vector3 point) const {
    const Vector2Int under = Vector2Int::FloorToInt(ToGridSpace(point));
    return IndexOf({std::clamp(under.x, 0, _width - 1), std::clamp(under.y, 0, _depth - 1)});
}

int GridCells::NearestOpen(Vector3 point, int tagMask) const {
    // Taking off half a cell makes whole coordinates stand for cell centres.
    const Vector2 target = ToGridSpace(point) - Vector2::one / 2;
    const Vector2Int middle = CoordinatesOf(Nearest(point));
    int nearest = kNone;
    float distance = Math::Infinity;
    const auto consider = [&](Vector2Int coordinates) {
        const int cell = IndexOf(coordinates);
        if (cell == kNone || !IsOpen(cell, tagMask))
            return;
        // On a tie the cell found first stays.
        if (const float candidate = Vector2::Distance(Vector2(coordinates), target); candidate < distance) {
            nearest = cell;
            distance = candidate;
        }
    };

    // Square rings, outwards, until even the nearest place on a ring is too far.
    for (int ring = 0; ring < std::max(_width, _depth) && static_cast<float>(ring) - 0.5F < distance; ++ring) {
        // A hit at 1.2 ends the search before ring 2, which is at least 1.5 away.
        for (int z = -ring; z <= ring; ++z) {
            // Rows between the first and last touch the ring only at their ends. Ring 0 gets step
            // 1, since a step of 0 would loop forever.
            const int step = Math::Abs(z) == ring ? 1 : 2 * ring;
            for (int x = -ring; x <= ring; x += step)
                consider({middle.x + x, middle.y + z});
        }
    }
    return nearest;
}

} // namespace Engine
