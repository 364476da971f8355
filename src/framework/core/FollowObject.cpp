/*
 * Moves an object after a target. Each update builds a goal from the target's position, a world
 * offset and a camera offset, lets the follow style decide how much of the way to cover, and may
 * then push the result back so that chosen rectangles stay on the screen. The smoothing speeds
 * carry over between updates, so `NextPosition` and `NextRotation` should run once per update. A
 * target set by content is ignored until the delayed start has raised `_hasTarget`.
 */
#include "framework/core/FollowObject.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SafeRectManager.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/RunningGame.h"

namespace BrindleTools {
namespace {

constexpr float kLeastSqrScreenOffset = 1e-15F;

/// How far a span has to move to lie within the limits. The upper limit wins when it fits within neither.
float PushInside(float min, float max, float lowerLimit, float upperLimit) {
    // With limits 0 and 100, a span of 90 to 120 gives -20 and one of -10 to 30 gives 10. One of
    // -10 to 130 crosses both, and testing the upper limit first makes it -30.
    if (max > upperLimit)
        return upperLimit - max;
    return min < lowerLimit ? lowerLimit - min : 0;
}

} // namespace

DESCRIBE_ENUM(OffsetType, Global, Local, Camera);
DESCRIBE_ENUM(FollowStyle, Fixed, Lerp, SmoothDamp);
DESCRIBE_ENUM(ChangeTargetBehaviour, None, AlwaysSnap, SnapIfDistanceIsGreater, SnapIfOriginalTargetWasNull);

DESCRIBE(FollowObject) {
    type.Field("_target", &FollowObject::_target)
        .Field("_offsetType", &FollowObject::_offsetType)
        .Field("_offset", &FollowObject::_offset)
        .Field("_independentAxis", &FollowObject::_independentAxis)
        .Field("_followStyle", &FollowObject::_followStyle)
        .Field("_lerpMultiplier", &FollowObject::_lerpMultiplier)
        .Field("_independentAxisLerpMultiplier", &FollowObject::_independentAxisLerpMultiplier)
        .Field("_smoothDampTime", &FollowObject::_smoothDampTime)
        .Field("_independentAxisSmoothDampTime", &FollowObject::_independentAxisSmoothDampTime)
        .Field("_repelStrength", &FollowObject::_repelStrength)
        .Field("_doRotation", &FollowObject::_doRotation)
        .Field("_updateMode", &FollowObject::_updateMode)
        .Field("_changeTargetBehaviour", &FollowObject::_changeTargetBehaviour)
        .Field("_changeTargetSnapDistance", &FollowObject::_changeTargetSnapDistance)
        .Field("_keepOnScreen", &FollowObject::_keepOnScreen)
        .Field("_screenSpaceOffset", &FollowObject::_screenSpaceOffset)
        .Field("_transformsToKeepOnScreen", &FollowObject::_transformsToKeepOnScreen);
}

void FollowObject::setTargetObject(Transform* target) {
    const Transform* oldTarget = _target.Get();
    if (target == oldTarget)
        return;
    _target = target;
    // Both fields must be current before the snap: `ShouldSnapFrom` measures to the new target,
    // and `SnapToPosition` does nothing while `_hasTarget` is false.
    _hasTarget = target != nullptr;
    if (ShouldSnapFrom(oldTarget))
        SnapToPosition();
}

void FollowObject::setScreenSpaceOffset(Vector2 offset) {
    _screenSpaceOffset = offset;
    // `CalculateTargetPosition` refreshes the camera offset just for a screen offset above its
    // threshold, yet adds it either way. Without this reset the last one would keep shifting the
    // goal.
    if (offset == Vector2::zero)
        _cameraScreenSpaceOffset = Vector3::zero;
}

void FollowObject::SnapToPosition() {
    if (_hasTarget && _target)
        transform().setPosition(CalculateTargetPosition());
}

void FollowObject::BWDelayedStart() {
    _hasTarget = static_cast<bool>(_target);
    SnapToPosition();
    _safeRectManager = RunningGame::FindManager<SafeRectManager>();
}

void FollowObject::BWLateUpdate(float deltaTime) {
    if (!_hasTarget || !_target)
        return;
    if (_updateMode == AnimatorUpdateMode::Unscaled)
        deltaTime = Time::unscaledDeltaTime();

    transform().setPosition(NextPosition(CalculateTargetPosition(), deltaTime));
    if (_doRotation)
        transform().setRotation(NextRotation(deltaTime));

    if (!_keepOnScreen)
        return;
    // The rectangles are measured after the move and the turn, so the correction fits this frame's
    // pose. The next step starts from the corrected position.
    CalculateOnScreenTargetPosition();
    if (_isTargetPositionOffScreen)
        transform().setPosition(_targetPositionOnScreen);
}

bool FollowObject::ShouldSnapFrom(const Transform* oldTarget) const {
    switch (_changeTargetBehaviour) {
    case ChangeTargetBehaviour::AlwaysSnap: return true;
    case ChangeTargetBehaviour::SnapIfOriginalTargetWasNull: return !oldTarget;
    case ChangeTargetBehaviour::SnapIfDistanceIsGreater:
        // The distance lies between the two targets, not between follower and target. With a limit
        // of 1, targets 1 apart do not cause a snap and targets 1.5 apart do.
        return oldTarget && _target &&
               Vector3::Distance(oldTarget->position(), _target->position()) > _changeTargetSnapDistance;
    default: return false;
    }
}

Vector3 FollowObject::CalculateTargetPosition() {
    if (_screenSpaceOffset.sqrMagnitude() > kLeastSqrScreenOffset) {
        if (!_cam)
            _cam = ICameraService::FindMainCamera();
        if (!_cam)
            return Vector3::zero;
        _cameraScreenSpaceOffset = CalculateCameraOffset(*_cam);
    }
    return _target->position() + CalculateWorldOffset() + _cameraScreenSpaceOffset;
}

Vector3 FollowObject::CalculateWorldOffset() const {
    switch (_offsetType) {
    case OffsetType::Global: return _offset;
    case OffsetType::Local: return _target->TransformDirection(_offset);
    case OffsetType::Camera: {
        const Ref<ICameraService> cameras = RunningGame::FindService<ICameraService>();
        const Ref<Transform> view = cameras ? cameras->mainCameraTransform() : nullptr;
        return view ? view->TransformDirection(_offset) : _offset;
    }
    }
    return Vector3::zero;
}

Vector3 FollowObject::CalculateCameraOffset(const Camera& camera) const {
    const float distance = Vector3::Distance(camera.transform().position(), transform().position());
    // Half the view's height in world units, for a perspective camera taken at the follower's
    // distance. At distance 10 and a field of view of 90 degrees it is 10 * tan(45 degrees) = 10,
    // so a screen offset of (0, 0.5) shifts the goal 5 units along the camera's up axis.
    const float halfHeight = camera.isOrthographic() ? camera.orthographicSize()
                                                     : distance * Math::Tan(camera.fieldOfView() / 2 * Math::DegToRad);
    return camera.transform().TransformDirection(Vector3(_screenSpaceOffset.x, _screenSpaceOffset.y, 0) * halfHeight);
}

Vector3 FollowObject::NextPosition(Vector3 goal, float deltaTime) {
    if (_followStyle == FollowStyle::Fixed)
        return goal;

    Vector3 position = transform().position();
    const bool lerps = _followStyle == FollowStyle::Lerp;
    if (!_independentAxis) {
        // Lerp covers a share of the remaining way: 0.02 seconds with a multiplier of 5 gives 0.1,
        // so a gap of 10 shrinks to 9. SmoothDamp needs its velocity kept between calls, and
        // infinity leaves its speed uncapped.
        return lerps ? Vector3::Lerp(position, goal, deltaTime * _lerpMultiplier)
                     : Vector3::SmoothDamp(position, goal, _smoothDampVelocity, _smoothDampTime, Math::Infinity,
                                           deltaTime);
    }
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = lerps
                             ? Math::Lerp(position[axis], goal[axis], deltaTime * _independentAxisLerpMultiplier[axis])
                             : Math::SmoothDamp(position[axis], goal[axis], _smoothDampVelocity[axis],
                                                _independentAxisSmoothDampTime[axis], Math::Infinity, deltaTime);
    }
    return position;
}

