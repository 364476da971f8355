#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <optional>
#include <vector>

namespace Engine {

/// Keeps the selection and sends pointer and navigation events to the UI. Without one in a scene nothing answers.
class EventSystem final : public Component {
    REFLECTED(EventSystem, Component);

public:
    /// The earliest enabled one, or null.
    static EventSystem* current();

    /// The graphics under a screen point, through all canvases that have a ray caster, topmost first.
    static std::vector<UIHit> RaycastAll(Vector2 screenPoint);
    /// The topmost of them. It allocates nothing.
    static std::optional<UIHit> Raycast(Vector2 screenPoint);

    /// How many pixels a press moves before it becomes a drag.
    int dragThreshold = 10;

    SceneObject* selectedObject() const;
    /// Null clears the selection. Ignored from inside a select or deselect handler.
    void SetSelectedObject(SceneObject* object);
    /// Whether it is in the middle of changing the selection.
    bool isSelecting() const { return _isSelecting; }

private:
    void OnEnable();
    void OnDisable();

    Ref<SceneObject> _selected;
    bool _isSelecting = false;
};

} // namespace Engine
