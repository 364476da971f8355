/*
 * Works out how many pixels a canvas unit takes, from the screen's size or its density.
 * `Canvas::scaleFactor` calls `ScaleFor` with the pixel size of the root canvas, and
 * `Canvas::FitToScreen` divides by the result.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

float Match(ScreenMatchMode mode, float widthRatio, float heightRatio, float match) {
    // On a 1920x2160 screen with a 1920x1080 reference the ratios are 1 and 2. Expanding takes 1,
    // for a canvas of 1920x2160 units; shrinking takes 2, for one of 960x1080.
    if (mode == ScreenMatchMode::Expand)
        return Math::Min(widthRatio, heightRatio);
    if (mode == ScreenMatchMode::Shrink)
        return Math::Max(widthRatio, heightRatio);
    // A geometric mean, so that twice the width and half the height cancel out.
    const float weight = Math::Clamp01(match);
    return Math::Pow(widthRatio, 1 - weight) * Math::Pow(heightRatio, weight);
}

} // namespace

DESCRIBE_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize);
DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

DESCRIBE(CanvasScaler) {
    type.Attribute(ObjectKey{"scaler"})
        .Attribute(RequiresComponent{&TypeOf<Canvas>()})
        .PublicField("scaleMode", &CanvasScaler::scaleMode)
        .PublicField("referenceResolution", &CanvasScaler::referenceResolution)
        .PublicField("screenMatchMode", &CanvasScaler::screenMatchMode)
        .PublicField("match", &CanvasScaler::match)
        .PublicField("scale", &CanvasScaler::scale)
        .PublicField("referenceDpi", &CanvasScaler::referenceDpi);
}

float CanvasScaler::scaleFactor() const {
    // Asks the canvas, so that a world canvas answers 1 and a nested one the factor of its root.
    return GetComponent<Canvas>()->scaleFactor();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    float factor = scale;
    if (scaleMode == ScaleMode::ConstantPhysicalSize)
        factor = Screen::dpi() / referenceDpi;
    else if (scaleMode == ScaleMode::ScaleWithScreenSize)
        factor =
            Match(screenMatchMode, screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y, match);
    // A zero reference or an empty screen can give infinity, NaN or zero, none of which the canvas
    // could divide by.
    return std::isfinite(factor) && factor > 0 ? factor : 1;
}

} // namespace Engine
