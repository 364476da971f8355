/*
 * Draws numbers from one generator that all callers share under a mutex, and builds vectors,
 * colours and textures from them. The lock covers a single draw, so draws of other threads may
 * fall between the parts of one vector.
 */
#include "framework/core/RandomHelper.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"

#include <mutex>

namespace BrindleTools::RandomHelper {
namespace {

struct LockedGenerator {
    std::mutex mutex;
    RandomGenerator random{Random::NewSeed()};
};

LockedGenerator& generator() {
    static LockedGenerator generator;
    return generator;
}

} // namespace

int GetRandomInt(int lowerBound, int upperBound) {
    if (lowerBound > upperBound)
        throw InvalidArgument(Format("The lower bound {0} is above the upper bound {1}.", lowerBound, upperBound));
    // The mutex is not recursive, so nothing may call another draw while it holds the lock.
    const std::lock_guard lock(generator().mutex);
    return generator().random.Range(lowerBound, upperBound);
}

float GetRandomFloat(float lowerBound, float upperBound) {
    const std::lock_guard lock(generator().mutex);
    return static_cast<float>(lowerBound + generator().random.NextDouble() * (upperBound - lowerBound));
}

std::int64_t GetRandomLong(std::int64_t lowerBound, std::int64_t upperBound) {
    constexpr std::int64_t kLowBits = 0x7FFFFFFF;
    const std::int64_t high = GetRandomInt(static_cast<int>(lowerBound >> 32), static_cast<int>(upperBound >> 32));
    const int low = GetRandomInt(static_cast<int>(lowerBound & kLowBits), static_cast<int>(upperBound & kLowBits));
    // `low` is never negative, so widening it leaves the high word alone. For the bounds 0 and
    // 100, `high` is 0 and `low` lies between 0 and 99.
    return high << 32 | low;
}

Vector2 GetRandomVector2(float lowerBound, float upperBound) {
    return {GetRandomFloat(lowerBound, upperBound), GetRandomFloat(lowerBound, upperBound)};
}

Vector3 GetRandomVector3(float lowerBound, float upperBound) {
    // Drawn in its own statement, because arguments in parentheses have no fixed order of
    // evaluation.
    const Vector2 xy = GetRandomVector2(lowerBound, upperBound);
    return Vector3(xy, GetRandomFloat(lowerBound, upperBound));
}

Color GetRandomColor(bool randomizeAlpha) {
    const Vector3 rgb = GetRandomVector3(0, 1);
    return {rgb.x, rgb.y, rgb.z, randomizeAlpha ? GetRandomFloat(0, 1) : 1};
}

Own<Texture> GetRandomTexture(int width, int height, bool randomizeAlpha) {
    return Make<Texture>(Image({width, height}, GetRandomColor(randomizeAlpha)));
}

} // namespace BrindleTools::RandomHelper
