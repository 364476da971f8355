#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "framework/Prelude.h"

#include <vector>

namespace BrindleTools {

class AndCondition;
class OrCondition;
class ProgressStateCondition;
class SharedBoolReferenceCollection;

/// A yes-or-no question about the game that can keep its answer up to date.
class ICondition {
public:
    /// With the new value.
    Event<bool> onConditionChanged;

    virtual ~ICondition() = default;

    /// Starts following its inputs, unless it does already, and then subscribes `changedCallback`. That hears the first
    /// value only with `callbackNow`.
    virtual void Setup(const Action<bool>& changedCallback = {}, bool callbackNow = false) = 0;
    /// Stops following its inputs, for everybody who shares it, and unsubscribes `changedCallback`.
    virtual void Teardown(const Action<bool>& changedCallback = {}) = 0;

    /// Works the answer out now. It needs no set-up and changes nothing.
    virtual bool Evaluate() = 0;
    /// The answer as it was last followed; false before the first set-up.
    virtual bool value() const = 0;
};

/// A node of a tree of conditions, held as a `Shared<Condition>`. A kind subscribes to its inputs in `SetupInternal`,
/// and calls `Reevaluate` when one changes. docs/content/VARIABLES.md has the short forms.
class Condition : public Object, public ICondition {
    REFLECTED(Condition, Object, ICondition);

public:
    using List = std::vector<Shared<Condition>>;

    /// Makes one tree of the flat conditions that older data has; it shares their objects. Empty when they hold none.
    static Shared<AndCondition> UpgradeFromOldConditions(List oldConditions);
    static Shared<AndCondition> UpgradeFromOldConditions(const SharedBoolReferenceCollection& boolCollection,
                                                         List oldConditionArray);

    void Setup(const Action<bool>& changedCallback = {}, bool callbackNow = false) final;
    void Teardown(const Action<bool>& changedCallback = {}) final;
    bool Evaluate() final { return EvaluateInternal(); }
    bool value() const override { return _cachedValue; }
    bool isSetup() const { return _isSetup; }

    /// Itself, and for a composite what is below it.
    virtual std::vector<Ref<Condition>> GetEnumerator() { return {this}; }

    /// A new node over this one, which must be shared, and `condition`.
    Shared<AndCondition> AndWith(Shared<Condition> condition);
    Shared<OrCondition> OrWith(Shared<Condition> condition);

    /// Becomes true and says so, whatever its inputs are.
    void ForceFireTrue() { SetNewValue(true, true); }

protected:
    Condition() = default;
    /// A copy is not set up and has no listeners.
    Condition(const Condition& other) : Object(other) {}

    virtual void SetupInternal() = 0;
    virtual void TeardownInternal() = 0;
    virtual bool EvaluateInternal() = 0;

    /// Each fires `onConditionChanged` when the value has changed, or when its flag is set.
    void Reevaluate(bool isInitialEvaluation) { SetNewValue(EvaluateInternal(), isInitialEvaluation); }
    void SetNewValue(bool newValue, bool force);

    /// A handler for a child's or a bool variable's event: `child->Setup(reevaluator())`. All of one node's are equal.
    Action<bool> reevaluator() { return {this, &Condition::OnInputChanged}; }

private:
    void OnInputChanged(bool) { Reevaluate(false); }

    bool _isSetup = false;
    bool _cachedValue = false;
};

/// For conditions that may be absent.
namespace ConditionExtensions {

bool Evaluate(const Ref<Condition>& condition, bool valueIfNull);
bool GetValue(const Ref<Condition>& condition, bool valueIfNull);

} // namespace ConditionExtensions

/// A component that a `ChildConditionProvider` above it hands conditions to.
class IConditionReceiver {
public:
    virtual ~IConditionReceiver() = default;

    /// A copy of its own.
    virtual void ReceiveProgressCondition(Shared<ProgressStateCondition> progressStateCondition) = 0;
    /// Shared with the other receivers, and possibly empty.
    virtual void ReceiveCondition(Shared<Condition> condition) = 0;
};

/// A component that can list its conditions for tools.
class IHasConditions {
public:
    virtual ~IHasConditions() = default;

    virtual std::vector<Ref<Condition>> GetConditions() const = 0;
};

/// Where a tool's menu of condition kinds files a class. An empty path leaves it out.
struct ConditionMenuAttribute {
    std::string_view path;
};

} // namespace BrindleTools
