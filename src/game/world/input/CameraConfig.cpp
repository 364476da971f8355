/*
 * Lists the fields of the camera's configuration for reflection and puts a given camera into its
 * starting state. The input manager asks for that while it initializes, before it measures the way
 * from the camera to the ground, so the starting pose decides that offset.
 */
#include "game/world/input/CameraConfig.h"

#include "engine/render/Camera.h"

namespace Tarn {

DESCRIBE(ZoomConfigSetting) {
    type.PublicField("minZoomLevel", &ZoomConfigSetting::minZoomLevel);
    type.PublicField("maxZoomLevel", &ZoomConfigSetting::maxZoomLevel);
    type.PublicField("cameraZoomUnlock", &ZoomConfigSetting::cameraZoomUnlock);
}

DESCRIBE(CameraConfig) {
    type.Field("_startingOrthoSize", &CameraConfig::_startingOrthoSize);
    type.Field("_startingPosition", &CameraConfig::_startingPosition);
    type.Field("_startingRotation", &CameraConfig::_startingRotation);
    type.Field("_zoomSensitivity", &CameraConfig::_zoomSensitivity);
    type.PublicField("cameraMoveUnlock", &CameraConfig::cameraMoveUnlock);
    type.PublicField("itemPickupUnlock", &CameraConfig::itemPickupUnlock);
    type.PublicField("zoomConfigSettings", &CameraConfig::zoomConfigSettings);
}

void CameraConfig::SetCameraDefaults(Camera& camera) const {
    camera.setIsOrthographic(true);
    camera.setOrthographicSize(_startingOrthoSize);
    camera.transform().SetPose(_startingPosition, _startingRotation);
}

} // namespace Tarn
