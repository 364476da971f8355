#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Routine.h"
#include "engine/navigation/GridNode.h"
#include "game/creatures/WorldInteractablePathResult.h"

#include <optional>
#include <utility>
#include <vector>

namespace BrindleTools {
class BWCoroutine;
}

namespace Tarn {

class WorkQueueItem;

/// Knows the free places at which creatures can use things. For those of a globally visible item it keeps a flood of
/// the island, so that a creature learns without a search which of them it can reach.
class WorldLocationCacheManager final : public Object {
    REFLECTED(WorldLocationCacheManager, Object);

public:
    using NodesByItem = OrderedMap<Ref<IWorldInteractable>, OrderedSet<GridNode>>;

    void RegisterInteractionPosition(const GridNode& node, Ref<IWorldInteractable> instance);
    /// Also for one that has been destroyed.
    void UnregisterInteractionPosition(const GridNode& node, Ref<IWorldInteractable> instance);

    /// Appends those that have a free place on the node. False when there are none.
    bool GetInteractionsAtLocation(const GridNode& node, std::vector<Ref<IWorldInteractable>>& output) const;
    /// Appends the places that can be reached from there, but for those being searched. False when no search got there.
    bool GetReachableNodesFromPosition(Vector3 pos, std::vector<WorldInteractablePathResult>& results) const;
    /// From where one place can be reached; none unless its search is over.
    std::optional<std::vector<GridNode>> GetCachedReachableNodes(const GridNode& node,
                                                                 Ref<IWorldInteractable> instance) const;
    /// With the nodes of their free places.
    const NodesByItem& itemsGlobalyVisible() const { return _itemsGlobalyVisible; }

    /// Searches anew from every place at the end of the frame, unless that is under way.
    void RequestRecalculateAll();
    bool IsRecalculating() const;
    void TeardownForCheckpoint();

private:
    using NodeItemSet = std::pair<GridNode, Ref<IWorldInteractable>>;

    void AddWorkItem(const GridNode& node, Ref<IWorldInteractable> instance);
    Routine IERecalculateAll();

    OrderedMap<GridNode, OrderedSet<Ref<IWorldInteractable>>> _availableInteractionByLocation;
    NodesByItem _itemsGlobalyVisible;
    OrderedMap<NodeItemSet, Own<WorkQueueItem>> _cachedPathingCalculations;
    Shared<BWCoroutine> _recalculateAllCoroutine;
};

} // namespace Tarn
