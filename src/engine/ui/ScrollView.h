#pragma once

#include "engine/scene/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Lets dragging and the wheel move a content rectangle inside its parent, the viewport, which usually has a mask.
class ScrollView final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    REFLECTED(ScrollView, Component, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler);

public:
    /// Fired with the normalized position in each frame in which the content has moved.
    DesignerEvent<Vector2> onValueChanged;

    bool scrollsHorizontally = false;
    bool scrollsVertically = true;
    /// Whether a drag may pull the content past its ends, from where it springs back.
    bool isElastic = true;
    /// Canvas units for a notch of the wheel.
    float wheelStep = 60;

    RectTransform* content() const { return _content.Get(); }
    void setContent(RectTransform* content) { _content = content; }
    RectTransform* viewport() const;

    /// (0, 0) shows the content's lower left, (1, 1) its upper right.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float position) { SetNormalizedPosition(Vertical, position); }
    /// Ends the glide that follows a drag.
    void StopMovement() { _velocity = {}; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

private:
    /// The anchored positions between which the content covers the viewport, along one axis.
    struct Range {
        float min = 0;
        float max = 0;

        float Clamp(float position) const { return Math::Clamp(position, min, max); }
    };

    void OnDisable();
    void LateUpdate();

    bool Scrolls(Axis axis) const { return axis == Horizontal ? scrollsHorizontally : scrollsVertically; }
    std::optional<Vector2> PointInViewport(const PointerEventData& event) const;
    Range RangeOf(Axis axis) const;
    float Glide(Axis axis, float position, float deltaTime);
    void ShowThumb() const;

    Ref<RectTransform> _content;
    /// Shows inside its parent how much of the content is in view, and where.
    Ref<RectTransform> _thumb;

    bool _isDragging = false;
    Vector2 _grabOffset;
    Vector2 _velocity;
    Vector2 _lastPosition;
};

} // namespace Engine
