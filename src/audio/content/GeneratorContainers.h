#pragma once

#include "audio/content/AudioRandomContainer.h"

namespace Murmel {

/// A random container that an `AudioEvent` plays again and again, in shots around a centre.
class AudioGeneratorContainer : public AudioRandomContainer {
    REFLECTED(AudioGeneratorContainer, AudioRandomContainer);

public:
    /// The seconds between two shots.
    float GetNextInterval() const;
    /// How far the listener may be from the centre before the shots pause; 0 for any distance.
    float hibernationDistance() const { return _hibernationDistance; }

protected:
    AudioGeneratorContainer(float minInterval, float maxInterval)
        : _minInterval(minInterval), _maxInterval(maxInterval) {}

private:
    float _minInterval;
    float _maxInterval;
    float _hibernationDistance = 0;
};

enum class ScatterShape { Sphere, Hemisphere, RoundPlane, Custom };

/// Shots at random places.
class AudioScatterContainer final : public AudioGeneratorContainer {
    REFLECTED(AudioScatterContainer, AudioGeneratorContainer);

public:
    AudioScatterContainer() : AudioGeneratorContainer(5, 10) {}

    float minDistance() const { return _minDistance; }
    float maxDistance() const { return _maxDistance; }

    Vector3 GetNextPosition(const Transform& centerTransform) const;

private:
    Vector3 DrawDirection(const Transform& center, float distance) const;
    Vector3 DrawWithinAngles(const Transform& center) const;

    float _minDistance = 0;
    float _maxDistance = 0;
    ScatterShape _shape = ScatterShape::Sphere;
    float _minHorizontalAngle = -180;
    float _maxHorizontalAngle = 180;
    float _minVerticalAngle = -180;
    float _maxVerticalAngle = 180;
};

/// Shots that fly from a ring around the centre to a ring ahead of it.
class AudioMinigunContainer final : public AudioGeneratorContainer {
    REFLECTED(AudioMinigunContainer, AudioGeneratorContainer);

public:
    struct Flight {
        Vector3 position;
        Vector3 targetPosition;
    };

    AudioMinigunContainer() : AudioGeneratorContainer(1, 2) {}

    static bool Approximately(Vector3 a, Vector3 b, float allowedDifference);

    /// Of a shot, in units a second.
    float speed() const { return _duration > 0 ? _targetDistance / _duration : Math::MaxFloat; }
    /// How closely a voice follows its shot.
    float lerpSpeed() const { return _lerpSpeed; }
    bool stopOnHit() const { return _stopOnHit; }
    bool lookAtCamera() const { return _lookAtCamera; }

    Flight GetNextSourcePosition(const Transform& centerTransform) const;

private:
    float _minSourceRadius = 0;
    float _maxSourceRadius = 1;
    float _targetRadius = 1;
    float _targetDistance = 2;
    float _duration = 2;
    float _lerpSpeed = 5;
    bool _stopOnHit = false;
    bool _lookAtCamera = false;
};

} // namespace Murmel
