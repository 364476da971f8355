/*
 * Turns the movements of one pointer into events for scene objects. MoveTo refreshes the hit that
 * the other methods work from, so it comes first; Press picks its targets from that hit, and Drag
 * and Release then serve them wherever the pointer goes. Release empties each target member before
 * sending to it, so a handler that calls back in does not set off the same event twice.
 */
#include "engine/ui/PointerTracker.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Handlers.h"

namespace Engine {

void PointerTracker::MoveTo(Vector2 position, Vector2 delta) {
    _event.position = position;
    _event.delta = delta;
    // A pointer at rest still casts, since graphics can move under it; it just sends no move
    // events.
    SetHit(EventSystem::Raycast(position).value_or(UIHit()));
    if (delta == Vector2::zero)
        return;
    for (const Ref<SceneObject>& object : _hovered)
        Handlers::Send(object, &IPointerMoveHandler::OnPointerMove, _event);
}

void PointerTracker::Leave() {
    SetHit({});
}

void PointerTracker::Press(EventSystem& system) {
    // Ends a press that is still open, with its up and drag end but no click.
    Cancel();
    const Ref<SceneObject> hit = _event.hit.object;
    _event.pressPosition = _event.position;
    _event.pressHit = _event.hit;
    _clickTarget = Handlers::FindAbove<IPointerClickHandler>(hit);
    _dragTarget = Handlers::FindAbove<IDragHandler>(hit);
    _pressed = Handlers::FindAbove<IPointerDownHandler>(hit);
    if (!_pressed)
        _pressed = Handlers::FindAbove<IPointerUpHandler>(hit);

    if (Handlers::FindAbove<ISelectHandler>(hit) != system.selectedObject())
        system.SetSelectedObject(nullptr);
    Handlers::Send(_pressed, &IPointerDownHandler::OnPointerDown, _event);
}

void PointerTracker::Drag(int threshold) {
    if (!_dragTarget || _event.delta == Vector2::zero)
        return;
    if (!_event.isDragging) {
        // Measured from where the press began, so slow movements add up.
        if (Vector2::Distance(_event.position, _event.pressPosition) < static_cast<float>(threshold))
            return;
        _event.isDragging = true;
        _clickTarget = nullptr;
        Handlers::Send(_dragTarget, &IBeginDragHandler::OnBeginDrag, _event);
        // A button in a scroll view lets go once the view moves.
        if (_pressed != _dragTarget)
            Handlers::Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp, _event);
    }
    Handlers::Send(_dragTarget, &IDragHandler::OnDrag, _event);
}

void PointerTracker::Release() {
    Handlers::Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp, _event);
    const Ref<SceneObject> clickTarget = std::exchange(_clickTarget, nullptr);
    // Handlers are compared, not graphics: a press on a button's label and a release on its icon
    // is a click.
    if (clickTarget && clickTarget == Handlers::FindAbove<IPointerClickHandler>(_event.hit.object))
        Handlers::Send(clickTarget, &IPointerClickHandler::OnPointerClick, _event);
    const Ref<SceneObject> dragTarget = std::exchange(_dragTarget, nullptr);
    if (_event.isDragging)
        Handlers::Send(dragTarget, &IEndDragHandler::OnEndDrag, _event);
    // Cleared last, so the handlers above still see that it was a drag.
    _event.isDragging = false;
}

void PointerTracker::Cancel() {
    _clickTarget = nullptr;
    Release();
}

void PointerTracker::Scroll(Vector2 notches) {
    // A copy, so that the notches do not stay behind in later events.
    PointerEventData event = _event;
    event.scrollDelta = notches;
    Handlers::Send(Handlers::FindAbove<IScrollHandler>(event.hit.object), &IScrollHandler::OnScroll, event);
}

void PointerTracker::SetHit(const UIHit& hit) {
    if (std::exchange(_event.hit, hit).object == hit.object)
        return;
    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, {});
    for (const Transform* above = hit.object ? &hit.object->transform() : nullptr; above; above = above->parent())
        _hovered.emplace_back(above->sceneObject());

    // Between two children of one panel, the panel is in both lists and hears nothing; the old
    // child exits before the new one enters.
    for (const Ref<SceneObject>& object : before) {
        if (!std::ranges::count(_hovered, object))
            Handlers::Send(object, &IPointerExitHandler::OnPointerExit, _event);
    }
    for (const Ref<SceneObject>& object : _hovered) {
        if (!std::ranges::count(before, object))
            Handlers::Send(object, &IPointerEnterHandler::OnPointerEnter, _event);
    }
}

} // namespace Engine
