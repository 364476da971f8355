/*
 * Passes trigger and visibility messages that reach one object on to outside listeners through
 * events. ForwardChildTriggers puts forwarders on child objects and returns them; the caller hands
 * that list to StopForwarding to take the listener off again.
 */
#include "framework/runtime/MessageForwarders.h"

#include "engine/physics/Collider.h"
#include "framework/core/GameObjectExtensions.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(TriggerMessageForwarder) {}
DESCRIBE(VisibilityMessageForwarder) {}

auto TriggerMessageForwarder::ForwardChildTriggers(const SceneObject& root, ITriggerHandler& listener) -> List {
    List forwarders;
    for (const Ref<Collider>& collider : root.GetComponentsInChildren<Collider>()) {
        if (&collider->sceneObject() == &root || !collider->isTrigger())
            continue;
        // An object with two trigger colliders gets one forwarder but two subscriptions and two
        // list entries, so StopForwarding, which removes once per entry, takes off as many as were
        // added.
        auto& forwarder = GameObjectExtensions::GetOrAddComponent<TriggerMessageForwarder>(*collider);
        forwarder.onTriggerEnter.Add(&listener, &ITriggerHandler::OnTriggerEnter);
        forwarder.onTriggerExit.Add(&listener, &ITriggerHandler::OnTriggerExit);
        forwarders.emplace_back(forwarder);
    }
    return forwarders;
}

void TriggerMessageForwarder::StopForwarding(const List& forwarders, ITriggerHandler& listener) {
    for (const Ref<TriggerMessageForwarder>& forwarder : forwarders) {
        // A forwarder may have been destroyed with its object since the list was made.
        if (!forwarder)
            continue;
        forwarder->onTriggerEnter.Remove(&listener, &ITriggerHandler::OnTriggerEnter);
        forwarder->onTriggerExit.Remove(&listener, &ITriggerHandler::OnTriggerExit);
    }
}

void TriggerMessageForwarder::OnTriggerEnter(Collider& other) {
    ActionHelper::FireAction(onTriggerEnter, other);
}

void TriggerMessageForwarder::OnTriggerExit(Collider& other) {
    ActionHelper::FireAction(onTriggerExit, other);
}

void VisibilityMessageForwarder::OnBecameVisible() {
    ActionHelper::FireAction(onBecameVisible);
}

void VisibilityMessageForwarder::OnBecameInvisible() {
    ActionHelper::FireAction(onBecameInvisible);
}

} // namespace BrindleTools
