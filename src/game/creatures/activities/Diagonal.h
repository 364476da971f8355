#pragma once

#include "engine/math/Vector.h"
#include "game/Prelude.h"

#include <numbers>

namespace Tarn {

/// That far along the ground's diagonal towards +x and -z, on which creatures show side by side.
constexpr Vector3 Diagonal(float length) {
    return Vector3(1, 0, -1) * (length / std::numbers::sqrt2_v<float>);
}

} // namespace Tarn
