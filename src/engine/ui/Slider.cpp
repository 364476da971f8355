/*
 * Turns a press, a drag or an arrow key into a number within a range, and shows it by moving the
 * anchors of the fill and the handle. Input ends up in setValue(), which clamps, redraws and fires
 * the event on a change; OnEnable applies the stored value without the event.
 */
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

/// How much of the range an arrow key moves.
constexpr float kKeyStep = 0.1f;

} // namespace

DESCRIBE(Slider) {
    type.Attribute(ObjectKey{"slider"})
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_minValue)
        .Field("max", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("vertical", &Slider::_isVertical)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .PublicField("onValueChanged", &Slider::onValueChanged)
        .Property("value", &Slider::value, &Slider::setValue);
}

void Slider::setValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after the clamp, so pushing a slider that is already at its end fires nothing: at 1
    // in a range of 0 to 1, setting 3 leaves 1.
    if (_value != before)
        onValueChanged.Fire(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // A NaN is ignored and the old value stays.
    if (!std::isnan(value))
        _value = Math::Clamp(_wholeNumbers ? Math::Round(value) : value, _minValue, _maxValue);
    ShowValue();
}

float Slider::normalizedValue() const {
    return Math::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(Math::Lerp(_minValue, _maxValue, fraction));
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    setValue(_value);
}

void Slider::setWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    setValue(_value);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    // The track is the parent of the handle, or else of the fill, or the slider's own rectangle
    // when neither is set.
    const Ref<RectTransform>& moved = _handle ? _handle : _fill;
    const RectTransform* track = moved ? moved->parentRect() : &rectTransform();
    if (!IsOperable() || !track)
        return;
    if (const std::optional<Vector2> point = track->ScreenToLocal(event.position, event.pressEventCamera()))
        setNormalizedValue(track->rect().PointToNormalized(*point)[axis()]);
}

void Slider::OnMove(MoveDirection direction) {
    const float sign = VectorOf(direction)[axis()];
    // A move across the slider's axis, or on a locked slider, goes on to a neighbour.
    if (sign == 0 || !IsOperable())
        return Selectable::OnMove(direction);
    const float step = (_maxValue - _minValue) * kKeyStep;
    // Whole numbers need a step of at least 1: over a range of 0 to 3 the step of 0.3 rounds to 0,
    // and the keys would not move the slider.
    setValue(_value + sign * (_wholeNumbers ? Math::Max(Math::Round(step), 1) : step));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

void Slider::ShowValue() const {
    const float fraction = normalizedValue();
    if (_fill)
        _fill->SetAnchors(axis(), 0, fraction);
    if (_handle)
        _handle->SetAnchors(axis(), fraction, fraction);
}

} // namespace Engine
