#pragma once

#include "engine/core/Action.h"
#include "engine/math/Math.h"
#include "framework/Prelude.h"

namespace BrindleTools {

/// Counts from 0 up to a duration as its owner ticks it.
class Timer {
public:
    /// Called by `Finish`, and by every tick that finds the timer at its end: so first one tick after it got there.
    Action<> elapsed;

    Timer() = default;
    explicit Timer(float duration) { Reinitialize(duration); }

    /// Starts over with a duration, of at least `Math::Epsilon`.
    void Reinitialize(float duration);
    void Reset() { _value = 0; }
    void Finish();

    float value() const { return _value; }
    void setValue(float value) { _value = Math::Clamp(value, 0, _duration); }
    float duration() const { return _duration; }
    void setDuration(float duration) { _duration = Math::Clamp(duration, 0, Math::MaxFloat); }

    bool IsComplete() const { return _duration - _value <= Math::Epsilon; }
    /// From 0 to 1.
    float PercentComplete() const { return _value / _duration; }
    operator float() const { return _value; }

    /// By the frame's scaled time, its unscaled time, or the fixed step.
    void Tick(float scaleFactor = 1);
    void TickUnscaled(float scaleFactor = 1);
    void TickFixed(float scaleFactor = 1);

    /// A timer that has reached its end does not run back.
    void ReverseTick(float scaleFactor = 1) { Tick(-scaleFactor); }
    void ReverseTickUnscaled(float scaleFactor = 1) { TickUnscaled(-scaleFactor); }
    void ReverseTickFixed(float scaleFactor = 1) { TickFixed(-scaleFactor); }

private:
    void InternalTick(float amount, float scaleFactor);

    float _value = 0;
    float _duration = Math::Epsilon;
};

} // namespace BrindleTools
