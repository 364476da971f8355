/*
 * Fetches the main camera from its service on each call and tests points against its view.
 */
#include "game/world/utility/CameraUtility.h"

#include "engine/render/Camera.h"
#include "framework/instancing/CameraService.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::CameraUtility {

Ref<Camera> mainCamera() {
    return ServiceLocator::GetService<ICameraService>()->mainCamera();
}

bool IsOnScreen(Vector3 worldPos, const Camera* camera) {
    const Vector3 point = (camera ? *camera : *mainCamera()).WorldToViewportPoint(worldPos);
    // The edges count as visible. A point behind the camera can also land between 0 and 1, so its
    // depth must be positive.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

} // namespace Tarn::CameraUtility
