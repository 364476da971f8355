/*
 * Draws repeatable random numbers from one 64-bit state. Every kind of draw comes down to
 * NextUInt32, so the number and order of draws decide all later results. The main thread uses one
 * shared generator, while a second one behind a mutex hands out seeds to any thread; SetSeed
 * restarts both.
 */
#include "engine/math/Random.h"

#include <bit>
#include <mutex>
#include <random>

namespace Engine {
namespace {

uint64_t SystemSeed() {
    std::random_device device;
    // The device yields 32 bits a call, so two calls fill the seed.
    return static_cast<uint64_t>(device()) << 32 | device();
}

struct SeedSource {
    std::mutex mutex;
    RandomGenerator generator{SystemSeed()};
};

SeedSource& Seeds() {
    static SeedSource source;
    return source;
}

} // namespace

RandomGenerator::RandomGenerator(uint64_t seed) {
    // This step takes the zero state to the bare increment; the one after the addition mixes the
    // seed through the state.
    NextUInt32();
    _state += seed;
    NextUInt32();
}

uint32_t RandomGenerator::NextUInt32() {
    const uint64_t old = _state;
    _state = old * 6364136223846793005u + 1442695040888963407u;
    // The top five bits of the old state choose the rotation, 0 to 31.
    return std::rotr(static_cast<uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

uint64_t RandomGenerator::NextUInt64() {
    // A statement of its own makes the first draw the high half; within one expression the order
    // would be up to the compiler.
    const uint64_t high = NextUInt32();
    return high << 32 | NextUInt32();
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(NextUInt64() >> 11) * 0x1p-53;
}

float RandomGenerator::Value() {
    return static_cast<float>(NextUInt32() >> 8) / 0xFFFFFF;
}

int RandomGenerator::Range(int min, int max) {
    // In 64 bits, since max - min can overflow an int. Range(5, 2) has span -3 and step 0 to 2,
    // which gives 5, 4 or 3.
    const int64_t span = static_cast<int64_t>(max) - min;
    if (span == 0)
        return min;
    // With 64 random bits over at most 32, the remainder's bias is too small to observe.
    const auto step = static_cast<int64_t>(NextUInt64() % static_cast<uint64_t>(Math::Abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float radians = Range(0.0f, 2 * Math::Pi);
    // The root spreads the points evenly by area; without it they would crowd at the centre.
    return Vector2(Math::Cos(radians), Math::Sin(radians)) * Math::Sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so a uniform height is enough.
    const float height = Range(-1.0f, 1.0f);
    const float radians = Range(0.0f, 2 * Math::Pi);
    const float radius = Math::Sqrt(1 - height * height);
    return {radius * Math::Cos(radians), height, radius * Math::Sin(radians)};
}

Quaternion RandomGenerator::Rotation() {
    const Quaternion aim = Quaternion::FromToRotation(Vector3::forward, OnUnitSphere());
    return aim * Quaternion::AngleAxis(Range(0.0f, 360.0f), Vector3::forward);
}

Color RandomGenerator::ColorHsv(float minHue, float maxHue, float minSaturation, float maxSaturation, float minValue,
                                float maxValue) {
    const float hue = Range(minHue, maxHue);
    const float saturation = Range(minSaturation, maxSaturation);
    return Color::FromHsv(hue, saturation, Range(minValue, maxValue));
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(SystemSeed());
    return generator;
}

void Random::SetSeed(uint64_t seed) {
    Generator() = RandomGenerator(seed);
    const std::scoped_lock lock(Seeds().mutex);
    // The complement starts the seeds at another state than the shared sequence.
    Seeds().generator = RandomGenerator(~seed);
}

uint64_t Random::NewSeed() {
    const std::scoped_lock lock(Seeds().mutex);
    return Seeds().generator.NextUInt64();
}

} // namespace Engine
