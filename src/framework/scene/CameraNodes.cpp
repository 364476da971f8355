/*
 * Does the work of the kinds of camera node on one shared pose: a node changes the transform and
 * orthographic size it is handed, and the next node starts from there. Some replace part of the
 * pose, some add to it, and the smoothing ones step from their own recorded result toward the
 * incoming pose. The field of view and projection nodes write to the camera itself instead. Nodes
 * that need a scene object find it through the rig's context, and a node that lacks the target,
 * camera or object it needs leaves the pose as it came.
 */
#include "framework/scene/CameraNodes.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "framework/core/BrindleToolsGizmos.h"
#include "framework/scene/CameraRig.h"

#include <algorithm>
#include <cmath>

namespace BrindleTools {

DESCRIBE(CameraNodeAim) {
    type.PublicField("direction", &CameraNodeAim::direction);
}
DESCRIBE(CameraNodeAngleLerp) {
    type.PublicField("strength", &CameraNodeAngleLerp::strength);
}
DESCRIBE(CameraNodeBounds) {
    type.Attribute(CameraNodeAttribute{"2D/Bounds"});
    type.PublicField("min", &CameraNodeBounds::min).PublicField("max", &CameraNodeBounds::max);
    type.PublicField("shrinkToFit", &CameraNodeBounds::shrinkToFit);
}
DESCRIBE(CameraNodeFollowTarget) {
    type.Attribute(CameraNodeAttribute{"Follow/Target"});
    type.PublicField("followX", &CameraNodeFollowTarget::followX);
    type.PublicField("followY", &CameraNodeFollowTarget::followY);
    type.PublicField("followZ", &CameraNodeFollowTarget::followZ);
}
DESCRIBE(CameraNodeFOV) {
    type.PublicField("fov", &CameraNodeFOV::fov);
}
DESCRIBE(CameraNodeFrameOffset) {
    type.PublicField("xRatio", &CameraNodeFrameOffset::xRatio).PublicField("yRatio", &CameraNodeFrameOffset::yRatio);
}
DESCRIBE(CameraNodeLerp) {
    type.Attribute(CameraNodeAttribute{"Movement/Lerp"});
    type.PublicField("strength", &CameraNodeLerp::strength).PublicField("useDt", &CameraNodeLerp::useDt);
}
DESCRIBE(CameraNodeLookAtLocation) {
    type.PublicField("lookAtTarget", &CameraNodeLookAtLocation::lookAtTarget);
}
DESCRIBE(CameraNodeLookAt) {
    type.Attribute(CameraNodeAttribute{"3D/Look At"});
    type.PublicField("lockXRot", &CameraNodeLookAt::lockXRot).PublicField("lockYRot", &CameraNodeLookAt::lockYRot);
}
DESCRIBE(CameraNodeOffset) {
    type.Attribute(CameraNodeAttribute{"Basic/Offset"});
    type.PublicField("offsetX", &CameraNodeOffset::offsetX).PublicField("offsetY", &CameraNodeOffset::offsetY);
    type.PublicField("offsetZ", &CameraNodeOffset::offsetZ).PublicField("local", &CameraNodeOffset::local);
}
DESCRIBE(CameraNodeOffsetAhead) {
    type.Attribute(CameraNodeAttribute{"Basic/Offset Ahead"});
    type.PublicField("distance", &CameraNodeOffsetAhead::distance);
    type.PublicField("useX", &CameraNodeOffsetAhead::useX).PublicField("useY", &CameraNodeOffsetAhead::useY);
    type.PublicField("useZ", &CameraNodeOffsetAhead::useZ);
    type.PublicField("normalize", &CameraNodeOffsetAhead::normalize);
}
DESCRIBE(CameraNodePan) {
    type.PublicField("rotation", &CameraNodePan::rotation);
}
DESCRIBE(CameraNodeParallax) {
    type.Attribute(CameraNodeAttribute{"Basic/Parallax"});
    type.PublicField("centerPoint", &CameraNodeParallax::centerPoint).PublicField("scale", &CameraNodeParallax::scale);
}
DESCRIBE(CameraNodeRoll) {
    type.PublicField("rotation", &CameraNodeRoll::rotation);
}
DESCRIBE(CameraNodeSetOrtho) {
    type.Attribute(CameraNodeAttribute{"2D/Set Ortho"});
    type.PublicField("orthoSize", &CameraNodeSetOrtho::orthoSize);
}
DESCRIBE(CameraNodeSetPosition) {
    type.Attribute(CameraNodeAttribute{"Set/Set Position"});
    type.PublicField("position", &CameraNodeSetPosition::position);
}
DESCRIBE(CameraNodeSetRotation) {
    type.PublicField("rotation", &CameraNodeSetRotation::rotation);
}
DESCRIBE(CameraNodeSpline) {
    type.Attribute(CameraNodeAttribute{"Spline/Spline"});
    type.PublicField("splineMapperSlot", &CameraNodeSpline::splineMapperSlot);
}
DESCRIBE(CameraNodeTilt) {
    type.PublicField("rotation", &CameraNodeTilt::rotation);
}
DESCRIBE(CameraNodeVelocity) {
    type.Attribute(CameraNodeAttribute{"Movement/Velocity"});
    type.PublicField("maxSpeed", &CameraNodeVelocity::maxSpeed);
    type.PublicField("acceleration", &CameraNodeVelocity::acceleration);
    type.PublicField("maxLinearAccel", &CameraNodeVelocity::maxLinearAccel);
    type.PublicField("decelerationFactor", &CameraNodeVelocity::decelerationFactor);
    type.PublicField("lerpVelocity", &CameraNodeVelocity::lerpVelocity);
    type.PublicField("local", &CameraNodeVelocity::local);
    type.PublicField("separateOrtho", &CameraNodeVelocity::separateOrtho);
    type.PublicField("maxOrthoSpeed", &CameraNodeVelocity::maxOrthoSpeed);
    type.PublicField("orthoAccel", &CameraNodeVelocity::orthoAccel);
}
DESCRIBE(CameraNodeZoom) {
    type.PublicField("orthographic", &CameraNodeZoom::orthographic);
}

namespace {

/// Turns by an angle about an axis taken in the transform's own space. The turning nodes pass a world vector.
void RotateInSelfSpace(Transform& transform, Vector3 axis, float degrees) {
    transform.setRotation(transform.rotation() * Quaternion::AngleAxis(degrees, axis));
}

/// The object that the rig's context binds to a slot, or null.
Object* Resolve(const CameraRig& rig, const SceneObjectSlot& slot) {
    // A rig without a context and a slot without a binding both end as null, so callers test the
    // result once.
    SceneContextObject* bound = rig.context() ? rig.context()->GetContextFor(slot.id()) : nullptr;
    return bound ? bound->obj.Get() : nullptr;
}

// Moves a velocity by at most maxDistance, measured over all four components together: from zero
// toward (3, 4, 0, 0) with a limit of 2 it gives (1.2, 1.6, 0, 0).
Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistance) {
    const Vector4 offset = target - current;
    const float distance = offset.magnitude();
    // The test for zero keeps the division below defined even when maxDistance is negative.
    if (distance == 0 || distance <= maxDistance)
        return target;
    return current + offset / distance * maxDistance;
}

/// The unit vector of `v`, or zero for one that is too short to have a direction.
Vector4 DirectionOf(Vector4 v) {
    const float length = v.magnitude();
    return length <= 0.00001F ? Vector4::zero : v / length;
}

} // namespace

