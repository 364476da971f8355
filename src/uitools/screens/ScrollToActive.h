#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "framework/core/InputType.h"
#include "uitools/Prelude.h"

#include <optional>

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace BrindleTools {
class IInputService;
}

namespace BT::Packages::UITools {

/// Scrolls a view so that the selected element can be seen.
class ScrollToActive final : public Component {
    REFLECTED(ScrollToActive, Component);

public:
    bool pointerMode() const { return _pointerMode; }
    void setPointerMode(bool pointerMode) { _pointerMode = pointerMode; }

private:
    void OnEnable();
    void OnDisable();
    void Update();
    void OnInputStyleChanged(InputStyle style);

    /// Where the content has to be in the viewport; none while the element can be seen.
    std::optional<Vector3> FindScrollTarget(const RectTransform& element) const;
    /// The element is measured from the content's top left, and `scroll` is how far that has moved right or up.
    std::optional<float> FindHorizontalTarget(float left, float width, float scroll) const;
    std::optional<float> FindVerticalTarget(float top, float height, float scroll) const;

    Ref<ScrollView> _scrollRect;
    /// The margins between the element and the viewport's edges.
    float _topBuffer = 0;
    float _bottomBuffer = 0;
    float _leftBuffer = 0;
    float _rightBuffer = 0;
    bool _vertical = true;
    bool _horizontal = false;
    bool _lerp = true;
    /// For each second of unscaled time.
    float _lerpStrength = 15;
    bool _ignoreOnPointer = true;

    bool _pointerMode = false;
    int _framesSinceEnabled = 0;
    Ref<IInputService> _inputService;
};

} // namespace BT::Packages::UITools
