#pragma once

#include "engine/core/Log.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <span>

namespace Engine {

/// Calls `visit` for `root` and all below it, parents first. It must leave the hierarchy as it is.
template <class Visit>
void ForEachInTree(SceneObject& root, const Visit& visit) {
    visit(root);
    for (const Ref<Transform>& child : root.transform().children())
        ForEachInTree(child->sceneObject(), visit);
}

/// Brings components through their hooks. For the scene's own source files.
///
/// A hook may change anything, so each operation first settles all flags, and then lets every component compare what
/// it is with what it should be at that moment.
struct Lifecycle {
    template <class... Args>
    using HookName = ComponentHooks::Hook<Args...> ComponentHooks::*;

    /// Wakes, enables or disables `component` as its own and its object's flags say.
    static void Refresh(Component& component);

    /// Works out `activeInHierarchy` in the trees, then refreshes the components for which it changed.
    static void RefreshActivity(std::span<SceneObject* const> roots);
    static void RefreshActivity(SceneObject& root);

    /// Disables `component` for good and calls its `OnDestroy`. It stays alive.
    static void End(Component& component);
    /// Does so for every component in the tree, so that each still finds the others.
    static void End(SceneObject& root);

    /// Adds the awake components of `object` that have `hook`.
    template <class... Args>
    static void AddListeners(const SceneObject& object, HookName<Args...> hook, std::vector<Component*>& listeners) {
        for (const Own<Component>& component : object._components) {
            if (IsAwake(*component) && ClassOf(*component).hooks.*hook)
                listeners.push_back(&*component);
        }
    }

    /// Calls `hook` on those of `listeners` that are still awake when their turn comes.
    template <class... Args>
    static void Send(std::vector<Component*> listeners, HookName<Args...> hook, Args... args) {
        SortByExecutionOrder(listeners);
        for (Component* listener : listeners) {
            if (IsAwake(*listener))
                Call(*listener, hook, args...);
        }
    }

    /// Sends `OnChildrenChanged`, unless `parent` is null.
    static void SendChildrenChanged(Transform* parent);

    template <class... Args>
    static void Call(Component& component, HookName<Args...> hook, Args... args) {
        if (const auto function = ClassOf(component).hooks.*hook)
            Guarded(&component, [&] { function(component, args...); });
    }

    static const ComponentClass& ClassOf(const Component& component) {
        return *component._componentLife.componentClass;
    }
    static void SortByExecutionOrder(std::vector<Component*>& components);

private:
    static bool IsAwake(const Component& component);
    static void RefreshEnabled(Component& component);
    static void SettleActivity(SceneObject& object, std::vector<Component*>& changed);
};

} // namespace Engine
