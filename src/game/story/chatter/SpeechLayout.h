#pragma once

#include "engine/math/Vector.h"
#include "game/Prelude.h"

#include <string_view>

namespace Engine {
class LayoutElement;
class Text;
class Transform;
} // namespace Engine

namespace BrindleTools {
class FollowObject;
}

namespace Tarn {
class WorldSpaceScaler;
}

/// What chatter bubbles and scripted speech boxes have in common.
namespace Tarn::SpeechLayout {

/// Sets the text, and makes it as wide as its longest line, or else has it wrap at `maxWidth`.
void FitWidth(Text& text, LayoutElement& element, std::string_view line, float maxWidth);

/// The offset is along the camera's axes.
void Attach(FollowObject& follow, Transform* target, Vector3 offset);

/// Keeps its size on the screen while the player zooms.
void ScaleWithWorldCamera(WorldSpaceScaler& scaler);

} // namespace Tarn::SpeechLayout
