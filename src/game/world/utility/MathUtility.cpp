/*
 * Supplies random draws from a generator of its own and maps floats between ranges.
 */
#include "game/world/utility/MathUtility.h"

#include "engine/math/Random.h"

namespace Tarn::MathUtility {

std::int64_t DrawBelow(std::int64_t limit) {
    static RandomGenerator random(Random::NewSeed());
    // A draw of 27 with a limit of 10 gives 7; a limit of 0 would divide by zero.
    return static_cast<std::int64_t>(random.NextUInt64() % static_cast<std::uint64_t>(limit));
}

float MapRangeClamped(float value, float from1, float to1, float from2, float to2) {
    return Math::Lerp(from2, to2, Math::InverseLerp(from1, to1, value));
}

} // namespace Tarn::MathUtility
