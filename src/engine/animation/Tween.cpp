/*
 * Starts tweens and hands out the handles that steer them. Each function under `Tweens` builds one
 * `TweenStep`, puts it into a new `TweenRun` of the `TweenSystem` and returns a handle to that
 * run. Sequences are runs too, which take over the steps of other runs. The system owns the runs,
 * while handles merely refer to them, so calls through a handle whose run has ended do nothing.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenRun.h"
#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace Engine {
namespace {

// Steps calculate in `Vector3` whatever the property's type is. A single number travels in x, and
// `Narrowed` takes it out again.
Vector3 Widened(float value) {
    return {value, 0, 0};
}

Vector3 Widened(auto vector) {
    return Vector3(vector);
}

template <class T>
T Narrowed(Vector3 value) {
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Vector2>)
        return value.xy();
    else
        return value;
}

// Steps keep the address of such a constant, and the `TweenSystem` tells properties apart by it.
// Tweens of the same property therefore share one claim on a target, while `Position` and
// `PositionY` hold separate ones. The constants are static, so they outlive every step.
template <class Target, auto Get, auto Set>
constexpr TweenedValue kProperty{
    .read = [](Object& target) { return Widened((static_cast<Target&>(target).*Get)()); },
    .write =
        [](Object& target, Vector3 value) {
            using Plain = std::invoke_result_t<decltype(Get), Target&>;
            (static_cast<Target&>(target).*Set)(Narrowed<Plain>(value));
        },
};

/// The y of one of a transform's vectors.
template <auto Get, auto Set>
constexpr TweenedValue kHeight{
    .read = [](Object& target) { return Widened((static_cast<Transform&>(target).*Get)().y); },
    .write =
        [](Object& target, Vector3 value) {
            auto& transform = static_cast<Transform&>(target);
            // Read afresh at every write, so that x and z keep whatever else has moved them in the
            // meantime.
            Vector3 position = (transform.*Get)();
            position.y = value.x;
            (transform.*Set)(position);
        },
};

constexpr const TweenedValue& kScale = kProperty<Transform, &Transform::localScale, &Transform::setLocalScale>;

Tween Start(TweenStep step, bool usesUnscaledTime) {
    // The run has one cycle because the step repeats by itself, according to its settings. That
    // way a tween keeps its own cycles when a sequence takes it over.
    TweenRun& run = GetSystem<TweenSystem>().Start(1, usesUnscaledTime);
    run.Append(std::move(step));
    return Tween(run);
}

Tween Start(Object& target, const TweenedValue& value, auto to, const TweenSettings& settings) {
    // No start value is given, so the step reads the current one when it begins. With a duration
    // of 0 and no delays it writes the end value in its first tick.
    return Start(TweenStep::OfValue(target, value, {.endValue = Widened(to), .settings = settings}),
                 settings.useUnscaledTime);
}

} // namespace

DESCRIBE_ENUM(CycleMode, Restart, Alternate);

DESCRIBE_VALUE(TweenSettings) {
    type.PublicField("duration", &TweenSettings::duration)
        .PublicField("ease", &TweenSettings::ease)
        .PublicField("cycles", &TweenSettings::cycles)
        .PublicField("cycleMode", &TweenSettings::cycleMode)
        .PublicField("startDelay", &TweenSettings::startDelay)
        .PublicField("endDelay", &TweenSettings::endDelay)
        .PublicField("useUnscaledTime", &TweenSettings::useUnscaledTime);
}

DESCRIBE_VALUE(Vector3TweenSettings) {
    type.PublicField("startValue", &Vector3TweenSettings::startValue)
        .PublicField("endValue", &Vector3TweenSettings::endValue)
        .PublicField("settings", &Vector3TweenSettings::settings);
}

DESCRIBE_VALUE(ShakeSettings) {
    type.PublicField("strength", &ShakeSettings::strength)
        .PublicField("duration", &ShakeSettings::duration)
        .PublicField("frequency", &ShakeSettings::frequency)
        .PublicField("diesDown", &ShakeSettings::diesDown)
        .PublicField("useUnscaledTime", &ShakeSettings::useUnscaledTime);
}

void Tween::Stop() const {
    // Nothing is rewound and `TweenRun::Tick` is not reached again, which is why the value stays
    // and the completion is not called.
    DestroyNow(_run);
}

Tween Tween::OnComplete(Action<> completion) const {
    if (_run)
        _run->completion = std::move(completion);
    return *this;
}

Tween::operator Yield() const {
    // The lambda holds its own copy of the handle, so the routine can wait after the original is
    // gone. It also goes on when the tween was stopped.
    return While([tween = *this] { return tween.isAlive(); });
}

Sequence Sequence::Create(int cycles, bool useUnscaledTime) {
    // With one cycle and no steps the run completes in the next tween phase, so steps have to be
    // chained before that.
    return Sequence(GetSystem<TweenSystem>().Start(cycles, useUnscaledTime));
}

Sequence Sequence::Chain(Tween tween) const {
    // A run must not take over itself, as it would append to the list it is copying and then
    // destroy itself. If this sequence has ended, the tween is left to run alone. Once taken over,
    // a tween follows the sequence's clock, whatever its own `useUnscaledTime` says.
    if (_run && tween._run && tween._run != _run)
        _run->TakeOver(*tween._run);
    return *this;
}

Sequence Sequence::ChainDelay(float seconds) const {
    // A step without a value or callback shows nothing, but its length still has to pass. A
    // negative delay counts as 0.
    if (_run)
        _run->Append(TweenStep({.duration = seconds}));
    return *this;
}

Sequence Sequence::ChainCallback(Action<> callback) const {
    // The step has length 0, so it finishes in the same tick in which the sequence gets to it. The
    // callback's owner becomes its target, and losing that ends the sequence.
    if (_run)
        _run->Append(TweenStep::OfCallback(std::move(callback)));
    return *this;
}

namespace Tweens {

Tween Float(float from, float to, const TweenSettings& settings, Action<float> onValue) {
    // This takes no claim, so two of these with the same callback both call it.
    return Start(TweenStep::OfFloat(from, to, settings, std::move(onValue)), settings.useUnscaledTime);
}

Tween Position(Transform& target, Vector3 to, const TweenSettings& settings) {
    return Start(target, kProperty<Transform, &Transform::position, &Transform::setPosition>, to, settings);
}

Tween PositionY(Transform& target, float to, const TweenSettings& settings) {
    return Start(target, kHeight<&Transform::position, &Transform::setPosition>, to, settings);
}

Tween LocalY(Transform& target, float to, const TweenSettings& settings) {
    return Start(target, kHeight<&Transform::localPosition, &Transform::setLocalPosition>, to, settings);
}

Tween Scale(Transform& target, Vector3 to, const TweenSettings& settings) {
    return Start(target, kScale, to, settings);
}

Tween Scale(Transform& target, const Vector3TweenSettings& settings) {
    return Start(TweenStep::OfValue(target, kScale, settings), settings.settings.useUnscaledTime);
}

Tween Shake(Transform& target, const ShakeSettings& settings) {
    // Bound by reference, since the step stores the address: a local copy would be gone once this
    // returns.
    const TweenedValue& value = kProperty<Transform, &Transform::localPosition, &Transform::setLocalPosition>;
    return Start(TweenStep::OfShake(target, value, settings), settings.useUnscaledTime);
}

Tween AnchoredPosition(RectTransform& target, Vector2 to, const TweenSettings& settings) {
    return Start(target,
                 kProperty<RectTransform, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>, to,
                 settings);
}

Tween Size(RectTransform& target, Vector2 to, const TweenSettings& settings) {
    return Start(target, kProperty<RectTransform, &RectTransform::sizeDelta, &RectTransform::setSizeDelta>, to,
                 settings);
}

Tween Alpha(CanvasGroup& target, float to, const TweenSettings& settings) {
    return Start(target, kProperty<CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::setAlpha>, to, settings);
}

Tween Fill(UIImage& target, float to, const TweenSettings& settings) {
    return Start(target, kProperty<UIImage, &UIImage::fillAmount, &UIImage::setFillAmount>, to, settings);
}

Tween OrthographicSize(Camera& target, float to, const TweenSettings& settings) {
    return Start(target, kProperty<Camera, &Camera::orthographicSize, &Camera::setOrthographicSize>, to, settings);
}

} // namespace Tweens
} // namespace Engine
