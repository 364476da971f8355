#include "framework/core/Timer.h"

#include "engine/scene/Time.h"

namespace BrindleTools {

void Timer::Reinitialize(float duration) {
    _value = 0;
    _duration = Math::Clamp(duration, Math::Epsilon, Math::MaxFloat);
}

void Timer::Finish() {
    _value = _duration;
    elapsed();
}

void Timer::Tick(float scaleFactor) {
    InternalTick(Time::deltaTime(), scaleFactor);
}

void Timer::TickUnscaled(float scaleFactor) {
    InternalTick(Time::unscaledDeltaTime(), scaleFactor);
}

void Timer::TickFixed(float scaleFactor) {
    InternalTick(Time::fixedDeltaTime(), scaleFactor);
}

void Timer::InternalTick(float amount, float scaleFactor) {
    if (_value >= _duration)
        Finish();
    else
        setValue(_value + amount * scaleFactor);
}

} // namespace BrindleTools
