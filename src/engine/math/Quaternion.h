#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rotation. A positive angle turns clockwise as seen from the tip of its axis; `a * b` applies `b` first.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Turns about z, then x, then y, in degrees.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Points z along `forward`, with y as near to `up` as it can be. A zero `forward` gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);

    /// The shortest turn from one direction to another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// The angles that `Euler` takes, each in [0, 360).
    Vector3 eulerAngles() const;

    /// Of unit length; the identity if it has no length.
    Quaternion normalized() const;
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// In 0..180 degrees.
    static float Angle(Quaternion a, Quaternion b);

    /// These all take the shorter way round.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    std::string ToString(std::string_view specifier = "F5") const;

    /// Exact, where `==` tolerates about a sixth of a degree.
    constexpr bool Equals(Quaternion q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
    constexpr bool operator==(const Quaternion& q) const { return Math::Abs(Dot(*this, q)) > 1 - 1e-6f; }

    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Vector3::Cross(axis, v) * 2;
        return v + twice * w + Vector3::Cross(axis, twice);
    }
};

inline constexpr Quaternion Quaternion::identity{};

} // namespace Engine
