/*
 * Reads each answer live from the graph's cells by the stored index, so equal nodes see each
 * other's changes at once. `GridGraph::Set` takes tag and walkability together, so either setter
 * first reads the half that it keeps.
 */
#include "engine/navigation/GridNode.h"

#include "engine/navigation/GridGraph.h"

namespace Engine {

Vector2Int GridNode::coordinates() const {
    return _graph->cells().CoordinatesOf(_index);
}

Vector3 GridNode::position() const {
    return _graph->cells().CenterOf(_index);
}

Vector3Int GridNode::intPosition() const {
    return Vector3Int::RoundToInt(position() * kPositionScale);
}

int GridNode::tag() const {
    return _graph->cells().TagOf(_index);
}

void GridNode::setTag(int tag) const {
    _graph->Set(_index, tag, walkable());
}

bool GridNode::walkable() const {
    return _graph->cells().IsWalkable(_index);
}

void GridNode::setWalkable(bool walkable) const {
    _graph->Set(_index, tag(), walkable);
}

GridConnections GridNode::connections() const {
    GridConnections connections;
    // `ForEachStep` tests only the neighbours, so the cell itself has to be tested here.
    if (walkable()) {
        _graph->cells().ForEachStep(_index, kEveryTag, [&](int neighbour, std::uint32_t) {
            // Cannot overrun the array: there are eight directions, and each calls this at most
            // once.
            connections._nodes[connections._count++] = {_graph, neighbour};
        });
    }
    return connections;
}

Vector3 GridNode::ClosestPoint(Vector3 point) const {
    // A point right on the edge might count as the neighbour's.
    constexpr float kInnerPart = 0.99F;
    return Bounds(position(), Vector3(1, 0, 1) * (_graph->nodeSize() * kInnerPart)).ClosestPoint(point);
}

std::string GridNode::ToString() const {
    return *this ? coordinates().ToString() : std::string();
}

} // namespace Engine
