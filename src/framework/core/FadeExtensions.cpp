/*
 * Moves a volume, pitch, alpha or color to a target over several frames. The functions that return
 * a `BWCoroutine` start the fade at once as a gameplay coroutine; those that return a `Routine`
 * leave it to the caller to run. A target may be destroyed between two frames, so the fade loops
 * test it again after each yield before they touch it.
 */
#include "framework/core/FadeExtensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Timer.h"
#include "framework/runtime/AsyncHelper.h"

namespace BrindleTools {
namespace {

constexpr std::string_view kMaterialColor = "_BaseColor";

/// A number of a `T` that can be faded.
template <class T>
struct Fadeable {
    // A getter and setter pair as member pointers, which lets one routine fade different
    // properties of a class.
    float (T::*get)() const;
    void (T::*set)(float);
};

constexpr Fadeable<AudioSource> kVolume{&AudioSource::volume, &AudioSource::setVolume};
constexpr Fadeable<AudioSource> kPitch{&AudioSource::pitch, &AudioSource::setPitch};
constexpr Fadeable<CanvasGroup> kGroupAlpha{&CanvasGroup::alpha, &CanvasGroup::setAlpha};
constexpr Fadeable<Graphic> kTintAlpha{&Graphic::tintAlpha, &Graphic::setTintAlpha};

Shared<BWCoroutine> StartGameplay(Routine fade) {
    return AsyncHelper::StartBWCoroutine(std::move(fade), CoroutineType::Gameplay);
}

Routine IEFadeSound(Ref<AudioSource> source, Fadeable<AudioSource> value, float target, float time) {
    if (!source)
        co_return;
    const float start = (*source.*value.get)();
    // The loop ends as soon as the timer is complete, and the target is then set outright, so the
    // sound ends exactly there however the frames fell.
    for (Timer timer(time); !timer.IsComplete(); timer.Tick()) {
        (*source.*value.set)(Math::Lerp(start, target, timer.PercentComplete()));
        co_yield NextFrame{};
        if (!source)
            co_return;
    }
    (*source.*value.set)(target);
}

/// `apply` has the renderer as its owner, so it is false once that is gone.
Routine FadeOverTime(Action<Color> apply, Color start, Color target, float time, bool unscaled) {
    // The clock is chosen once. Its readings stay `double` until they are subtracted, so a small
    // difference stays exact even when the clock has run for long.
    const auto now = unscaled ? Time::unscaledTimeAsDouble : Time::timeAsDouble;
    const double startTime = now();
    for (float elapsed = 0; elapsed < time && apply;) {
        elapsed = static_cast<float>(now() - startTime);
        // With a time of 2, an elapsed 0.5 gives a quarter of the way. The first pass that reaches
        // or passes 2 applies the target itself, so no overshoot shows.
        apply(elapsed < time ? Color::Lerp(start, target, elapsed / time) : target);
        co_yield NextFrame{};
    }
}

template <class T>
Routine IEFadeAlpha(Ref<T> rend, Fadeable<T> alpha, float target, float time, bool unscaled) {
    if (!rend)
        co_return;
    // Read when the routine runs, not when it is made, so the fade begins from the alpha of that
    // moment.
    const float start = (*rend.*alpha.get)();
    for (float t = 0; t < time && rend;) {
        // Advances before it sets, so the first frame already shows a step. With a time of 1 and
        // frames of 0.4, `t` goes 0.4, 0.8, 1, and the last one sets the target.
        t = Math::MoveTowards(t, time, unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
        (*rend.*alpha.set)(t < time ? Math::Lerp(start, target, t / time) : target);
        co_yield NextFrame{};
    }
}

// The name is taken by value because it must outlive the caller's string during the wait. The
// method is looked up on the runtime type, so those of a derived class are found, and an unknown
// name is logged only once the delay is over.
Routine IEInvokeUnscaled(Ref<Component> behaviour, std::string methodName, float time) {
    co_yield RealDelay{time};
    if (const Member* method = behaviour->runtimeType().FindMember(methodName))
        method->Invoke(*behaviour);
    else
        Log::Error(Format("{0} has no method {1} to invoke.", behaviour, methodName), behaviour.Get());
}

} // namespace

namespace AudioSourceExtensions {

Shared<BWCoroutine> FadeVolume(AudioSource& source, float targetVolume, float time, float delay, bool allowStop) {
    return StartGameplay(IEFadeOverTime(source, targetVolume, time, delay, allowStop));
}

// The starting volume is read after the delay. The source stops only if it still exists and its
// volume has really come down to about zero: a target of 0 stops it, one of 0.2 leaves it playing.
Routine IEFadeOverTime(Ref<AudioSource> source, float targetVolume, float time, float delay, bool allowStop) {
    co_yield Delay{delay};
    co_yield IEFadeSound(source, kVolume, targetVolume, time);
    if (source && allowStop && source->volume() <= Math::Epsilon)
        source->Stop();
}

Shared<BWCoroutine> FadePitch(AudioSource& source, float targetPitch, float time) {
    return StartGameplay(IEFadeSound(source, kPitch, targetPitch, time));
}

} // namespace AudioSourceExtensions

namespace SpriteExtensions {

Shared<BWCoroutine> Fade(Renderer& renderer, Color color, float time) {
    // The lambda holds the renderer by reference. `Bind` names the renderer as its owner, which
    // lets `FadeOverTime` see that it is gone before calling.
    const auto apply = [&renderer](Color value) { renderer.material().SetColor(kMaterialColor, value); };
    return StartGameplay(
        FadeOverTime(Bind(&renderer, apply), renderer.material().GetColor(kMaterialColor), color, time, false));
}

// The target is the present color with another alpha. The whole color is written each frame, so a
// change made to it elsewhere during the fade is overwritten.
Shared<BWCoroutine> Fade(Renderer& renderer, float alpha, float time) {
    return Fade(renderer, renderer.material().GetColor(kMaterialColor).WithAlpha(alpha), time);
}

Shared<BWCoroutine> Fade(SpriteRenderer& renderer, Color color, float time, bool unscaled) {
    return StartGameplay(FadeOverTime({&renderer, &SpriteRenderer::setColor}, renderer.color(), color, time, unscaled));
}

Shared<BWCoroutine> Fade(SpriteRenderer& renderer, float alpha, float time, bool unscaled) {
    return Fade(renderer, renderer.color().WithAlpha(alpha), time, unscaled);
}

} // namespace SpriteExtensions

namespace UIExtensions {

Routine Fade(Ref<CanvasGroup> rend, float targetAlpha, float time) {
    return IEFadeAlpha(rend, kGroupAlpha, targetAlpha, time, false);
}

Routine Fade(Ref<CanvasGroup> rend, float targetAlpha, Seconds time) {
    return Fade(rend, targetAlpha, AsyncHelper::SecondsToFloat(time));
}

Routine FadeUnscaled(Ref<CanvasGroup> rend, float targetAlpha, float time) {
    return IEFadeAlpha(rend, kGroupAlpha, targetAlpha, time, true);
}

// Fades the tint alpha of a single `Graphic`; no `CanvasGroup` is involved.
Routine FadeCanvasGroup(Ref<Graphic> rend, float targetAlpha, float time) {
    return IEFadeAlpha(rend, kTintAlpha, targetAlpha, time, false);
}

float GetAlpha(const SpriteRenderer& rend) {
    return rend.color().a;
}

void SetAlpha(SpriteRenderer& rend, float alpha) {
    rend.setColor(rend.color().WithAlpha(alpha));
}

// The routine runs on `behaviour` itself, and its wait is in real time, unaffected by the time
// scale.
void InvokeUnscaled(Component& behaviour, std::string methodName, float time) {
    behaviour.StartRoutine(IEInvokeUnscaled(behaviour, std::move(methodName), time));
}

} // namespace UIExtensions
} // namespace BrindleTools
