/*
 * Keeps a shadow sprite at a fixed floor height, turned and scaled to suit what it follows.
 * LateUpdate calls Place, which needs TryInitialize to succeed first, since the floor height and
 * the full size are measured there, once a main camera exists. EnableUpdating either stops this at
 * once or leaves a request that Place honours at its end.
 */
#include "game/flow/sprites/SpriteShadow.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace Tarn {

DESCRIBE(SpriteShadow) {
    using C = SpriteShadow;
    type.Field("_scaleMaxHeight", &C::_scaleMaxHeight).Field("_enableScaling", &C::_enableScaling);
    type.Field("_faceCamera", &C::_faceCamera);
}

void SpriteShadow::EnableRendering(bool enable) {
    if (!_sprite)
        _sprite = GetComponent<SpriteRenderer>();
    if (_sprite)
        _sprite->setEnabled(enable);
}

void SpriteShadow::EnableUpdating(bool enable) {
    if (enable) {
        _requestDisable = false;
        setEnabled(true);
    } else if (_camera) {
        setEnabled(false);
        Place();
    } else {
        _requestDisable = true;
    }
}

bool SpriteShadow::TryInitialize() {
    _camera = Camera::main();
    if (!_camera)
        return false;
    // The local offset is turned by the camera's rotation before its y is taken. A turned y of
    // -0.5 gives a floor at -0.5 + 0.25 = -0.25.
    const Vector3 offset = _camera->transform().rotation() * transform().localPosition();
    _floorPos = offset.y - GROUND_HEIGHT;
    _originalScale = transform().localScale();
    _init = true;
    return true;
}

void SpriteShadow::Place() {
    if (!_init && !TryInitialize())
        return;
    Transform& own = transform();
    const Vector3 followed = (_faceCamera && own.parent() ? *own.parent() : own).position();
    if (!Math::Approximately(followed.y, _floorPos))
        own.setPosition({followed.x, _floorPos, followed.z});
    if (_faceCamera && _camera)
        own.setForward(_camera->transform().forward());
    if (_enableScaling)
        own.setLocalScale(_originalScale * ScaleAt(followed.y - _floorPos));
    if (std::exchange(_requestDisable, false))
        setEnabled(false);
}

float SpriteShadow::ScaleAt(float height) const {
    if (height < -1)
        return 0;
    // With a maximum of 5, a height of 2.5 gives 0.5, and 5 or more gives 0. From -1 up to 0 the
    // clamp keeps the full size. A maximum of 0 cannot be divided by, so it means no shrinking.
    return _scaleMaxHeight == 0 ? 1 : 1 - Math::Clamp01(height / _scaleMaxHeight);
}

} // namespace Tarn
