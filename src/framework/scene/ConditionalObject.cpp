/*
 * Ties an object's active state to a condition in one direction: it subscribes on waking, switches
 * the object off at a false value, and unsubscribes when destroyed.
 */
#include "framework/scene/ConditionalObject.h"

#include "engine/core/Describe.h"
#include "engine/scene/SceneObject.h"
#include "framework/scene/Condition.h"

namespace BrindleTools {

DESCRIBE(ConditionalObject) {
    type.Field("_condition", &ConditionalObject::_condition);
}

void ConditionalObject::Awake() {
    if (_condition)
        _condition->Setup({this, &ConditionalObject::OnConditionChanged}, true);
}

void ConditionalObject::OnDestroy() {
    if (_condition)
        _condition->Teardown({this, &ConditionalObject::OnConditionChanged});
}

// True is ignored, so nothing here switches the object on again.
void ConditionalObject::OnConditionChanged(bool value) {
    if (!value)
        sceneObject().SetActive(false);
}

} // namespace BrindleTools
