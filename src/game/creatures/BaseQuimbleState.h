#pragma once

#include "engine/animation/KeyedStateMachine.h"
#include "game/Prelude.h"

namespace Tarn {

class Quimble;
class QuimbleBaseAction;

/// What could trigger a transition of a creature's machine. Its states change by request alone.
enum class QuimbleStateMachineEvent { None = 0 };

/// Something that a creature is doing. A request for another state runs this one's `OnExit` and that one's `OnEnter`
/// before it returns, so make it last.
class BaseQuimbleState : public KeyedState {
    REFLECTED(BaseQuimbleState, KeyedState);

public:
    /// Does nothing once the life that this state belongs to is over.
    virtual void ChangeToIdleState();
    /// Whether the creature may be given something else to do.
    virtual bool CanInterrupt() const;
    /// Whether its stats and cooldowns run.
    virtual bool DoTickCharacteristics() const { return true; }
    /// The creature goes to its pool in this state, which then gets no `OnExit`.
    virtual void OnSendToPool() {}

protected:
    explicit BaseQuimbleState(Quimble& mainObject);

    /// False once the creature has been destroyed or has gone to its pool, also when it has been reused since.
    bool isQuimbleAlive() const;

    Ref<Quimble> _quimble;
};

/// A transition that is always due.
class BaseQuimbleTransition : public KeyedTransition {
    REFLECTED(BaseQuimbleTransition, KeyedTransition);

public:
    BaseQuimbleTransition(std::string from, std::string to) : KeyedTransition(std::move(from), std::move(to)) {}
};

/// A state that serves every action asset of one class, and is told before each run which of them it is.
class IActivityQuimbleState {
public:
    virtual ~IActivityQuimbleState() = default;

    virtual void SetConfig(QuimbleBaseAction& action) = 0;
};

/// A state that hears from its group's coordinator.
class IGroupInteractionQuimbleState {
public:
    virtual ~IGroupInteractionQuimbleState() = default;

    virtual void OnAllReadyCallback() = 0;
    virtual void OnQuimbleUnregistered() = 0;
};

} // namespace Tarn
