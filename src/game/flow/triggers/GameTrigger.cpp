/*
 * Gates a list of actions behind an optional condition, for derived triggers that decide when to
 * ask. TryRunActions and TryRunActionsOnce evaluate the condition on the spot, while
 * TryRunActionsCached reads a followed value and so relies on SetupCondition having run first.
 */
#include "game/flow/triggers/GameTrigger.h"

namespace Tarn {

DESCRIBE(OnBeginTrigger) {}

namespace Triggers {

DESCRIBE(GameTrigger) {
    type.Field("_condition", &GameTrigger::_condition).Field("_actions", &GameTrigger::_actions);
}

DESCRIBE(CachedConditionTrigger) {}

void GameTrigger::TryRunActions() {
    if (ConditionExtensions::Evaluate(_condition, true))
        TriggerActionExtensions::Trigger(_actions);
}

void GameTrigger::TryRunActionsOnce() {
    // A refusal by the condition does not use up the one run, so a later call can still succeed.
    if (_complete || !ConditionExtensions::Evaluate(_condition, true))
        return;
    _complete = true;
    TriggerActionExtensions::Trigger(_actions);
}

void GameTrigger::TryRunActionsCached() {
    if (ConditionExtensions::GetValue(_condition, true))
        TriggerActionExtensions::Trigger(_actions);
}

void GameTrigger::SetupCondition() {
    if (_condition)
        _condition->Setup();
}

void GameTrigger::TeardownCondition() {
    if (_condition)
        _condition->Teardown();
}

// The first set-up is left to BWDelayedStart; this one restores it after a disable has torn it
// down.
void CachedConditionTrigger::BWOnEnable() {
    // Before its start, the managers that the condition follows may not exist.
    if (hasStartBeenCalled())
        SetupCondition();
}

} // namespace Triggers
} // namespace Tarn
