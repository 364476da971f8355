#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "uitools/Prelude.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace BT::Packages::UITools {

/// Has a rectangle cover just the part of the screen that no notch or rounded corner hides.
class SafeAreaUIRect final : public Component {
    REFLECTED(SafeAreaUIRect, Component);

public:
    /// Does nothing unless the safe area has changed.
    void UpdateScale();

private:
    void Awake();
    void OnEnable() { UpdateScale(); }
    void Update() { UpdateScale(); }

    /// Those of its own object, unless they are given. Without a canvas the rectangle fills its parent.
    Ref<RectTransform> _rect;
    Ref<Canvas> _canvas;
    Rect _cachedSafeArea;
};

} // namespace BT::Packages::UITools
