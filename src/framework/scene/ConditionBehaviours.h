#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/LogicConditions.h"
#include "framework/scene/TriggerAction.h"

namespace BrindleTools {

class ProgressStateConditionCollection;

/// A behaviour that gathers the conditions which providers above it hand down.
class ConditionReceiverBehaviour : public BWBehaviour, public IConditionReceiver {
    REFLECTED(ConditionReceiverBehaviour, BWBehaviour, IConditionReceiver);

public:
    /// All of them. The subclass sets it up.
    AndCondition& inheritedCondition() const { return *_inheritedCondition; }

    void ReceiveProgressCondition(Shared<ProgressStateCondition> progressStateCondition) override;
    void ReceiveCondition(Shared<Condition> condition) override { _inheritedCondition->Add(std::move(condition)); }

private:
    Shared<AndCondition> _inheritedCondition = MakeShared<AndCondition>();
};

/// Follows one condition, for scripts to read.
class ConditionList final : public BWBehaviour {
    REFLECTED(ConditionList, BWBehaviour);

public:
    /// Before it starts: that is when the condition is set up.
    void setCondition(Shared<Condition> condition) { _condition = std::move(condition); }

    bool value() const { return _condition->value(); }
    bool GetValue() const { return value(); }

private:
    void BWDelayedStart() { _condition->Setup(); }
    void BWOnDestroy() { _condition->Teardown(); }

    Shared<Condition> _condition = MakeShared<AndCondition>();
};

/// Runs one list of actions when its condition and the inherited ones come to hold, and another when they cease to.
class ConditionActionResponder final : public ConditionReceiverBehaviour {
    REFLECTED(ConditionActionResponder, ConditionReceiverBehaviour);

    void BWAwake() { ReceiveCondition(_condition); }
    void BWBeginScene();
    void BWEndScene(bool) { StopResponding(); }
    void BWOnDestroy() { StopResponding(); }

    void StopResponding();
    void OnConditionChanged(bool value);
    void RunActionsFor(bool value);

    Shared<Condition> _condition;
    TriggerActions _actionsOnTrue;
    TriggerActions _actionsOnFalse;
    bool _triggerOnConditionChanged = true;
    /// Whether the list that fits the first value runs too.
    bool _triggerOnBeginScene = false;
};

/// Gates a whole branch: as it starts, it hands its conditions to every active receiver on its object and below.
class ChildConditionProvider final : public BWBehaviour {
    REFLECTED(ChildConditionProvider, BWBehaviour);

public:
    ChildConditionProvider();

    const Shared<ProgressStateConditionCollection>& conditions() const { return _conditions; }
    /// May be empty.
    const Shared<Condition>& condition() const { return _condition; }

    /// Afresh, and with those of the providers above.
    bool isConditionSatisfied() const;
    bool isParentConditionSatisfied() const { return !_parentCondition || _parentCondition->isConditionSatisfied(); }
    bool hasParentCondition() const { return static_cast<bool>(_parentCondition); }

private:
    void OnAfterDeserialize();
    void BWDelayedStart();
    /// By its exact class.
    bool IsExcluded(const IConditionReceiver& receiver) const;

    Shared<ProgressStateConditionCollection> _conditions;
    Shared<Condition> _condition;
    std::vector<std::string> _excludedTypeNames;
    Ref<ChildConditionProvider> _parentCondition;
};

} // namespace BrindleTools
