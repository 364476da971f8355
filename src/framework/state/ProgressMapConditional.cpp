/*
 * Asks a set of progress conditions for an answer and passes it to one of two hooks that a derived
 * class fills in. The trigger flags choose the moment: the scene's beginning, a change in a
 * condition, or an event. Enabling subscribes and disabling undoes it, both testing the flags in
 * the same order. The second class here turns the answer into switching an object on or off.
 */
#include "framework/state/ProgressMapConditional.h"

namespace BrindleTools {

DESCRIBE(ProgressMapConditional) {
    type.Field("_triggerType", &ProgressMapConditional::_triggerType)
        .Field("_events", &ProgressMapConditional::_events)
        .Field("_progressConditions", &ProgressMapConditional::_progressConditions);
}

void ProgressMapConditional::EvaluateConditions() {
    if (ConditionExtensions::Evaluate(_progressConditions, true))
        OnConditionSatisfied();
    else
        OnConditionUnsatisfied();
}

void ProgressMapConditional::BWOnEnable() {
    if (IsTriggerTypeEnabled(TriggerType::OnProgressMapStateChange))
        FollowConditions();
    else if (IsTriggerTypeEnabled(TriggerType::OnEvent))
        _events.StartListeningToAllEvents({this, &ProgressMapConditional::OnEventTriggered});
}

void ProgressMapConditional::BWOnDisable() {
    if (IsTriggerTypeEnabled(TriggerType::OnProgressMapStateChange)) {
        // Emptied before the teardowns run. The kept list names the conditions that were set up,
        // so a collection edited since then does not matter.
        for (const Ref<ProgressStateCondition>& condition : std::exchange(_subscribedProgressConditions, {}))
            condition->Teardown({this, &ProgressMapConditional::OnProgressMapInConditionsChanged});
    } else if (IsTriggerTypeEnabled(TriggerType::OnEvent)) {
        _events.StopListeningToAllEvents({this, &ProgressMapConditional::OnEventTriggered});
    }
}

void ProgressMapConditional::BWBeginScene() {
    if (IsTriggerTypeEnabled(TriggerType::OnBeginScene))
        EvaluateConditions();
}

void ProgressMapConditional::FollowConditions() {
    // Without conditions nothing is followed, and neither hook runs on enabling.
    if (!_progressConditions || _progressConditions->conditions().empty())
        return;
    // Stored before the evaluation below, so that a disabling it causes finds the list to tear
    // down.
    _subscribedProgressConditions = _progressConditions->conditions();
    for (const Ref<ProgressStateCondition>& condition : _subscribedProgressConditions)
        condition->Setup({this, &ProgressMapConditional::OnProgressMapInConditionsChanged});
    // Last, as the answer may switch this very behaviour off.
    EvaluateConditions();
}

DESCRIBE_ENUM(ActivationProgressMapConditional::ActivationType, EnableAndDisable, EnableOnly, DisableOnly);

DESCRIBE(ActivationProgressMapConditional) {
    type.Field("_targetObject", &ActivationProgressMapConditional::_targetObject)
        .Field("_activationType", &ActivationProgressMapConditional::_activationType);
}

void ActivationProgressMapConditional::OnConditionSatisfied() {
    // With DisableOnly a satisfied condition leaves the object as it is.
    if (_targetObject && _activationType != ActivationType::DisableOnly)
        _targetObject->SetActive(true);
}

void ActivationProgressMapConditional::OnConditionUnsatisfied() {
    if (_targetObject && _activationType != ActivationType::EnableOnly)
        _targetObject->SetActive(false);
}

} // namespace BrindleTools