void CameraNodeAim::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    // Replaces the incoming rotation outright, so turns made by earlier nodes are lost.
    inputTransform.setRotation(Quaternion::LookRotation(direction, Vector3::up));
}

void CameraNodeAngleLerp::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    // It goes by the frame's own time, whatever the rig was updated with.
    inputTransform.setRotation(
        Quaternion::Slerp(recordedRotation(), inputTransform.rotation(), Math::Clamp01(strength * Time::deltaTime())));
}

Rect CameraNodeBounds::boundsRect() const {
    // Only the corner goes through the rig's transform. With min at -10, max at 10 and an
    // unturned, unscaled rig at x = 5, the rectangle runs from -5 to 15 in x.
    const Vector3 corner = LocalToGlobal({min.x, min.y, 0});
    return {corner.x, corner.y, max.x - min.x, max.y - min.y};
}

void CameraNodeBounds::UpdatePosition(Transform& inputTransform, float, Transform*, float& orthoSize) {
    const Camera* camera = _cameraRig->cam();
    if (!camera)
        return;
    const float aspect = camera->aspect();
    const Rect rect = boundsRect();
    const Vector2 half = CameraRig::CalculateOrthographicSizeVector(orthoSize, aspect);
    const Vector2 center = rect.center();
    // The camera's centre may move only in what is left after half a view is taken off each side.
    // A rectangle 20 high and a size of 4 leave 12, so y stays within 6 of the centre. A view
    // larger than the rectangle leaves 0, which pins the camera to the centre.
    const float innerWidth = std::max(0.0F, rect.width - 2 * half.x);
    const float innerHeight = std::max(0.0F, rect.height - 2 * half.y);
    Vector3 position = inputTransform.position();
    position.x = Math::Clamp(position.x, center.x - innerWidth / 2, center.x + innerWidth / 2);
    position.y = Math::Clamp(position.y, center.y - innerHeight / 2, center.y + innerHeight / 2);
    inputTransform.setPosition(position);
    if (!shrinkToFit)
        return;
    // The size goes back through the reference, so later nodes and the rig see the smaller value.
    // The height limit comes first and the width limit may lower it further: for a rectangle 20 by
    // 20 and an aspect of 2, a size of 12 becomes 10 and then 5.
    if (orthoSize > rect.height * 0.5F)
        orthoSize = rect.height * 0.5F;
    if (orthoSize > rect.width * 0.5F / aspect)
        orthoSize = rect.width * 0.5F / aspect;
}

