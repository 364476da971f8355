#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

/// What decides the scale when the screen's shape is not that of the reference resolution.
enum class ScreenMatchMode {
    MatchWidthOrHeight,
    /// The canvas is at least as large as the reference.
    Expand,
    /// The canvas is at most as large as the reference.
    Shrink,
};

/// Decides how many pixels a unit of the root canvas on its object takes. Changes show from the next layout on.
class CanvasScaler final : public Component {
    REFLECTED(CanvasScaler, Component);

public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height.
    float match = 1;
    /// For a constant pixel size.
    float scale = 1;
    /// For a constant physical size.
    float referenceDpi = 96;

    /// The factor that its canvas has now.
    float scaleFactor() const;
    /// Always positive.
    float ScaleFor(Vector2 screenSize) const;
};

} // namespace Engine
