/*
 * Copies the main camera's forward direction once and turns the object to it. `Init` takes the
 * camera at once if there is one and otherwise waits for the service's event; both ways lead to
 * `OnCameraChanged`, which stores the direction and applies it through `SetEnabled(false)`.
 */
#include "game/flow/sprites/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/RunningGame.h"

namespace Tarn {

DESCRIBE(FaceCamera) {
    type.Field("_lockRotation", &FaceCamera::_lockRotation).Field("_updateAlways", &FaceCamera::_updateAlways);
}

void FaceCamera::SetEnabled(bool enable) {
    Init();
    if (!enable)
        ApplyRotation();
    // With `_updateAlways` the component stays enabled, so `BWUpdate` goes on applying the stored
    // direction.
    if (!_updateAlways)
        setEnabled(enable);
}

void FaceCamera::BWOnDestroy() {
    if (_cameraService)
        _cameraService->onSetMainCamera.Remove(this, &FaceCamera::OnCameraChanged);
}

void FaceCamera::Init() {
    // The flag must be set before the camera is handled, because `OnCameraChanged` calls
    // `SetEnabled`, which calls `Init` again.
    if (std::exchange(_hasInit, true))
        return;
    _cameraService = RunningGame::FindService<ICameraService>();
    if (!_cameraService)
        Log::Error("failed to find camera service", this);
    else if (const Ref<Camera> camera = _cameraService->mainCamera())
        OnCameraChanged(*camera);
    else
        _cameraService->onSetMainCamera.Add(this, &FaceCamera::OnCameraChanged);
}

void FaceCamera::OnCameraChanged(Camera& camera) {
    _cameraTransformForward = camera.transform().forward();
    SetEnabled(false);
}

void FaceCamera::ApplyRotation() {
    if (!_cameraTransformForward)
        return;
    transform().setForward(*_cameraTransformForward);
    // Without the lock the local z angle becomes 0, which removes any roll against the parent.
    if (!_lockRotation) {
        const Vector3 angles = transform().localEulerAngles();
        transform().setLocalEulerAngles({angles.x, angles.y, 0});
    }
}

} // namespace Tarn