void CameraNodeFollowTarget::UpdatePosition(Transform& inputTransform, float, Transform* target, float&) {
    const Vector3 incoming = inputTransform.position();
    // Without a target the source is the incoming position itself, so the choice for each axis
    // below changes nothing.
    const Vector3 source = target ? target->position() : incoming;
    inputTransform.setPosition(
        {followX ? source.x : incoming.x, followY ? source.y : incoming.y, followZ ? source.z : incoming.z});
}

void CameraNodeFOV::UpdatePosition(Transform&, float, Transform*, float&) {
    // Goes past the pose to the camera, so the value is neither recorded by the node nor eased by
    // a smoothing node after it.
    if (Camera* camera = _cameraRig->cam())
        camera->setFieldOfView(fov);
}

void CameraNodeFrameOffset::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    // The camera's own size: changes that earlier nodes made in this update do not count yet.
    const Vector2 half = _cameraRig->orthographicSizeVector();
    // A ratio of 0.5 gives no shift. With a half width of 8, an xRatio of 0.25 moves the camera by
    // 4 along world x, which puts a target at the old centre a quarter of the way across the
    // frame. Without an orthographic camera the half size is zero and so is the shift.
    inputTransform.setPosition(inputTransform.position() +
                               Vector3{half.x * (1 - 2 * xRatio), half.y * (1 - 2 * yRatio), 0});
}

