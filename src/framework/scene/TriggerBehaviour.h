#pragma once

#include "framework/scene/ConditionBehaviours.h"
#include "framework/scene/GameEventReference.h"
#include "framework/scene/GenericCondition.h"

namespace BrindleTools {

/// What box triggers and trigger volumes have in common: conditions, and what they do on an entry and on an exit. Each
/// stores these under names of its own.
class TriggerBehaviour : public ConditionReceiverBehaviour {
    REFLECTED(TriggerBehaviour, ConditionReceiverBehaviour);

public:
    /// Its own. May be empty.
    const Shared<Condition>& condition() const { return _condition; }

protected:
    /// Turns the older fields into the condition and into actions.
    virtual void OnValidate();

    void SetUpConditions();
    void TearDownConditions();
    /// By their followed values, so false until they are set up.
    bool doConditionsHold() const;

    void RunEnterActions() const;
    void RunExitActions() const;

    Shared<Condition> _condition;
    /// The older forms, which `OnValidate` empties.
    Shared<GenericCondition> _genericCondition = MakeShared<GenericCondition>();
    GameEventReferenceCollection _enterEvents;
    GameEventReferenceCollection _exitEvents;

private:
    TriggerActions _enterActions;
    TriggerActions _exitActions;
};

} // namespace BrindleTools
