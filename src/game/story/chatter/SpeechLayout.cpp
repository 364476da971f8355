/*
 * Sets up the text, follower and scaler it is handed, so that both kinds of speech box are sized,
 * placed and zoomed alike; it keeps no state of its own.
 */
#include "game/story/chatter/SpeechLayout.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/core/FollowObject.h"
#include "game/ui/readouts/WorldSpaceScaler.h"
#include "game/world/input/CameraConfig.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::SpeechLayout {

void FitWidth(Text& text, LayoutElement& element, std::string_view line, float maxWidth) {
    // The text must be in place before it is measured. With a maximum of 200, a line that prefers
    // 120 gets 120, and one that prefers 340 gets 200.
    text.setText(line);
    const float width = std::min(maxWidth, text.preferredWidth());
    text.rectTransform().SetSize(Horizontal, width);
    element.setPreferredWidth(width);
}

void Attach(FollowObject& follow, Transform* target, Vector3 offset) {
    follow.setTargetObject(target);
    follow.setOffset(offset);
    follow.setOffsetType(OffsetType::Camera);
}

void ScaleWithWorldCamera(WorldSpaceScaler& scaler) {
    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    scaler.Enable(input->camera(), input->cameraConfig()->startingOrthoSize());
}

} // namespace Tarn::SpeechLayout