void CameraNodeLerp::UpdatePosition(Transform& inputTransform, float delta, Transform*, float& orthoSize) {
    // On a request the incoming pose and size pass through untouched and are then recorded, so the
    // next update eases from there.
    if (immediateUpdateRequested())
        return;
    // The share of the gap to close in this update: a strength of 5 and a delta of 0.02 close a
    // tenth of it. With useDt off the share is 0.05 whatever the delta.
    const float s = strength * (useDt ? delta : 0.01F);
    const float a = Math::Clamp01(s);
    // Starts from this node's last result, not from the incoming position, which serves only as
    // the goal. The clamped share keeps a long frame from carrying it past that goal.
    inputTransform.setPosition(recordedPosition() + (inputTransform.position() - recordedPosition()) * a);
    inputTransform.setRotation(Quaternion::Slerp(recordedRotation(), inputTransform.rotation(), s));
    if (orthoSize != recordedOrtho())
        orthoSize = recordedOrtho() + a * (orthoSize - recordedOrtho());
}

void CameraNodeLookAtLocation::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    // The cast also turns an unbound slot's null, or an object of another type, into null, and the
    // rotation is then kept.
    if (const auto* looked = dynamic_cast<Transform*>(Resolve(*_cameraRig, lookAtTarget)))
        inputTransform.LookAt(looked->position(), Vector3::up);
}

void CameraNodeLookAt::UpdatePosition(Transform& inputTransform, float, Transform* target, float&) {
    // Read before LookAt overwrites the rotation, since the locked angles are put back from here.
    const Vector3 kept = inputTransform.eulerAngles();
    if (target)
        inputTransform.LookAt(target->position(), Vector3::up);
    const Vector3 turned = inputTransform.eulerAngles();
    inputTransform.setEulerAngles({lockXRot ? kept.x : turned.x, lockYRot ? kept.y : turned.y, turned.z});
}

void CameraNodeOffset::setOffset(Vector3 offset) {
    offsetX = offset.x;
    offsetY = offset.y;
    offsetZ = offset.z;
}

void CameraNodeOffset::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    // The proxy that the rig passes in is a child of the rig's object, so its local position is in
    // the rig's space, and the rig's rotation and scale apply to the offset.
    if (local)
        inputTransform.setLocalPosition(inputTransform.localPosition() + offset());
    else
        inputTransform.setPosition(inputTransform.position() + offset());
}

void CameraNodeOffsetAhead::UpdatePosition(Transform& inputTransform, float, Transform* target, float&) {
    // Ahead of nothing is nowhere in particular: it stays.
    if (!target)
        return;
    const Vector3 f = target->forward();
    // Dropping an axis shortens the vector, and normalize makes up for that. A forward of (0.6,
    // -0.8, 0) without useY becomes (0.6, 0, 0); with a distance of 2 the shift is 2 when
    // normalized and 1.2 when not.
    Vector3 v{useX ? f.x : 0, useY ? f.y : 0, useZ ? f.z : 0};
    // A forward vector that lies wholly along dropped axes has no length left, so it gives no
    // shift instead of a division by zero.
    if (normalize)
        v = v.magnitude() > 0.00001F ? v / v.magnitude() : Vector3::zero;
    inputTransform.setPosition(inputTransform.position() + v * distance);
}

void CameraNodePan::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    RotateInSelfSpace(inputTransform, inputTransform.up(), rotation);
}

void CameraNodeParallax::DrawGizmo(bool selected) {
    // The point is already in world space, hence the identity matrix.
    if (selected)
        BrindleToolsGizmos::DrawSolidWireSphere(Matrix4::identity, LocalToGlobal(centerPoint), 0.1F, Color::cyan);
}

void CameraNodeParallax::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    const Vector3 c = LocalToGlobal(centerPoint);
    // Works on each world axis by itself: a scale of 1 keeps the incoming coordinate and 0 pins it
    // to the centre point. With the centre at 2, an incoming 10 and a scale of 0.5 the result is
    // 6.
    inputTransform.setPosition(c + Vector3::Scale(scale, inputTransform.position() - c));
}

void CameraNodeRoll::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    RotateInSelfSpace(inputTransform, inputTransform.forward(), rotation);
}

void CameraNodeSetOrtho::UpdatePosition(Transform& inputTransform, float, Transform*, float& size) {
    // The parameter is named size here because the name orthoSize would hide the field that is
    // read.
    size = orthoSize;
    inputTransform.setPosition(inputTransform.position());
}

