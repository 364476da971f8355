#pragma once

#include "engine/math/Vector.h"
#include "framework/runtime/BWBehaviour.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {

/// Scales its object evenly from one size to another as the main camera goes from one distance to a greater one.
class ScaleWithCameraDistance : public BWBehaviour {
    REFLECTED(ScaleWithCameraDistance, BWBehaviour);

public:
    float minDistance() const { return _minDistance; }
    Vector3 minScale() const { return _minScale; }
    float maxDistance() const { return _maxDistance; }
    Vector3 maxScale() const { return _maxScale; }
    /// Empty until the game has one.
    Ref<Transform> mainCamera();

private:
    void BWLateUpdate(float deltaTime);

    float _minDistance = 0;
    Vector3 _minScale;
    float _maxDistance = 0;
    Vector3 _maxScale;
    Ref<Transform> _mainCamera;
};

} // namespace BT::Packages::UITools
