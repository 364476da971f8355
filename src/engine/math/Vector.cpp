/*
 * Implements the vector operations that need rotations, springs or text. Clamping and moving share
 * templates between two and three dimensions, and plane angles are worked out in space. Slerp and
 * RotateTowards first check that both vectors have a direction, then leave the turning to one
 * helper and differ in how they choose its angle and length.
 */
#include "engine/math/Vector.h"

#include "engine/math/NumberList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Spring.h"

namespace Engine {
namespace {

template <class V>
V Shorten(V v, float maxLength) {
    const float length = v.magnitude();
    // The second test prevents a division by zero when maxLength is negative.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V>
V Approach(V current, V target, float maxDistance) {
    const float distance = V::Distance(current, target);
    // Within reach the target itself is returned, so the step cannot overshoot and ends exactly
    // there. A negative maxDistance moves away from the target.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) / distance * maxDistance;
}

/// Turns `from` by up to `maxDegrees` toward `to` and gives it a length. Neither may be zero.
Vector3 Turn(Vector3 from, Vector3 to, float maxDegrees, float length) {
    float degrees = 0;
    Vector3 axis;
    Quaternion::FromToRotation(from, to).ToAngleAxis(degrees, axis);
    // Min stops the turn at `to`. Only the unit direction is rotated, so the old length of `from`
    // has no influence.
    return Quaternion::AngleAxis(Math::Min(degrees, maxDegrees), axis) * from.normalized() * length;
}

bool HasDirection(Vector3 v) {
    // The same limit as in `normalized`, so a vector that passes does not become zero inside Turn.
    return v.magnitude() > kShortestDirection;
}

} // namespace

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return Shorten(v, maxLength);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Approach(current, target, maxDistance);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Detail::StepSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime, Dot);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(Vector3(from), Vector3(to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // With forward as the axis, the turn from right to up counts as +90.
    return Vector3::SignedAngle(Vector3(from), Vector3(to), Vector3::forward);
}

std::string Vector2::ToString(std::string_view specifier) const {
    return Detail::NumberList({x, y}, specifier);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return Shorten(v, maxLength);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return Approach(current, target, maxDistance);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Detail::StepSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime, Dot);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Unlike the arc cosine, this keeps its precision near 0 and 180 degrees.
    const float sine = Cross(from, to).magnitude();
    // Both values carry the product of the two lengths, which cancels in Atan2, so nothing needs
    // normalising: (1, 0, 0) and (0, 2, 0) give sine 2, cosine 0 and 90 degrees.
    const float cosine = Dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : Math::Atan2(sine, cosine) * Math::RadToDeg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 direction) {
    const float sqrLength = direction.sqrMagnitude();
    // Dividing by the squared length lets `direction` have any length: (3, 4, 0) on (2, 0, 0) is
    // (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return sqrLength > 0 ? direction * Dot(v, direction) / sqrLength : zero;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    if (!HasDirection(a) || !HasDirection(b))
        return Lerp(a, b, t);
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 this turns by 45 degrees and gives length 3.
    return Turn(a, b, Angle(a, b) * Math::Clamp01(t), Math::Lerp(a.magnitude(), b.magnitude(), t));
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    if (!HasDirection(current) || !HasDirection(target))
        return MoveTowards(current, target, maxLengthChange);
    const float length = Math::MoveTowards(current.magnitude(), target.magnitude(), maxLengthChange);
    return Turn(current, target, maxRadians * Math::RadToDeg, length);
}

std::string Vector3::ToString(std::string_view specifier) const {
    return Detail::NumberList({x, y, z}, specifier);
}

std::string Vector4::ToString(std::string_view specifier) const {
    return Detail::NumberList({x, y, z, w}, specifier);
}

std::string Vector2Int::ToString() const {
    return Format("({0}, {1})", x, y);
}

std::string Vector3Int::ToString() const {
    return Format("({0}, {1}, {2})", x, y, z);
}

} // namespace Engine
