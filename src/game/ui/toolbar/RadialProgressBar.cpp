/*
 * Shows a radial fill that follows the finger or the dragged tool, and gives the ghost canvas its
 * camera. Show fetches the managers, and Update moves the bar each frame once they are there.
 * Callers either set the progress themselves or run IEFill, which shows, fills and hides the bar.
 */
#include "game/ui/toolbar/RadialProgressBar.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/instancing/RunningGame.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/tools/WorldTool.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(RadialProgressBar) {
    using C = RadialProgressBar;
    type.Field("_ghostCanvas", &C::_ghostCanvas).Field("_progressBar", &C::_progressBar);
    type.Field("_baseOffset", &C::_baseOffset);
}

void RadialProgressBar::SetProgress(float p) {
    if (_progressBar)
        _progressBar->setFillAmount(p);
}

void RadialProgressBar::Show() {
    Reset();
    sceneObject().SetActive(true);
    _inputManager = ServiceLocator::Get<InputManager>();
    _worldManager = ServiceLocator::Get<WorldManager>();
}

// Placed before it is switched on, so that it does not appear at its old position.
void RadialProgressBar::Show(Vector2 position, Vector2 offset) {
    SetPosition(position, offset);
    Show();
}

void RadialProgressBar::Hide() {
    Reset();
    sceneObject().SetActive(false);
}

// The offset is remembered because Update moves the bar again and has to apply it too.
void RadialProgressBar::SetPosition(Vector2 position, Vector2 offset) {
    _cachedOffset = offset;
    MoveTo(position, offset);
}

Vector2 RadialProgressBar::ConvertTouchLocationToCanvasPosition(Vector2 screenPosition) const {
    const Camera* camera = _ghostCanvas->eventCamera();
    return _ghostCanvas->rectTransform().ScreenToLocal(screenPosition, camera).value_or(Vector2::zero);
}

// The fill can pass 1: for 0.5 seconds at 0.25 a frame it is 0.5, 1 and 1.5, since the loop still
// runs at exactly 0.5. Zero seconds gives a full bar without dividing by zero.
Routine RadialProgressBar::IEFill(Vector2 position, Vector2 offset, float seconds) {
    Show(position, offset);
    for (float elapsed = 0; elapsed <= seconds;) {
        elapsed += Time::deltaTime();
        SetProgress(seconds > 0 ? elapsed / seconds : 1);
        co_yield NextFrame{};
    }
    Hide();
}

void RadialProgressBar::Start() {
    // One that was hidden before its first frame starts only when it is shown.
    if (!_worldManager)
        Hide();
}

// A tool reports its own touch position and adds _baseOffset; with another ghost, or none, the
// last finger position is used.
void RadialProgressBar::Update() {
    if (!_inputManager || !_worldManager)
        return;
    if (const auto* tool = dynamic_cast<WorldTool*>(_worldManager->ghost().Get()))
        MoveTo(tool->lastDragTouchPos(), _cachedOffset + _baseOffset);
    else
        MoveTo(_inputManager->GetLastFingerPos(), _cachedOffset);
}

// Covers the bar being disabled by something other than Hide.
void RadialProgressBar::OnDisable() {
    Reset();
}

// The offset is added after the conversion, so it is in canvas units, not screen pixels.
void RadialProgressBar::MoveTo(Vector2 screenPosition, Vector2 offset) {
    GetComponent<RectTransform>()->setAnchoredPosition(ConvertTouchLocationToCanvasPosition(screenPosition) + offset);
}

DESCRIBE(GhostCanvas) {
    type.Field("_canvas", &GhostCanvas::_canvas);
}

void GhostCanvas::Start() {
    const Ref<WorldManager> world = RunningGame::FindManager<WorldManager>();
    if (world && world->ghostCamera())
        _canvas->setWorldCamera(world->ghostCamera().Get());
    else
        Log::Error("Ghost camera not found!", this);
}

} // namespace Tarn
