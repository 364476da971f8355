/*
 * Defines small value types for points, directions and grid cells, with their arithmetic. The
 * float types compare with a tolerance and treat very short vectors as having no direction, while
 * the integer types compare exactly, wrap on overflow and can be hashed. Conversion from integer
 * to float vectors must be spelled out, and the way back goes through a named rounding. Most
 * operations return new values; only the assignment operators and the non-const index change a
 * vector in place.
 */
#pragma once

#include "engine/math/Math.h"

#include <compare>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// A vector no longer than this has no direction: it normalises to zero.
inline constexpr float kShortestDirection = 1e-5f;

/// Vectors whose squared distance is below this are `==`.
inline constexpr float kEqualSqrDistance = 1e-10f;

/// A point or direction in a plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow below the struct.
    static const Vector2 zero, one, up, down, left, right;

    constexpr Vector2() = default;
    // Each argument may have its own number type, so that Vector2(1, 0.5) and braces with ints
    // compile without a narrowing error. Doubles and large ints are rounded to float.
    constexpr Vector2(Math::Number auto x, Math::Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    // Saves the square root when lengths are only compared. The square leaves the range of float
    // once a component passes about 1.8e19.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // (3, 4) has length 5 and becomes (0.6, 0.8). The result is either of unit length or exactly
    // zero, so callers can test for zero instead of dividing by it.
    Vector2 normalized() const {
        const float length = magnitude();
        // A NaN length fails this comparison too and gives zero.
        return length > kShortestDirection ? *this / length : Vector2();
    }

    // Also handed to the spring step as its inner product, so the signature must stay callable
    // with two vectors.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // Multiplies component by component; `*` is reserved for a single factor.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Clamping t keeps the result between a and b, whatever the caller's timer has run up to.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    // A t outside 0..1 goes past the ends: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding can
    // leave the result slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Works on each component alone, so the result may equal neither input: (1, 5) and (3, 2) give
    // (1, 2), the lower corner of their common box.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);

    /// See `Math::SmoothDamp`.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    /// In 0..180 degrees; 0 if either is zero.
    static float Angle(Vector2 from, Vector2 to);

    /// In -180..180 degrees, positive anticlockwise.
    static float SignedAngle(Vector2 from, Vector2 to);

    /// "(1.00, -2.50)"; the specifier applies to each component.
    std::string ToString(std::string_view specifier = "F2") const;

    /// Exact, where `==` is tolerant.
    constexpr bool Equals(Vector2 v) const { return x == v.x && y == v.y; }
    // The limit on the squared distance means about 1e-5 apart. Such equality is not transitive,
    // since small steps add up, so it does not suit keys of a container. A vector with a NaN is
    // not even equal to itself.
    constexpr bool operator==(const Vector2& v) const { return (*this - v).sqrMagnitude() < kEqualSqrDistance; }

    // There is no range check: any axis but 0 means y. The reference allows writing a component
    // chosen at run time.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor is not caught and gives infinities or NaN, as usual for floats.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // The assigning forms go through the plain operators, so a change to those carries over.
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
};

// Defined once the type is complete. Being inline and constexpr, the constants can sit in a header
// and be used in constant expressions without depending on start-up order.
inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

