/*
 * Moves and zooms an orthographic camera over the ground. Finger travel in pixels enters through
 * PanCamera, which turns it into ground movement, and user zooms enter through ZoomAround, which
 * changes the size and then pans toward or away from the touched point. While _panning is false,
 * Update carries on the last pan speed as a glide. Pans and glides pass through MoveCameraBy,
 * which applies the confiner, and PlaceCamera, which drops positions that are not finite.
 * ResolveZoomConfig has to fill _zoomSettings before ZoomAround has an effect.
 */
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/core/MathExtensions.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/AsyncHelper.h"
#include "game/world/input/CameraConfig.h"
#include "game/world/input/InputManager.h"

namespace Tarn {

using MathExtensions::WithY;
using MathExtensions::xz3;

namespace {

/// How much of each pan step's speed goes into the estimate, and the rate per second at which a glide dies away.
constexpr float CAMERA_VEL_DAMPING = 0.5F;
constexpr float CAMERA_INERTIA_DAMPING = 5;
/// The least pitch, in degrees, at which it pans.
constexpr float CAMERA_ANGLE_EPSILON = 0.1F;
/// The squared speed at which a glide ends.
constexpr float CAMERA_VELOCITY_EPSILON = 0.01F;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool InputManager::CanPanCamera() const {
    return !cameraIsAnimatingPosition() && _cameraUserControlEnabled && _cameraConfig &&
           ConditionExtensions::GetValue(_cameraConfig->cameraMoveUnlock, true);
}

bool InputManager::CanZoomCamera() const {
    return !cameraIsAnimatingZoom() && _cameraUserControlEnabled && _zoomSettings;
}

void InputManager::PanCamera(Vector2 mouseDelta, bool trackVelocity, bool fromZoom) {
    if (!CanPanCamera())
        return;
    // Set before the checks below, so that a touch which moves nothing still holds back the glide
    // in Update. The gesture handlers clear it when the pan or pinch ends.
    _panning = true;
    const Transform& eye = _camera->transform();
    const float pitch = eye.eulerAngles().x;
    if (pitch < CAMERA_ANGLE_EPSILON)
        return;

    // An orthographic size is half the height of the view, so a pixel spans 2 * size / screen
    // height: at size 5 on 1000 pixels, a 100-pixel drag is 1 unit. The minus moves the camera
    // against the finger, so the ground follows it. Dividing by the sine of the pitch makes up for
    // foreshortening: at 30 degrees, 1 unit up the screen covers 2 on the ground.
    const Vector2 step = mouseDelta * (-2 * GetRawZoomValue() / static_cast<float>(Screen::size().y));
    const Vector3 movement =
        xz3(eye.forward()).normalized() * (step.y / Math::Sin(pitch * Math::DegToRad)) + eye.right() * step.x;
    // From rest, two steps at speed 8 bring the estimate to 4 and then 6. A zero movement is
    // blended in too, ahead of the return below, so a step without travel weakens the glide.
    if (trackVelocity && Time::deltaTime() > 0)
        _panVelocity = Vector3::Lerp(_panVelocity, movement / Time::deltaTime(), CAMERA_VEL_DAMPING);
    if (movement == Vector3::zero)
        return;

    MoveCameraBy(movement);
    if (!fromZoom)
        ActionHelper::FireAction(onCameraPanned);
}

void InputManager::Update(float dt) {
    if (_panning || _panVelocity.sqrMagnitude() <= CAMERA_VELOCITY_EPSILON)
        return;
    MoveCameraBy(_panVelocity * dt);
    // With a dt of 0.02 a tenth of the speed goes, 10 to 9.
    _panVelocity = Vector3::Lerp(_panVelocity, Vector3::zero, dt * CAMERA_INERTIA_DAMPING);
}

void InputManager::MoveCameraBy(Vector3 movement) {
    Vector3 position = _camera->transform().position() + xz3(movement);
    if (const std::optional<Vector3> ground = _cameraConfiner ? FindGroundInMiddleOfView() : std::nullopt) {
        // The ground point is raised to the camera's height before the confiner is asked, and the
        // correction is taken in x and z, so the height of the camera stays as it is.
        const Vector3 lookedAt = WithY(*ground, position.y);
        position += xz3(_cameraConfiner->ClosestPoint(lookedAt) - lookedAt);
    }
    PlaceCamera(position);
}

void InputManager::PlaceCamera(Vector3 position) {
    if (IsFinite(position))
        _camera->transform().setPosition(position);
}

void InputManager::MoveCameraTo(Vector3 groundPos, float animationDuration, Ease ease) {
    const Vector3 target = groundPos - _cameraLootAtOffset;
    // A tween writes the target without going through PlaceCamera, so the finite test is needed
    // here as well.
    if (target == _camera->transform().position() || !IsFinite(target))
        return;
    if (animationDuration > 0)
        _cameraTween = Tweens::Position(_camera->transform(), target, {animationDuration, ease});
    else
        PlaceCamera(target);
}

Vector3 InputManager::CurrentCameraGroundPosition() const {
    return _camera->transform().position() + _cameraLootAtOffset;
}

float InputManager::GetRawZoomValue() const {
    return _camera->orthographicSize();
}

float InputManager::GetNormalizedZoom() const {
    return _camera && _zoomSettings ? Math::InverseLerp(_zoomSettings->min, _zoomSettings->max, GetRawZoomValue()) : 1;
}

void InputManager::AnimateZoom(float targetZoom, float animationDuration, Ease ease) {
    if (Math::Approximately(GetRawZoomValue(), targetZoom))
        return;
    const float zoom = GetClampedCameraZoom(targetZoom);
    if (animationDuration > 0)
        _cameraZoomTween = Tweens::OrthographicSize(*_camera, zoom, {animationDuration, ease});
    else
        _camera->setOrthographicSize(zoom);
}

void InputManager::SetCameraZoom(float delta, Vector2 centerpoint) {
    ZoomAround(GetRawZoomValue() - delta, centerpoint);
}

void InputManager::ScaleCameraZoom(float deltaScale, Vector2 centerpoint) {
    ZoomAround(GetRawZoomValue() * deltaScale, centerpoint);
}

void InputManager::ZoomAround(float zoom, Vector2 centerpoint) {
    if (!CanZoomCamera())
        return;
    const float before = GetRawZoomValue();
    const float after = Math::Clamp(zoom, _zoomSettings->min, _zoomSettings->max);
    if (after == before)
        return;

    // The size comes first because PanCamera reads it to convert pixels. Going from 10 to 8 gives
    // a pull of 0.2, so a point 100 pixels right of the centre acts as a 20-pixel drag to the
    // left, and the camera moves right. Zooming out reverses this; 4 to 12 would give -2, which is
    // held at -1. This pan leaves the glide speed alone and fires no onCameraPanned.
    _camera->setOrthographicSize(GetClampedCameraZoom(after));
    const float pull = Math::Clamp(1 - after / before, -1, 1);
    PanCamera((Vector2(Screen::size()) / 2 - centerpoint) * pull, false, true);
    ActionHelper::FireAction(onCameraZoomChanged);
}

void InputManager::ResolveZoomConfig() {
    if (_cameraConfig) {
        const std::vector<ZoomConfigSetting>& settings = _cameraConfig->zoomConfigSettings;
        // Searched from the back, so the last unlocked setting in the list wins.
        const auto unlocked = std::find_if(settings.rbegin(), settings.rend(), [](const ZoomConfigSetting& setting) {
            return ConditionExtensions::GetValue(setting.cameraZoomUnlock, true);
        });
        if (unlocked != settings.rend())
            _zoomSettings = {unlocked->minZoomLevel, unlocked->maxZoomLevel};
    }
    // Equal limits make ZoomAround clamp to the size the camera has now. Limits from an earlier
    // call stay when nothing is unlocked.
    if (!_zoomSettings)
        _zoomSettings = {GetRawZoomValue(), GetRawZoomValue()};
}

void InputManager::AnimateDragZoom(float targetZoom, float duration) {
    if (Math::Approximately(GetRawZoomValue(), targetZoom))
        return;
    StopDragZoom();
    const float zoom = GetClampedCameraZoom(targetZoom);
    if (duration > 0)
        _zoomCoroutine = AsyncHelper::StartBWCoroutine(IEAnimateDragZoom(zoom, duration), CoroutineType::Gameplay);
    else
        _camera->setOrthographicSize(zoom);
}

void InputManager::StopDragZoom() {
    AsyncHelper::StopBWCoroutine(std::exchange(_zoomCoroutine, nullptr), false);
}

Routine InputManager::IEAnimateDragZoom(float targetZoom, float duration) {
    const float start = GetRawZoomValue();
    for (float progress = 0; progress < 1;) {
        // Progress is tested before a step and not after it: with frames of 0.2 s and a duration
        // of 0.5 it runs 0.4, 0.8, 1.2 and ends. The duration must be above 0, which
        // AnimateDragZoom checks.
        progress += Time::deltaTime() / duration;
        ZoomAround(Math::SmoothStep(start, targetZoom, progress), _panRecognizer->touchLocation());
        co_yield NextFrame{};
    }
}

} // namespace Tarn
