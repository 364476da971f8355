/*
 * Hands conditions down a hierarchy of objects and runs actions when they change. In its delayed
 * start a provider passes its conditions to the receivers, and `ConditionReceiverBehaviour`
 * gathers what it gets under one AND. The responder adds its own condition to that AND, sets it up
 * when the scene begins and picks an action list by its value.
 */
#include "framework/scene/ConditionBehaviours.h"

#include "framework/state/ProgressStateCondition.h"

namespace BrindleTools {

DESCRIBE(ConditionReceiverBehaviour) {}

DESCRIBE(ConditionList) {
    type.Field("_condition", &ConditionList::_condition);
}

DESCRIBE(ConditionActionResponder) {
    type.Field("_condition", &ConditionActionResponder::_condition)
        .Field("_actionsOnTrue", &ConditionActionResponder::_actionsOnTrue)
        .Field("_actionsOnFalse", &ConditionActionResponder::_actionsOnFalse);
    type.Field("_triggerOnConditionChanged", &ConditionActionResponder::_triggerOnConditionChanged)
        .Formerly("_onlyOnChange");
    type.Field("_triggerOnBeginScene", &ConditionActionResponder::_triggerOnBeginScene).Formerly("_allowOnBegin");
}

DESCRIBE(ChildConditionProvider) {
    type.Field("_conditions", &ChildConditionProvider::_conditions)
        .Field("_condition", &ChildConditionProvider::_condition)
        .Field("_excludedTypeNames", &ChildConditionProvider::_excludedTypeNames);
}

void ConditionReceiverBehaviour::ReceiveProgressCondition(Shared<ProgressStateCondition> progressStateCondition) {
    _inheritedCondition->Add(progressStateCondition);
}

void ConditionActionResponder::BWBeginScene() {
    // Set up without `callbackNow`, so the first value does not come through the handler.
    // `_triggerOnBeginScene` alone decides about it below, whatever `_triggerOnConditionChanged`
    // says.
    inheritedCondition().Setup({this, &ConditionActionResponder::OnConditionChanged});
    if (_triggerOnBeginScene)
        RunActionsFor(inheritedCondition().value());
}

void ConditionActionResponder::StopResponding() {
    // Can run at the scene's end and again on destruction; `Teardown` checks its own flag before
    // it stops the inputs.
    inheritedCondition().Teardown({this, &ConditionActionResponder::OnConditionChanged});
}

void ConditionActionResponder::OnConditionChanged(bool value) {
    if (_triggerOnConditionChanged)
        RunActionsFor(value);
}

void ConditionActionResponder::RunActionsFor(bool value) {
    TriggerActionExtensions::Trigger(value ? _actionsOnTrue : _actionsOnFalse);
}

ChildConditionProvider::ChildConditionProvider() : _conditions(MakeShared<ProgressStateConditionCollection>()) {}

bool ChildConditionProvider::isConditionSatisfied() const {
    // Recurses up the chain of providers and ends at the first condition that fails. An absent
    // `_condition` counts as true.
    return _conditions->Evaluate() && ConditionExtensions::Evaluate(_condition, true) && isParentConditionSatisfied();
}

void ChildConditionProvider::OnAfterDeserialize() {
    // The members are handed out one by one, and `ConditionReceiverBehaviour` joins them with AND,
    // so an OR between them would be lost on the way. Other settings are therefore logged and
    // replaced.
    if (_conditions->evaluationType() == ProgressStateConditionCollectionEvaluationType::And)
        return;
    Log::Info("Condition type for Child Conditions must be AND.", this);
    _conditions->setEvaluationType(ProgressStateConditionCollectionEvaluationType::And);
}

void ChildConditionProvider::BWDelayedStart() {
    for (const Ref<IConditionReceiver>& receiver : GetComponentsInChildren<IConditionReceiver>()) {
        if (!receiver || IsExcluded(*receiver))
            continue;
        // Copies keep the set-up state of each receiver apart, whereas `_condition` goes out as
        // one object whose state they all share.
        for (const Shared<ProgressStateCondition>& progress : _conditions->conditions())
            receiver->ReceiveProgressCondition(MakeShared<ProgressStateCondition>(*progress));
        receiver->ReceiveCondition(_condition);
    }
    // The search starts at the parent because one from this object could find this very provider,
    // and `isConditionSatisfied` would then call itself without end.
    if (const Transform* parent = transform().parent())
        _parentCondition = parent->GetComponentInParent<ChildConditionProvider>();
}

bool ChildConditionProvider::IsExcluded(const IConditionReceiver& receiver) const {
    const Type& type = ObjectOf(&receiver)->runtimeType();
    return std::ranges::any_of(_excludedTypeNames, [&](const std::string& name) { return Type::Find(name) == &type; });
}

} // namespace BrindleTools
