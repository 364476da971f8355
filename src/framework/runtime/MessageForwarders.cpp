#include "framework/runtime/MessageForwarders.h"

#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

DESCRIBE(TriggerMessageForwarder) {}
DESCRIBE(VisibilityMessageForwarder) {}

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
