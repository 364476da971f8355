/*
 * Decides which hooks a component gets, and when. `SettleActivity` first writes the activity flags
 * of whole trees and collects the components affected; `Refresh` then takes each in execution
 * order and compares its state with what it should be. `RefreshEnabled` sends `OnEnable` and
 * `OnDisable` and keeps `Updates` in step. Ending goes through the same path, with `OnDestroy`
 * last.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Updates.h"

#include <algorithm>

namespace Engine {
namespace {

using Stage = Detail::ComponentLife::Stage;

} // namespace

void Lifecycle::Refresh(Component& component) {
    if (!component._sceneObject)
        return;
    Stage& stage = component._componentLife.stage;
    if (!component.sceneObject().activeInHierarchy()) {
        component.StopAllRoutines();
    } else if (stage == Stage::Asleep) {
        // Set before the call, so that a refresh from inside `Awake` neither calls it again nor
        // enables the component early.
        stage = Stage::Waking;
        Call(component, &ComponentHooks::Awake);
        // `Awake` may have ended the component, and `Ended` must not be overwritten.
        if (stage == Stage::Waking)
            stage = Stage::Awake;
    }
    RefreshEnabled(component);
}

void Lifecycle::RefreshEnabled(Component& component) {
    const bool shouldRun = component._componentLife.stage == Stage::Awake && component._enabled &&
                           component.sceneObject().activeInHierarchy();
    // The flag changes before the hook runs, so a nested refresh compares with the new state and
    // does not repeat the hook.
    if (std::exchange(component._isActiveAndEnabled, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        Updates::Get().Add(component);
        Call(component, &ComponentHooks::OnEnable);
    } else {
        Updates::Get().Remove(component);
        Call(component, &ComponentHooks::OnDisable);
    }
}

void Lifecycle::RefreshActivity(std::span<SceneObject* const> roots) {
    std::vector<Component*> changed;
    for (SceneObject* root : roots)
        SettleActivity(*root, changed);
    SortByExecutionOrder(changed);
    for (Component* component : changed)
        Refresh(*component);
}

void Lifecycle::RefreshActivity(SceneObject& root) {
    RefreshActivity(std::array{&root});
}

void Lifecycle::SettleActivity(SceneObject& object, std::vector<Component*>& changed) {
    const Transform* parent = object.transform().parent();
    // Parents are settled before their children, which read the flag just written. A root without
    // a valid scene stays inactive, which keeps detached copies asleep.
    const bool isActive = object._activeSelf && !object._isEnding &&
                          (parent ? parent->sceneObject()._activeInHierarchy : object._scene.IsValid());
    if (std::exchange(object._activeInHierarchy, isActive) == isActive)
        return;
    for (const Own<Component>& component : object._components)
        changed.push_back(&*component);
    for (const Ref<Transform>& child : object.transform().children())
        SettleActivity(child->sceneObject(), changed);
}

void Lifecycle::End(Component& component) {
    // Read before the stage is overwritten: a component that never woke gets no `OnDestroy`, and a
    // second `End` sends none either.
    const bool wasAwake = IsAwake(component);
    component._componentLife.stage = Stage::Ended;
    component.StopAllRoutines();
    RefreshEnabled(component);
    if (wasAwake)
        Call(component, &ComponentHooks::OnDestroy);
}

void Lifecycle::End(SceneObject& root) {
    root._isEnding = true;
    // Disables the whole tree before `End` sends its first `OnDestroy`.
    RefreshActivity(root);
    for (const Ref<Component>& component : root.components())
        End(*component);

    // A hook may have taken a child out of harm's way.
    for (const Ref<Transform>& child : std::vector(root.transform().children())) {
        if (child->parent() == &root.transform() && !child->sceneObject()._isEnding)
            End(child->sceneObject());
    }
}

void Lifecycle::SendChildrenChanged(Transform* parent) {
    if (!parent)
        return;
    std::vector<Component*> listeners;
    AddListeners(parent->sceneObject(), &ComponentHooks::OnChildrenChanged, listeners);
    Send(std::move(listeners), &ComponentHooks::OnChildrenChanged);
}

void Lifecycle::SortByExecutionOrder(std::vector<Component*>& components) {
    const auto orderOf = [](const Component* component) { return ClassOf(*component).executionOrder; };
    // Stable, so that equal orders keep the sequence in which they were collected: 0, 5, 0 becomes
    // 0, 0, 5.
    if (!std::ranges::is_sorted(components, {}, orderOf))
        std::ranges::stable_sort(components, {}, orderOf);
}

bool Lifecycle::IsAwake(const Component& component) {
    return component._componentLife.stage == Stage::Waking || component._componentLife.stage == Stage::Awake;
}

} // namespace Engine
