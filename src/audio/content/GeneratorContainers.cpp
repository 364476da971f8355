/*
 * Draws the pauses between repeated shots and the places where they sound. A scatter shot gets one
 * point, from a random distance and a direction that depends on the shape; a minigun shot gets a
 * start and a target. Results are in world space around the given centre, and nothing is
 * remembered from one draw to the next.
 */
#include "audio/content/GeneratorContainers.h"

#include "audio/util/AudioUtil.h"

namespace Murmel {
namespace {

// Redraws until the point lies above the centre in the centre's own space. After ten redraws the
// last direction is taken as it is. A distance of 0 is never above, so it uses them all.
Vector3 DrawAbove(const Transform& center, float distance) {
    constexpr int kMostRedraws = 10;
    Vector3 direction = Random::InsideUnitSphere().normalized();
    for (int i = 0; i < kMostRedraws && center.InverseTransformVector(direction * distance).y <= 0; ++i)
        direction = Random::InsideUnitSphere().normalized();
    return direction;
}

} // namespace

DESCRIBE_ENUM(ScatterShape, Sphere, Hemisphere, RoundPlane, Custom);

DESCRIBE(AudioGeneratorContainer) {
    using C = AudioGeneratorContainer;
    type.Field("_minInterval", &C::_minInterval).Field("_maxInterval", &C::_maxInterval);
    type.Field("_hibernationDistance", &C::_hibernationDistance);
}

DESCRIBE(AudioScatterContainer) {
    using C = AudioScatterContainer;
    type.Field("_minDistance", &C::_minDistance).Field("_maxDistance", &C::_maxDistance).Field("_shape", &C::_shape);
    type.Field("_minHorizontalAngle", &C::_minHorizontalAngle).Field("_maxHorizontalAngle", &C::_maxHorizontalAngle);
    type.Field("_minVerticalAngle", &C::_minVerticalAngle).Field("_maxVerticalAngle", &C::_maxVerticalAngle);
}

DESCRIBE(AudioMinigunContainer) {
    using C = AudioMinigunContainer;
    type.Field("_minSourceRadius", &C::_minSourceRadius).Field("_maxSourceRadius", &C::_maxSourceRadius);
    type.Field("_targetRadius", &C::_targetRadius).Field("_targetDistance", &C::_targetDistance);
    type.Field("_duration", &C::_duration).Field("_lerpSpeed", &C::_lerpSpeed);
    type.Field("_stopOnHit", &C::_stopOnHit).Field("_lookAtCamera", &C::_lookAtCamera);
}

float AudioGeneratorContainer::GetNextInterval() const {
    return Random::Range(_minInterval, _maxInterval);
}

Vector3 AudioScatterContainer::GetNextPosition(const Transform& centerTransform) const {
    const float distance = Random::Range(_minDistance, _maxDistance);
    // With no distance to cover, as with the initial 0 and 0, the direction does not matter.
    if (_maxDistance <= _minDistance && _minDistance <= 0)
        return centerTransform.position();
    return centerTransform.position() + DrawDirection(centerTransform, distance) * distance;
}

Vector3 AudioScatterContainer::DrawDirection(const Transform& center, float distance) const {
    switch (_shape) {
    case ScatterShape::Hemisphere: return DrawAbove(center, distance);
    // Lies in the world's XZ plane, however the centre is rotated.
    case ScatterShape::RoundPlane: return AudioUtil::ToVector3_XZ(Random::InsideUnitCircle().normalized(), 0);
    case ScatterShape::Custom: return DrawWithinAngles(center);
    default: return Random::InsideUnitSphere().normalized();
    }
}

Vector3 AudioScatterContainer::DrawWithinAngles(const Transform& center) const {
    const auto turn = Quaternion::AngleAxis(Random::Range(_minHorizontalAngle, _maxHorizontalAngle), center.up());
    // Lifts around the right axis after the turn. Around the unturned one, a turn of 90 degrees
    // would put the direction on the axis itself, and lifting would do nothing.
    const auto lift =
        Quaternion::AngleAxis(-Random::Range(_minVerticalAngle, _maxVerticalAngle), turn * center.right());
    return lift * turn * center.forward();
}

// Compares each axis by itself, so the tolerance is a box: with 1 allowed, a gap of (1, 1, 0)
// passes although its length is about 1.41.
bool AudioMinigunContainer::Approximately(Vector3 a, Vector3 b, float allowedDifference) {
    const Vector3 gap = a - b;
    return Math::Abs(gap.x) <= allowedDifference && Math::Abs(gap.y) <= allowedDifference &&
           Math::Abs(gap.z) < allowedDifference;
}

AudioMinigunContainer::Flight AudioMinigunContainer::GetNextSourcePosition(const Transform& centerTransform) const {
    const Vector3 across = centerTransform.rotation() * Vector3(Random::InsideUnitCircle().normalized());
    const Vector3 offset = across * Random::Range(_minSourceRadius, _maxSourceRadius);
    // Scales the start ring to the target ring, so a shot keeps its relative place: with a largest
    // source radius of 1 and a target radius of 3, a start 0.5 out aims 1.5 out. A source radius
    // of 0 would divide by zero, so those shots aim at the middle.
    const float widening = _maxSourceRadius == 0 ? 0 : _targetRadius / _maxSourceRadius;
    const Vector3 center = centerTransform.position();
    return {.position = center + offset,
            .targetPosition = center + offset * widening + centerTransform.forward() * _targetDistance};
}

} // namespace Murmel
