/*
 * Runs one asynchronous search outwards from an item's node and keeps the step counts in an array
 * by node index. Recalculate drops a running search before it starts the next, and the callback
 * replaces the array. A search that finishes and one that is cancelled both leave through
 * EndSearch, so each start reported to the statistics gets its end.
 */
#include "game/world/core/WorkQueueItem.h"

#include "engine/navigation/GridGraph.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

DESCRIBE(WorkQueueItem) {}

WorkQueueItem::WorkQueueItem(Ref<PerformanceStatsManager> performanceStatsManager, const GridNode& sourceNode,
                             Ref<IWorldInteractable> sourceItem)
    : sourceNode(sourceNode), sourceItem(sourceItem), _performanceStatsManager(performanceStatsManager) {}

void WorkQueueItem::Recalculate() {
    Cancel();
    // Without a source, or with one on a tag outside the mask, no search starts: the result is
    // emptied and the item counts as complete at once.
    if (!sourceNode || !sourceItem ||
        !PathingUtility::IsInMask(sourceNode.tag(), PathingUtility::CreateTagMaskQuimblePathingLoose())) {
        _cachedDistanceToNode.clear();
        return;
    }

    if (_performanceStatsManager)
        _performanceStatsManager->OnPathCacheCalcStart();
    _pathStartTime = Time::time();
    _path = PathingUtility::GetReachableNodesAsync(sourceNode.position(), sourceItem->globallyVisibleTileDistance(),
                                                   {this, &WorkQueueItem::OnFindLocalItemsComplete}, this);
}

std::vector<GridNode> WorkQueueItem::GetReachableNodes() const {
    std::vector<GridNode> nodes;
    for (int index = 0; index < std::ssize(_cachedDistanceToNode); ++index) {
        if (_cachedDistanceToNode[index] != kUnreached)
            nodes.emplace_back(sourceNode.graph(), index);
    }
    return nodes;
}

void WorkQueueItem::Cancel() {
    if (!_path)
        return;
    _path->Cancel();
    // This empties _path, by which the callback recognises a cancelled search and ignores it.
    EndSearch();
}

void WorkQueueItem::OnFindLocalItemsComplete(Path& path) {
    // One that was cancelled still calls back.
    if (_path != &path)
        return;

    // Emptied first because resize fills only new elements, so old distances would otherwise
    // survive. After an error it stays empty and no node counts as reached.
    _cachedDistanceToNode.clear();
    if (!path.errorLog().empty())
        Log::Error(Format("error {0}", path.errorLog()));
    if (!path.error() && sourceNode) {
        _cachedDistanceToNode.resize(sourceNode.graph().cells().indexLimit(), kUnreached);
        // Steps are capped at 65534, since 65535 marks a node that was not reached.
        for (const auto& [node, steps] : _path->gScoreLookup)
            _cachedDistanceToNode.at(node.index()) = static_cast<std::uint16_t>(std::min(steps, kUnreached - 1));
    }
    EndSearch();
}

void WorkQueueItem::EndSearch() {
    if (_performanceStatsManager)
        _performanceStatsManager->OnPathCacheCalcEnd(Time::time() - _pathStartTime);
    std::exchange(_path, nullptr)->Release(*this);
}

} // namespace Tarn
