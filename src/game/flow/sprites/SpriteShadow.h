#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class SpriteRenderer;
} // namespace Engine

namespace Tarn {

/// A blob that stays on the floor under its parent, and shrinks as that rises.
class SpriteShadow final : public Component {
    REFLECTED(SpriteShadow, Component);

public:
    static constexpr float GROUND_HEIGHT = -0.25F;

    void EnableRendering(bool enable);
    /// Before it stops it is placed once more, which waits for a main camera.
    void EnableUpdating(bool enable);

private:
    void LateUpdate() { Place(); }

    bool TryInitialize();
    void Place();
    float ScaleAt(float height) const;

    /// The height at which it has vanished.
    float _scaleMaxHeight = 5;
    bool _enableScaling = true;
    bool _faceCamera = false;

    Ref<Camera> _camera;
    Ref<SpriteRenderer> _sprite;
    float _floorPos = 0;
    Vector3 _originalScale;
    bool _requestDisable = false;
    bool _init = false;
};

} // namespace Tarn
