#pragma once

#include "audio/Prelude.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Murmel {

enum class RandomPointSection { LeftForward, RightForward, LeftBackward, RightBackward };

/// Conversions and random geometry.
namespace AudioUtil {

inline constexpr float kEpsilon = 0.0001F;
inline constexpr float kTwelfthRootOfTwo = 1.0594631F;

/// The package's own generator, for the main thread.
RandomGenerator& RNG();

float DecibelsToLinear(float db);
/// Never below -80.
float LinearToDecibels(float lin);
/// Clamped to 0..4.
float SemitoneToPitch(float semitone);
float PitchToSemitone(float pitch);

/// The level of two unrelated sounds together.
struct VolumeSum {
    float volume = 0;
    bool overOne = false;
};
VolumeSum AddLinearVolume(float vol1, float vol2);

/// Neither is negative for a positive divisor.
int Modulo(int dividend, int divisor);
float Modulo(float dividend, float divisor);
/// Halves go to the even neighbour.
float RoundAndClamp(float value, float min, float max, int digits);
float RoundAndClamp01(float value, int digits);

/// One step of the package's smoothing, at `rate` a second. Without a rate it arrives at once.
float Smooth(float current, float target, float rate, float deltaTime);

int GetSpeakerModeChannels(SpeakerMode mode);

Vector3 InverseTransformPoint(Vector3 transformPos, Quaternion transformRotation, Vector3 transformScale, Vector3 pos);
/// Clockwise, in 0..360 degrees.
float GetAngle360(Vector2 from, Vector2 to);
Vector2 ToVector2_XZ(Vector3 origin);
Vector3 ToVector3_XZ(Vector2 origin, float y);

/// An offset of up to one unit into the half of space before `center`, whose direction there has at least `minY`.
Vector3 GenerateRandomPointForward(const Transform& center, float minY);
/// A direction whose elevation lies between two angles, in degrees. Reversed ones log an error and give zero.
Vector3 GenerateRandomPointUpward(float lowestAngle, float highestAngle);
Vector3 GenerateRandomPointUpward(float lowestAngle, float highestAngle, RandomPointSection section);

/// Of any magnitude that a float can have.
float NextFloat();

template <class M>
void Shuffle(std::vector<M>& list) {
    for (auto count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[count - 1], list[RNG().Range(0, count)]);
}

/// What messages call an object: the name of an asset, a scene object or a component's object; or "null".
std::string NameOf(const Object* object);

} // namespace AudioUtil
} // namespace Murmel
