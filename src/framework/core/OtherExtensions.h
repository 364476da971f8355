#pragma once

#include "engine/ui/DebugGui.h"
#include "framework/core/TransformExtensions.h"

namespace BrindleTools::OtherExtensions {

using TransformExtensions::ChildDepth;

/// The style with its font size scaled, and truncated.
constexpr GuiStyle WithTextScale(GuiStyle style, float scale) {
    style.fontSize = Math::TruncateToInt(static_cast<float>(style.fontSize) * scale);
    return style;
}

} // namespace BrindleTools::OtherExtensions
