/*
 * Pans the main camera while a drag is held outside the middle of the screen. The owner of the
 * drag reports its start, its position and its end; `Update` turns the position into a step over
 * the ground and hands it to the input manager.
 */
#include "game/ui/EdgeScroller.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/RunningGame.h"
#include "game/world/input/InputManager.h"

namespace Tarn {

DESCRIBE(EdgeScroller) {
    using C = EdgeScroller;
    type.PublicField("borderThreshold", &C::borderThreshold).PublicField("cameraScrollSpeed", &C::cameraScrollSpeed);
}

void EdgeScroller::SetIsDraggingObject(bool isDraggingObject) {
    _isDraggingObject = isDraggingObject;
    if (!isDraggingObject) {
        // The next drag has to pass through the middle again before it scrolls.
        _hasBeenInCenter = false;
        _dragPosition = Vector2::zero;
    }
}

void EdgeScroller::OnEnable() {
    _inputManager = RunningGame::FindManager<InputManager>();
    _camera = ICameraService::FindMainCamera();
}

void EdgeScroller::Update() {
    if (!_isDraggingObject || !_inputManager->CanPanCamera())
        return;
    const float distance = _dragPosition.magnitude();
    if (distance <= borderThreshold) {
        _hasBeenInCenter = true;
    } else if (_hasBeenInCenter) {
        // With a threshold of 0.6, a distance of 0.8 gives a strength of 0.5.
        const float strength = Math::InverseLerp(borderThreshold, 1, distance);
        // This minus cancels the one in `ConvertPosition`, so the step points to the finger's
        // side.
        _move = ConvertPosition(_dragPosition) * (-strength * cameraScrollSpeed * Time::deltaTime());
        _inputManager->MoveCameraBy(_move);
    }
}

Vector3 EdgeScroller::ConvertPosition(Vector2 position) const {
    constexpr float kLeastPitch = 0.1F;
    const Transform& view = _camera->transform();
    const float pitch = view.eulerAngles().x;
    if (pitch < kLeastPitch) {
        Log::Warning("Camera angle too low", this);
        return Vector3::zero;
    }
    const Vector2 offset = position * (-2 * _camera->orthographicSize() / static_cast<float>(Screen::height()));
    const Vector3 ahead = Vector3(view.forward().x, 0, view.forward().z).normalized();
    // A tilted view foreshortens the ground, so the step ahead is stretched: at a pitch of 30
    // degrees it doubles. Near 0 it would grow without bound, hence the least pitch above.
    return ahead * (offset.y / Math::Sin(pitch * Math::DegToRad)) + view.right() * offset.x;
}

} // namespace Tarn
