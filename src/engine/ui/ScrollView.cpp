/*
 * Scrolls a content rectangle inside its parent by changing its anchored position between the
 * limits that RangeOf works out. The drag and wheel handlers set the position at once. LateUpdate
 * then measures the speed of a drag or, when there is none, lets Glide carry the content on and
 * spring it back, and after that places the thumb and fires the change event. Nothing moves
 * without a viewport, and RangeOf counts on its callers having checked for one.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

/// The part of its speed that a glide has left after a second.
constexpr float kSpeedKept = 0.135f;
constexpr float kRestingSpeed = 1;
constexpr float kSpringSeconds = 0.1f;
/// How quickly the speed of a drag follows the finger, per second.
constexpr float kSpeedTracking = 20;
constexpr float kSnapDistance = 0.05f;

/// How far the content follows a pull past its end: less and less, and never by a whole viewport.
float Resist(float pull, float viewSize) {
    constexpr float kStiffness = 0.55f;
    const float give = Math::Abs(pull) * kStiffness;
    // A pull of 100 in a view of 500 gives 55, and 500 * 55 / 555 is about 49.5. The test avoids 0
    // / 0 when there is neither a pull nor a view size.
    return give > 0 ? Math::Sign(pull) * viewSize * give / (give + viewSize) : 0;
}

} // namespace

DESCRIBE(ScrollView) {
    type.Attribute(ObjectKey{"scroll"})
        .Attribute(RequiresComponent{&TypeOf<RectTransform>()})
        .Field("content", &ScrollView::_content)
        .Field("thumb", &ScrollView::_thumb)
        .PublicField("horizontal", &ScrollView::scrollsHorizontally)
        .PublicField("vertical", &ScrollView::scrollsVertically)
        .PublicField("elastic", &ScrollView::isElastic)
        .PublicField("wheelStep", &ScrollView::wheelStep)
        .PublicField("onValueChanged", &ScrollView::onValueChanged);
}

RectTransform* ScrollView::viewport() const {
    return _content ? _content->parentRect() : nullptr;
}

Vector2 ScrollView::normalizedPosition() const {
    // An axis with nothing to scroll keeps this value, the top left.
    Vector2 normalized = Vector2::up;
    if (!viewport())
        return normalized;
    for (const Axis axis : {Horizontal, Vertical}) {
        if (const Range range = RangeOf(axis); range.max > range.min)
            normalized[axis] = (range.max - _content->anchoredPosition()[axis]) / (range.max - range.min);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // Pending layout could still change the rectangles from which the range is read.
    Layout::Flush();
    if (!viewport())
        return;
    const Range range = RangeOf(axis);
    Vector2 anchored = _content->anchoredPosition();
    anchored[axis] = Math::Lerp(range.max, range.min, position);
    _content->setAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    const std::optional<Vector2> point = PointInViewport(event);
    _isDragging = point.has_value();
    if (point)
        _grabOffset = _content->anchoredPosition() - *point;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    const std::optional<Vector2> point = PointInViewport(event);
    if (!_isDragging || !point)
        return;
    Vector2 position = _content->anchoredPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        // Measured from the grab, not from where the content is shown, so the resistance doesn't
        // build up from frame to frame.
        const float wanted = (*point + _grabOffset)[axis];
        const float allowed = RangeOf(axis).Clamp(wanted);
        if (Scrolls(axis))
            position[axis] = allowed + (isElastic ? Resist(wanted - allowed, viewport()->rect().size()[axis]) : 0);
    }
    _content->setAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    _isDragging = false;
}

void ScrollView::OnScroll(const PointerEventData& event) {
    if (!viewport())
        return;
    // An ordinary wheel also moves a view that only scrolls sideways.
    const Vector2 notches = event.scrollDelta;
    // At the default step a notch up lowers y by 60, towards the top. In a view that only scrolls
    // sideways it raises x, towards the left.
    const Vector2 step = (scrollsVertically ? -notches : Vector2(notches.y - notches.x, 0)) * wheelStep;
    Vector2 position = _content->anchoredPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (Scrolls(axis))
            position[axis] = RangeOf(axis).Clamp(position[axis] + step[axis]);
    }
    _content->setAnchoredPosition(position);
    StopMovement();
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::unscaledDeltaTime();
    if (!viewport() || deltaTime <= 0)
        return;
    Vector2 position = _content->anchoredPosition();
    // At 60 frames a second this closes a third of the gap in each frame, so a finger that rests
    // before it lifts leaves hardly any speed for the glide.
    if (_isDragging)
        _velocity = Vector2::Lerp(_velocity, (position - _lastPosition) / deltaTime, deltaTime * kSpeedTracking);
    for (const Axis axis : {Horizontal, Vertical}) {
        if (!_isDragging && Scrolls(axis))
            position[axis] = Glide(axis, position[axis], deltaTime);
    }
    _content->setAnchoredPosition(position);
    ShowThumb();
    if (std::exchange(_lastPosition, position) != position)
        onValueChanged.Fire(normalizedPosition());
}

std::optional<Vector2> ScrollView::PointInViewport(const PointerEventData& event) const {
    const RectTransform* view = viewport();
    return view ? view->ScreenToLocal(event.position, event.pressEventCamera()) : std::nullopt;
}

ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const Rect view = viewport()->rect();
    const Rect rect = _content->rect();
    const Transform& placed = _content->transform();
    // This is the anchor point, in the viewport's space. With it and the view's top at 200, the
    // view's bottom at 0 and an unscaled content from -500 to 0, the limits are 0, which shows the
    // top, and 300, which shows the bottom.
    const float origin = placed.localPosition()[axis] - _content->anchoredPosition()[axis];
    const float min = view.max()[axis] - origin - rect.max()[axis] * placed.localScale()[axis];
    const float max = view.min()[axis] - origin - rect.min()[axis] * placed.localScale()[axis];
    if (min <= max)
        return {min, max};
    // Content that leaves room keeps to the top left.
    return axis == Horizontal ? Range{max, max} : Range{min, min};
}

float ScrollView::Glide(Axis axis, float position, float deltaTime) {
    const Range range = RangeOf(axis);
    const float allowed = range.Clamp(position);
    float& speed = _velocity[axis];
    // The spring starts with the speed of the glide, so the content turns smoothly at an end.
    if (isElastic && Math::Abs(position - allowed) > kSnapDistance)
        return Math::SmoothDamp(position, allowed, speed, kSpringSeconds, Math::Infinity, deltaTime);

    speed *= Math::Pow(kSpeedKept, deltaTime);
    // Content that is past an end but not left to the spring lands on that end and stops.
    if (Math::Abs(speed) < kRestingSpeed || position != allowed)
        speed = 0;
    const float next = allowed + speed * deltaTime;
    // An elastic view may run past its end here, for the spring to catch in a later frame.
    return isElastic ? next : range.Clamp(next);
}

void ScrollView::ShowThumb() const {
    if (!_thumb)
        return;
    const Axis axis = scrollsVertically ? Vertical : Horizontal;
    const Range range = RangeOf(axis);
    const float viewSize = viewport()->rect().size()[axis];
    // A view of 200 with 300 to scroll gives 0.4, so at the top the thumb runs from 0.6 to 1. The
    // clamp below keeps it inside its parent while the content is pulled past an end.
    const float share = range.max > range.min ? viewSize / (viewSize + range.max - range.min) : 1;
    const float start = Math::Clamp01(normalizedPosition()[axis]) * (1 - share);
    _thumb->SetAnchors(axis, start, start + share);
}

} // namespace Engine
