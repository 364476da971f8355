#pragma once

#include "engine/ui/DebugGui.h"
#include "framework/core/TransformExtensions.h"

// TODO(#28): `AIHelper::SamplePositionAccurate`, which samples the navigation mesh within 1, then within 5, 10 and 100
// as far as `maxDistance` reaches them, and last within `maxDistance`.

namespace BrindleTools::OtherExtensions {

using TransformExtensions::ChildDepth;

/// The style with its font size scaled, and truncated.
constexpr GuiStyle WithTextScale(GuiStyle style, float scale) {
    style.fontSize = Math::TruncateToInt(static_cast<float>(style.fontSize) * scale);
    return style;
}

} // namespace BrindleTools::OtherExtensions
