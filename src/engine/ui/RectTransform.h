#pragma once

#include "engine/core/Event.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Transform.h"

#include <array>
#include <optional>

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class FieldReader;
class Graphic;
class Json;
class RectMask;
struct Insets;

/// A plain enumeration, so that it can index a `Vector2`.
enum Axis { Horizontal, Vertical };

/// An object's rectangle inside its parent's, y up. It stands beside the transform and drives its local x and y;
/// moving the transform moves the rectangle in turn. A new one fills its parent.
class RectTransform final : public Component {
    REFLECTED(RectTransform, Component);

public:
    /// The fractions of the parent's rectangle that the lower left and upper right corners follow.
    Vector2 anchorMin() const { return _anchorMin; }
    void setAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    Vector2 anchorMax() const { return _anchorMax; }
    void setAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    void SetAnchors(Axis axis, float min, float max);
    /// The fraction of the rectangle at which the transform sits.
    Vector2 pivot() const { return _pivot; }
    void setPivot(Vector2 pivot) { Change(_pivot, pivot); }

    /// Of the pivot, from its place between the anchors.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position) { Change(_anchoredPosition, position); }
    /// How much larger it is than the span of its anchors: its size, where they meet.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vector2 size) { Change(_sizeDelta, size); }

    /// Of the lower left and upper right corners, from their anchors. Setting one leaves the other corner in place.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Gives it a width or height, whatever its anchors.
    void SetSize(Axis axis, float size);
    /// The same, with its left or lower edge at `inset` from the parent's.
    void SetSpan(Axis axis, float inset, float size);
    /// Whether its anchors are apart, so that it grows with its parent.
    bool Stretches(Axis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }

    /// In its own space, where the pivot is the origin.
    Rect rect() const;
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;
    /// The box round it and the active rectangles below it, in the space of `other`.
    Bounds BoundsIn(const Transform& other) const;

    /// Where a screen point meets its plane, in its own space, if it does. `camera` is null for an overlay canvas.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    /// The rectangle of the parent object, if that has one.
    RectTransform* parentRect() const;

    /// Fired after its width or height has changed, while its object is active.
    Event<> onSizeChanged;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class CanvasWalk;
    friend class Graphic;
    friend class Layout;
    friend class RectMask;

    /// What else is on the object, noted as each wakes so that drawing searches for nothing.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<RectMask> mask;
    };

    static void ReadShortForm(RectTransform& into, const Json& json, FieldReader& reader);
    /// The steps of the short form. They write the stored fields only.
    void Anchor(Axis axis, float min, float max);
    void Fix(Axis axis, float size);
    void Inset(Axis axis, const Insets& margin);

    void Awake();
    void OnEnable();
    void OnDisable();
    void OnParentChanged();
    void OnChildrenChanged();
    void OnTransformMoved();

    void Change(Vector2& field, Vector2 value);
    /// For a root canvas, which has that size whatever its settings, and places its transform itself.
    void SetScreenSize(std::optional<Vector2> size);
    void FollowTransform();
    void Refresh();
    Rect ParentArea() const;
    Rect RectInside(const Rect& parentArea) const;
    Vector2 AnchorPoint(const Rect& parentArea) const;
    bool WasTransformMoved() const;

    Vector2 _anchorMin = Vector2::zero;
    Vector2 _anchorMax = Vector2::one;
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    /// The local position that it last gave the transform. Any other one came from outside, and wins.
    Vector2 _placedAt;

    Rect _rect;
    std::optional<Vector2> _screenSize;
    Parts _parts;
    bool _needsLayout = false;
};

} // namespace Engine
