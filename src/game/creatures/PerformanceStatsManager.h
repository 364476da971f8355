#pragma once

#include "game/world/utility/TarnManager.h"

#include <string>
#include <string_view>

namespace Engine {
class PathfindingDebugger;
}

namespace Tarn {

/// The running numbers of the creatures' and the world's searches, for the debug pages and for the cap on searches.
class PerformanceStatsManager final : public TarnManager {
    REFLECTED(PerformanceStatsManager, TarnManager);

public:
    int numAiCalculationsRunning() const { return _numAiCalculationsRunning; }
    void setNumAiCalculationsRunning(int count) { _numAiCalculationsRunning = count; }
    /// The seconds that the latest search of either kind took.
    float avgAiCalculationDuration() const { return _avgAiCalculationDuration; }
    void RegisterQuimbleAiCalculationDuration(float duration) { _avgAiCalculationDuration = duration; }

    int numGlobalPathCacheCalculationsRunning() const { return _numGlobalPathCacheCalculationsRunning; }
    void OnPathCacheCalcStart() { ++_numGlobalPathCacheCalculationsRunning; }
    void OnPathCacheCalcEnd(float duration);

    /// How many items are globally visible.
    int numGlobalInteractables() const;
    /// How many floods wait in their pool, and how many were ever made.
    int bfsPathPoolSize() const;
    int bfsPathTotalCreated() const;

    /// "tree: 2 | rock: 1 | ": how many creatures use each kind of thing, as of the last update.
    const std::string& debugQuimbleCacheText() const { return _debugQuimbleCacheText; }
    /// Fits the creature manager's event, and covers every kind.
    void UpdateDebugCacheText(std::string_view id);

    void ShowPathfindingDebugger();
    void HidePathfindingDebugger();

    void OnZoneUnloaded(Ref<Zone> zone) override;

private:
    int _numAiCalculationsRunning = 0;
    float _avgAiCalculationDuration = 0;
    int _numGlobalPathCacheCalculationsRunning = 0;
    std::string _debugQuimbleCacheText;
    Ref<PathfindingDebugger> _pathfindingDebugger;
};

} // namespace Tarn
