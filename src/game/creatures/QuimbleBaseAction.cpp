#include "game/creatures/QuimbleBaseAction.h"

#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

// TODO(#21): the fields.
DESCRIBE(QuimbleBaseAction) {}

std::vector<Vector3> QuimbleBaseAction::GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                                     int) {
    std::vector<Vector3> positions;
    if (!dynamic_cast<WorldInteractable*>(&source)) {
        for (const GridNode& node : PathingUtility::GetNodesAtExactTileDistance(source.transform().position(), 1))
            positions.push_back(node.position());
        return positions;
    }

    OccupiedNodes nodes;
    source.GetOccupiedNodes(nodes);
    for (const auto& [node, tag] : nodes) {
        if (tag == PathingUtility::TAG_DOORWAY)
            positions.push_back(node.position());
    }
    return positions.empty() ? PathingUtility::GetOrthogonallyAdjacentPositions(bounds) : positions;
}

} // namespace Tarn
