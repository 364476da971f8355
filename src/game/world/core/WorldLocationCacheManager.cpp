/*
 * Keeps three maps in step while items register and give up their interaction places: the items by
 * node, the nodes by globally visible item, and one search for each pair of node and visible item.
 * Registering such a place starts its search at once, while RequestRecalculateAll restarts all of
 * them in one routine. The queries read what the searches hold at that moment and start none
 * themselves, so results can be lacking while IsRecalculating is true.
 */
#include "game/world/core/WorldLocationCacheManager.h"

#include "framework/runtime/AsyncHelper.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/MultiMap.h"
#include "game/world/core/WorkQueueItem.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldLocationCacheManager) {}

void WorldLocationCacheManager::RegisterInteractionPosition(const GridNode& node, Ref<IWorldInteractable> instance) {
    if (instance->isGloballyVisible()) {
        _itemsGlobalyVisible[instance].insert(node);
        AddWorkItem(node, instance);
    }
    _availableInteractionByLocation[node].insert(instance);
}

// Uses `instance` only as a key and calls nothing on it, which is why a destroyed item can still
// be taken out.
void WorldLocationCacheManager::UnregisterInteractionPosition(const GridNode& node, Ref<IWorldInteractable> instance) {
    EraseFromSet(_availableInteractionByLocation, node, instance);
    EraseFromSet(_itemsGlobalyVisible, instance, node);
    _cachedPathingCalculations.erase({node, instance});
}

void WorldLocationCacheManager::AddWorkItem(const GridNode& node, Ref<IWorldInteractable> instance) {
    // The lookup adds an empty entry for a new pair, so a filled pointer means that the pair was
    // registered before.
    Own<WorkQueueItem>& workItem = _cachedPathingCalculations[{node, instance}];
    if (workItem) {
        Log::Warning(Format("WorldLocationCacheManager already have entry {0} {1} for {2} {3}", node.index(),
                            instance->uid(), instance->nameId(), node.intPosition()));
        return;
    }
    workItem = Make<WorkQueueItem>(ServiceLocator::Get<PerformanceStatsManager>(), node, instance);
    workItem->Recalculate();
}

bool WorldLocationCacheManager::GetInteractionsAtLocation(const GridNode& node,
                                                          std::vector<Ref<IWorldInteractable>>& output) const {
    const OrderedSet<Ref<IWorldInteractable>>* offers = _availableInteractionByLocation.TryGet(node);
    if (offers)
        output.insert(output.end(), offers->begin(), offers->end());
    return offers != nullptr;
}

bool WorldLocationCacheManager::GetReachableNodesFromPosition(Vector3 pos,
                                                              std::vector<WorldInteractablePathResult>& results) const {
    const GridNode node = PathingUtility::WorldPosToGraphNode(pos);
    if (!node)
        return false;

    bool isReached = false;
    for (const auto& [place, workItem] : _cachedPathingCalculations) {
        const auto& [sourceNode, sourceItem] = place;
        const std::optional<int> distance = workItem->DistanceTo(node);
        // Comes before the filter below, so the answer can be true though nothing was appended: a
        // search that has got to the node but is still running counts as well.
        isReached |= distance.has_value();
        if (!distance || !workItem->IsComplete() || !sourceItem)
            continue;

        const Ref<QuimbleGroupCoordinator> coordinator = sourceItem->activityCoodinator();
        WorldInteractablePathResult& result = results.emplace_back();
        result.interactable = sourceItem;
        result.isReachable = true;
        result.distance = *distance;
        result.interactionPosition = sourceNode;
        // An item without a coordinator has no numbered positions and gets -1.
        result.interactionPositionIndex = coordinator ? coordinator->GetPositionIndex(sourceNode.position()) : -1;
    }
    return isReached;
}

std::optional<std::vector<GridNode>>
WorldLocationCacheManager::GetCachedReachableNodes(const GridNode& node, Ref<IWorldInteractable> instance) const {
    const Own<WorkQueueItem>* workItem = _cachedPathingCalculations.TryGet({node, instance});
    if (!workItem || !(*workItem)->IsComplete())
        return std::nullopt;
    return (*workItem)->GetReachableNodes();
}

void WorldLocationCacheManager::RequestRecalculateAll() {
    // The handle stays set until the routine is over, so many requests in one frame lead to a
    // single restart of the searches.
    if (!_recalculateAllCoroutine)
        _recalculateAllCoroutine = AsyncHelper::StartBWCoroutine(IERecalculateAll(), CoroutineType::Gameplay);
}

Routine WorldLocationCacheManager::IERecalculateAll() {
    co_yield EndOfFrame{};
    for (const auto& [place, workItem] : _cachedPathingCalculations)
        workItem->Recalculate();
    // Yields before the first check and then holds on until the last search is complete; only then
    // can a new request start another routine.
    do {
        co_yield NextFrame{};
    } while (IsRecalculating());
    _recalculateAllCoroutine = nullptr;
}

bool WorldLocationCacheManager::IsRecalculating() const {
    // False when there are no searches at all.
    return std::any_of(_cachedPathingCalculations.begin(), _cachedPathingCalculations.end(),
                       [](const auto& entry) { return !entry.second->IsComplete(); });
}

void WorldLocationCacheManager::TeardownForCheckpoint() {
    _availableInteractionByLocation.clear();
    _itemsGlobalyVisible.clear();
    // A recalculation that is under way ends at its next check, since no unfinished search is
    // left.
    _cachedPathingCalculations.clear();
}

} // namespace Tarn
