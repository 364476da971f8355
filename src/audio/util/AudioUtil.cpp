/*
 * Converts between the units of sound, and adds some helpers for angles, vectors, random points
 * and names. They work from their arguments and keep nothing between calls, apart from one
 * generator that RNG makes and seeds at its first call. The random points do not use that one but
 * draw from the engine's Random.
 */
#include "audio/util/AudioUtil.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Murmel {
namespace {

/// The azimuths are in turns, from the right through forward.
Vector3 RandomDirection(float lowestAngle, float highestAngle, float firstAzimuth, float lastAzimuth) {
    if (lowestAngle > highestAngle) {
        Log::Error(
            Format("Invalid angle bounds: highestAngle {0} is lower than lowestAngle {1}", highestAngle, lowestAngle));
        return Vector3::zero;
    }
    // An azimuth of 0.25 turns is forward, and an elevation of 30 degrees gives a height of 0.5.
    // The elevation is drawn evenly by angle, so directions crowd towards the poles.
    const float elevation = Random::Range(lowestAngle, highestAngle) * Math::DegToRad;
    const float azimuth = Random::Range(firstAzimuth, lastAzimuth) * 2 * Math::Pi;
    const float level = Math::Cos(elevation);
    return Vector3(level * Math::Cos(azimuth), Math::Sin(elevation), level * Math::Sin(azimuth)).normalized();
}

} // namespace

RandomGenerator& AudioUtil::RNG() {
    static RandomGenerator generator(Random::NewSeed());
    return generator;
}

float AudioUtil::DecibelsToLinear(float db) {
    return Math::Pow(10, db / 20);
}

float AudioUtil::LinearToDecibels(float lin) {
    // The lower bound keeps 0 and negative input away from the logarithm.
    return 20 * Math::Log10(Math::Max(lin, kEpsilon));
}

float AudioUtil::SemitoneToPitch(float semitone) {
    // 12 semitones give 2 and 24 give 4, the upper limit, so PitchToSemitone cannot recover
    // anything higher.
    return Math::Clamp(Math::Pow(kTwelfthRootOfTwo, semitone), 0, 4);
}

float AudioUtil::PitchToSemitone(float pitch) {
    if (pitch <= 0) {
        Log::Warning(
            Format("AudioUtil.PitchToSemitone({0}) is invalid because input is less than or equal to zero!", pitch));
    }
    // Runs after the warning too: 0 gives minus infinity and a negative pitch not-a-number.
    return Math::Ln(pitch) / Math::Ln(kTwelfthRootOfTwo);
}

AudioUtil::VolumeSum AudioUtil::AddLinearVolume(float vol1, float vol2) {
    // Adds powers, not amplitudes: 0.6 and 0.8 make 1. The sum is not clamped, and `overOne` tells
    // the caller.
    const float volume = std::hypot(vol1, vol2);
    return {.volume = volume, .overOne = volume > 1};
}

int AudioUtil::Modulo(int dividend, int divisor) {
    const int remainder = Math::Remainder(dividend, divisor);
    // For a positive divisor the result is never negative: -1 by 5 leaves -1, which becomes 4.
    return remainder < 0 ? Math::WrappingAdd(remainder, divisor) : remainder;
}

float AudioUtil::Modulo(float dividend, float divisor) {
    return dividend - Math::Floor(dividend / divisor) * divisor;
}

float AudioUtil::RoundAndClamp(float value, float min, float max, int digits) {
    const double scale = std::pow(10.0, digits);
    // Clamped after rounding, so the bounds hold even where they have more digits than asked for.
    return Math::Clamp(static_cast<float>(std::nearbyint(value * scale) / scale), min, max);
}

float AudioUtil::RoundAndClamp01(float value, int digits) {
    return RoundAndClamp(value, 0, 1, digits);
}

float AudioUtil::Smooth(float current, float target, float rate, float deltaTime) {
    // No step leads away from not-a-number.
    return rate > 0 && !std::isnan(current) ? Math::Lerp(current, target, rate * deltaTime) : target;
}

int AudioUtil::GetSpeakerModeChannels(SpeakerMode mode) {
    switch (mode) {
    case SpeakerMode::Mono: return 1;
    case SpeakerMode::Quad: return 4;
    case SpeakerMode::Surround: return 5;
    case SpeakerMode::Surround5Point1: return 6;
    case SpeakerMode::Surround7Point1: return 8;
    default: return 2;
    }
}

Vector3 AudioUtil::InverseTransformPoint(Vector3 transformPos, Quaternion transformRotation, Vector3 transformScale,
                                         Vector3 pos) {
    return Matrix4::TRS(transformPos, transformRotation, transformScale).inverse().MultiplyPoint(pos);
}

float AudioUtil::GetAngle360(Vector2 from, Vector2 to) {
    // SignedAngle counts anticlockwise as positive, so it is negated: from up to left it gives 90,
    // which becomes -90 and then 270. Abs turns a negative zero into 0.
    const float clockwise = -Vector2::SignedAngle(from, to);
    return clockwise < 0 ? clockwise + 360 : Math::Abs(clockwise);
}

Vector2 AudioUtil::ToVector2_XZ(Vector3 origin) {
    return origin.xz();
}

Vector3 AudioUtil::ToVector3_XZ(Vector2 origin, float y) {
    return {origin.x, y, origin.y};
}

Vector3 AudioUtil::GenerateRandomPointForward(const Transform& center, float minY) {
    // A centre without a valid pose has no front.
    constexpr int kMostDraws = 1000;
    // With a higher bound so few draws would pass that the loop could run out.
    minY = Math::Clamp(minY, -1, 0.9F);
    for (int i = 0; i < kMostDraws; ++i) {
        const Vector3 offset = Random::InsideUnitSphere();
        // The test is on the direction in the centre's own space, while the offset is returned as
        // it was drawn, in world space.
        const Vector3 local = center.InverseTransformVector(offset).normalized();
        if (local.y >= minY && local.z >= 0)
            return offset;
    }
    return Vector3::zero;
}

Vector3 AudioUtil::GenerateRandomPointUpward(float lowestAngle, float highestAngle) {
    return RandomDirection(lowestAngle, highestAngle, 0, 1);
}

Vector3 AudioUtil::GenerateRandomPointUpward(float lowestAngle, float highestAngle, RandomPointSection section) {
    switch (section) {
    case RandomPointSection::RightForward: return RandomDirection(lowestAngle, highestAngle, 0, 0.25F);
    case RandomPointSection::LeftForward: return RandomDirection(lowestAngle, highestAngle, 0.25F, 0.5F);
    case RandomPointSection::LeftBackward: return RandomDirection(lowestAngle, highestAngle, 0.5F, 0.75F);
    case RandomPointSection::RightBackward: return RandomDirection(lowestAngle, highestAngle, 0.75F, 1);
    }
    return GenerateRandomPointUpward(lowestAngle, highestAngle);
}

float AudioUtil::NextFloat() {
    const double mantissa = RNG().NextDouble() * 2 - 1;
    // The exponent is drawn evenly, so magnitudes spread over the float range instead of crowding
    // near its top.
    return static_cast<float>(std::ldexp(mantissa, RNG().Range(-126, 128)));
}

std::string AudioUtil::NameOf(const Object* object) {
    if (const auto* component = dynamic_cast<const Component*>(object))
        return component->name();
    return object ? object->ToString() : "null";
}

} // namespace Murmel
