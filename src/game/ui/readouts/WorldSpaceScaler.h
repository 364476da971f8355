#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Tarn {

/// Scales a speech box with the zoom of an orthographic camera.
class WorldSpaceScaler final : public Component {
    REFLECTED(WorldSpaceScaler, Component);

public:
    /// At `defaultZoom` it has its own scale.
    void Enable(Ref<Camera> camera, float defaultZoom);
    void Disable() { Enable(nullptr, 1); }

private:
    void Start();
    void Update();

    float _tabletScale = 1;

    Vector3 _initialScale = Vector3::one;
    Ref<Camera> _camera;
    float _defaultZoom = 1;
    bool _isTablet = false;
};

} // namespace Tarn
