#pragma once

#include "engine/math/Matrix.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <bit>

/// Conversions to and from glm, for the engine's source files. Keep this out of other headers: it is slow to compile.
namespace Engine {

inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

inline glm::mat4 ToGlm(const Matrix4& m) {
    return std::bit_cast<glm::mat4>(m);
}

inline Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Matrix4 FromGlm(const glm::mat4& m) {
    return std::bit_cast<Matrix4>(m);
}

} // namespace Engine
