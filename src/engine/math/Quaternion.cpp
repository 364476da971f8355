/*
 * Makes rotations from angles, axes and directions, reads angles back out of them, and blends
 * between them. `AngleAxis` underlies `Euler` and `FromToRotation`, and `LookRotation` turns to
 * the latter when `up` is no help. A zero axis or direction gives the identity, and blends are
 * normalized before they are returned.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Glm.h"
#include "engine/math/NumberList.h"

namespace Engine {
namespace {

/// Radians as degrees in [0, 360). Rounding noise just below zero reads as 0, not as nearly a full turn.
float ToHeading(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    // -90 becomes 270, while -0.00005 becomes 0 instead of 359.99995.
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : Math::Max(degrees, 0));
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // A helper nearly parallel to `direction` would leave a cross product close to zero, so steep
    // directions use forward. The double cross keeps the part of the helper at right angles to
    // `direction`.
    const Vector3 helper = Math::Abs(direction.y) < 0.9f ? Vector3::up : Vector3::forward;
    return Vector3::Cross(Vector3::Cross(direction, helper), direction).normalized();
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // The rightmost factor applies first. `eulerAngles` takes the matrix apart on the strength of
    // this order, so the two must change together.
    return AngleAxis(degrees.y, Vector3::up) * AngleAxis(degrees.x, Vector3::right) *
           AngleAxis(degrees.z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.magnitude();
    return length > 0 ? FromGlm(glm::angleAxis(degrees * Math::DegToRad, ToGlm(axis / length))) : identity;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.normalized();
    if (forward == Vector3::zero)
        return identity;
    const Vector3 right = Vector3::Cross(up.normalized(), forward).normalized();
    // `up` is zero or parallel to `forward`, so it cannot fix the roll; the shortest turn from z
    // is used.
    if (right == Vector3::zero)
        return FromToRotation(Vector3::forward, forward);
    // `up` need not be square to `forward`. The second cross product gives a y axis that is, as
    // `quat_cast` needs a pure rotation.
    const glm::mat3 axes(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward));
    return FromGlm(glm::quat_cast(axes)).normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.normalized();
    to = to.normalized();
    const Vector3 axis = Vector3::Cross(from, to);
    // Opposite directions have no usable cross product, and `AngleAxis` would answer a zero axis
    // with the identity. Any perpendicular serves for a half turn. Equal directions also cross to
    // zero, but there the identity is right.
    const bool opposite = axis.magnitude() < 1e-6f && Vector3::Dot(from, to) < 0;
    return AngleAxis(Vector3::Angle(from, to), opposite ? AnyPerpendicular(from) : axis);
}

Vector3 Quaternion::eulerAngles() const {
    constexpr double kGimbalLock = 1e-6;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // Never negative, so pitch stays within 90 degrees of level and yaw and roll take up the rest:
    // `Euler(120, 0, 0)` reads back as about (60, 180, 180).
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = ToHeading(std::atan2(-m[2][1], cosPitch));

    // Looking straight up or down, yaw and roll are one and the same turn; it is all given to yaw.
    if (cosPitch < kGimbalLock)
        return {pitch, ToHeading(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToHeading(std::atan2(m[2][0], m[2][2])), ToHeading(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::normalized() const {
    const float length = Math::Sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion(x / length, y / length, z / length, w / length) : identity;
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Vector3 vector{x, y, z};
    const float length = vector.magnitude();
    // `length` is not negative, so the angle runs from 0 to 360; a negative `w` gives more than
    // 180.
    degrees = 2 * Math::Atan2(length, w) * Math::RadToDeg;
    axis = length > 0 ? vector / length : Vector3::right;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // `==` is tolerant, so nearly equal rotations count as 0 apart and `RotateTowards` finishes on
    // its target.
    if (a == b)
        return 0;
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negation are the same rotation; the absolute `w` picks the shorter
    // turn.
    return 2 * Math::Atan2(Vector3(turn.x, turn.y, turn.z).magnitude(), Math::Abs(turn.w)) * Math::RadToDeg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flipping `b` when the dot product is negative takes the shorter way. `Sign` gives 1 for
    // zero, so `b` still counts when the two are half a turn apart.
    return FromGlm(ToGlm(a) * (1 - t) + ToGlm(b) * (t * Math::Sign(Dot(a, b)))).normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test guards the division when `maxDegrees` is negative. For rotations 90 degrees
    // apart and a limit of 30, t is 1/3.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

std::string Quaternion::ToString(std::string_view specifier) const {
    return Detail::NumberList({x, y, z, w}, specifier);
}

} // namespace Engine
