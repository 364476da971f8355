#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <array>

namespace Engine {

class GridGraph;
class GridConnections;

/// Names one cell of a graph, or none. It is a small value that serves as a map key. Like a `Ref`, it tests false once
/// its graph is gone, and then throws `DeadRef` when it is asked about its cell.
///
/// A worker may copy, compare and hash one and read its `index`; the rest is for the main thread.
class GridNode {
public:
    /// Integer positions count in this part of a unit.
    static constexpr float kPositionScale = 1000;

    GridNode() = default;
    GridNode(const Ref<GridGraph>& graph, int index) : _graph(graph), _index(index) {}

    explicit operator bool() const { return static_cast<bool>(_graph); }
    GridGraph& graph() const { return *_graph; }
    /// Unique in its graph, and small enough to index an array.
    int index() const { return _index; }

    /// Its column and row; `y` counts along the world's z.
    Vector2Int coordinates() const;
    /// Its centre.
    Vector3 position() const;
    /// Its centre in thousandths.
    Vector3Int intPosition() const;

    /// From 0 to 31.
    int tag() const;
    void setTag(int tag) const;
    bool walkable() const;
    void setWalkable(bool walkable) const;

    /// The walkable nodes that are one step away, in the order of `GridCells::ForEachStep`. None for an unwalkable one.
    GridConnections connections() const;
    /// The nearest point that still counts as this cell's.
    Vector3 ClosestPoint(Vector3 point) const;

    /// "(3, 14)".
    std::string ToString() const;
    bool operator==(const GridNode&) const = default;

private:
    Ref<GridGraph> _graph;
    int _index = 0;
};

/// Up to eight nodes.
class GridConnections {
public:
    const GridNode* begin() const { return _nodes.data(); }
    const GridNode* end() const { return begin() + _count; }

private:
    friend class GridNode;

    std::array<GridNode, 8> _nodes;
    int _count = 0;
};

} // namespace Engine

template <>
struct std::hash<Engine::GridNode> {
    std::size_t operator()(const Engine::GridNode& node) const noexcept { return node.index(); }
};
