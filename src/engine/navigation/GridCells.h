#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A tag mask has bit t set when cells with tag t may be entered.
inline constexpr int kEveryTag = -1;

/// The layout, tags and walkability of a grid, as a value that a worker can have a copy of.
///
/// Cells are numbered row by row, inside a border of unwalkable ones that saves every test for the edge.
class GridCells {
public:
    static constexpr int kNone = -1;
    static constexpr int kTagCount = 32;
    static constexpr std::uint32_t kStraightCost = 1000;
    static constexpr std::uint32_t kDiagonalCost = 1414;

    /// Every cell is walkable and has tag 0. Throws `InvalidArgument` for a size that is not positive or is huge.
    GridCells(int width, int depth, Vector3 center, float cellSize);

    int width() const { return _width; }
    int depth() const { return _depth; }
    float cellSize() const { return _cellSize; }
    /// Flat.
    const Bounds& bounds() const { return _bounds; }
    /// Every cell's number is below this.
    int indexLimit() const { return static_cast<int>(_states.size()); }

    /// `kNone` outside the grid.
    int IndexOf(Vector2Int coordinates) const;
    Vector2Int CoordinatesOf(int cell) const { return {cell % stride() - 1, cell / stride() - 1}; }
    /// In cells from the lowest corner.
    Vector2 ToGridSpace(Vector3 point) const { return (point - _bounds.min()).xz() / _cellSize; }
    Vector3 CenterOf(int cell) const;

    int TagOf(int cell) const { return _states[cell] & ~kUnwalkable; }
    bool IsWalkable(int cell) const { return (_states[cell] & kUnwalkable) == 0; }
    /// Answers whether that changed anything.
    bool Set(int cell, int tag, bool isWalkable);
    /// Whether it is walkable and its tag is in the mask.
    bool IsOpen(int cell, int tagMask) const {
        return (std::uint64_t{static_cast<std::uint32_t>(tagMask)} >> _states[cell] & 1) != 0;
    }

    /// The cell under the point, or the nearest at the edge.
    int Nearest(Vector3 point) const;
    /// The open cell whose centre is nearest; `kNone` when there is none.
    int NearestOpen(Vector3 point, int tagMask) const;

    /// Calls `step(neighbour, cost)` for the open ones of south (-z), east, north, west, south-east, north-east,
    /// north-west and south-west. A diagonal step needs both cells beside it to be open too.
    template <class Step>
    void ForEachStep(int cell, int tagMask, Step step) const {
        const int row = stride();
        const bool south = TryStep(cell - row, kStraightCost, tagMask, step);
        const bool east = TryStep(cell + 1, kStraightCost, tagMask, step);
        const bool north = TryStep(cell + row, kStraightCost, tagMask, step);
        const bool west = TryStep(cell - 1, kStraightCost, tagMask, step);
        if (south && east)
            TryStep(cell + 1 - row, kDiagonalCost, tagMask, step);
        if (north && east)
            TryStep(cell + 1 + row, kDiagonalCost, tagMask, step);
        if (north && west)
            TryStep(cell - 1 + row, kDiagonalCost, tagMask, step);
        if (south && west)
            TryStep(cell - 1 - row, kDiagonalCost, tagMask, step);
    }

private:
    /// Added to a tag, it puts the state beyond every mask's bits.
    static constexpr std::uint8_t kUnwalkable = kTagCount;

    int stride() const { return _width + 2; }

    /// Left to itself, the compiler calls this, and every search then takes more than twice as long.
    template <class Step>
    [[gnu::always_inline]] bool TryStep(int cell, std::uint32_t cost, int tagMask, Step& step) const {
        const bool isOpen = IsOpen(cell, tagMask);
        if (isOpen)
            step(cell, cost);
        return isOpen;
    }

    int _width;
    int _depth;
    float _cellSize;
    Bounds _bounds;
    std::vector<std::uint8_t> _states;
};

} // namespace Engine
