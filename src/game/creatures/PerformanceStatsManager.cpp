/*
 * Gathers figures about searches, path caches and pooled paths for a debug page, and shows or
 * hides the pathfinding debugger. Some figures are counters kept here, others are asked of the
 * world manager or the path pool on each read. The running search count is more than a display,
 * since idle creatures check it before they start a search.
 */
#include "game/creatures/PerformanceStatsManager.h"

#include "engine/core/Describe.h"
#include "engine/navigation/PathPool.h"
#include "engine/navigation/PathfindingDebugger.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/core/WorldLocationCacheManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(PerformanceStatsManager) {
    using Self = PerformanceStatsManager;
    // What the AI performance page reads every frame.
    type.Property("numAiCalculationsRunning", &Self::numAiCalculationsRunning)
        .Property("avgAiCalculationDuration", &Self::avgAiCalculationDuration)
        .Property("numGlobalPathCacheCalculationsRunning", &Self::numGlobalPathCacheCalculationsRunning)
        .Property("numGlobalInteractables", &Self::numGlobalInteractables)
        .Property("debugQuimbleCacheText", &Self::debugQuimbleCacheText)
        .Property("bfsPathPoolSize", &Self::bfsPathPoolSize)
        .Property("bfsPathTotalCreated", &Self::bfsPathTotalCreated);
}

void PerformanceStatsManager::OnPathCacheCalcEnd(float duration) {
    _avgAiCalculationDuration = duration;
    // The count has no floor, so each call must belong to one calculation that was counted at its
    // start.
    --_numGlobalPathCacheCalculationsRunning;
}

int PerformanceStatsManager::numGlobalInteractables() const {
    return static_cast<int>(ServiceLocator::Get<WorldManager>()->locationCache()->itemsGlobalyVisible().size());
}

int PerformanceStatsManager::bfsPathPoolSize() const {
    return GetSystem<PathPool>().SizeOf(TypeOf<BFSPath>());
}

int PerformanceStatsManager::bfsPathTotalCreated() const {
    return GetSystem<PathPool>().TotalCreatedOf(TypeOf<BFSPath>());
}

// Rebuilds the whole text and ignores its argument. Two creatures at "tree" and one at "pond" can
// give "tree: 2 | pond: 1 | ", with the last separator kept.
void PerformanceStatsManager::UpdateDebugCacheText(std::string_view) {
    _debugQuimbleCacheText.clear();
    for (const auto& [nameId, count] : ServiceLocator::Get<QuimbleManager>()->interactingWithQuimbleCount())
        _debugQuimbleCacheText += Format("{0}: {1} | ", nameId, count);
}

void PerformanceStatsManager::ShowPathfindingDebugger() {
    // Created on the first showing and then reused, as hiding only turns off its flag.
    if (!_pathfindingDebugger) {
        _pathfindingDebugger = SceneObject::Create("PathfindingDebugger").AddComponent<PathfindingDebugger>();
        // Keeps the debugger alive when another scene is loaded.
        BWBaseBehaviour::DontDestroyObjectOnLoad(_pathfindingDebugger->sceneObject(), true);
    }
    _pathfindingDebugger->show = true;
    _pathfindingDebugger->showFps = true;
    _pathfindingDebugger->showPathProfile = true;
    _pathfindingDebugger->showMemoryProfile = true;
}

void PerformanceStatsManager::HidePathfindingDebugger() {
    // Hiding it before it was ever shown does nothing.
    if (_pathfindingDebugger)
        _pathfindingDebugger->show = false;
}

void PerformanceStatsManager::OnZoneUnloaded(Ref<Zone>) {
    // Searches that the unloading cuts off may never report their end. Left in the count, they
    // would use up places under the limit that idle creatures check.
    _numAiCalculationsRunning = 0;
    _avgAiCalculationDuration = 0;
}

} // namespace Tarn
