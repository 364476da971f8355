#pragma once

#include "engine/math/Vector.h"
#include "framework/runtime/BWBehaviour.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace BrindleTools {
class ICameraService;
} // namespace BrindleTools

namespace Tarn {

/// Turns its object the way that the main camera looks: once, or in every frame with `_updateAlways`.
class FaceCamera final : public BWBehaviour {
    REFLECTED(FaceCamera, BWBehaviour);

public:
    bool hasInit() const { return _hasInit; }
    /// Before it stops it turns the object once more.
    void SetEnabled(bool enable);

private:
    void BWStart() { Init(); }
    void BWUpdate(float /*deltaTime*/) { ApplyRotation(); }
    void BWOnDestroy();

    void Init();
    void OnCameraChanged(Camera& camera);
    void ApplyRotation();

    bool _lockRotation = true;
    bool _updateAlways = false;

    bool _hasInit = false;
    Ref<ICameraService> _cameraService;
    std::optional<Vector3> _cameraTransformForward;
};

} // namespace Tarn
