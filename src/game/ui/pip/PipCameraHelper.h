#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace Tarn {

/// Steers the orthographic camera of a picture in picture. The camera keeps the angle and the distance that its
/// template has to the ground.
class PipCameraHelper final : public Component {
    REFLECTED(PipCameraHelper, Component);

public:
    Ref<Camera> cameraComponent() const { return _camera; }
    /// The orthographic size of its template.
    float defaultZoom() const { return _defaultZoom; }

    /// Puts the point in the middle of the view, until a tracked object takes that back.
    void LookAtPos(Vector3 pos);
    void Track(Ref<SceneObject> gameObject);
    /// Without a target it stays where it is.
    void UpdatePosition();

    /// While it is on, sounds are heard from here. It starts at its default zoom.
    void TurnOn();
    /// Also forgets its target.
    void TurnOff();

    /// From 0, the closest, to 1, in `speed` seconds.
    void AnimateToZoomNormalized(float zoomNormalized, float speed);
    void EnableRenderingLayerFilter(bool hideWorldInteractables);

private:
    void Awake();
    void Update() { UpdatePosition(); }

    float _minZoom = 0;
    float _maxZoom = 0;
    /// Its duration is not used.
    TweenSettings _zoomAnimationSettings;
    LayerMask _hideItemRenderMask;
    LayerMask _defaultRenderMask;

    Ref<Camera> _camera;
    Ref<SceneObject> _trackingTarget;
    /// From the camera to the ground in the middle of its view.
    Vector3 _trackingTargetOffset;
    float _defaultZoom = 0;
    Tween _tween;
};

} // namespace Tarn
