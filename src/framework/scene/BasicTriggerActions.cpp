/*
 * Trigger actions that fire events, set shared variables, switch objects on or off, or run further
 * actions after a delay. Setting a variable or switching an object does nothing when its reference
 * is not valid or its target is missing.
 */
#include "framework/scene/BasicTriggerActions.h"

#include "engine/assets/Serialization.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {

DESCRIBE_ENUM(ActivationType, Activate, Deactivate, Toggle);

DESCRIBE(GameEventTriggerAction) {
    type.Attribute(Keyword{"fire", "_event"}).Field("_event", &GameEventTriggerAction::_event);
}

DESCRIBE(EngineEventTriggerAction) {
    type.Attribute(Keyword{"call", "_event"}).Field("_event", &EngineEventTriggerAction::_event);
}

DESCRIBE(SetBoolTriggerAction) {
    type.Field("_variable", &SetBoolTriggerAction::_variable).Field("_value", &SetBoolTriggerAction::_value);
}

DESCRIBE(SetIntTriggerAction) {
    type.Field("_variable", &SetIntTriggerAction::_variable).Field("_value", &SetIntTriggerAction::_value);
}

DESCRIBE(DelayTriggerAction) {
    type.Attribute(Keyword{"after", "_delay"});
    type.Field("_actions", &DelayTriggerAction::_actions).Field("_delay", &DelayTriggerAction::_delay);
}

DESCRIBE(ActivateObjectTriggerAction) {
    // Three keywords create the same type. The last two preset the action through their JSON,
    // while "activate" relies on the field's default, so changing that default would change what
    // the keyword does.
    type.Attribute(Keyword{"activate", "_target"})
        .Attribute(Keyword{"deactivate", "_target", R"({"_action": "Deactivate"})"})
        .Attribute(Keyword{"toggle", "_target", R"({"_action": "Toggle"})"});
    type.Field("_target", &ActivateObjectTriggerAction::_target)
        .Field("_action", &ActivateObjectTriggerAction::_action);
}

void SetBoolTriggerAction::OnExecute() {
    if (_variable.isValid())
        _variable.setValue(_value);
}

void SetIntTriggerAction::OnExecute() {
    if (_variable.isValid())
        _variable.setValue(_value);
}

// The list is copied as the delay starts, so actions added to or removed from this one in the
// meantime do not affect a call that is already waiting.
void DelayTriggerAction::OnExecute() {
    // The call has shares of the actions, since whoever holds this one may be gone by then.
    AsyncHelper::Schedule(
        _delay, [actions = _actions] { TriggerActionExtensions::Trigger(actions); }, CoroutineType::Gameplay);
}

void ActivateObjectTriggerAction::OnExecute() {
    if (!_target)
        return;
    switch (_action) {
    case ActivationType::Activate: return _target->SetActive(true);
    case ActivationType::Deactivate: return _target->SetActive(false);
    // Toggling goes by the object's own flag. An object that is on beneath an inactive parent is
    // therefore switched off.
    case ActivationType::Toggle: return _target->SetActive(!_target->activeSelf());
    }
}

} // namespace BrindleTools
