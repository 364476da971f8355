/*
 * Moves the content of a scroll view in each frame until the selected element lies within the
 * viewport and its margins. Update takes the selection, asks FindScrollTarget for a place in the
 * viewport's space, and moves the content there at once or by a part of the way. The two axis
 * methods each answer only when their edge is out of view, so an element that can be seen leaves
 * the content alone. The input style, followed between OnEnable and OnDisable, can switch this off
 * for pointer players.
 */
#include "uitools/screens/ScrollToActive.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"
#include "uitools/screens/Selection.h"

namespace BT::Packages::UITools {
namespace {

/// While the layout settles, the content jumps to the selection, whatever the player plays with.
constexpr int kOpeningFrames = 2;

} // namespace

DESCRIBE(ScrollToActive) {
    type.Field("_scrollRect", &ScrollToActive::_scrollRect)
        .Field("_topBuffer", &ScrollToActive::_topBuffer)
        .Field("_bottomBuffer", &ScrollToActive::_bottomBuffer)
        .Field("_leftBuffer", &ScrollToActive::_leftBuffer)
        .Field("_rightBuffer", &ScrollToActive::_rightBuffer)
        .Field("_vertical", &ScrollToActive::_vertical)
        .Field("_horizontal", &ScrollToActive::_horizontal)
        .Field("_lerp", &ScrollToActive::_lerp)
        .Field("_lerpStrength", &ScrollToActive::_lerpStrength)
        .Field("_ignoreOnPointer", &ScrollToActive::_ignoreOnPointer);
}

void ScrollToActive::OnEnable() {
    _framesSinceEnabled = 0;
    _inputService = RunningGame::FindService<IInputService>();
    if (!_inputService)
        return;
    _inputService->onInputStyleChanged.Add(this, &ScrollToActive::OnInputStyleChanged);
    // Called once by hand, so that _pointerMode fits the present style before the first change is
    // reported.
    OnInputStyleChanged(_inputService->inputStyle());
}

void ScrollToActive::OnDisable() {
    if (_inputService)
        _inputService->onInputStyleChanged.RemoveAll(this);
}

void ScrollToActive::Update() {
    // A plain increment would overflow in the end, and a negative count would pass for the opening
    // frames again.
    _framesSinceEnabled = Math::SaturatingAdd(_framesSinceEnabled, 1);
    const bool isOpening = _framesSinceEnabled <= kOpeningFrames;
    if (!isOpening && _ignoreOnPointer && _pointerMode)
        return;

    const SceneObject* selected = Selection::current();
    const RectTransform* element = selected ? selected->GetComponent<RectTransform>() : nullptr;
    // A selection outside this scroll view does not move it.
    if (!element || !element->transform().IsChildOf(_scrollRect->transform()))
        return;
    const std::optional<Vector3> target = FindScrollTarget(*element);
    if (!target)
        return;

    Transform& content = _scrollRect->content()->transform();
    // Unscaled time keeps the scrolling alive while the game's time stands still. At 60 frames a
    // second and a strength of 15, each frame covers a quarter of the distance that is left.
    const float fraction = isOpening || !_lerp ? 1 : Time::unscaledDeltaTime() * _lerpStrength;
    content.setPosition(
        Vector3::Lerp(content.position(), _scrollRect->viewport()->transform().TransformPoint(*target), fraction));
}

void ScrollToActive::OnInputStyleChanged(InputStyle style) {
    _pointerMode = Selection::IsPointerStyle(style);
}

std::optional<Vector3> ScrollToActive::FindScrollTarget(const RectTransform& element) const {
    const RectTransform* content = _scrollRect->content();
    const RectTransform* viewport = _scrollRect->viewport();
    if (!content || !viewport)
        return std::nullopt;

    const Rect view = viewport->rect();
    const Rect page = content->rect();
    // Where the content is while its top left corner lies on the viewport's.
    const Vector3 origin(view.xMin() - page.xMin(), view.yMax() - page.yMax(), 0);
    // Zero means that the top left corners meet. From there x falls as the content moves left, and
    // y grows as it moves up.
    Vector3 scroll = viewport->transform().InverseTransformPoint(content->transform().position()) - origin;

    const Vector3 place = content->transform().InverseTransformPoint(element.transform().position());
    const Rect area = element.rect();
    const float left = place.x + area.xMin() - page.xMin();
    const float top = page.yMax() - (place.y + area.yMax());
    const std::optional<float> x = _horizontal ? FindHorizontalTarget(left, area.width, scroll.x) : std::nullopt;
    const std::optional<float> y = _vertical ? FindVerticalTarget(top, area.height, scroll.y) : std::nullopt;
    if (!x && !y)
        return std::nullopt;

    // A page 500 high in a view of 200 can scroll from 0 to 300, and one as wide from -300 to 0. A
    // page smaller than the view gets 0 and stays at the top left. An enabled axis without a
    // target is clamped too, while a disabled one keeps its place.
    const Vector2 hidden = Vector2::Max(page.size() - view.size(), Vector2::zero);
    if (_horizontal)
        scroll.x = Math::Clamp(x.value_or(scroll.x), -hidden.x, 0);
    if (_vertical)
        scroll.y = Math::Clamp(y.value_or(scroll.y), 0, hidden.y);
    return origin + scroll;
}

std::optional<float> ScrollToActive::FindHorizontalTarget(float left, float width, float scroll) const {
    // In a view 200 wide, an element at 300 that is 50 wide, with a margin of 10, needs a scroll
    // of -160 or less to show its right edge.
    const float showsRightEdge = _scrollRect->viewport()->rect().width - (left + width) - _rightBuffer;
    if (scroll > showsRightEdge)
        return showsRightEdge;
    const float showsLeftEdge = _leftBuffer - left;
    return scroll < showsLeftEdge ? std::optional(showsLeftEdge) : std::nullopt;
}

std::optional<float> ScrollToActive::FindVerticalTarget(float top, float height, float scroll) const {
    // With a top of 300, a height of 50, margins of 10 and a view of 200, any scroll from 160 to
    // 290 shows the element. From 0 the content goes to 160, the nearer end.
    const float showsTopEdge = top - _topBuffer;
    if (scroll > showsTopEdge)
        return showsTopEdge;
    const float showsBottomEdge = top + height + _bottomBuffer - _scrollRect->viewport()->rect().height;
    return scroll < showsBottomEdge ? std::optional(showsBottomEdge) : std::nullopt;
}

} // namespace BT::Packages::UITools
