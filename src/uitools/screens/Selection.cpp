/*
 * Looks up the current event system anew in each call and passes the request on, or answers null
 * or false without one.
 */
#include "uitools/screens/Selection.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace BT::Packages::UITools::Selection {

SceneObject* current() {
    const EventSystem* eventSystem = EventSystem::current();
    return eventSystem ? eventSystem->selectedObject() : nullptr;
}

void Set(SceneObject* object) {
    if (EventSystem* eventSystem = EventSystem::current())
        eventSystem->SetSelectedObject(object);
}

bool canChange() {
    const EventSystem* eventSystem = EventSystem::current();
    // Callers that repair the selection in every frame ask this first, so they do not set it
    // during another change.
    return eventSystem && !eventSystem->isSelecting();
}

bool IsUsable(const Selectable* element) {
    return element && element->isActiveAndEnabled() && element->IsInteractable();
}

} // namespace BT::Packages::UITools::Selection
