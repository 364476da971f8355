/*
 * Builds small walkable grids for the navigation tests from rows of text and writes lists of nodes
 * as short strings that can be compared. MakeGrid() spawns a PathFinder and returns the graph that
 * has become active, so the graph belongs to the spawned component and not to the caller.
 */
#pragma once

#include "engine/navigation/PathFinder.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {

class GridFixture : public Testing::EngineTest {
protected:
    static constexpr int kWater = 1;
    // A mask has one bit per tag, and this one allows all tags but water.
    static constexpr int kDryLand = ~(1 << kWater);

    /// An active grid whose lowest corner is the origin.
    static GridGraph& MakeGrid(int width, int depth) {
        // The outer braces are added after formatting, since Format() reads braces as
        // placeholders.
        const std::string finder =
            Format(R"("type": "PathFinder", "width": {0}, "depth": {1}, "center": [{2}, 0, {3}])", width, depth,
                   width / 2.0, depth / 2.0);
        Spawn(R"({ "components": [{ )" + finder + " }] }");
        return *PathFinder::activeGraph();
    }

    /// The first row is z = 0; '#' is unwalkable and '~' water.
    static GridGraph& MakeGrid(const std::vector<std::string>& rows) {
        // The width comes from the first row alone, so all rows must be as long, and there must be
        // at least one.
        GridGraph& graph = MakeGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (const GridNode& node : graph.GetNodesInRegion(graph.bounds())) {
            // The second grid coordinate counts along z, so it picks the row.
            const char sign = rows[node.coordinates().y][node.coordinates().x];
            node.setWalkable(sign != '#');
            node.setTag(sign == '~' ? kWater : 0);
        }
        return graph;
    }

    // Cells are one unit wide, so the middle of cell (0, 0) is at (0.5, 0, 0.5).
    static Vector3 At(int x, int z) { return {x + 0.5, 0, z + 0.5}; }

    /// "00 10 11": each node's column and row.
    static std::string Cells(const auto& nodes) {
        std::string text;
        for (const GridNode& node : nodes)
            text += Format("{0}{1}{2}", text.empty() ? "" : " ", node.coordinates().x, node.coordinates().y);
        return text;
    }
};

} // namespace Engine
