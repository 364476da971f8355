/*
 * Turns colliders entering and leaving into enter and exit actions. Both kinds go through Receive,
 * which either runs them at once or queues them until the scene begins, and then through the same
 * checks in Execute.
 */
#include "framework/scene/TriggerVolume.h"

#include "engine/physics/Collider.h"

namespace BrindleTools {

DESCRIBE(TriggerVolume) {
    type.Field("_eventsToTriggerOnEnter", &TriggerVolume::_enterEvents)
        .Field("_eventsToTriggerOnExit", &TriggerVolume::_exitEvents)
        .Field("_includeChildren", &TriggerVolume::_includeChildren)
        .Field("_queueCollisionsBeforeStartAndProcessOnBeginScene",
               &TriggerVolume::_queueCollisionsBeforeStartAndProcessOnBeginScene)
        .Field("_triggerLayer", &TriggerVolume::_triggerLayer)
        .Field("_conditions", &TriggerVolume::_genericCondition)
        .Field("_condition", &TriggerVolume::_condition);
}

void TriggerVolume::BWBeginScene() {
    // The queue is emptied before the first request runs, so one arriving meanwhile cannot disturb
    // the loop.
    for (const TriggerRequest& request : std::exchange(_queuedTriggerRequests, {}))
        Execute(request);
}

void TriggerVolume::BWOnEnable() {
    // Validation comes first because it may create the condition that is set up next.
    OnValidate();
    SetUpConditions();
    if (_includeChildren)
        _forwarders = TriggerMessageForwarder::ForwardChildTriggers(sceneObject(), *this);
}

void TriggerVolume::BWOnDisable() {
    TearDownConditions();
    TriggerMessageForwarder::StopForwarding(std::exchange(_forwarders, {}), *this);
}

void TriggerVolume::OnTriggerEnter(Collider& other) {
    Receive({TriggerRequest::Kind::Enter, other});
}

void TriggerVolume::OnTriggerExit(Collider& other) {
    Receive({TriggerRequest::Kind::Exit, other});
}

void TriggerVolume::Receive(const TriggerRequest& request) {
    if (_queueCollisionsBeforeStartAndProcessOnBeginScene && !hasBeginSceneBeenCalled())
        _queuedTriggerRequests.push_back(request);
    else
        Execute(request);
}

void TriggerVolume::Execute(const TriggerRequest& request) {
    // A queued collider may be gone by now. Layer and conditions are also judged now, not at the
    // moment of contact, and an exit must pass them just as an entry does.
    Collider* other = request.collider.Get();
    if (!other || !_triggerLayer.Contains(other->sceneObject().layer()) || !doConditionsHold() ||
        !AreAdditionalConditionsSatisfied(*other))
        return;
    if (request.kind == TriggerRequest::Kind::Enter) {
        RunEnterActions();
        OnTriggerEnterInternal(*other);
    } else {
        RunExitActions();
        OnTriggerExitInternal(*other);
    }
}

} // namespace BrindleTools
