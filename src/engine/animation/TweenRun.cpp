/*
 * Plays the steps of tweens and sequences, once a frame. The `TweenSystem` ticks each run, which
 * adds the frame's time to `_elapsed`, shows its present step and passes any time left over to the
 * next. Steps that act on the same property of the same target share a `TweenClaim`: each takes a
 * higher turn when it begins, and only the holder of the latest turn writes. Claims last as long
 * as some step holds them.
 */
#include "engine/animation/TweenRun.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timing.h"

#include <algorithm>

namespace Engine {
namespace {

/// From -1 to 1. Two waves whose periods do not fit each other, so that no swing is like the last.
float Wobble(float swings) {
    const float angle = swings * 2 * Math::Pi;
    // The weights add up to 1, which keeps a shake within its strength.
    return 0.7F * Math::Sin(angle) + 0.3F * Math::Sin(angle * std::numbers::phi_v<float>);
}

} // namespace

TweenStep TweenStep::OfCallback(Action<> callback) {
    TweenStep step(TweenSettings{});
    // The owner has to be read before the callback is moved away.
    step._target = callback.owner();
    step._callback = std::move(callback);
    return step;
}

TweenStep TweenStep::OfFloat(float from, float to, const TweenSettings& settings, Action<float> onValue) {
    TweenStep step(settings);
    step._target = onValue.owner();
    step._from = Vector3(from, 0, 0);
    step._to = Vector3(to, 0, 0);
    step._onValue = std::move(onValue);
    return step;
}

TweenStep TweenStep::OfValue(Object& target, const TweenedValue& value, const Vector3TweenSettings& settings) {
    TweenStep step(settings.settings);
    step._target = target.handle();
    step._from = settings.startValue;
    step._to = settings.endValue;
    step._value = &value;
    // The claim is shared from now on, but its turn is taken in `Begin`. A tween that still waits
    // for its delay does not silence the one that is running.
    step._claim = GetSystem<TweenSystem>().ClaimOn(target, value);
    return step;
}

TweenStep TweenStep::OfShake(Object& target, const TweenedValue& value, const ShakeSettings& shake) {
    constexpr float kPhaseRange = 100;
    const TweenSettings settings{.duration = shake.duration, .useUnscaledTime = shake.useUnscaledTime};
    TweenStep step = OfValue(target, value, {.settings = settings});
    step._shake = shake;
    for (int axis = 0; axis < 3; ++axis)
        step._shakePhases[axis] = Random::Range(0.0F, kPhaseRange);
    return step;
}

double TweenStep::length() const {
    // With delays of 0.5 and 0.25, a duration of 1 and 3 cycles this gives 5.25. A cycle count of
    // 0 counts as 1.
    return _settings.cycles < 0 ? Math::Infinity : cycleLength() * std::max(_settings.cycles, 1);
}

void TweenStep::Show(double seconds) {
    // Nothing begins before the first start delay is over, so the start value is read after it.
    if ((!_value && !_onValue) || !HasReached(seconds, _settings.startDelay))
        return;
    if (!_hasBegun)
        Begin();
    Write(ValueAt(ProgressAt(seconds)));
}

void TweenStep::Rewind() {
    if (!std::exchange(_hasBegun, false))
        return;
    // A new turn lets the write through even if a later step has taken the claim since.
    if (_claim)
        _turn = ++_claim->turn;
    Write(*_from);
}

double TweenStep::cycleLength() const {
    return std::max(0.0F, _settings.startDelay) + std::max(0.0F, _settings.duration) +
           std::max(0.0F, _settings.endDelay);
}

float TweenStep::ProgressAt(double seconds) const {
    // A cycle of length 0 counts as over, which also avoids dividing by it.
    const bool isOver = HasReached(seconds, length()) || cycleLength() == 0;
    const double cycle = isOver ? std::max(_settings.cycles, 1) - 1 : std::floor(seconds / cycleLength());
    // With a start delay of 0.5, a duration of 1 and no end delay, 2.25 seconds lie in cycle 1,
    // 0.25 into its movement. Progress is 0.25, or 0.75 when cycles alternate. During the delays
    // it stays at 0 and 1, or the reverse in a cycle that goes back.
    const double moving = seconds - cycle * cycleLength() - std::max(0.0F, _settings.startDelay);

    float progress = 1;
    if (!isOver && !HasReached(moving, _settings.duration))
        progress = moving > 0 ? static_cast<float>(moving / _settings.duration) : 0;
    const bool goesBack = _settings.cycleMode == CycleMode::Alternate && std::fmod(cycle, 2) == 1;
    return goesBack ? 1 - progress : progress;
}

Vector3 TweenStep::ValueAt(float progress) const {
    // The end value is returned as it is, without rounding. Before that, an ease may overshoot, so
    // the interpolation is not clamped.
    if (!_shake)
        return progress == 1 ? _to : Vector3::LerpUnclamped(*_from, _to, Eased(_settings.ease, progress));
    if (progress == 1)
        return *_from;

    // A quarter into a shake of 0.5 seconds at frequency 10 this is 1.25, and a strength of 2 that
    // dies down is at 1.5.
    const float swings = progress * _shake->duration * _shake->frequency;
    Vector3 offset = _shake->strength * (_shake->diesDown ? 1 - progress : 1);
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] *= Wobble(swings + _shakePhases[axis]);
    return *_from + offset;
}

