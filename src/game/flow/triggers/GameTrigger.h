#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/Condition.h"
#include "framework/scene/TriggerAction.h"
#include "game/Prelude.h"

namespace Tarn {

namespace Triggers {

/// Runs its actions when something happens in the game, if its condition, which is optional, holds then.
class GameTrigger : public BWBehaviour {
    REFLECTED(GameTrigger, BWBehaviour);

protected:
    /// Asks the condition afresh.
    void TryRunActions();
    /// The same, unless they have run this way before. That holds from their start on, as they may cause its event.
    void TryRunActionsOnce();
    /// Goes by the value that the condition has followed since its set-up.
    void TryRunActionsCached();

    void SetupCondition();
    void TeardownCondition();

    Shared<Condition> _condition;

private:
    BrindleTools::TriggerActions _actions;

    bool _complete = false;
};

/// A trigger whose condition is set up from its start on, while it is enabled.
class CachedConditionTrigger : public GameTrigger {
    REFLECTED(CachedConditionTrigger, GameTrigger);

protected:
    virtual void BWDelayedStart() { SetupCondition(); }

private:
    void BWOnEnable();
    void BWOnDisable() { TeardownCondition(); }
    void BWOnDestroy() { TeardownCondition(); }
};

} // namespace Triggers

/// Fires every time its scene begins.
class OnBeginTrigger final : public Triggers::CachedConditionTrigger {
    REFLECTED(OnBeginTrigger, Triggers::CachedConditionTrigger);

    void BWBeginScene() { TryRunActionsCached(); }
};

} // namespace Tarn
