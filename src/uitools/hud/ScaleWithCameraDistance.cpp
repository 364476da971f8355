/*
 * Sets the object's local scale from its distance to the main camera, at each late update. The
 * camera is fetched through the camera service, and until there is one the scale stays as it is.
 */
#include "uitools/hud/ScaleWithCameraDistance.h"

#include "framework/instancing/CameraService.h"
#include "framework/instancing/RunningGame.h"

namespace BT::Packages::UITools {

DESCRIBE(ScaleWithCameraDistance) {
    type.Field("_minDistance", &ScaleWithCameraDistance::_minDistance)
        .Field("_minScale", &ScaleWithCameraDistance::_minScale)
        .Field("_maxDistance", &ScaleWithCameraDistance::_maxDistance)
        .Field("_maxScale", &ScaleWithCameraDistance::_maxScale);
}

Ref<Transform> ScaleWithCameraDistance::mainCamera() {
    // Asked again on each call until a camera turns up, then kept.
    if (!_mainCamera) {
        if (const Ref<ICameraService> cameras = RunningGame::FindService<ICameraService>())
            _mainCamera = cameras->mainCameraTransform();
    }
    return _mainCamera;
}

void ScaleWithCameraDistance::BWLateUpdate(float) {
    const Ref<Transform> camera = mainCamera();
    if (!camera)
        return;
    const float distance = Vector3::Distance(transform().position(), camera->position());
    // With distances 10 to 30 and scales 1 to 3, a distance of 15 is a quarter of the way and
    // gives 1.5.
    transform().setLocalScale(
        Vector3::Lerp(_minScale, _maxScale, Math::InverseLerp(_minDistance, _maxDistance, distance)));
}

} // namespace BT::Packages::UITools
