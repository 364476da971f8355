/*
 * On each update the audio listener is set on the camera's line of sight and the zoom is sent to
 * the audio, both from the same normalized zoom. The managers behind that are looked up afresh
 * each time, while the movement detection takes its input manager once, at its start. It listens
 * to that manager's two camera events, and each handler drops its own event after the first call.
 * The confiner only carries a collider, which the input manager fetches when a zone is loaded.
 */
#include "game/world/input/CameraComponents.h"

#include "audio/content/AudioRTPC.h"
#include "audio/runtime/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugShapes.h"
#include "framework/instancing/RunningGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/pip/PipPanels.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

constexpr float kZoomOfPictureInPicture = 0.5F;

template <class Panel>
bool IsShowing(const Ref<UIManager>& uiManager) {
    const Ref<Panel> panel = uiManager ? uiManager->GetPanel<Panel>() : nullptr;
    return panel && panel->IsVisible();
}

} // namespace

DESCRIBE(WorldCameraConfiner) {
    type.PublicField("boundsCollider", &WorldCameraConfiner::boundsCollider);
}

DESCRIBE(CameraAudioListenerController) {
    using Self = CameraAudioListenerController;
    type.Field("_camera", &Self::_camera).Field("_audioListener", &Self::_audioListener);
    type.Field("_minDistance", &Self::_minDistance).Field("_maxDistance", &Self::_maxDistance);
    type.Field("_drawDebugLine", &Self::_drawDebugLine);
}

// A visible picture in picture outranks the real zoom, and having no input manager counts as fully
// zoomed in.
float CameraAudioListenerController::GetNormalizedZoom() const {
    if (IsShowing<ConsolePipPanel>(_uiManager) || IsShowing<PipCameraUIPanel>(_uiManager))
        return kZoomOfPictureInPicture;
    return _inputManager ? _inputManager->GetNormalizedZoom() : 0;
}

float CameraAudioListenerController::GetDistance() const {
    // The larger distance comes first because 0 means zoomed in: with 25 and 35, a zoom of 0 gives
    // 35, a half gives 30 and 1 gives 25.
    return Math::Lerp(_maxDistance, _minDistance, GetNormalizedZoom());
}

void CameraAudioListenerController::Update() {
    // The camera outlives a game instance, and each has managers of its own.
    _inputManager = RunningGame::FindManager<InputManager>();
    _uiManager = RunningGame::FindManager<UIManager>();
    // The search by name is repeated on each update until it finds the object.
    if (_inputManager && !_audioListener)
        _audioListener = SceneObject::Find("Audio Listener");

    if (_audioListener)
        PlaceListener();
    // Without an input manager nothing is sent, so the fallback zoom of 0 does not reach the
    // audio.
    if (const auto* audio = Murmel::AudioManager::instance(); audio && audio->defaultRTPCXProvider() && _inputManager)
        audio->defaultRTPCXProvider()->SetX(Murmel::XAxisType::ZoomLevel, GetNormalizedZoom());
}

void CameraAudioListenerController::PlaceListener() const {
    const Transform& eye = _camera->transform();
    const Vector3 position = eye.position() + eye.forward() * GetDistance();
    _audioListener->transform().setPosition(position);
    if (_drawDebugLine)
        DebugShapes::DrawLine(eye.position(), position, Color::yellow);
}

DESCRIBE(CameraMovementDetection) {
    type.Field("_hasZoomed", &CameraMovementDetection::_hasZoomed);
    type.Field("_hasPanned", &CameraMovementDetection::_hasPanned);
}

void CameraMovementDetection::BWStart() {
    // Both are cleared before subscribing, so that this reset cannot wipe out a movement already
    // recorded.
    _hasZoomed.setValue(false);
    _hasPanned.setValue(false);
    _inputManager = ServiceLocator::Get<InputManager>();
    _inputManager->onCameraZoomChanged.Add(this, &CameraMovementDetection::SetHasZoomed);
    _inputManager->onCameraPanned.Add(this, &CameraMovementDetection::SetHasPanned);
}

void CameraMovementDetection::BWOnDestroy() {
    if (!_inputManager)
        return;
    _inputManager->onCameraZoomChanged.RemoveAll(this);
    _inputManager->onCameraPanned.RemoveAll(this);
}

void CameraMovementDetection::SetHasZoomed() {
    _hasZoomed.setValue(true);
    // One zoom is enough to know. The removal happens while the event is still being raised.
    _inputManager->onCameraZoomChanged.RemoveAll(this);
}

void CameraMovementDetection::SetHasPanned() {
    _hasPanned.setValue(true);
    _inputManager->onCameraPanned.RemoveAll(this);
}

} // namespace Tarn
