#pragma once

#include "engine/math/Quaternion.h"

namespace Engine {

/// A 4x4 matrix for column vectors, stored column by column as OpenGL takes it. `a * b` applies `b` first. The default
/// is the identity.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Matrix4 identity;

    /// Scales, then rotates, then translates.
    static Matrix4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::one); }
    static Matrix4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::one); }
    static Matrix4 Scale(Vector3 scale) { return TRS({}, {}, scale); }

    /// Projections from a view that looks along +z to clip space with depth in -1..1.
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearZ, float farZ);

    /// All zeros if there is none.
    Matrix4 inverse() const;
    Matrix4 transposed() const;
    float determinant() const;

    /// The pieces of a `TRS` matrix. A mirror shows as a negative x scale.
    constexpr Vector3 position() const { return columns[3].xyz(); }
    Quaternion rotation() const;
    Vector3 scale() const;

    /// Transforms a point, dividing by w.
    Vector3 MultiplyPoint(Vector3 point) const;

    /// Transforms a point by a matrix that does not project.
    constexpr Vector3 MultiplyAffine(Vector3 point) const { return MultiplyVector(point) + position(); }

    /// Transforms an offset: without the translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return columns[0].xyz() * v.x + columns[1].xyz() * v.y + columns[2].xyz() * v.z;
    }

    const float* data() const { return &columns[0].x; }
    constexpr float& operator()(int row, int column) { return columns[column][row]; }
    constexpr float operator()(int row, int column) const { return columns[column][row]; }

    constexpr Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Matrix4 operator*(const Matrix4& m) const {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }

    std::string ToString() const;
    bool operator==(const Matrix4&) const = default;
};

inline constexpr Matrix4 Matrix4::identity{};

} // namespace Engine
