#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

/// Delivers UI events to the enabled components that implement their interfaces. Internal to the UI.
namespace Engine::Handlers {

template <class Handler>
Component* IfEnabled(const Ref<Handler>& handler) {
    auto* component = handler.template As<Component>();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

/// Calls `method` on each handler of `object`, which may be gone. An exception is logged.
template <class Handler, class... Params, class... Args>
void Send(Ref<SceneObject> object, void (Handler::*method)(Params...), const Args&... args) {
    if (!object)
        return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        if (const Component* component = IfEnabled(handler))
            Guarded(component, [&] { (*handler.*method)(args...); });
    }
}

/// The nearest object from `object` upwards that has a handler.
template <class Handler>
Ref<SceneObject> FindAbove(Ref<SceneObject> object) {
    for (const Transform* above = object ? &object->transform() : nullptr; above; above = above->parent()) {
        if (std::ranges::any_of(above->GetComponents<Handler>(), IfEnabled<Handler>))
            return above->sceneObject();
    }
    return nullptr;
}

} // namespace Engine::Handlers
