/*
 * Holds the selection and tells the objects concerned when it changes. Enabled instances queue up
 * in `UIInput`, and the first in that queue is `current()`, so when it is disabled the next one
 * takes over. Disabling also clears its own selection, with the usual deselect message.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Handlers.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/UIInput.h"

namespace Engine {

DESCRIBE(EventSystem) {
    type.Attribute(ObjectKey{"eventSystem"}).PublicField("dragThreshold", &EventSystem::dragThreshold);
}

EventSystem* EventSystem::current() {
    const UIInput* input = FindSystem<UIInput>();
    return input && !input->eventSystems.empty() ? input->eventSystems.front().Get() : nullptr;
}

std::vector<UIHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    return Raycaster::All(screenPoint);
}

std::optional<UIHit> EventSystem::Raycast(Vector2 screenPoint) {
    return Raycaster::Topmost(screenPoint);
}

SceneObject* EventSystem::selectedObject() const {
    return _selected.Get();
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    if (_isSelecting || object == _selected.Get())
        return;
    _isSelecting = true;
    // The new selection is in place before either message goes out, so a deselect handler already
    // reads it from `selectedObject()`.
    Handlers::Send(std::exchange(_selected, object), &IDeselectHandler::OnDeselect);
    Handlers::Send(_selected, &ISelectHandler::OnSelect);
    _isSelecting = false;
}

void EventSystem::OnEnable() {
    GetSystem<UIInput>().eventSystems.emplace_back(this);
}

void EventSystem::OnDisable() {
    SetSelectedObject(nullptr);
    std::erase(GetSystem<UIInput>().eventSystems, Ref<EventSystem>(this));
}

} // namespace Engine
