#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "game/Prelude.h"

namespace Tarn {
class Quimble;
}

namespace Tarn::Conditions {

/// A node of a tree of conditions that is asked about one creature, held as a `Shared`. It works as a `Condition` does,
/// but follows only one creature at a time. docs/content/CONDITIONS.md has the short forms.
class QuimbleCondition : public Object {
    REFLECTED(QuimbleCondition, Object);

public:
    /// With the new value, and once at each set-up.
    Event<bool> onConditionChanged;

    /// Starts following the creature, unless it does already, and then subscribes `changedCallback`. That hears the
    /// first value only with `callbackNow`. Throws `InvalidOperation` while it follows another creature.
    void Setup(Quimble& quimble, const Action<bool>& changedCallback = {}, bool callbackNow = false);
    void Teardown(const Action<bool>& changedCallback = {});
    /// Works the answer out now. It needs no set-up and changes nothing.
    bool Evaluate(Quimble& quimble) { return EvaluateInternal(quimble); }

    /// The answer as it was last followed.
    virtual bool value() { return _cachedValue; }
    bool isSetup() const { return _isSetup; }
    /// Becomes true and says so, whatever its inputs are.
    void ForceFireTrue() { SetNewValue(true, true); }

    /// Itself, and for a composite what is below it.
    virtual std::vector<Ref<QuimbleCondition>> GetEnumerator() { return {this}; }

protected:
    QuimbleCondition() = default;
    /// A copy is not set up and has no listeners.
    QuimbleCondition(const QuimbleCondition& other) : Object(other) {}

    /// A kind that has inputs to follow subscribes to them here.
    virtual void SetupInternal(Quimble&) {}
    virtual void TeardownInternal() {}
    virtual bool EvaluateInternal(Quimble& quimble) = 0;

    /// Each fires `onConditionChanged` when the value has changed, or when its flag is set.
    void Reevaluate(bool isInitialEvaluation) { SetNewValue(liveValue(), isInitialEvaluation); }
    void SetNewValue(bool newValue, bool force);
    /// A fresh answer for its creature; false without one.
    bool liveValue();

    /// A handler for any event that may change the answer. All of one node's of one signature are equal.
    template <class... Args>
    Action<Args...> reevaluator() {
        return {this, &QuimbleCondition::OnInputChanged<Args...>};
    }

    /// The one that it was last set up for.
    Ref<Quimble> _quimble;

private:
    template <class... Args>
    void OnInputChanged(Args...) {
        Reevaluate(false);
    }

    bool _isSetup = false;
    bool _cachedValue = false;
};

} // namespace Tarn::Conditions
