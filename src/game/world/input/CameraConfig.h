#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"
#include "framework/scene/Condition.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Tarn {

/// A range of orthographic sizes that the player may zoom through.
struct ZoomConfigSetting {
    REFLECTED(ZoomConfigSetting);

    float minZoomLevel = 1;
    float maxZoomLevel = 10;
    /// Without one it is unlocked.
    Shared<Condition> cameraZoomUnlock;
};

/// How the world camera starts, and what the player may do with it.
class CameraConfig final : public Asset {
    REFLECTED(CameraConfig, Asset);

public:
    /// Without one the player always may.
    Shared<Condition> cameraMoveUnlock;
    Shared<Condition> itemPickupUnlock;
    /// The last that is unlocked is in force.
    std::vector<ZoomConfigSetting> zoomConfigSettings;

    float startingOrthoSize() const { return _startingOrthoSize; }
    float zoomSensitivity() const { return _zoomSensitivity; }
    void SetCameraDefaults(Camera& camera) const;

private:
    float _startingOrthoSize = 0;
    Vector3 _startingPosition;
    Quaternion _startingRotation;
    float _zoomSensitivity = 1;
};

} // namespace Tarn
