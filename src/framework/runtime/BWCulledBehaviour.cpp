/*
 * Switches a behaviour, and on request a list of others, by visibility, trigger contact, a
 * condition or a subclass's own rule. `BWAwake` connects the sources for the culling type, so the
 * type has to be set before it runs, and `BWOnDestroy` disconnects them. Reports reach the
 * handlers of `BWCulledBehaviour`, which ignore those of another type or under the override.
 * Visibility and trigger reports are counted, so that only the first arrival and the last
 * departure call `Switch`, followed by the matching internal hook.
 */
#include "framework/runtime/BWCulledBehaviour.h"

#include "engine/render/Renderer.h"
#include "framework/core/GameObjectExtensions.h"

namespace BrindleTools {

DESCRIBE_ENUM(CullingType, Visibility, Trigger, Condition, Custom);

DESCRIBE(BWCulledBehaviourBase) {
    type.Field("_cullingType", &BWCulledBehaviourBase::_cullingType)
        .Field("_condition", &BWCulledBehaviourBase::_condition)
        .Field("_includeChildren", &BWCulledBehaviourBase::_includeChildren);
}

DESCRIBE(BWCulledBehaviour) {
    type.Field("_forwardCulling", &BWCulledBehaviour::_forwardCulling)
        .Field("_trackedBehaviours", &BWCulledBehaviour::_trackedBehaviours);
}

// With `Visibility` or `Trigger` and no children included, there is nothing to connect here.
void BWCulledBehaviourBase::BWAwake() {
    if (_cullingType == CullingType::Visibility && _includeChildren)
        ListenToChildRenderers();
    else if (_cullingType == CullingType::Trigger && _includeChildren)
        _triggerForwarders = TriggerMessageForwarder::ForwardChildTriggers(sceneObject(), *this);
    else if (_cullingType == CullingType::Condition)
        _condition->Setup({this, &BWCulledBehaviourBase::OnConditionChanged}, true);
    else if (_cullingType == CullingType::Custom)
        AwakeForCustom();
}

void BWCulledBehaviourBase::BWOnDestroy() {
    for (const Ref<VisibilityMessageForwarder>& forwarder : _visibilityForwarders) {
        // A forwarder sits on a child's object and may be gone before this behaviour is.
        if (!forwarder)
            continue;
        forwarder->onBecameVisible.RemoveAll(this);
        forwarder->onBecameInvisible.RemoveAll(this);
    }
    TriggerMessageForwarder::StopForwarding(_triggerForwarders, *this);
    if (_cullingType == CullingType::Condition)
        _condition->Teardown({this, &BWCulledBehaviourBase::OnConditionChanged});
    else if (_cullingType == CullingType::Custom)
        DestroyForCustom();
}

void BWCulledBehaviourBase::OnConditionChanged(bool isSatisfied) {
    if (isSatisfied)
        OnConditionSatisfied();
    else
        OnConditionUnsatistied();
}

void BWCulledBehaviourBase::ListenToChildRenderers() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        if (&renderer->sceneObject() == &sceneObject())
            continue;
        // The forwarder may already exist and serve other listeners, which is why `BWOnDestroy`
        // removes only its own handlers and leaves the component.
        auto& forwarder = GameObjectExtensions::GetOrAddComponent<VisibilityMessageForwarder>(*renderer);
        forwarder.onBecameVisible.Add(this, &IVisibilityListener::OnBecameVisible);
        forwarder.onBecameInvisible.Add(this, &IVisibilityListener::OnBecameInvisible);
        _visibilityForwarders.emplace_back(forwarder);
    }
}

// Subclasses that override this must call it, or no source is connected. With the other culling
// types the behaviour keeps its enabled state until the first report.
void BWCulledBehaviour::BWAwake() {
    BWCulledBehaviourBase::BWAwake();
    if (cullingType() != CullingType::Visibility)
        return;
    // Switched directly rather than through `OnBecameInvisible`, which would take the count from 0
    // to -1; the first visible renderer would then bring it to 0, not 1, and be ignored.
    Switch(false);
    OnBecameInvisibleInternal();
}

// When two renderers come into view, the first makes the count 1 and switches on; the second makes
// it 2 and changes nothing.
void BWCulledBehaviour::OnBecameVisible() {
    if (!IsCullingTypeEnabled(CullingType::Visibility) || ++_visibilityCount != 1)
        return;
    Switch(true);
    OnBecameVisibleInternal();
}

void BWCulledBehaviour::OnBecameInvisible() {
    if (!IsCullingTypeEnabled(CullingType::Visibility) || --_visibilityCount != 0)
        return;
    Switch(false);
    OnBecameInvisibleInternal();
}

// The filter comes before the count, so a rejected collider leaves no trace.
// `DoesColliderSatisfyTrigger` must give the same answer when that collider leaves, or the count
// no longer matches what is inside.
void BWCulledBehaviour::OnTriggerEnter(Collider& other) {
    if (!IsCullingTypeEnabled(CullingType::Trigger) || !DoesColliderSatisfyTrigger(other) || ++_triggerCount != 1)
        return;
    Switch(true);
    OnTriggerEnterInternal(other);
}

void BWCulledBehaviour::OnTriggerExit(Collider& other) {
    if (!IsCullingTypeEnabled(CullingType::Trigger) || !DoesColliderSatisfyTrigger(other) || --_triggerCount != 0)
        return;
    Switch(false);
    OnTriggerExitInternal(other);
}

// Not counted, unlike the two above: a condition reports one overall state, and each report is
// applied directly.
void BWCulledBehaviour::OnConditionSatisfied() {
    if (!IsCullingTypeEnabled(CullingType::Condition))
        return;
    Switch(true);
    OnConditionSatisfiedInternal();
}

void BWCulledBehaviour::OnConditionUnsatistied() {
    if (!IsCullingTypeEnabled(CullingType::Condition))
        return;
    Switch(false);
    OnConditionUnsatisfiedInternal();
}

// For a subclass to call from the sources that it sets up in `AwakeForCustom`.
void BWCulledBehaviour::OnCustomSatisfied() {
    if (!IsCullingTypeEnabled(CullingType::Custom))
        return;
    Switch(true);
    OnCustomSatisfiedInternal();
}

void BWCulledBehaviour::OnCustomUnsatisfied() {
    if (!IsCullingTypeEnabled(CullingType::Custom))
        return;
    Switch(false);
    OnCustomUnsatisfiedInternal();
}

void BWCulledBehaviour::Switch(bool isOn) {
    setEnabled(isOn);
    if (!_forwardCulling)
        return;
    // The others follow this behaviour's state, whatever theirs was before. Entries whose
    // behaviour is gone are skipped.
    for (const Ref<BWBaseBehaviour>& behaviour : _trackedBehaviours) {
        if (behaviour)
            behaviour->setEnabled(isOn);
    }
}

} // namespace BrindleTools
