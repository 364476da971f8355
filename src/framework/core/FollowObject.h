#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Geometry.h"
#include "framework/runtime/BWBehaviour.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace BrindleTools {

class SafeRectManager;

/// Whose axes an offset is given in: the world's, the target's or the main camera's.
enum class OffsetType { Global, Local, Camera };

enum class FollowStyle { Fixed, Lerp, SmoothDamp };

/// When a follower jumps to a new target instead of travelling there.
enum class ChangeTargetBehaviour { None, AlwaysSnap, SnapIfDistanceIsGreater, SnapIfOriginalTargetWasNull };

/// Moves its object after a target in every late update, and can keep some rectangles on the screen as it does.
class FollowObject : public BWBehaviour {
    REFLECTED(FollowObject, BWBehaviour);

public:
    /// Without one it stays where it is.
    Transform* targetObject() const { return _target.Get(); }
    void setTargetObject(Transform* target);

    Vector3 offset() const { return _offset; }
    void setOffset(Vector3 offset) { _offset = offset; }
    OffsetType offsetType() const { return _offsetType; }
    void setOffsetType(OffsetType offsetType) { _offsetType = offsetType; }
    /// A further offset, along the camera's axes, in halves of the height of its view.
    Vector2 screenSpaceOffset() const { return _screenSpaceOffset; }
    void setScreenSpaceOffset(Vector2 offset);

    FollowStyle followStyle() const { return _followStyle; }
    void setFollowStyle(FollowStyle followStyle) { _followStyle = followStyle; }
    float smoothDampTime() const { return _smoothDampTime; }
    void setSmoothDampTime(float seconds) { _smoothDampTime = seconds; }
    /// For whoever keeps several followers apart.
    float repelStrength() const { return _repelStrength; }

    /// Whether the last update had to push it back onto the screen.
    bool isOffscreen() const { return _isTargetPositionOffScreen; }

    /// Jumps to where it is heading. Its rotation and its speed stay.
    void SnapToPosition();

    bool requiresGameInstance() const override { return false; }

private:
    void BWDelayedStart();
    void BWLateUpdate(float deltaTime);

    bool ShouldSnapFrom(const Transform* oldTarget) const;
    Vector3 CalculateTargetPosition();
    Vector3 CalculateWorldOffset() const;
    Vector3 CalculateCameraOffset(const Camera& camera) const;
    Vector3 NextPosition(Vector3 goal, float deltaTime);
    Quaternion NextRotation(float deltaTime);
    void CalculateOnScreenTargetPosition();
    Bounds BoundsToKeepOnScreen() const;
    Rect AllowedArea(const Camera& camera) const;

    Ref<Transform> _target;
    OffsetType _offsetType = OffsetType::Global;
    Vector3 _offset;
    /// Whether each axis has a rate of its own.
    bool _independentAxis = false;
    FollowStyle _followStyle = FollowStyle::SmoothDamp;
    float _lerpMultiplier = 1;
    Vector3 _independentAxisLerpMultiplier = Vector3::one;
    float _smoothDampTime = 1;
    Vector3 _independentAxisSmoothDampTime = Vector3::one;
    float _repelStrength = 0;
    bool _doRotation = false;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Scaled;
    ChangeTargetBehaviour _changeTargetBehaviour = ChangeTargetBehaviour::None;
    float _changeTargetSnapDistance = 1;
    bool _keepOnScreen = false;
    Vector2 _screenSpaceOffset;
    std::vector<Ref<RectTransform>> _transformsToKeepOnScreen;

    bool _isTargetPositionOffScreen = false;
    Vector3 _targetPositionOnScreen;
    Vector3 _smoothDampVelocity;
    float _smoothDampAngularVelocity = 0;
    Ref<Camera> _cam;
    Vector3 _cameraScreenSpaceOffset;
    Ref<SafeRectManager> _safeRectManager;
    /// A target that content has given counts from the delayed start on.
    bool _hasTarget = false;
};

} // namespace BrindleTools
