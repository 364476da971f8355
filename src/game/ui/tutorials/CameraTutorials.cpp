/*
 * Teaches panning and zooming with the machinery of the toolbar tutorial. Each class replaces the
 * event that counts as a use, so the base's waiting loop ends at the first pan or zoom change.
 * Neither goes through the toolbar steps; the pan adds a swiping hand.
 */
#include "game/ui/tutorials/CameraTutorials.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/world/input/InputManager.h"

namespace Tarn {

DESCRIBE(CameraPanTutorial) {
    using C = CameraPanTutorial;
    type.PublicField("screenStartPosition", &C::screenStartPosition);
    type.PublicField("screenEndPosition", &C::screenEndPosition);
}

Routine CameraPanTutorial::IETutorial() {
    ShowHandAt(FractionToLocal(screenStartPosition));
    BeginTouch();
    // Endless, so the hand swings between both points until HideHand stops _handSequence.
    const TweenSettings toAndFro{_handDragDuration, _tweenEasingType, kEndless, CycleMode::Alternate};
    _handSequence = Tweens::AnchoredPosition(*_fingertip, FractionToLocal(screenEndPosition), toAndFro);
    co_yield IEFinishOnItemUse();
}

void CameraPanTutorial::WaitForItemUse() {
    _inputManager->onCameraPanned.Add(this, &CameraPanTutorial::OnItemUsed);
}

void CameraPanTutorial::StopWaitingForItemUse() {
    if (_inputManager)
        _inputManager->onCameraPanned.RemoveAll(this);
}

// On a screen of 1000 by 800, the fraction (0.5, 0.25) becomes the pixel (500, 200) and then a
// point on the canvas. If that fails, the bare fraction is returned, a place close to the origin.
Vector2 CameraPanTutorial::FractionToLocal(Vector2 fraction) const {
    const std::optional<Vector2> local = ToLocal(Vector2::Scale(fraction, Vector2(Screen::size())));
    if (!local)
        Log::Error("Could not convert screen position to local point", this);
    return local.value_or(fraction);
}

DESCRIBE(CameraPinchTutorial) {}

void CameraPinchTutorial::WaitForItemUse() {
    _inputManager->onCameraZoomChanged.Add(this, &CameraPinchTutorial::OnItemUsed);
}

void CameraPinchTutorial::StopWaitingForItemUse() {
    if (_inputManager)
        _inputManager->onCameraZoomChanged.RemoveAll(this);
}

} // namespace Tarn
