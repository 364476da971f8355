/*
 * Opens and closes the stats panel of one creature on taps, and draws the camera to that creature
 * while the panel is open. The flag _isActive ties it together: Show sets it and starts the focus
 * routine, Hide clears it, and the routine stops once it sees it cleared. Setup has to come before
 * the first Show, which uses the creature and the input manager stored there. Panel and camera are
 * shared with other creatures, so Hide gives them back only if the panel has not moved on to
 * another one.
 */
#include "game/creatures/QuimbleInfoDisplayHelper.h"

#include "engine/core/Describe.h"
#include "framework/scene/Condition.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleInfoDisplayUI.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "game/ui/UIManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

constexpr float kFocusZoom = 2;
constexpr float kReleaseZoom = 4;
constexpr float kZoomSeconds = 0.45F;
/// From the creature to what the camera looks at, which leaves room for the panel.
constexpr Vector3 kFocusOffset{-0.2F, 0, 0.2F};
/// How much of the way the camera goes in each frame.
constexpr float kFollowShare = 0.1F;

} // namespace

DESCRIBE(QuimbleInfoDisplayHelper) {
    type.Field("_statPanelUnlocked", &QuimbleInfoDisplayHelper::_statPanelUnlocked);
}

void QuimbleInfoDisplayHelper::Setup(Quimble& quimble) {
    _quimble = quimble;
    _isActive = false;
    _inputManager = ServiceLocator::Get<InputManager>();
}

bool QuimbleInfoDisplayHelper::CanShow() const {
    return _quimble && _quimble->enabled() && _quimble->hasInit() && !_quimble->IsInState(Quimble::STATE_DEATH) &&
           ConditionExtensions::Evaluate(_statPanelUnlocked, true);
}

void QuimbleInfoDisplayHelper::OnTap() {
    // Closing is tried first and does not ask CanShow, so an open display can still be closed
    // after its creature has died or the condition has turned false.
    if (_isActive)
        Hide();
    else if (CanShow())
        Show();
}

void QuimbleInfoDisplayHelper::EnableRendering(bool enable) {
    if (!enable)
        Hide();
}

void QuimbleInfoDisplayHelper::Show() {
    if (_isActive)
        return;
    _inputManager->onTapAnywhere.Add(this, &QuimbleInfoDisplayHelper::OnTapAnywhere);
    if (!_ui)
        _ui = ServiceLocator::Get<UIManager>()->quimbleStatsUI();
    _quimble->animationHelper().spriteMaterialHelper().EnableSelected(true);
    _isActive = true;
    _ui->Show(*_quimble);

    // After a Hide and a Show within one frame, the earlier routine may still be waiting and would
    // find _isActive true again. Two routines would then move the camera at once.
    StopRoutine(_focusRoutine);
    _focusRoutine = StartRoutine(IEFocusCamera());
}

Routine QuimbleInfoDisplayHelper::IEFocusCamera() {
    // If Hide comes before the next frame, the camera is never touched. If panning is not possible
    // by then, the panel stays open without the camera following.
    co_yield NextFrame{};
    if (!_isActive || !_inputManager->CanPanCamera())
        co_return;

    _inputManager->setCameraUserControlEnabled(false);
    _inputManager->AnimateZoom(kFocusZoom, kZoomSeconds, Ease::OutExpo);
    while (_isActive) {
        // Height is left out, so the camera moves along the ground. Covering a tenth of the rest
        // each time slows it down as it nears: from 10 units away it moves 1, then 0.9, which
        // leaves 8.1.
        const Vector3 offset = transform().position() + kFocusOffset - _inputManager->CurrentCameraGroundPosition();
        _inputManager->MoveCameraBy(Vector3(offset.x, 0, offset.z) * kFollowShare);
        co_yield NextFrame{};
    }
}

void QuimbleInfoDisplayHelper::OnTapAnywhere(Vector2 screenPos) {
    // A tap on this creature is left to OnTap, which toggles the display; closing it here too
    // would let the two handlers undo each other. Taps on the interface keep the panel open.
    if (_quimble != _inputManager->GetWorldInteractableAtScreenPos(screenPos) && !InputManager::IsOverUI(screenPos))
        Hide();
}

void QuimbleInfoDisplayHelper::Hide() {
    // The flag is cleared before anything else, so the repeated calls from Teardown, OnDestroy and
    // EnableRendering do nothing once the display is closed.
    if (!std::exchange(_isActive, false))
        return;

    // The panel and the camera may have gone on to another creature.
    const Ref<Quimble> shown = _ui ? _ui->currentQuimble() : nullptr;
    const bool isTakenOver = shown && shown != _quimble;
    if (_inputManager) {
        _inputManager->onTapAnywhere.Remove(this, &QuimbleInfoDisplayHelper::OnTapAnywhere);
        if (!isTakenOver)
            ReleaseCamera(shown.IsSet());
    }
    if (_quimble)
        _quimble->animationHelper().spriteMaterialHelper().EnableSelected(false);
    if (_ui && !isTakenOver)
        _ui->SetVisible(false);
}

void QuimbleInfoDisplayHelper::ReleaseCamera(bool zoomsOut) {
    _inputManager->setCameraUserControlEnabled(true);
    // If the panel had already let go of its creature, the player gets control back but the zoom
    // stays as it is.
    if (zoomsOut && _inputManager->CanPanCamera())
        _inputManager->AnimateZoom(kReleaseZoom, kZoomSeconds, Ease::OutExpo);
}

} // namespace Tarn