/// A point or direction in space, which is left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Forward and back exist only in space; the plane types stop at four directions.
    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr Vector3() = default;
    constexpr Vector3(Math::Number auto x, Math::Number auto y, Math::Number auto z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    // Explicit, so that a plane vector does not slip into a spatial calculation unnoticed. It
    // lands in the xy plane unless z is given.
    explicit constexpr Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vector2 xy() const { return {x, y}; }
    // Seen from above: the height is dropped and z becomes the y of the result.
    constexpr Vector2 xz() const { return {x, z}; }
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Follows the same rule as in the plane: zero at or below kShortestDirection, unit length
    // above it.
    Vector3 normalized() const {
        const float length = magnitude();
        return length > kShortestDirection ? *this / length : Vector3();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // The result is at right angles to both inputs and zero when they are parallel. Swapping the
    // inputs flips its sign: right with up gives forward, up with right gives back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Min and Max of a set of points, taken in turn, give the corners of the box around them.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);

    /// See `Math::SmoothDamp`.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    /// In 0..180 degrees; 0 if either is zero.
    static float Angle(Vector3 from, Vector3 to);

    /// `Angle`, negative when the turn is anticlockwise as seen from the tip of `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    /// The part of `v` along `direction`; zero when that is zero.
    static Vector3 Project(Vector3 v, Vector3 direction);
    // Removes the part along the normal, which need not have unit length. A zero normal leaves `v`
    // unchanged, because its projection is then zero.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

    /// Turns the direction at a steady rate while the length changes linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Both limits apply separately, so the length can arrive before the direction does, or after
    // it. If either vector has no direction, this becomes a straight move by maxLengthChange.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);

    /// "(1.00, -2.50, 0.00)"; the specifier applies to each component.
    std::string ToString(std::string_view specifier = "F2") const;

    /// Exact, where `==` is tolerant.
    constexpr bool Equals(Vector3 v) const { return x == v.x && y == v.y && z == v.z; }
    // Differences in the three components add up, so each may be within the limit and the vectors
    // still differ.
    constexpr bool operator==(const Vector3& v) const { return (*this - v).sqrMagnitude() < kEqualSqrDistance; }

    // Any axis but 0 and 1 means z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

/// Four numbers: a homogeneous point, a shader value or a set of margins.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Vector4 zero, one;

    constexpr Vector4() = default;
    constexpr Vector4(Math::Number auto x, Math::Number auto y, Math::Number auto z, Math::Number auto w)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)), w(static_cast<float>(w)) {}
    // With the default w of 0, a matrix moves the result as a direction, without translation; a
    // point needs w = 1.
    explicit constexpr Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    // Simply drops w, without dividing by it.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    // Here w counts like the other components, so the length of a homogeneous point is not that of
    // its xyz part.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Scales all four components together, w included.
    Vector4 normalized() const {
        const float length = magnitude();
        return length > kShortestDirection ? *this / length : Vector4();
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }

    /// "(1.00, -2.50, 0.00, 1.00)"; the specifier applies to each component.
    std::string ToString(std::string_view specifier = "F2") const;

    /// Exact, where `==` is tolerant.
    constexpr bool Equals(Vector4 v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
    constexpr bool operator==(const Vector4& v) const { return (*this - v).sqrMagnitude() < kEqualSqrDistance; }

    // Any axis but 0, 1 and 2 means w.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};

/// A cell of a flat grid, or a size in pixels. Arithmetic wraps.
struct Vector2Int {
    int x = 0;
    int y = 0;

    static const Vector2Int zero, one, up, down, left, right;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Explicit because it can lose precision: beyond 16777216 not every int has a float of its
    // own.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static Vector2Int RoundToInt(Vector2 v) { return {Math::RoundToInt(v.x), Math::RoundToInt(v.y)}; }
    // For a position on a grid, floor keeps cells equally wide across zero: -0.5 belongs to cell
    // -1, where a plain cast would put it in cell 0.
    static Vector2Int FloorToInt(Vector2 v) { return {Math::FloorToInt(v.x), Math::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Math::CeilToInt(v.x), Math::CeilToInt(v.y)}; }

    // The leading 1.0 moves the products into double. As ints they would overflow early: 50000
    // squared is 2500000000, more than an int can hold.
    constexpr int sqrMagnitude() const { return Math::TruncateToInt(1.0 * x * x + 1.0 * y * y); }
    // Goes through floats and not through the integer square above, so the range of int does not
    // limit it.
    float magnitude() const { return Vector2(*this).magnitude(); }
    // Converts before subtracting; the integer subtraction could wrap for cells far apart and give
    // a false distance.
    static float Distance(Vector2Int a, Vector2Int b) { return Vector2::Distance(Vector2(a), Vector2(b)); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }

    /// "(1, 2)".
    std::string ToString() const;
    // Multiplies as unsigned, where overflow is defined to wrap. Equal cells give equal hashes,
    // but different cells may collide, so a match still has to be confirmed with `==`.
    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u);
    }
    // Compares x first and then y, so (1, 9) comes before (2, 0). Defaulting it also supplies an
    // exact `==`, as ordered and hashed containers need.
    auto operator<=>(const Vector2Int&) const = default;

    // Plain signed addition would be undefined on overflow, hence the wrapping helpers here and in
    // the operators below.
    constexpr Vector2Int operator+(Vector2Int v) const {
        return {Math::WrappingAdd(x, v.x), Math::WrappingAdd(y, v.y)};
    }
    constexpr Vector2Int operator-(Vector2Int v) const {
        return {Math::WrappingSubtract(x, v.x), Math::WrappingSubtract(y, v.y)};
    }
    // Subtracting from zero lets the lowest int wrap round to itself, where a plain minus would be
    // undefined.
    constexpr Vector2Int operator-() const { return Vector2Int() - *this; }
    constexpr Vector2Int operator*(int s) const { return {Math::WrappingMultiply(x, s), Math::WrappingMultiply(y, s)}; }
    // Rounding and a zero divisor are left to Math::Divide. Unlike the other operators, this one
    // is not constexpr.
    Vector2Int operator/(int s) const { return {Math::Divide(x, s), Math::Divide(y, s)}; }
    friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }
    constexpr Vector2Int& operator+=(Vector2Int v) { return *this = *this + v; }
    constexpr Vector2Int& operator-=(Vector2Int v) { return *this = *this - v; }
};

