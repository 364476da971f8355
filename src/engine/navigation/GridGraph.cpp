/*
 * Answers region and step queries from the live `_cells` and hands out shared copies of them.
 * Every change comes through `Set`, which drops the current snapshot only if a cell really
 * changed. The next `Snapshot` then copies the cells anew, while holders of an older copy go on
 * reading theirs.
 */
#include "engine/navigation/GridGraph.h"

#include "engine/core/Describe.h"

#include <algorithm>

namespace Engine {

DESCRIBE(GridGraph) {}

bool GridGraph::IsInsideBounds(Vector3 point) const {
    // Borrows the centre's height, so that the flat bounds cannot reject a point for its y.
    return bounds().Contains({point.x, center().y, point.z});
}

std::vector<GridNode> GridGraph::GetNodesInRegion(const Bounds& region) {
    constexpr Vector2 kInset{1e-3F, 1e-3F};
    // The inset is in cells. A box from 2.0 to 4.0 gives floor(2.001) = 2 and floor(3.999) = 3, so
    // cell 4 stays out.
    const Vector2Int first = Vector2Int::FloorToInt(_cells.ToGridSpace(region.min()) + kInset);
    const Vector2Int last = Vector2Int::FloorToInt(_cells.ToGridSpace(region.max()) - kInset);
    std::vector<GridNode> nodes;
    for (int z = std::max(first.y, 0); z <= std::min(last.y, depth() - 1); ++z) {
        for (int x = std::max(first.x, 0); x <= std::min(last.x, width() - 1); ++x)
            nodes.push_back(GetNode(x, z));
    }
    return nodes;
}

std::vector<GridNode> GridGraph::GetNodesWithinSteps(const GridNode& start, int steps, int tagMask) {
    if (!start || &start.graph() != this || !_cells.IsOpen(start.index(), tagMask))
        return {};
    std::vector<GridNode> nodes{start};
    std::vector<bool> isSeen(_cells.indexLimit());
    isSeen[start.index()] = true;
    const auto reach = [&](int cell, std::uint32_t) {
        if (!isSeen[cell])
            nodes.push_back(NodeOf(cell));
        isSeen[cell] = true;
    };

    // Each pass walks one ring: `end` is fixed before `reach` appends, so new nodes wait for the
    // next step.
    for (std::size_t next = 0; steps > 0 && next < nodes.size(); --steps) {
        for (const std::size_t end = nodes.size(); next < end; ++next)
            _cells.ForEachStep(nodes[next].index(), tagMask, reach);
    }
    return nodes;
}

std::shared_ptr<const GridCells> GridGraph::Snapshot() {
    if (_snapshot)
        return _snapshot;
    // `_snapshot` is null here, so a count of 1 means that `_copies` alone holds it and no reader
    // sees it overwritten.
    const auto spare = std::ranges::find_if(_copies, [](const auto& copy) { return copy.use_count() == 1; });
    if (spare == _copies.end()) {
        _snapshot = _copies.emplace_back(std::make_shared<GridCells>(_cells));
    } else {
        _snapshot = *spare;
        *_snapshot = _cells;
    }
    return _snapshot;
}

Color GridGraph::TagColor(int tag) {
    // Turns by the golden angle keep any number of hues apart.
    constexpr float kTurn = 0.382F;
    // Tag 3 gives 0.2 + 1.146 = 1.346, which wraps to hue 0.346.
    return Color::FromHsv(Math::Repeat(0.2F + static_cast<float>(tag) * kTurn, 1), 0.8F, 1);
}

void GridGraph::Set(int cell, int tag, bool isWalkable) {
    if (_cells.Set(cell, tag, isWalkable))
        _snapshot = nullptr;
}

} // namespace Engine