void CameraNodeSetPosition::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    // The point follows the rig's object, and whatever position earlier nodes produced is dropped.
    inputTransform.setPosition(LocalToGlobal(position));
}

void CameraNodeSetRotation::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    inputTransform.setLocalRotation(Quaternion::AngleAxis(rotation, {0, 0, 1}));
}

SplineMapper* CameraNodeSpline::CacheMapper() {
    // The scene is searched again only when the slot's id has changed or the cached reference is
    // empty. A failed search leaves it empty, so the next call tries again.
    if (_cachedMapper && _cachedObjectID == splineMapperSlot.id())
        return _cachedMapper.Get();
    _cachedObjectID = splineMapperSlot.id();
    _cachedMapper = dynamic_cast<SplineMapper*>(Resolve(*_cameraRig, splineMapperSlot));
    return _cachedMapper.Get();
}

void CameraNodeSpline::OnActivated() {
    SplineMapper* mapper = CacheMapper();
    if (!mapper)
        return;
    _cachedPosition.setSpline(mapper->targetSpline.Get());
    _cachedPosition.SetT(0);
    // The parameter was just set to 0 and says nothing about where the target is, so the next
    // update must search the whole path.
    _ignoreCache = true;
}

void CameraNodeSpline::UpdatePosition(Transform& inputTransform, float, Transform* target, float&) {
    if (!target)
        return;
    const SplineMapper* mapper = CacheMapper();
    if (!mapper)
        return;
    const Vector3 p = target->position();
    float t = 0;
    // The flag is cleared only once a target and a mapper are there; until then the full search
    // stays due.
    if (_ignoreCache) {
        t = mapper->GetMappedT(p, 0, -1, true, -1);
        _ignoreCache = false;
    } else {
        // Truncates to a whole number to centre the search: a last parameter of 3.7 gives 3 and a
        // range from 2 to 5. The narrow range also keeps the result from jumping to a distant
        // stretch of the spline that passes close to the target.
        const int c = static_cast<int>(_cachedPosition.t());
        t = mapper->GetMappedT(p, c - 1, c + 2, true, -1);
    }
    _cachedPosition.SetT(t);
    inputTransform.setPosition(_cachedPosition.position());
}

void CameraNodeTilt::UpdatePosition(Transform& inputTransform, float, Transform*, float&) {
    RotateInSelfSpace(inputTransform, inputTransform.right(), rotation);
}

void CameraNodeVelocity::OnReset() {
    // Takes over the velocity held by the rig, so motion can carry on through a reset. The size
    // has no such source and starts at rest.
    const Vector3 velocity = _cameraRig ? _cameraRig->translationalVelocity() : Vector3::zero;
    _currentVelocity = {velocity.x, velocity.y, velocity.z, 0};
    _currentOrthoVelocity = 0;
}

