/*
 * Describes the fields of two components, one that answers events with actions and one that fires
 * events, and implements the first: it subscribes when first enabled, asks its condition at each
 * firing and unsubscribes on destruction.
 */
#include "framework/scene/EventResponders.h"

namespace BrindleTools {

DESCRIBE(EventActionResponder) {
    type.Field("_events", &EventActionResponder::_events)
        .Field("_actions", &EventActionResponder::_actions)
        .Field("_condition", &EventActionResponder::_condition);
}

DESCRIBE(OnEnableTrigger) {
    type.Field("_eventsToTriggerOnEnable", &OnEnableTrigger::_eventsToTriggerOnEnable)
        .Field("_eventsToTriggerOnDisable", &OnEnableTrigger::_eventsToTriggerOnDisable);
}

void EventActionResponder::BWOnEnable() {
    // The exchange returns the old flag, so enabling again doesn't add the handler a second time,
    // which could run the actions twice per firing.
    if (!std::exchange(_isListening, true))
        _events.StartListeningToAllEvents({this, &EventActionResponder::OnEvent});
    if (_condition)
        _condition->Setup();
}

void EventActionResponder::BWOnDestroy() {
    _events.StopListeningToAllEvents({this, &EventActionResponder::OnEvent});
    if (_condition)
        _condition->Teardown();
}

void EventActionResponder::OnEvent(Object*, const GameEventArgs&) {
    // The default of true lets the actions run when there is no condition.
    if (ConditionExtensions::GetValue(_condition, true))
        TriggerActionExtensions::Trigger(_actions);
}

} // namespace BrindleTools
