#pragma once

#include "engine/math/Vector.h"
#include "framework/runtime/BWBehaviour.h"
#include "uitools/Prelude.h"

namespace Engine {
class CanvasScaler;
class RectTransform;
} // namespace Engine

namespace BT::Packages::UITools {

/// Keeps its rectangle, which is anchored at the canvas's bottom left, over an object of the world.
class FollowObjectInCameraSpace : public BWBehaviour {
    REFLECTED(FollowObjectInCameraSpace, BWBehaviour);

public:
    Ref<SceneObject> followObject() const { return _followObj; }
    void SetFollowObject(Ref<SceneObject> object) { _followObj = object; }
    /// In the canvas's reference units.
    void SetScreenSpaceOffset(Vector2 offset) { _screenSpaceOffset = offset; }

    /// Jumps onto the object, without the screen offset.
    void SetAtTargetPosition();
    /// In the canvas's reference units; zero without an object, a camera or a canvas scaler.
    Vector2 CalculateTargetPosition() const;

private:
    void BWDelayedStart() { FindComponents(); }
    void BWLateUpdate(float deltaTime);
    void FindComponents();

    Ref<SceneObject> _followObj;
    /// The part of the remaining way that it covers in a second.
    float _smoothStrength = 10;
    Vector3 _worldSpaceOffset;
    Vector2 _screenSpaceOffset;

    Ref<RectTransform> _rectTransform;
    Ref<CanvasScaler> _canvasScaler;
};

} // namespace BT::Packages::UITools
