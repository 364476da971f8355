#pragma once

// Components that react to the executions of the script player on their object.

#include "framework/core/BTID.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/GameEventReference.h"
#include "framework/scene/TriggerAction.h"
#include "framework/state/SharedVariableReference.h"

namespace BrindleTools {

class BrindleScriptPlayer;

/// Hears every execution of the player that is on its object when it starts, whoever began it. A subclass fills in
/// the reactions that it needs; one that has its own delayed start calls this one's.
class BrindleScriptResponder : public BWBehaviour {
    REFLECTED(BrindleScriptResponder, BWBehaviour);

public:
    const Ref<BrindleScriptPlayer>& player() const { return _player; }

protected:
    virtual void BWDelayedStart();
    void BWOnDestroy();

    virtual void OnPlayerStartedInternal() {}
    virtual void OnPlayerCompletedInternal() {}
    virtual void OnPlayerStoppedInternal() {}
    virtual void OnPlayerInterruptedInternal() {}
    virtual void OnPlayerResumedInternal() {}

private:
    void OnPlayerStarted(BTID id);
    void OnPlayerCompleted(BTID id);
    void OnPlayerStopped(BTID id);
    void OnPlayerInterrupted(BTID id);
    void OnPlayerResumed(BTID id);

    Ref<BrindleScriptPlayer> _player;
};

/// Runs a list of actions for each event. A stop through the player may be reported twice, and runs its list twice.
class BrindleScriptActionResponder final : public BrindleScriptResponder {
    REFLECTED(BrindleScriptActionResponder, BrindleScriptResponder);

    void OnPlayerStartedInternal() override;
    void OnPlayerCompletedInternal() override;
    void OnPlayerStoppedInternal() override;
    void OnPlayerInterruptedInternal() override;
    void OnPlayerResumedInternal() override;

    TriggerActions _onBegin;
    TriggerActions _onComplete;
    TriggerActions _onStopped;
    TriggerActions _onInterrupted;
    TriggerActions _onResume;
};

/// Fires events; a stop fires those of a completion.
class BrindleScriptEventResponder final : public BrindleScriptResponder {
    REFLECTED(BrindleScriptEventResponder, BrindleScriptResponder);

    void OnPlayerStartedInternal() override;
    void OnPlayerCompletedInternal() override;
    void OnPlayerStoppedInternal() override;
    void OnPlayerInterruptedInternal() override;

    GameEventReferenceCollection _onBegin;
    GameEventReferenceCollection _onComplete;
    GameEventReferenceCollection _onInterrupted;
};

/// Sets a flag when an execution begins.
class SetVariableBrindleScriptResponder final : public BrindleScriptResponder {
    REFLECTED(SetVariableBrindleScriptResponder, BrindleScriptResponder);

    void OnPlayerStartedInternal() override;

    SharedBoolReference _flag;
    bool _on = true;
};

} // namespace BrindleTools
