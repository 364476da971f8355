#pragma once

#include "engine/core/Event.h"
#include "framework/Prelude.h"

#include <vector>

namespace BrindleTools {

class StateMachine;

/// One layer of a `StateMachine`'s stack.
class State : public Object {
    REFLECTED(State, Object);

public:
    Event<> onExit;

    /// From entering to exiting, paused or not.
    bool isActive() const { return _isActive; }
    void SetStateMachine(StateMachine* stateMachine);

    void Enter();
    void Exit();
    /// Does nothing unless it is active.
    void Update(float delta);
    void Pause() { OnPause(); }
    void Unpause() { OnUnpause(); }

protected:
    StateMachine* stateMachine() const { return _stateMachine.Get(); }

    /// Whether the states beneath it wait while it is there.
    virtual bool pausePrevious() const { return true; }
    /// The class of machine, or a base of that, which it may be pushed on.
    virtual const Type& requiredStateMachineType() const;

    virtual void OnUpdate(float /*delta*/) {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUnpause() {}
    virtual void OnPause() {}

private:
    friend class StateMachine;

    bool _isActive = false;
    Ref<StateMachine> _stateMachine;
};

/// A stack of states, of which those from the top down to the first that pauses the rest are updated.
class StateMachine : public Object {
    REFLECTED(StateMachine, Object);

public:
    /// Null when the stack is empty.
    State* currentTopState() const { return _states.empty() ? nullptr : _states.back().Get(); }

    /// Refuses, with an error, a state that needs another class of machine.
    void PushState(const Shared<State>& state);
    /// Exits the states from the top down to `state`; all of them when it is not on the stack.
    void RemoveState(Ref<State> state);
    void Update(float delta);

private:
    /// A copy, since a state may push and remove others.
    std::vector<Shared<State>> StatesFromTop() const { return {_states.rbegin(), _states.rend()}; }
    void PauseNewlyBuriedStates();
    void UnpauseFromTop();

    std::vector<Shared<State>> _states;
};

} // namespace BrindleTools
