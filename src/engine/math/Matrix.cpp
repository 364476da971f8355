/*
 * Builds 4x4 matrices, inverts them and takes them apart again. Projections, inverse, transpose
 * and determinant are left to glm, with the matrix copied bit for bit each way. `rotation` and
 * `scale` together undo `TRS`, so their handling of mirrors has to agree.
 */
#include "engine/math/Matrix.h"

#include "engine/core/Format.h"
#include "engine/math/Glm.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

// Each column is where an axis lands once scaled and turned; the last holds the translation, with
// w = 1.
Matrix4 Matrix4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    return {{Vector4(rotation * Vector3::right * scale.x), Vector4(rotation * Vector3::up * scale.y),
             Vector4(rotation * Vector3::forward * scale.z), Vector4(translation, 1)}};
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearZ, farZ));
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearZ, float farZ) {
    // Half the height of the near plane: 90 degrees at `nearZ` 0.5 gives tan(45°) * 0.5 = 0.5.
    const float top = nearZ * Math::Tan(verticalDegrees * Math::DegToRad / 2);
    return FromGlm(glm::frustumLH_NO(-top * aspect, top * aspect, -top, top, nearZ, farZ));
}

Matrix4 Matrix4::inverse() const {
    // Testing the reciprocal catches a zero or NaN determinant, and one so small that dividing by
    // it overflows.
    return FromGlm(std::isfinite(1 / determinant()) ? glm::inverse(ToGlm(*this)) : glm::mat4(0));
}

Matrix4 Matrix4::transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

Quaternion Matrix4::rotation() const {
    return Quaternion::LookRotation(columns[2].xyz(), columns[1].xyz());
}

Vector3 Matrix4::scale() const {
    // Lengths lose their signs, so a mirror is put on x. A scale of (1, -2, 1) reads back as (-1,
    // 2, 1), and `rotation` makes up for it with a half turn about z.
    return {columns[0].xyz().magnitude() * Math::Sign(determinant()), columns[1].xyz().magnitude(),
            columns[2].xyz().magnitude()};
}

Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    // With w = 0 there is no finite point to return, so the answer is zero.
    return projected.w != 0 ? projected.xyz() / projected.w : Vector3::zero;
}

std::string Matrix4::ToString() const {
    const Matrix4 rows = transposed();
    return Format("{:F5}\n{:F5}\n{:F5}\n{:F5}", rows.columns[0], rows.columns[1], rows.columns[2], rows.columns[3]);
}

} // namespace Engine