// The same directions as in Vector2, but as steps to a neighbouring cell.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

/// A cell of a grid in space. Arithmetic wraps.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static const Vector3Int zero, one, up, down, left, right, forward, back;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    // Needed before any float arithmetic; the components are rounded to float one by one.
    explicit constexpr operator Vector3() const { return {x, y, z}; }

    static Vector3Int RoundToInt(Vector3 v) {
        return {Math::RoundToInt(v.x), Math::RoundToInt(v.y), Math::RoundToInt(v.z)};
    }
    // Gives the cell that contains a point when cells have size 1 and start at whole numbers.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Math::FloorToInt(v.x), Math::FloorToInt(v.y), Math::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Math::CeilToInt(v.x), Math::CeilToInt(v.y), Math::CeilToInt(v.z)};
    }

    // Summed in double for the same reason as in the plane; the conversion to int comes last.
    constexpr int sqrMagnitude() const { return Math::TruncateToInt(1.0 * x * x + 1.0 * y * y + 1.0 * z * z); }
    float magnitude() const { return Vector3(*this).magnitude(); }
    // Both cells become floats before the subtraction, so it cannot wrap.
    static float Distance(Vector3Int a, Vector3Int b) { return Vector3::Distance(Vector3(a), Vector3(b)); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
    }

    /// "(1, 2, 3)".
    std::string ToString() const;
    // Each axis has its own factor, so that swapping coordinates usually changes the hash. With z
    // = 0 the value equals that of the plane cell.
    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                                    static_cast<uint32_t>(z) * 83492791u);
    }
    // Orders by x, then y, then z; the `==` that comes with it is exact.
    auto operator<=>(const Vector3Int&) const = default;

    constexpr Vector3Int operator+(Vector3Int v) const {
        return {Math::WrappingAdd(x, v.x), Math::WrappingAdd(y, v.y), Math::WrappingAdd(z, v.z)};
    }
    constexpr Vector3Int operator-(Vector3Int v) const {
        return {Math::WrappingSubtract(x, v.x), Math::WrappingSubtract(y, v.y), Math::WrappingSubtract(z, v.z)};
    }
    // Wraps for the lowest int, like the subtraction it uses.
    constexpr Vector3Int operator-() const { return Vector3Int() - *this; }
    constexpr Vector3Int operator*(int s) const {
        return {Math::WrappingMultiply(x, s), Math::WrappingMultiply(y, s), Math::WrappingMultiply(z, s)};
    }
    // Each component is divided by itself, with the rounding of Math::Divide.
    Vector3Int operator/(int s) const { return {Math::Divide(x, s), Math::Divide(y, s), Math::Divide(z, s)}; }
    friend constexpr Vector3Int operator*(int s, Vector3Int v) { return v * s; }
    constexpr Vector3Int& operator+=(Vector3Int v) { return *this = *this + v; }
    constexpr Vector3Int& operator-=(Vector3Int v) { return *this = *this - v; }
};

// Forward and back step along z, matching the axes of Vector3.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

} // namespace Engine

// Lets the cell be a key in unordered containers. A specialisation has to stand outside the
// namespace Engine and be visible before its first use.
template <>
struct std::hash<Engine::Vector2Int> {
    // Going through uint32_t prevents sign extension: a hash of -1 becomes 4294967295 and not a
    // size_t with all upper bits set.
    size_t operator()(Engine::Vector2Int v) const { return static_cast<uint32_t>(v.GetHashCode()); }
};

template <>
struct std::hash<Engine::Vector3Int> {
    // Agrees with the exact `==` of the type, as unordered containers demand.
    size_t operator()(Engine::Vector3Int v) const { return static_cast<uint32_t>(v.GetHashCode()); }
};
