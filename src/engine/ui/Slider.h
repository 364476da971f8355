#pragma once

#include "engine/scene/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A number between two limits. Its fill and its handle each move inside their own parent.
class Slider final : public Selectable, public IDragHandler {
    REFLECTED(Slider, Selectable, IDragHandler);

public:
    /// Fired for every change, also one made by code.
    DesignerEvent<float> onValueChanged;

    float value() const { return _value; }
    /// Clamped, and rounded if it takes whole numbers only.
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 at the least value to 1 at the greatest.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return _wholeNumbers; }
    void setWholeNumbers(bool wholeNumbers);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnMove(MoveDirection direction) override;

private:
    void OnEnable() override;

    Axis axis() const { return _isVertical ? Vertical : Horizontal; }
    void ShowValue() const;

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    bool _isVertical = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace Engine