void TweenStep::Begin() {
    _hasBegun = true;
    if (!_value)
        return;
    const Vector3 found = _value->read(*_target.object());
    // Turn 0 means that no step has begun on this claim yet, so the value is at rest. A shake that
    // begins during another one starts from this value and not from the displaced one, and so ends
    // where the first began.
    if (_claim->turn == 0)
        _claim->firstValue = found;
    _turn = ++_claim->turn;
    if (!_from)
        _from = _shake ? _claim->firstValue : found;
}

void TweenStep::Write(Vector3 value) const {
    // A step that has lost its turn runs on to its end without writing.
    if (!_value)
        _onValue(value.x);
    else if (_claim && _claim->turn == _turn && _target.IsAlive())
        _value->write(*_target.object(), value);
}

DESCRIBE(TweenRun) {}

void TweenRun::Append(TweenStep step) {
    _steps.push_back(std::move(step));
}

void TweenRun::TakeOver(TweenRun& other) {
    // The copies share the claims, so these survive when the other run is destroyed and drops its
    // own. The completion goes behind the steps, to be called when the last of them ends.
    std::ranges::copy(other._steps, std::back_inserter(_steps));
    if (other.completion)
        Append(TweenStep::OfCallback(other.completion));
    DestroyNow(other);
}

void TweenRun::Tick() {
    // The targets of later steps count too, and the completion is not called.
    if (std::ranges::any_of(_steps, &TweenStep::hasLostTarget))
        return DestroyNow(this);

    _elapsed += _usesUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!PlaySteps())
        return;
    if (_cyclesLeft < 0 || _cyclesLeft > 1) {
        // No more than one new cycle a frame, or an endless sequence that takes no time would never return.
        _cyclesLeft -= _cyclesLeft > 0 ? 1 : 0;
        Rewind();
        // With 2 cycles the second may end in this same frame, and the run completes. With more,
        // the next one waits for the next frame.
        if (!PlaySteps() || _cyclesLeft != 1)
            return;
    }
    // Destroyed first, so that the handle is no longer alive when the completion runs.
    DestroyNow(this);
    completion();
}

void TweenRun::TearDown() {
    // Dropped now, so that the next tween on the value can get a new claim and read its resting
    // value afresh.
    for (TweenStep& step : _steps)
        step.DropClaim();
}

bool TweenRun::PlaySteps() {
    // Callbacks may stop this, destroy a target or add steps.
    for (; !isBeingDestroyed() && _present < _steps.size(); ++_present) {
        if (_steps[_present].hasLostTarget())
            return false;
        _steps[_present].Show(_elapsed);
        const double length = _steps[_present].length();
        if (isBeingDestroyed() || !HasReached(_elapsed, length))
            return false;
        // After 0.25 seconds a step of 0.2 is finished, and the next one is shown at 0.05 in the
        // same tick.
        _elapsed = std::max(_elapsed - length, 0.0);
        _steps[_present].Finish();
    }
    return !isBeingDestroyed();
}

void TweenRun::Rewind() {
    // Backwards, so that the earliest start value is written last: after moves from 0 to 1 and
    // back, this writes 1 and then 0.
    while (_present > 0 && !isBeingDestroyed())
        _steps[--_present].Rewind();
}

DESCRIBE(TweenSystem) {}

TweenSystem::TweenSystem() {
    RunIn(Phase::Tweens, {this, &TweenSystem::Tick});
}

TweenRun& TweenSystem::Start(int cycles, bool usesUnscaledTime) {
    return *_runs.emplace_back(Make<TweenRun>(cycles, usesUnscaledTime));
}

std::shared_ptr<TweenClaim> TweenSystem::ClaimOn(Object& target, const TweenedValue& value) {
    // Held weakly, so that the map does not keep a claim alive after its last step.
    std::weak_ptr<TweenClaim>& known = _claims[{target, &value}];
    std::shared_ptr<TweenClaim> claim = known.lock();
    if (!claim)
        known = claim = std::make_shared<TweenClaim>();
    return claim;
}

void TweenSystem::Tick() {
    // Those that callbacks start wait for the next frame.
    const std::size_t count = _runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Null when a callback has stopped the run earlier. Such entries are erased after the
        // loop, so that the indices hold.
        TweenRun* run = _runs[i].Get();
        // A run that throws is destroyed, or it could throw again every frame.
        if (run && !Guarded(run, [run] { run->Tick(); }))
            DestroyNow(run);
    }
    if (std::erase_if(_runs, [](const Own<TweenRun>& run) { return !run; }) > 0)
        std::erase_if(_claims, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace Engine
