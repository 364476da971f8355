#include "game/debug/TarnDebugAiPerformancePage.h"

#include "engine/core/Describe.h"
#include "engine/navigation/PathFinder.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ManagerLocator.h"
#include "game/creatures/PerformanceStatsManager.h"
#include "game/debug/TarnDebugCheats.h"

namespace Tarn {

DESCRIBE(TarnDebugAiPerformancePage) {}

namespace {

Ref<PerformanceStatsManager> RunningStats() {
    if (!Game::doesInstanceExist() || !Game::instance()->managers())
        return {};
    return Game::instance()->managers()->GetManager<PerformanceStatsManager>();
}

} // namespace

const Type& TarnDebugAiPerformancePage::targetType() const {
    return TypeOf<PerformanceStatsManager>();
}

Ref<Object> TarnDebugAiPerformancePage::targetObject() {
    if (!_targetObject)
        _targetObject = RunningStats();
    return _targetObject;
}

Routine TarnDebugAiPerformancePage::Initialize() {
    _updateTargets.clear();
    for (const Member* member : targetType().members()) {
        if (member->kind == MemberKind::Property && member->isPublic)
            _updateTargets.emplace_back(member->name);
    }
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
        if (const Ref<PerformanceStatsManager> stats = RunningStats())
            stats->ShowPathfindingDebugger();
    });
    AddButton("Hide Astar Debugger", {}, [] {
        if (const Ref<PerformanceStatsManager> stats = RunningStats())
            stats->HidePathfindingDebugger();
    });
}

} // namespace Tarn
