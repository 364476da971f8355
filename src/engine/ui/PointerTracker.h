#pragma once

#include "engine/ui/PointerEvents.h"

#include <vector>

namespace Engine {

class EventSystem;

/// Turns what one finger or the mouse does into pointer events. Internal to the UI.
class PointerTracker {
public:
    explicit PointerTracker(int id) { _event.pointerId = id; }

    int id() const { return _event.pointerId; }

    /// Finds what is under `position`, and sends the exits, enters and moves.
    void MoveTo(Vector2 position, Vector2 delta);
    /// Exits everything.
    void Leave();

    void Press(EventSystem& system);
    /// For each frame in which it stays down.
    void Drag(int threshold);
    void Release();
    /// Ends a press without a click.
    void Cancel();
    void Scroll(Vector2 notches);

private:
    void SetHit(const UIHit& hit);

    PointerEventData _event;
    /// The hit object and its ancestors.
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _clickTarget;
    Ref<SceneObject> _dragTarget;
};

} // namespace Engine
