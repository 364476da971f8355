/*
 * Runs a set of keyed states, with changes asked for by transitions, by callers or by the hooks of
 * states. Requests meet in `Request`, which either applies a change or leaves it in `_waiting`
 * until the active state calls `AllowExit`. `Apply` runs the hooks and swaps the state.
 * `_owesExit` tells whether the active state has been entered and not yet left, which keeps enters
 * and exits paired when hooks request changes themselves.
 */
#include "engine/animation/KeyedStateMachine.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"

namespace Engine {

DESCRIBE(KeyedState) {}
DESCRIBE(KeyedTransition) {}
DESCRIBE(KeyedStateMachine) {}

KeyedState& KeyedStateMachine::AddState(const std::string& id, Own<KeyedState> state) {
    if (HasState(id))
        throw InvalidArgument(Format("The state machine has a state \"{0}\" already.", id));
    KeyedState& added = *state;
    added._id = id;
    added._machine = this;
    _states.emplace(id, std::move(state));
    if (_startId.empty())
        _startId = id;
    // Comes last, so that the hook can use the state's id and machine, and finds the state
    // registered.
    added.Init();
    return added;
}

void KeyedStateMachine::AddTransition(Own<KeyedTransition> transition) {
    _transitions.emplace_back(std::move(transition))->Init();
}

bool KeyedStateMachine::HasState(const std::string& id) const {
    return _states.contains(id);
}

KeyedState& KeyedStateMachine::GetState(const std::string& id) const {
    const Own<KeyedState>* state = _states.TryGet(id);
    if (!state)
        throw InvalidArgument(Format("The state machine has no state \"{0}\".", id));
    return **state;
}

void KeyedStateMachine::Init() {
    // Goes past `Request`, so a state that is active by now is left without being asked. With no
    // states, `GetState` throws.
    Apply({GetState(_startId)});
}

void KeyedStateMachine::OnLogic() {
    if (!_active)
        throw InvalidOperation("The state machine has not been initialised.");
    // By index, since `ShouldTransition` may add a transition and so move the vector's elements.
    for (std::size_t i = 0; i < _transitions.size(); ++i) {
        KeyedTransition& transition = *_transitions[i];
        if (transition._from == _active->id() && transition.ShouldTransition()) {
            // The search ends here even if the change is left waiting.
            Request({GetState(transition._to), transition}, transition._isForced);
            break;
        }
    }
    // After a change this is the new state, whose logic thus runs in the same call.
    _active->OnLogic();
}

void KeyedStateMachine::RequestStateChange(const std::string& id, bool isForced) {
    Request({GetState(id)}, isForced);
}

void KeyedStateMachine::AllowExit() {
    // `Apply` takes the change by value, so it may clear `_waiting` while it works.
    if (_waiting)
        Apply(*_waiting);
}

const std::string& KeyedStateMachine::activeStateId() const {
    static const std::string kNone;
    return _active ? _active->id() : kNone;
}

std::string KeyedStateMachine::activePath() const {
    return _active ? '/' + _active->id() : "";
}

void KeyedStateMachine::Request(Change change, bool isForced) {
    // Without an exit owed there is nothing to wait for. That test also guards `_active`, which is
    // null before the first enter.
    if (isForced || !_owesExit || !_active->_needsExitTime)
        return Apply(change);
    // Stored before the hook runs, so that the hook can call `AllowExit` straight away.
    _waiting = change;
    _active->OnExitRequest();
}

// The flag is cleared before the exit hook is called, so a request from within that hook does not
// exit the same state again. It enters its own target, and the loop then exits that one before the
// outer target is entered.
void KeyedStateMachine::Apply(Change change) {
    // Both before and after the hooks, which may allow an exit or leave a request waiting.
    _waiting.reset();
    if (change.transition)
        change.transition->BeforeTransition();
    // An exit hook may request a state too, which is then entered and has to be left in turn.
    while (std::exchange(_owesExit, false))
        _active->OnExit();

    _waiting.reset();
    _active = change.target;
    _owesExit = true;
    _active->OnEnter();
    if (change.transition)
        change.transition->AfterTransition();
}

} // namespace Engine
