/*
 * Turns a requested direction into a frame's translation, a rotation and animator parameters, once
 * for walking and once for climbing. `MapInput` makes a world direction out of two-axis input; the
 * move and rotate methods take such a direction and return a step or a rotation, leaving it to the
 * caller to apply them. Between calls the walking controller keeps its speed and target rotation,
 * and the climbing one keeps a smoothed velocity, so both need one move call per frame for their
 * timing to hold. `Reset` drops that state.
 */
#include "framework/scene/ActorDirectionController.h"

#include "engine/scene/Time.h"
#include "framework/scene/Actor.h"

namespace BrindleTools {

namespace {

constexpr float kRadiansToDegrees = 57.29578F;

int HashOf(std::string_view name) {
    return Animator::Hash(name);
}

// A normal of nearly zero length defines no plane, so the vector comes back unchanged instead of
// being projected.
Vector3 ProjectUnlessTiny(Vector3 v, Vector3 planeNormal) {
    return planeNormal.magnitude() < Math::Epsilon ? v : Vector3::ProjectOnPlane(v, planeNormal);
}

} // namespace

// The bone's position is taken into the actor's space before the offset is added, so the offset
// turns with the actor and not with the bone. A bone at local (0, 1.5, 0) with offset (0, -0.5, 0)
// gives local (0, 1, 0). With no bone set, no animator or no such bone, the offset counts from the
// actor's origin.
Vector3 NavPivot::WorldPosition(const Actor& actor) const {
    const Transform& transform = actor.transform();
    if (pivotBone)
        if (Animator* animator = actor.animator())
            if (const Transform* bone = animator->GetBoneTransform(*pivotBone))
                return transform.TransformPoint(transform.InverseTransformPoint(bone->position()) + localOffset);
    return transform.TransformPoint(localOffset);
}

ActorDirectionController::ActorDirectionController(Animator* anim, Actor& act) : _animator(anim), _actor(&act) {}

// --- Walking ---------------------------------------------------------------------------------------------------------

ActorBasicDirectionController::ActorBasicDirectionController(Animator* anim, Actor& act, std::string_view speedParam,
                                                             std::string_view inclineParam,
                                                             std::string_view rotSpeedParam, float accel,
                                                             float rotAccel, float speedMultiplier, bool useIncline)
    : ActorBasicDirectionController(anim, act, accel, rotAccel, speedMultiplier, useIncline) {
    Setup(speedParam, inclineParam, rotSpeedParam);
}

// Starting from the present rotation means the first `RotateWithWorldDirection` without a usable
// direction holds the pose instead of turning to some default.
ActorBasicDirectionController::ActorBasicDirectionController(Animator* anim, Actor& act, float accel, float rotAccel,
                                                             float speedMultiplier, bool useIncline)
    : ActorDirectionController(anim, act),
      _targetRotation(anim ? anim->transform().rotation() : act.transform().rotation()),
      _linearAcceleration(accel),
      _rotationalAcceleration(rotAccel),
      _movementSpeedMultiplier(speedMultiplier),
      _useIncline(useIncline) {}

void ActorBasicDirectionController::Setup(std::string_view speedParam, std::string_view inclineParam,
                                          std::string_view rotSpeedParam) {
    _speedAnimHash = HashOf(speedParam);
    _inclineHash = HashOf(inclineParam);
    _rotSpeedAnimHash = HashOf(rotSpeedParam);
}

float ActorBasicDirectionController::angleToTargetRot() const {
    if (!_actor)
        return 0;
    // The dot product of two unit quaternions is the cosine of half the angle between them. `Abs`
    // is there because q and -q are the same rotation, and `Min` keeps rounding from pushing
    // `Acos` out of its domain. A quarter turn gives 0.7071, hence 45 degrees, doubled to 90.
    const float a = Math::Min(Math::Abs(Quaternion::Dot(_targetRotation, _actor->transform().rotation())), 1.0F);
    // Differences below about 0.16 degrees count as none, which hides rounding noise near a dot
    // product of 1.
    return a > 0.999999F ? 0 : 2 * Math::Acos(a) * kRadiansToDegrees;
}

Vector3 ActorBasicDirectionController::normal() const {
    return _actor ? -_actor->normal() : Vector3::down;
}

// The result is not flattened: a pitched frame gives it a vertical part.
// `RotateWithWorldDirection` removes that part for turning, while the move takes the full length
// as its speed.
Vector3 ActorBasicDirectionController::MapInput(Vector2 inputDir, const Transform& frameOfReference) const {
    return frameOfReference.right() * inputDir.x + frameOfReference.forward() * inputDir.y;
}

// The length of `direction` is the target speed. With an acceleration of 5 and a frame of 0.02 s
// the speed changes by 0.1 per call, so going from 0 to 3 takes about 30 calls.
Vector3 ActorBasicDirectionController::MoveWithWorldDirection(Vector3 direction, Vector3, Vector3, const Transform&) {
    const float target = direction.magnitude();
    const float before = _currentSpeed;
    if (Math::Abs(target - _currentSpeed) < 0.01F)
        _currentSpeed = target;
    else
        _currentSpeed = Math::MoveTowards(_currentSpeed, target, _linearAcceleration * Time::deltaTime());
    // The multiplier scales the animator's value but not the distance moved. Unchanged speeds are
    // not written again, so `Reset` and `SetSpeedNow` must write the parameter themselves.
    if (_currentSpeed != before && _animator)
        _animator->SetFloat(_speedAnimHash, _currentSpeed * _movementSpeedMultiplier);
    // Always along the facing, whatever the direction asked for.
    return _actor->transform().forward() * (Time::deltaTime() * _currentSpeed);
}

Quaternion ActorBasicDirectionController::RotateWithWorldDirection(Vector3 direction, Vector3 upNormal, Vector3,
                                                                   const Transform&, bool immediate) {
    Vector3 flat = direction;
    // For a unit normal, 0.99 means within about 8 degrees of upright; there, dropping y stands in
    // for the projection.
    if (upNormal.y < 0.99F)
        flat = ProjectUnlessTiny(direction, upNormal);
    else
        flat.y = 0;
    // Directions shorter than 0.1 after flattening keep the earlier target, so a turn already
    // begun goes on after the input stops.
    if (flat.sqrMagnitude() >= 0.01F)
        _targetRotation = Quaternion::LookRotation(flat, upNormal);
    // The blend covers a share of the remaining angle: 0.02 s at a rate of 30 closes 60 percent of
    // it. The clamp stops a long frame from overshooting.
    const Quaternion result = immediate ? _targetRotation
                                        : Quaternion::Slerp(_actor->transform().rotation(), _targetRotation,
                                                            Math::Clamp01(Time::deltaTime() * _rotationalAcceleration));
    if (_rotSpeedAnimHash > 0 && _animator) {
        const Vector3 facing = result * Vector3::forward;
        // This is the signed angle from the direction as requested, before flattening, to the new
        // facing, not a turning rate. A zero vector has no angle, hence the 0.
        const float angle = direction.sqrMagnitude() == 0 || facing.sqrMagnitude() == 0
                                ? 0
                                : Vector3::SignedAngle(direction, facing, upNormal);
        _animator->SetFloat(_rotSpeedAnimHash, angle);
    }
    return result;
}

// Without `_useIncline` the slope is measured along the actor's facing, whatever movement was
// passed in.
void ActorBasicDirectionController::OnFinalMovement(Vector3 direction, Vector3 upNormal, Vector3) {
    if (!_useIncline)
        direction = _actor->forward();
    UpdateIncline(direction, upNormal);
}

// For a unit normal the dot product is the sine of the slope and the flattened length its cosine.
// A direction (0, 0.5, 0.866) over the normal (0, 1, 0) gives 30 degrees; moving against the
// normal gives a negative angle.
float ActorBasicDirectionController::Incline(Vector3 moveDelta, Vector3 nrm) const {
    const Vector3 d = moveDelta.normalized();
    const Vector3 flat = ProjectUnlessTiny(d, nrm);
    return Math::Atan2(Vector3::Dot(nrm, d), flat.magnitude()) * kRadiansToDegrees;
}

void ActorBasicDirectionController::UpdateIncline(Vector3 moveDelta, Vector3 nrm) {
    // Without movement there is no slope to measure, so the parameter keeps its last value.
    if (!_animator || moveDelta.sqrMagnitude() <= Math::Epsilon)
        return;
    const float incline = Incline(moveDelta, nrm);
    // The animator's parameter itself holds the smoothed value. At 0.02 s a tenth of the gap
    // closes per call: toward 30 it goes 0, 3, 5.7.
    _animator->SetFloat(_inclineHash, Math::Lerp(_animator->GetFloat(_inclineHash), incline,
                                                 Math::Clamp01(Time::deltaTime() * _inclineAcceleration)));
}

// The target turns along with the root motion; otherwise the next `RotateWithWorldDirection` would
// pull the actor back toward the old target.
Quaternion ActorBasicDirectionController::ApplyRootRotation(Quaternion delta) {
    _targetRotation = _targetRotation * delta;
    return delta;
}

void ActorBasicDirectionController::SetSpeedNow(float spd) {
    _currentSpeed = spd;
    if (_animator)
        _animator->SetFloat(_speedAnimHash, _movementSpeedMultiplier * spd);
}

// Taking the present rotation as the target cancels any turn still under way.
void ActorBasicDirectionController::Reset() {
    _currentSpeed = 0;
    if (_animator)
        _animator->SetFloat(_speedAnimHash, 0);
    if (_actor)
        _targetRotation = _actor->transform().rotation();
}

// Flattening and normalizing keep the step level and its speed independent of the frame's tilt. A
// right axis that points straight up or down leaves no direction, so the result is zero.
Vector3 Actor1DDirectionController::MapInput(Vector2 inputDir, const Transform& frameOfReference) const {
    Vector3 right = frameOfReference.right();
    right.y = 0;
    return (right.magnitude() > 1e-5F ? right.normalized() : Vector3::zero) * inputDir.x;
}

// --- Climbing --------------------------------------------------------------------------------------------------------

ActorClimbingDirectionController::ActorClimbingDirectionController(Animator* anim, Actor& act,
                                                                   std::string_view climbXParam,
                                                                   std::string_view climbYParam, float linearAccel,
                                                                   float rotAccel, NavPivot pivot,
                                                                   std::vector<NavPivot> navLockPoints)
    : ActorDirectionController(anim, act),
      _linearAcceleration(linearAccel),
      _rotationalAcceleration(rotAccel),
      _climbXHash(HashOf(climbXParam)),
      _climbYHash(HashOf(climbYParam)),
      _pivot(pivot),
      _lockPoints(std::move(navLockPoints)) {}

Vector3 ActorClimbingDirectionController::MapInput(Vector2 inputDir, const Transform& frameOfReference) const {
    return frameOfReference.right() * inputDir.x + frameOfReference.up() * inputDir.y;
}

Vector3 ActorClimbingDirectionController::MoveWithWorldDirection(Vector3 direction, Vector3, Vector3,
                                                                 const Transform&) {
    const float f = Time::deltaTime() * _linearAcceleration;
    // `Slerp` turns one direction into another, and a velocity near zero has none to start from,
    // so the first steps from rest use `Lerp`.
    if (_currentVectorSpeed.sqrMagnitude() > Math::Epsilon)
        _currentVectorSpeed = Vector3::Slerp(_currentVectorSpeed, direction, Math::Clamp01(f));
    else
        _currentVectorSpeed = Vector3::Lerp(_currentVectorSpeed, direction, Math::Clamp01(f));
    UpdateClimbAnimParams();
    // The step follows the request at once; only the animation is smoothed.
    return direction * Time::deltaTime();
}

// The velocity is split along the actor's own right and up axes; a part pointing into or out of
// the wall reaches neither parameter.
void ActorClimbingDirectionController::UpdateClimbAnimParams() {
    if (!_animator || !_actor)
        return;
    const Transform& transform = _actor->transform();
    if (_climbXHash != 0)
        _animator->SetFloat(_climbXHash, Vector3::Dot(_currentVectorSpeed, transform.right()));
    if (_climbYHash != 0)
        _animator->SetFloat(_climbYHash, Vector3::Dot(_currentVectorSpeed, transform.up()));
}

Quaternion ActorClimbingDirectionController::RotateWithWorldDirection(Vector3, Vector3 upNormal, Vector3,
                                                                      const Transform&, bool immediate) {
    // The requested direction plays no part: the actor keeps its facing and rolls toward
    // `upNormal`.
    const Quaternion target = Quaternion::LookRotation(_actor->forward(), upNormal);
    return immediate ? target
                     : Quaternion::Slerp(_actor->transform().rotation(), target,
                                         Math::Clamp01(Time::deltaTime() * _rotationalAcceleration));
}

// The zero is sent to the animator at once, since otherwise the old climb values would last until
// the next move.
void ActorClimbingDirectionController::Reset() {
    _currentVectorSpeed = Vector3::zero;
    UpdateClimbAnimParams();
}

// A pivot without a bone stays without one, and the offset is kept when the bone changes.
void ActorClimbingDirectionController::UpdatePivotBone(HumanBone newPivotBone) {
    if (_pivot.pivotBone && *_pivot.pivotBone != newPivotBone)
        _pivot.pivotBone = newPivotBone;
}

} // namespace BrindleTools
