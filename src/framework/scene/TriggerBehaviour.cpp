/*
 * Joins the conditions and the enter and exit actions that triggers share. Validation upgrades
 * older fields first, set-up then lets the conditions be followed, and teardown undoes that.
 */
#include "framework/scene/TriggerBehaviour.h"

#include "framework/scene/BasicTriggerActions.h"

namespace BrindleTools {
namespace {

void MoveEventsToActions(GameEventReferenceCollection& events, TriggerActions& actions) {
    // The exchange empties the source, so validating again adds no event twice. Moved events go
    // after the actions already listed.
    for (GameEventReference& event : std::exchange(events.gameEventReferences(), {}))
        actions.push_back(MakeShared<GameEventTriggerAction>(std::move(event)));
}

} // namespace

DESCRIBE(TriggerBehaviour) {
    type.Field("_enterActions", &TriggerBehaviour::_enterActions)
        .Field("_exitActions", &TriggerBehaviour::_exitActions);
}

void TriggerBehaviour::OnValidate() {
    // A condition already present wins over the older form.
    if (!_condition)
        _condition = Condition::UpgradeFromOldConditions({std::exchange(_genericCondition, nullptr)});
    MoveEventsToActions(_enterEvents, _enterActions);
    MoveEventsToActions(_exitEvents, _exitActions);
}

void TriggerBehaviour::SetUpConditions() {
    if (_condition)
        _condition->Setup();
    inheritedCondition().Setup();
}

void TriggerBehaviour::TearDownConditions() {
    if (_condition)
        _condition->Teardown();
    inheritedCondition().Teardown();
}

bool TriggerBehaviour::doConditionsHold() const {
    // Without a condition of its own, the inherited one decides alone.
    return ConditionExtensions::GetValue(_condition, true) && inheritedCondition().value();
}

void TriggerBehaviour::RunEnterActions() const {
    // Events still held in the older form fire before the actions.
    _enterEvents.FireAllEvents();
    TriggerActionExtensions::Trigger(_enterActions);
}

void TriggerBehaviour::RunExitActions() const {
    _exitEvents.FireAllEvents();
    TriggerActionExtensions::Trigger(_exitActions);
}

} // namespace BrindleTools