Quaternion FollowObject::NextRotation(float deltaTime) {
    const Quaternion goal = _target->rotation();
    if (_followStyle == FollowStyle::Fixed)
        return goal;

    const Quaternion rotation = transform().rotation();
    const float angle = Quaternion::Angle(rotation, goal);
    // Also keeps the division by `angle` below from being by zero.
    if (angle <= 0)
        return rotation;
    if (_followStyle == FollowStyle::Lerp)
        return Quaternion::Slerp(rotation, goal, deltaTime * _lerpMultiplier);
    // The angle left to the goal is damped towards 0 and then turned into a share of the arc. If
    // 90 degrees shrink to 60, the share is 1 - 60 / 90, a third of the way.
    const float remaining =
        Math::SmoothDampAngle(angle, 0, _smoothDampAngularVelocity, _smoothDampTime, Math::Infinity, deltaTime);
    return Quaternion::Slerp(rotation, goal, 1 - remaining / angle);
}

void FollowObject::CalculateOnScreenTargetPosition() {
    const Ref<Camera> camera = ICameraService::FindMainCamera();
    if (_transformsToKeepOnScreen.empty() || !camera)
        return;

    const Bounds bounds = BoundsToKeepOnScreen();
    const Vector3 min = camera->WorldToScreenPoint(bounds.min());
    const Vector3 max = camera->WorldToScreenPoint(bounds.max());
    const Rect allowed = AllowedArea(*camera);
    // With an allowed width of 0 to 1920 pixels, a box reaching from 1500 to 2000 gives a push of
    // -80.
    const float pushX = PushInside(min.x, max.x, allowed.xMin(), allowed.xMax());
    const float pushY = PushInside(min.y, max.y, allowed.yMin(), allowed.yMax());
    _isTargetPositionOffScreen = pushX != 0 || pushY != 0;
    if (!_isTargetPositionOffScreen)
        return;

    _targetPositionOnScreen = transform().position();
    // The push is added to the screen point, so its depth is kept on the way back to world space.
    // An axis without a push keeps its world coordinate.
    const Vector3 onScreen = camera->WorldToScreenPoint(_targetPositionOnScreen);
    if (pushX != 0)
        _targetPositionOnScreen.x = camera->ScreenToWorldPoint(onScreen + Vector3::right * pushX).x;
    if (pushY != 0)
        _targetPositionOnScreen.y = camera->ScreenToWorldPoint(onScreen + Vector3::up * pushY).y;
}

Bounds FollowObject::BoundsToKeepOnScreen() const {
    // Starting from the object's own position keeps that point on the screen too, and gives usable
    // bounds when the rectangles are gone.
    Bounds bounds(transform().position(), Vector3::zero);
    for (const Ref<RectTransform>& rect : _transformsToKeepOnScreen) {
        if (!rect)
            continue;
        for (const Vector3 corner : rect->worldCorners())
            bounds.Encapsulate(corner);
    }
    return bounds;
}

Rect FollowObject::AllowedArea(const Camera& camera) const {
    const Vector2 size(camera.pixelSize());
    if (!_safeRectManager)
        return {Vector2::zero, size};
    return Rect::FromMinMax(Vector2::Scale(_safeRectManager->normalizedMin(), size),
                            Vector2::Scale(_safeRectManager->normalizedMax(), size));
}

} // namespace BrindleTools
