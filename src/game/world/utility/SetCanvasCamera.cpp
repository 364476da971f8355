/*
 * Waits until a camera service exists, then hands its main camera to the canvas, and again
 * whenever the service announces another.
 */
#include "game/world/utility/SetCanvasCamera.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/RunningGame.h"

namespace Tarn {

DESCRIBE(SetCanvasCamera) {}

Routine SetCanvasCamera::Start() {
    _canvas = GetComponent<Canvas>();
    while (!RunningGame::FindService<ICameraService>())
        co_yield NextFrame{};

    _cameraService = RunningGame::FindService<ICameraService>();
    _cameraService->onSetMainCamera.Add(this, &SetCanvasCamera::SetCamera);
    // A camera that was set before the subscription is not announced again, so it is fetched here.
    if (const Ref<Camera> camera = _cameraService->mainCamera())
        SetCamera(*camera);
}

void SetCanvasCamera::OnDestroy() {
    // Empty if the object is destroyed while Start is still waiting.
    if (_cameraService)
        _cameraService->onSetMainCamera.Remove(this, &SetCanvasCamera::SetCamera);
}

void SetCanvasCamera::SetCamera(Camera& camera) {
    if (_canvas)
        _canvas->setWorldCamera(&camera);
}

} // namespace Tarn
