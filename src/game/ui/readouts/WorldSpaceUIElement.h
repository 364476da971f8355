#pragma once

#include "framework/instancing/InputService.h"
#include "framework/runtime/BWBehaviour.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Tarn {

/// Keeps a canvas in the world at one size on the screen, whatever the zoom, and turns it to the camera.
class WorldSpaceUIElement final : public BWBehaviour {
    REFLECTED(WorldSpaceUIElement, BWBehaviour);

public:
    float scale() const { return _scale; }
    void setScale(float scale) { _scale = scale; }

    bool requiresGameInstance() const override { return false; }

private:
    void BWAwake();
    void BWOnEnable();
    void BWDelayedStart() { BindCamera(); }
    void BWUpdate(float deltaTime);
    void BWOnDisable();

    void BindCamera();
    void OnInputStyleChanged(InputStyle style) { _currentInputStyle = style; }

    bool _faceCamera = true;
    float _scale = 1;
    float _touchMultiplier = 1;
    float _tabletScale = 1;

    Vector3 _defaultScale = Vector3::one;
    Ref<Camera> _cam;
    Ref<IInputService> _inputService;
    InputStyle _currentInputStyle{};
    bool _isTablet = false;
};

} // namespace Tarn
