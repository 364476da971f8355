#pragma once

#include "engine/navigation/GridNode.h"
#include "game/Prelude.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Path;
}

namespace Tarn {

class BFSPath;
class IWorldInteractable;
class PerformanceStatsManager;

/// The search from one place of one globally visible item, and how far its last result puts every node from there.
class WorkQueueItem final : public Object {
    REFLECTED(WorkQueueItem, Object);

public:
    const GridNode sourceNode;
    const Ref<IWorldInteractable> sourceItem;

    WorkQueueItem(Ref<PerformanceStatsManager> performanceStatsManager, const GridNode& sourceNode,
                  Ref<IWorldInteractable> sourceItem);

    /// In place of a search that is running. The old result stays until the new one is there.
    void Recalculate();
    bool IsComplete() const { return !_path; }

    /// In steps; none for a node that was not reached.
    std::optional<int> DistanceTo(const GridNode& node) const {
        const auto index = static_cast<std::size_t>(node.index());
        if (index >= _cachedDistanceToNode.size() || _cachedDistanceToNode[index] == kUnreached)
            return std::nullopt;
        return _cachedDistanceToNode[index];
    }

    std::vector<GridNode> GetReachableNodes() const;

private:
    static constexpr std::uint16_t kUnreached = UINT16_MAX;

    void TearDown() override { Cancel(); }
    void Cancel();
    void OnFindLocalItemsComplete(Path& path);
    /// Lets go of the search, and tells the statistics that it is over.
    void EndSearch();

    /// By the nodes' indices.
    std::vector<std::uint16_t> _cachedDistanceToNode;
    /// While it runs.
    Ref<BFSPath> _path;
    float _pathStartTime = 0;
    Ref<PerformanceStatsManager> _performanceStatsManager;
};

} // namespace Tarn
