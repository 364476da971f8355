#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Camera;
}

// Components that developers place in test scenes to exercise the island. Nothing in the game refers to them.

namespace Tarn {

class QuimbleAnimationHelper;
class WorldInteractable;

/// Kicks the item on its object in a random direction whenever it has rested for a while.
class AutoKickerScript final : public Component {
    REFLECTED(AutoKickerScript, Component);

private:
    void Start();
    void Update();

    float _force = 5;
    /// Seconds of rest between kicks.
    float _delayTimer = 1.2F;
    Ref<WorldInteractable> _worldInteractable;
    float _timer = 0;
};

/// Drives the first creature animation in the scene: a left click on the ground turns it towards that point.
class QuimbleAnimationTester final : public Component {
    REFLECTED(QuimbleAnimationTester, Component);

public:
    void Refresh();
    void SetRun();
    void SetIdle();
    void ToggleFire();
    void TogglePanic();
    void ToggleHappy();
    void ToggleSad();
    /// From the creature to the target, on the ground.
    Vector2 GetDir() const;

    Vector3 target() const { return _pos; }
    bool isIdle() const { return _isIdle; }

private:
    void Start();
    void Update();
    void OnDestroy();
    void OnDrawGizmos();

    Ref<Camera> _camera;
    Ref<QuimbleAnimationHelper> _animation;
    Vector3 _pos;
    Plane _groundPlane;
    bool _isIdle = false;
};

/// Runs the swarm's searches for free areas on demand, and keeps what they found.
class DebugHelperScript final : public Component {
    REFLECTED(DebugHelperScript, Component);

public:
    void DebugSearch();
    void DebugSearch2();

    const std::vector<Bounds>& output() const { return _output; }

private:
    void Start();
    void OnDestroy();

    int _minX = 3;
    int _minY = 3;
    std::vector<Bounds> _output;
};

} // namespace Tarn
