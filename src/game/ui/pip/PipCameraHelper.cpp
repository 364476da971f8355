/*
 * Moves an orthographic camera so that a chosen point or a tracked object sits in the middle of
 * its view. Waking measures the offset from the camera to the ground it looks at, and each later
 * move subtracts that offset from the target, so only the position changes. Turning the camera on
 * or off also moves the place that sounds are heard from.
 */
#include "game/ui/pip/PipCameraHelper.h"

#include "audio/runtime/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "game/world/utility/CameraUtility.h"

namespace Tarn {
namespace {

void HearFrom(Camera* camera) {
    if (const Ref<Murmel::AudioManager> audio = Murmel::AudioManager::instance())
        audio->setActiveCamera(camera);
}

} // namespace

DESCRIBE(PipCameraHelper) {
    type.Attribute(RequiresComponent{&TypeOf<Camera>()});
    type.Field("_minZoom", &PipCameraHelper::_minZoom)
        .Field("_maxZoom", &PipCameraHelper::_maxZoom)
        .Field("_zoomAnimationSettings", &PipCameraHelper::_zoomAnimationSettings)
        .Field("_hideItemRenderMask", &PipCameraHelper::_hideItemRenderMask)
        .Field("_defaultRenderMask", &PipCameraHelper::_defaultRenderMask);
}

void PipCameraHelper::Awake() {
    _camera = GetComponent<Camera>();
    _defaultZoom = _camera->orthographicSize();

    const Ray centre = _camera->ViewportPointToRay({0.5F, 0.5F});
    const Plane ground(Vector3::up, Vector3::zero);
    // An empty distance compares as less than 0, so a ray that misses the ground leaves the offset
    // alone. A camera at (0, 10, -10) that looks at the origin gets the offset (0, -10, 10);
    // looking at (5, 0, 0) then puts it at (5, 10, -10).
    if (const std::optional<float> distance = ground.Raycast(centre); distance > 0.0F)
        _trackingTargetOffset = centre.GetPoint(*distance) - transform().position();
}

void PipCameraHelper::LookAtPos(Vector3 pos) {
    transform().setPosition(pos - _trackingTargetOffset);
}

void PipCameraHelper::Track(Ref<SceneObject> gameObject) {
    _trackingTarget = gameObject;
    UpdatePosition();
}

void PipCameraHelper::UpdatePosition() {
    if (_trackingTarget)
        LookAtPos(_trackingTarget->transform().position());
}

void PipCameraHelper::TurnOn() {
    _camera->setEnabled(true);
    HearFrom(_camera.Get());
    _camera->setOrthographicSize(_defaultZoom);
}

void PipCameraHelper::TurnOff() {
    _trackingTarget = nullptr;
    _camera->setEnabled(false);
    HearFrom(CameraUtility::mainCamera().Get());
    _tween.Stop();
}

void PipCameraHelper::AnimateToZoomNormalized(float zoomNormalized, float speed) {
    // A copy, so the configured settings keep their own duration.
    TweenSettings settings = _zoomAnimationSettings;
    settings.duration = speed;
    // An earlier, longer zoom would otherwise outlive `TurnOff`.
    _tween.Stop();
    // The level is not clamped: with sizes 2 and 6, 0.5 gives 4 and 1.5 gives 8.
    _tween = Tweens::OrthographicSize(*_camera, Math::LerpUnclamped(_minZoom, _maxZoom, zoomNormalized), settings);
}

void PipCameraHelper::EnableRenderingLayerFilter(bool hideWorldInteractables) {
    _camera->setCullingMask(hideWorldInteractables ? _hideItemRenderMask : _defaultRenderMask);
}

} // namespace Tarn
