#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace BrindleTools {
class ICameraService;
}

namespace Tarn {

/// Keeps the canvas of its object on the main camera.
class SetCanvasCamera final : public Component {
    REFLECTED(SetCanvasCamera, Component);

    Routine Start();
    void OnDestroy();
    void SetCamera(Camera& camera);

    Ref<Canvas> _canvas;
    Ref<ICameraService> _cameraService;
};

} // namespace Tarn
