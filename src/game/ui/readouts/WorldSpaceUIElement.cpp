/*
 * Sets the scale of its object on each update so that it keeps its size on the screen, and can
 * turn it along with the camera. Enabling looks for the camera and starts to follow the input
 * style; updates combine the set scale, the tablet and touch multipliers and the camera's view
 * into one factor. Disabling stops listening and puts back the scale read on waking.
 */
#include "game/ui/readouts/WorldSpaceUIElement.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/RunningGame.h"
#include "game/ui/ScreenFitting.h"

namespace Tarn {

DESCRIBE(WorldSpaceUIElement) {
    using C = WorldSpaceUIElement;
    type.Field("_faceCamera", &C::_faceCamera).Field("_scale", &C::_scale);
    type.Field("_touchMultiplier", &C::_touchMultiplier).Field("_tabletScale", &C::_tabletScale);
}

void WorldSpaceUIElement::BWAwake() {
    _defaultScale = transform().localScale();
    _isTablet = TabletUIScaler::IsTablet();
}

void WorldSpaceUIElement::BWOnEnable() {
    BindCamera();
    _inputService = RunningGame::FindService<IInputService>();
    if (_inputService) {
        _inputService->onInputStyleChanged.Add(this, &WorldSpaceUIElement::OnInputStyleChanged);
        _currentInputStyle = _inputService->inputStyle();
    }
}

void WorldSpaceUIElement::BWOnDisable() {
    if (_inputService)
        _inputService->onInputStyleChanged.Remove(this, &WorldSpaceUIElement::OnInputStyleChanged);
    transform().setLocalScale(_defaultScale);
}

// Runs on enabling and again at the delayed start, for a main camera that could not be found the
// first time. One already held is kept.
void WorldSpaceUIElement::BindCamera() {
    if (!_cam)
        _cam = ICameraService::FindMainCamera();
}

void WorldSpaceUIElement::BWUpdate(float /*deltaTime*/) {
    constexpr float kPerspectiveScale = 0.01F;
    constexpr float kLeastSquaredDistance = 1e-15F;
    if (!_cam)
        return;
    const Transform& view = _cam->transform();
    float size =
        _scale * (_isTablet ? _tabletScale : 1) * (_currentInputStyle == InputStyle::Touch ? _touchMultiplier : 1);
    if (_cam->isOrthographic()) {
        // Without perspective the distance does not matter, only the height of the view.
        size *= _cam->orthographicSize();
        if (_faceCamera)
            transform().setRotation(view.rotation());
    } else {
        const Vector3 away = transform().position() - view.position();
        // Distance times the tangent of half the field of view is half the height seen at that
        // distance. At distance 10 and 90 degrees that is 10 * 1, and the last constant makes it
        // 0.1.
        size *= away.magnitude() * Math::Tan(_cam->fieldOfView() * Math::DegToRad / 2) * kPerspectiveScale;
        // An element right at the camera gives no direction to look along, so it keeps its
        // rotation.
        if (_faceCamera && away.sqrMagnitude() > kLeastSquaredDistance)
            transform().setRotation(Quaternion::LookRotation(away, view.up()));
    }
    // This replaces the object's own scale rather than multiplying it.
    transform().setLocalScale(Vector3::one * size);
}

} // namespace Tarn