void CameraNodeVelocity::UpdatePosition(Transform& inputTransform, float delta, Transform* target, float& orthoSize) {
    // The pose passes through unsmoothed, and the stored velocities stay as they were.
    if (immediateUpdateRequested())
        return;
    const bool inTargetFrame = local && target;
    Vector3 rec = recordedPosition();
    Vector3 in = inputTransform.position();
    // Both positions change frame together and the result is changed back at the end, so the
    // velocity and its limits are measured along the target's axes.
    if (inTargetFrame) {
        rec = target->InverseTransformVector(rec);
        in = target->InverseTransformVector(in);
    }
    // With separateOrtho the fourth component is 0 on both sides, so the size takes no share of
    // the speed limit.
    const Vector4 goal4{in.x, in.y, in.z, separateOrtho ? 0 : orthoSize};
    const Vector4 rec4{rec.x, rec.y, rec.z, separateOrtho ? 0 : recordedOrtho()};

    const Quaternion incomingRotation = inputTransform.rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from leaving the domain of acos.
    const float d = std::min(std::abs(Quaternion::Dot(recordedRotation(), incomingRotation)), 1.0F);
    // The dot product is the cosine of half the angle: 0.5 gives 60 degrees, doubled to 120. Gaps
    // below about 0.16 degrees count as none.
    const float angleBetween = d > 0.999999F ? 0 : std::acos(d) * 2 * 57.29578F;

    // The wanted velocity shrinks with the gap, which is what slows the camera on arrival: a gap
    // of 8 and a factor of 0.5 ask for 4 units a second.
    const Vector4 desired = (goal4 - rec4) * decelerationFactor;
    const float orthoDesired = (orthoSize - recordedOrtho()) * decelerationFactor;
    const float angle = angleBetween * decelerationFactor;

    Vector4 next;
    float angular = 0;
    float orthoVelocity = 0;
    if (lerpVelocity) {
        const float k = Math::Clamp01(acceleration * delta);
        next = _currentVelocity + (desired - _currentVelocity) * k;
        const float currentLength = _currentVelocity.magnitude();
        // From a speed of 4 to 6 in 0.1 s is a growth of 20 a second; with a limit of 10 the new
        // speed is 5. Slowing down is not limited here, and a delta of 0 skips the division.
        const float growth = next.magnitude() - currentLength;
        // Its length may grow by at most the limit in each second; the direction stays.
        if (delta > 0 && growth / delta > maxLinearAccel)
            next = DirectionOf(next) * (currentLength + maxLinearAccel * delta);
        angular = _currentAngularVelocity + (angle - _currentAngularVelocity) * k;
        if (separateOrtho)
            orthoVelocity =
                _currentOrthoVelocity + (orthoDesired - _currentOrthoVelocity) * Math::Clamp01(orthoAccel * delta);
    } else {
        next = MoveTowards(_currentVelocity, desired, acceleration * delta);
        angular = Math::MoveTowards(_currentAngularVelocity, angle, acceleration * delta);
        if (separateOrtho)
            orthoVelocity = Math::MoveTowards(_currentOrthoVelocity, orthoDesired, orthoAccel * delta);
    }

    // The cap at the desired speed makes it brake as fast as the gap closes, even if the
    // acceleration alone could not slow it in time. With no gap left the speed is 0.
    const float speed = std::min({next.magnitude(), maxSpeed, desired.magnitude()});
    _currentVelocity = DirectionOf(next) * speed;
    // This velocity is signed, as the size may grow or shrink, so it is bounded on both sides.
    _currentOrthoVelocity = Math::Clamp(orthoVelocity, -maxOrthoSpeed, maxOrthoSpeed);
    _currentAngularVelocity = angular;
    _cameraRig->setTranslationalVelocity({_currentVelocity.x, _currentVelocity.y, _currentVelocity.z});

    Quaternion rotation = incomingRotation;
    // No angle would mean a division by zero, so the incoming rotation is taken as it is.
    // Otherwise the share is this update's turn over the whole gap: 30 degrees a second for 0.1 s
    // of a 12 degree gap is 0.25. The cap at 1 stops it at the goal.
    if (angleBetween != 0)
        rotation = Quaternion::SlerpUnclamped(recordedRotation(), incomingRotation,
                                              std::min(1.0F, _currentAngularVelocity * delta / angleBetween));

    // Moves on from the recorded position; the incoming one has only shaped the velocity.
    Vector3 position = rec + Vector3{_currentVelocity.x, _currentVelocity.y, _currentVelocity.z} * delta;
    if (inTargetFrame)
        position = target->TransformVector(position);
    inputTransform.setPosition(position);
    inputTransform.setRotation(rotation);

    orthoSize = separateOrtho ? recordedOrtho() + _currentOrthoVelocity * delta : rec4.w + _currentVelocity.w * delta;
}

void CameraNodeZoom::UpdatePosition(Transform&, float, Transform*, float&) {
    // Takes effect on the camera at once, ahead of the nodes that follow in the same update.
    if (Camera* camera = _cameraRig->cam())
        camera->setIsOrthographic(orthographic);
}

} // namespace BrindleTools
