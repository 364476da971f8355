#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"

#include <span>
#include <vector>

namespace Engine {

class FieldReader;
class Json;
class SceneObject;

/// The values of one property over time. Outside its keys it holds the nearest.
struct PropertyCurve {
    struct Key {
        float time = 0;
        /// Of the way from the key before.
        Ease ease = Ease::Linear;
        Value value;
        /// Of a blended value.
        Vector4 numbers;
    };

    AnimatedProperty property;
    /// In order of time, and never empty.
    std::vector<Key> keys;

    Vector4 NumbersAt(float time) const;
    const Value& ValueAt(float time) const;
};

/// A call that a clip makes as it passes a moment.
struct AnimationEvent {
    float time = 0;
    /// A registered method of any component on the animator's object.
    std::string method;
    /// For a method that has a parameter.
    Value argument;

    /// Calls it on every component that has it and can take the argument. It is an error when none has.
    void Send(SceneObject& receiver) const;
};

/// Curves and events, from a ".clip" file or written in place in a controller or a timeline.
class AnimationClip final : public Asset {
    REFLECTED(AnimationClip, Asset);

public:
    /// In seconds: up to its last key or event, unless it gives a length.
    float length() const { return _length; }
    bool isLooping() const { return _isLooping; }
    std::span<const PropertyCurve> curves() const { return _curves; }
    /// In order of time.
    std::span<const AnimationEvent> events() const { return _events; }

    /// Where it is after playing for `seconds`: wrapped if it loops, else held at its end.
    float LocalTime(double seconds) const;

    /// Adds the events that playing on from one time to another passes, loop after loop.
    void CollectEvents(double from, double to, std::vector<const AnimationEvent*>& into) const;

private:
    static void Read(AnimationClip& clip, const Json& json, FieldReader& reader);
    float lastMoment() const;

    float _length = 0;
    bool _isLooping = false;
    std::vector<PropertyCurve> _curves;
    std::vector<AnimationEvent> _events;
};

/// A clip that content gives by its key or writes in place.
struct ClipSource {
    Ref<AnimationClip> file;
    Own<AnimationClip> inPlace;

    AnimationClip* Get() const { return inPlace ? inPlace.Get() : file.Get(); }
};

} // namespace Engine
