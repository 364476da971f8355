#include "framework/core/StateMachine.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "framework/core/CollectionExtensions.h"

namespace BrindleTools {

DESCRIBE(State) {}
DESCRIBE(StateMachine) {}

void State::SetStateMachine(StateMachine* stateMachine) {
    _stateMachine = stateMachine;
}

void State::Enter() {
    _isActive = true;
    OnEnter();
}

void State::Exit() {
    _isActive = false;
    OnExit();
    onExit.Fire();
}

void State::Update(float delta) {
    if (_isActive)
        OnUpdate(delta);
}

const Type& State::requiredStateMachineType() const {
    return TypeOf<StateMachine>();
}

void StateMachine::PushState(const Shared<State>& state) {
    if (!state)
        return;
    if (!runtimeType().IsA(state->requiredStateMachineType())) {
        Log::Error(Format("State of type '{0}' not compatible with '{1}'.", state->runtimeType(), runtimeType()));
        return;
    }
    state->SetStateMachine(this);
    _states.push_back(state);
    PauseNewlyBuriedStates();
    state->Enter();
}

void StateMachine::RemoveState(Ref<State> state) {
    while (const Shared<State> popped = ListExtensions::Pop(_states)) {
        popped->Exit();
        if (popped->pausePrevious())
            UnpauseFromTop();
        if (popped == state)
            return;
    }
}

void StateMachine::Update(float delta) {
    for (const Shared<State>& state : StatesFromTop()) {
        if (!state->isActive()) {
            Log::Info(Format("{0} is not active", state));
            continue;
        }
        state->Update(delta);
        if (state->pausePrevious())
            return;
    }
}

void StateMachine::PauseNewlyBuriedStates() {
    bool isBuried = false;
    for (const Shared<State>& state : StatesFromTop()) {
        if (isBuried)
            state->Pause();
        if (state->pausePrevious() && std::exchange(isBuried, true))
            return;
    }
}

void StateMachine::UnpauseFromTop() {
    for (const Shared<State>& state : StatesFromTop()) {
        state->Unpause();
        if (state->pausePrevious())
            return;
    }
}

} // namespace BrindleTools
