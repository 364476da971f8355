#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Camera;
class SceneObject;

/// A graphic under a screen point.
struct UIHit {
    Ref<SceneObject> object;
    /// The event camera of its canvas; empty for an overlay.
    Ref<Camera> camera;
};

/// One finger, or the mouse. Positions are screen pixels from the bottom left.
struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    /// Of the wheel, in notches; up is positive.
    Vector2 scrollDelta;
    Vector2 pressPosition;
    /// What is under the pointer now, and what was when it went down.
    UIHit hit;
    UIHit pressHit;
    bool isDragging = false;

    /// For `RectTransform::ScreenToLocal`.
    Camera* pressEventCamera() const { return pressHit.camera.Get(); }
};

enum class MoveDirection { Left, Up, Right, Down };

constexpr Vector2 VectorOf(MoveDirection direction) {
    constexpr Vector2 kVectors[] = {Vector2::left, Vector2::up, Vector2::right, Vector2::down};
    return kVectors[static_cast<int>(direction)];
}

// A component hears an event by implementing its interface and listing that in `REFLECTED`. Pointer events go to the
// nearest object, from the hit graphic upwards, that has an enabled handler. Handlers may disable or destroy anything.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Reaches the object that was pressed, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// A press and release over the same handler, without a drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Enter, exit and move reach the hit object and all its ancestors.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEventData& event) = 0;
};

/// Hears every move of a press that has passed the drag threshold. Its object also gets the begin and the end.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

// These go to the selected object. Only a cancel that it does not handle goes on to its ancestors.

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection direction) = 0;
};

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};

/// Reads the keyboard itself while it is selected, as a text field does.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    /// Called every frame. Answers whether the keys were its own, so that they do not navigate as well.
    virtual bool OnKeyboard() = 0;
};

} // namespace Engine
