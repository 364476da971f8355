#pragma once

#include "engine/scene/Scheduler.h"
#include "game/creatures/BaseQuimbleState.h"

#include <span>

namespace Tarn {

class PerformanceStatsManager;
struct QuimblePassiveAction;

/// Where a creature starts, and decides what to do next: what it has claimed already, an urgent action of its own, the
/// best thing in reach, a pastime of its own, or else a stroll.
class IdleQuimbleState final : public BaseQuimbleState {
    REFLECTED(IdleQuimbleState, BaseQuimbleState);

public:
    /// Seconds between two checks, and for which one waits for its search.
    static constexpr float AI_LOGIC_TIME_CHECK = 5;
    static constexpr float AI_TIMEOUT = 3;
    /// Searches at once, of all creatures together.
    static constexpr int MAX_NUM_AI_CALCULATION = 200;

    IdleQuimbleState(PerformanceStatsManager& performanceStatsManager, Quimble& quimble);

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

private:
    using PassiveActions = std::span<const QuimblePassiveAction>;

    bool CheckCanDoActivity();
    void ChooseNextAction();
    bool isChecking() const;
    bool CanStartAiCheck() const;
    Routine IECheckForActivities();
    void ActOnSearchResult();
    bool CheckForPassiveActions(PassiveActions actions);
    const QuimblePassiveAction* GetHighestPriorityPassiveAction(PassiveActions actions) const;
    bool TryHost(const QuimblePassiveAction& entry);

    Ref<PerformanceStatsManager> _performanceStatsManager;
    float _idleTimer = 0;
    float _idleTimeRandomValue = 0;
    float _updateTimer = 0;
    RoutineHandle _activityFinderCoroutine;
};

} // namespace Tarn
