/*
 * Eases a rectangle toward the canvas spot over which a world object appears.
 * CalculateTargetPosition projects the object through the main camera and converts the pixels to
 * reference units; BWLateUpdate adds the screen offset and covers part of the way. FindComponents
 * has to run before either can place the rectangle.
 */
#include "uitools/hud/FollowObjectInCameraSpace.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/instancing/CameraService.h"

namespace BT::Packages::UITools {

DESCRIBE(FollowObjectInCameraSpace) {
    type.Attribute(RequiresComponent{&TypeOf<RectTransform>()})
        .Field("_followObj", &FollowObjectInCameraSpace::_followObj)
        .Field("_smoothStrength", &FollowObjectInCameraSpace::_smoothStrength)
        .Field("_worldSpaceOffset", &FollowObjectInCameraSpace::_worldSpaceOffset)
        .Field("_screenSpaceOffset", &FollowObjectInCameraSpace::_screenSpaceOffset);
}

void FollowObjectInCameraSpace::SetAtTargetPosition() {
    // A caller may come before BWDelayedStart has run, so the components are looked up on demand.
    if (!_canvasScaler)
        FindComponents();
    _rectTransform->setAnchoredPosition(CalculateTargetPosition());
}

Vector2 FollowObjectInCameraSpace::CalculateTargetPosition() const {
    const Ref<Camera> camera = ICameraService::FindMainCamera();
    if (!_followObj || !camera || !_canvasScaler)
        return Vector2::zero;
    const Vector3 pixel = camera->WorldToScreenPoint(_followObj->transform().position() + _worldSpaceOffset);
    const Vector2 reference = _canvasScaler->referenceResolution;
    // On a screen 1920 pixels wide with a reference width of 1280, pixel 960 becomes 640.
    return {pixel.x * reference.x / Screen::width(), pixel.y * reference.y / Screen::height()};
}

void FollowObjectInCameraSpace::BWLateUpdate(float deltaTime) {
    if (!_followObj)
        return;
    const Vector2 goal = CalculateTargetPosition() + _screenSpaceOffset;
    // The step depends on the frame time: strength 10 and a frame of 0.02 seconds cover a fifth of
    // what remains.
    _rectTransform->setAnchoredPosition(
        Vector2::Lerp(_rectTransform->anchoredPosition(), goal, _smoothStrength * deltaTime));
}

void FollowObjectInCameraSpace::FindComponents() {
    _rectTransform = GetComponent<RectTransform>();
    _canvasScaler = GetComponentInParent<CanvasScaler>(Inactive::Include);
}

} // namespace BT::Packages::UITools
