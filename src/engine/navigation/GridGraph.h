#pragma once

#include "engine/math/Color.h"
#include "engine/navigation/GridCells.h"
#include "engine/navigation/GridNode.h"

#include <memory>

namespace Engine {

/// A level grid of nodes along the world's x and z. Its queries ignore height. Main thread only.
class GridGraph final : public Object {
    REFLECTED(GridGraph, Object);

public:
    explicit GridGraph(GridCells cells) : _cells(std::move(cells)) {}

    int width() const { return _cells.width(); }
    int depth() const { return _cells.depth(); }
    float nodeSize() const { return _cells.cellSize(); }
    Vector3 center() const { return bounds().center; }
    const Bounds& bounds() const { return _cells.bounds(); }
    /// Edges included.
    bool IsInsideBounds(Vector3 point) const;

    /// None outside the grid.
    GridNode GetNode(int x, int z) { return NodeOf(_cells.IndexOf({x, z})); }
    /// The node under the point, or the nearest at the edge.
    GridNode GetNearest(Vector3 point) { return NodeOf(_cells.Nearest(point)); }
    /// The nearest walkable node whose tag is in the mask, however far; none when there is none.
    GridNode GetNearestWalkable(Vector3 point, int tagMask = kEveryTag) {
        return NodeOf(_cells.NearestOpen(point, tagMask));
    }

    /// The nodes that the box reaches into, row by row. One that ends on a cell's edge does not take the neighbour.
    std::vector<GridNode> GetNodesInRegion(const Bounds& region);
    /// The walkable nodes of the mask within `steps` of `start`, breadth first. None unless `start` is one of them.
    std::vector<GridNode> GetNodesWithinSteps(const GridNode& start, int steps, int tagMask = kEveryTag);

    const GridCells& cells() const { return _cells; }
    /// The cells as they are now, for a worker to read. Give the share up on the main thread.
    std::shared_ptr<const GridCells> Snapshot();

    /// The colour in which debug drawings show a tag.
    static Color TagColor(int tag);

private:
    friend class GridNode;

    GridNode NodeOf(int cell) { return cell == GridCells::kNone ? GridNode() : GridNode(this, cell); }
    void Set(int cell, int tag, bool isWalkable);

    GridCells _cells;
    /// Empty when the cells have changed since it was taken.
    std::shared_ptr<GridCells> _snapshot;
    /// Every copy ever made; one that nobody else holds is used again.
    std::vector<std::shared_ptr<GridCells>> _copies;
};

} // namespace Engine
