#pragma once

#include "framework/state/ProgressMapResponder.h"

namespace BrindleTools {

/// Evaluates progress conditions at the moments that it is set to, and reacts to the answer. One that follows the
/// changes of its conditions does not listen to its events.
class ProgressMapConditional : public BWBehaviour {
    REFLECTED(ProgressMapConditional, BWBehaviour);

public:
    using TriggerType = ProgressMapResponderTriggerType;

    bool IsTriggerTypeEnabled(TriggerType flags) const { return HasAny(_triggerType, flags); }
    void EvaluateConditions();

protected:
    virtual void OnConditionSatisfied() = 0;
    virtual void OnConditionUnsatisfied() = 0;

private:
    void BWOnEnable();
    void BWOnDisable();
    void BWBeginScene();
    void BWEndScene(bool) {}

    void FollowConditions();
    void OnProgressMapInConditionsChanged(bool) { EvaluateConditions(); }
    void OnEventTriggered(Object*, const GameEventArgs&) { EvaluateConditions(); }

    TriggerType _triggerType = TriggerType::OnBeginScene;
    GameEventReferenceCollection _events;
    Own<ProgressStateConditionCollection> _progressConditions = Make<ProgressStateConditionCollection>();
    ProgressStateConditionCollection::Conditions _subscribedProgressConditions;
};

/// Switches an object on while its conditions hold, off while they do not, or both.
class ActivationProgressMapConditional final : public ProgressMapConditional {
    REFLECTED(ActivationProgressMapConditional, ProgressMapConditional);

public:
    enum class ActivationType { EnableAndDisable, EnableOnly, DisableOnly };

private:
    void OnConditionSatisfied() override;
    void OnConditionUnsatisfied() override;

    Ref<SceneObject> _targetObject;
    ActivationType _activationType = ActivationType::EnableAndDisable;
};

} // namespace BrindleTools
