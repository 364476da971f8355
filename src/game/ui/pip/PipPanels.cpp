/*
 * Shows a camera's texture in a panel and turns taps on it into taps in the world it shows.
 * Becoming visible looks up the camera and holds taps back; the end of the open animation lets
 * them in if the panel's flag is set. A tap becomes a viewport point, then a ray from the camera,
 * and goes to the tappable object it hits. The console window takes its place, size and texture
 * from its caller.
 */
#include "game/ui/pip/PipPanels.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "framework/instancing/RunningGame.h"
#include "game/ui/pip/PipFrameManager.h"
#include "game/world/input/InputTargets.h"

namespace Tarn {
namespace {

/// In units.
constexpr float kTapReach = 100;

} // namespace

DESCRIBE(PipCameraInputPassthrough) {
    type.Field("_display", &PipCameraInputPassthrough::_display);
}

DESCRIBE(PipCameraUIPanel) {
    type.Field("_containerImage", &PipCameraUIPanel::_containerImage)
        .Field("_rawImage", &PipCameraUIPanel::_rawImage)
        .Field("_inputPassthrough", &PipCameraUIPanel::_inputPassthrough);
}

DESCRIBE(GlitchyPipPanel) {}

DESCRIBE(ConsolePipPanel) {
    type.Field("_containerImage", &ConsolePipPanel::_containerImage)
        .Field("_rawImage", &ConsolePipPanel::_rawImage)
        .Field("_fullScreenRect", &ConsolePipPanel::_fullScreenRect);
}

void PipCameraInputPassthrough::Init() {
    if (const Ref<PipFrameManager> pip = RunningGame::FindManager<PipFrameManager>())
        _camera = pip->cameraComponent();
}

void PipCameraInputPassthrough::OnPointerClick(const PointerEventData& eventData) {
    if (!CanPassInput())
        return;
    const std::optional<RaycastHit> hit =
        Physics::Raycast(_camera->ViewportPointToRay(ToViewport(eventData)), kTapReach);
    // A miss and a collider that cannot be tapped end alike: the tap is dropped.
    ITappable* tappable = hit ? hit->collider->GetComponent<ITappable>() : nullptr;
    if (tappable && tappable->CanTap())
        tappable->OnTap(*hit);
}

Vector2 PipCameraInputPassthrough::ToViewport(const PointerEventData& eventData) const {
    const RectTransform& display = _display->rectTransform();
    const std::optional<Vector2> local = display.ScreenToLocal(eventData.position, eventData.pressEventCamera());
    if (!local)
        return Vector2::zero;
    const Vector2 size = display.rect().size();
    // The 0.5 takes local coordinates to start in the middle of the picture. At 400 by 200, the
    // point (100, -50) gives (0.75, 0.25).
    return {local->x / size.x + 0.5F, local->y / size.y + 0.5F};
}

Vector2 PipCameraUIPanel::GetRenderTextureSize() const {
    return _containerImage->rect().size();
}

void PipCameraUIPanel::OnBecomeVisible() {
    _inputPassthrough->Init();
    // Held back until the opening is over, whatever the flag says.
    _inputPassthrough->setInputCaptureEnabled(false);
}

void PipCameraUIPanel::OnOpenAnimationComplete() {
    _inputPassthrough->setInputCaptureEnabled(_inputPassthroughEnabled);
}

void ConsolePipPanel::SetPanelPosition(Vector2 position) {
    _containerImage->rectTransform().setAnchoredPosition(position);
}

void ConsolePipPanel::SetPanelCustomSize(Texture* tex, float width, float height) {
    _rawImage->setTexture(tex);
    _containerImage->rectTransform().setSizeDelta({width, height});
}

Vector2 ConsolePipPanel::GetFullScreenSize() const {
    return _fullScreenRect->rect().size();
}

Vector2 ConsolePipPanel::GetFullScreenPosition() const {
    return _fullScreenRect->anchoredPosition();
}

Routine IEWhileAnimating(Ref<BaseUIPanel> panel, bool opening) {
    // An empty reference ends the wait at once, as does a panel that is not animating.
    while (panel && (opening ? panel->isPlayingOpenAnimation() : panel->isPlayingCloseAnimation()))
        co_yield NextFrame{};
}

} // namespace Tarn
