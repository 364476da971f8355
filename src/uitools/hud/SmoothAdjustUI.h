#pragma once

#include "engine/math/Vector.h"
#include "framework/runtime/BWBehaviour.h"
#include "uitools/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace BT::Packages::UITools {

/// Flags.
enum class SmoothFollowType {
    Position = 1,
    Rotation = 2,
    Scale = 4,
    Anchor = 8,
    Pivot = 16,
    WidthAndHeight = 32,
    All = -1
};

/// Eases its rectangle into the place and shape of another. Layout groups leave it alone.
class SmoothAdjustUI : public BWBehaviour {
    REFLECTED(SmoothAdjustUI, BWBehaviour);

public:
    Ref<RectTransform> targetRectTransform() const { return _targetRectTransform; }
    /// It becomes the target's sibling, without moving. An empty target is ignored.
    void SetTargetTransform(Ref<RectTransform> targetRectTransform);
    void ClearTargetTransform() { _targetRectTransform = nullptr; }
    bool ShouldSmoothFollow(SmoothFollowType type) const;

private:
    void BWAwake();
    void BWUpdate(float deltaTime);
    void FollowTransform(const Transform& target, float deltaTime);
    void FollowRectangle(const RectTransform& target, float deltaTime);

    Ref<RectTransform> _targetRectTransform;
    SmoothFollowType _smoothFollowType = SmoothFollowType::All;
    /// Smoothing times in seconds, but for the rotation's degrees a second.
    float _smoothFollowPostion = 1;
    float _smoothFollowRotation = 1;
    float _smoothFollowScale = 1;
    float _smoothFollowAnchor = 1;
    float _smoothFollowPivot = 1;
    float _smoothFollowWidthAndHeight = 1;

    Vector3 _positionVelocity;
    Vector3 _scaleVelocity;
    Vector2 _anchorVelocity;
    Vector2 _pivotVelocity;
    Vector2 _widthAndHeightVelocity;
    Ref<RectTransform> _myRectTransform;
};

} // namespace BT::Packages::UITools
