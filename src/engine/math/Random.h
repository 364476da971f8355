#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace Engine {

/// A small, fast source of random numbers (PCG32) that gives the same sequence for a seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed);

    uint32_t NextUInt32();
    uint64_t NextUInt64();

    /// In [0, 1).
    double NextDouble();

    /// In [0, 1].
    float Value();

    /// From `min` up to but without `max`; `min` when they are equal. Reversed limits count down from `min`.
    int Range(int min, int max);

    /// Both ends included.
    float Range(float min, float max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

    /// An opaque colour with hue, saturation and value each uniform in its range.
    Color ColorHsv(float minHue = 0, float maxHue = 1, float minSaturation = 0, float maxSaturation = 1,
                   float minValue = 0, float maxValue = 1);

private:
    uint64_t _state = 0;
};

/// The game's shared generator, for the main thread. It starts from a different seed in every run.
namespace Random {

RandomGenerator& Generator();
void SetSeed(uint64_t seed);

/// A seed for a generator of one's own: repeatable after `SetSeed`, yet without effect on the shared sequence.
/// Callable from any thread.
uint64_t NewSeed();

inline float Value() {
    return Generator().Value();
}
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline Vector2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}
inline Vector3 InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}
inline Vector3 OnUnitSphere() {
    return Generator().OnUnitSphere();
}

} // namespace Random

} // namespace Engine
