#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Tarn::CameraUtility {

/// The camera service's.
Ref<Camera> mainCamera();

/// Whether the camera, by default the main one, has the point in view.
bool IsOnScreen(Vector3 worldPos, const Camera* camera = nullptr);

} // namespace Tarn::CameraUtility
