#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class KeyedStateMachine;

/// One state of a `KeyedStateMachine`.
class KeyedState : public Object {
    REFLECTED(KeyedState, Object);

public:
    /// A state that needs exit time is left only by force, or once it has called `AllowExit` on its machine.
    explicit KeyedState(bool needsExitTime = false) : _needsExitTime(needsExitTime) {}

    const std::string& id() const { return _id; }
    /// Not before it is added.
    KeyedStateMachine& machine() const { return *_machine; }

    /// Once, as it is added.
    virtual void Init() {}
    virtual void OnEnter() {}
    virtual void OnLogic() {}
    virtual void OnExit() {}
    /// A change is waiting for this state, which needs exit time.
    virtual void OnExitRequest() {}

private:
    friend class KeyedStateMachine;

    std::string _id;
    Ref<KeyedStateMachine> _machine;
    bool _needsExitTime;
};

/// A change that the machine requests by itself, as it runs its logic.
class KeyedTransition : public Object {
    REFLECTED(KeyedTransition, Object);

public:
    KeyedTransition(std::string from, std::string to, bool isForced = false)
        : _from(std::move(from)), _to(std::move(to)), _isForced(isForced) {}

    /// Once, as it is added.
    virtual void Init() {}
    virtual bool ShouldTransition() { return true; }
    /// Before the old state's exit, and after the new one's enter.
    virtual void BeforeTransition() {}
    virtual void AfterTransition() {}

private:
    friend class KeyedStateMachine;

    std::string _from;
    std::string _to;
    bool _isForced;
};

/// States with string ids, of which one is active. Every enter is followed by one exit, except that destroying the
/// machine exits nothing.
class KeyedStateMachine final : public Object {
    REFLECTED(KeyedStateMachine, Object);

public:
    /// Also while the machine runs. Throws `InvalidArgument` when the id is taken.
    KeyedState& AddState(const std::string& id, Own<KeyedState> state);
    void AddTransition(Own<KeyedTransition> transition);
    bool HasState(const std::string& id) const;
    /// Throws `InvalidArgument` for an unknown id.
    KeyedState& GetState(const std::string& id) const;

    /// The first state added, until this is called.
    void SetStartState(std::string id) { _startId = std::move(id); }
    /// Enters the start state.
    void Init();
    /// Takes the first transition that is due, then runs the active state's logic.
    void OnLogic();

    /// Runs the active state's exit and the new one's enter before it returns, also for the active state's own id and
    /// from inside a hook. Throws `InvalidArgument` for an unknown id. An active state that needs exit time is only
    /// told, unless the change is forced; the latest request then waits for `AllowExit`.
    void RequestStateChange(const std::string& id, bool isForced = false);
    /// Makes the change that is waiting, if one is.
    void AllowExit();

    /// From before its enter until after its exit. Null before `Init`.
    KeyedState* activeState() const { return _active.Get(); }
    /// Empty before `Init`.
    const std::string& activeStateId() const;
    /// "/idle".
    std::string activePath() const;

private:
    struct Change {
        Ref<KeyedState> target;
        Ref<KeyedTransition> transition;
    };

    void Request(Change change, bool isForced);
    void Apply(Change change);

    OrderedMap<std::string, Own<KeyedState>> _states;
    std::vector<Own<KeyedTransition>> _transitions;
    std::string _startId;
    Ref<KeyedState> _active;
    bool _owesExit = false;
    std::optional<Change> _waiting;
};

} // namespace Engine
