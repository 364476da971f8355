/*
 * Builds a debug page from the public properties of `PerformanceStatsManager` and adds controls
 * for path finding and creature AI. `Initialize` gathers the property names, runs the base page's
 * setup and then adds its own cells. The switches write straight to the static cheats, while the
 * buttons look up their target when pressed.
 */
#include "game/debug/TarnDebugAiPerformancePage.h"

#include "engine/core/Describe.h"
#include "engine/navigation/PathFinder.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(TarnDebugAiPerformancePage) {}

const Type& TarnDebugAiPerformancePage::targetType() const {
    return TypeOf<PerformanceStatsManager>();
}

Ref<Object> TarnDebugAiPerformancePage::targetObject() {
    // Looked up again as long as it is empty, so a manager that appears after the page is still
    // found.
    if (!_targetObject)
        _targetObject = ServiceLocator::TryGet<PerformanceStatsManager>();
    return _targetObject;
}

Routine TarnDebugAiPerformancePage::Initialize() {
    // Cleared so that a repeated `Initialize` does not list the names twice.
    _updateTargets.clear();
    for (const Member* member : targetType().members()) {
        // Tests only kind and visibility; `IgnoreTargetPropertyNames` plays no part here.
        if (member->kind == MemberKind::Property && member->isPublic)
            _updateTargets.emplace_back(member->name);
    }
    // The names must be gathered before this, so that `updatedPropertyNames` is complete when the
    // base page sets itself up.
    co_yield PropertyListDebugPage::Initialize();

    AddButton("Disable Astar pathfinding component ", {}, [] {
        if (PathFinder* finder = PathFinder::active())
            finder->setEnabled(false);
    });
    AddSwitch(TarnDebugCheats::BLOCK_NEW_AI_CALCULATIONS, "Block quimble AI requests", {},
              [](bool value) { TarnDebugCheats::BLOCK_NEW_AI_CALCULATIONS = value; });
    AddSwitch(TarnDebugCheats::IGNORE_GLOBALY_VISIBLE_ITEMS, "Ignore GloballyVisible items", {},
              [](bool value) { TarnDebugCheats::IGNORE_GLOBALY_VISIBLE_ITEMS = value; });
    AddSwitch(TarnDebugCheats::USE_LEGACY_WANDER_STATE, "Use Old Wander State", {},
              [](bool value) { TarnDebugCheats::USE_LEGACY_WANDER_STATE = value; });
    AddButton("Show Astar Debugger", {}, [] {
        if (const Ref<PerformanceStatsManager> stats = ServiceLocator::TryGet<PerformanceStatsManager>())
            stats->ShowPathfindingDebugger();
    });
    AddButton("Hide Astar Debugger", {}, [] {
        if (const Ref<PerformanceStatsManager> stats = ServiceLocator::TryGet<PerformanceStatsManager>())
            stats->HidePathfindingDebugger();
    });
}

} // namespace Tarn
