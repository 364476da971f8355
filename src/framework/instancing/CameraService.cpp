/*
 * Takes the main camera from an object that is handed over and announces it to listeners. The
 * first successful call settles the camera; later ones return at once.
 */
#include "framework/instancing/CameraService.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {

Ref<Camera> ICameraService::FindMainCamera() {
    const Ref<ICameraService> cameras = RunningGame::FindService<ICameraService>();
    return cameras ? cameras->mainCamera() : nullptr;
}

DESCRIBE(CameraService) {}

void CameraService::SetMainCamera(Ref<SceneObject> object) {
    if (_mainCamera || !object)
        return;
    _mainCamera = object->GetComponentInChildren<Camera>();
    // Neither field names a camera after a failure, so a later call can try another object.
    if (!_mainCamera) {
        _log->LogError(
            Format("No Camera component found on object {0}. It cannot be used as the main camera.", object->name()));
        return;
    }
    _mainCameraGameObject = object;
    _mainCamera->sceneObject().setName("Main Camera");
    // Both fields are set by now, so the hook and the listeners can already query the service.
    InitializeMainCameraInternal();
    ActionHelper::FireAction(onSetMainCamera, *_mainCamera);
}

Ref<Transform> CameraService::mainCameraTransform() const {
    return _mainCameraGameObject ? &_mainCameraGameObject->transform() : nullptr;
}

} // namespace BrindleTools
