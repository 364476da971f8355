#pragma once

// Values that change over time. A fade ends early when what it fades is destroyed.

#include "engine/math/Color.h"
#include "framework/runtime/BWCoroutine.h"
#include "framework/runtime/Seconds.h"

namespace Engine {

class AudioSource;
class CanvasGroup;
class Component;
class Graphic;
class Renderer;
class SpriteRenderer;

} // namespace Engine

namespace BrindleTools {

/// These start at once, as `Gameplay` routines in scaled time.
namespace AudioSourceExtensions {

/// With `allowStop`, a source that ends up silent is stopped.
Shared<BWCoroutine> FadeVolume(AudioSource& source, float targetVolume, float time, float delay = 0,
                               bool allowStop = false);
/// The same, for the caller to run.
Routine IEFadeOverTime(Ref<AudioSource> source, float targetVolume, float time, float delay, bool allowStop);
Shared<BWCoroutine> FadePitch(AudioSource& source, float targetPitch, float time);

} // namespace AudioSourceExtensions

/// These start at once, as `Gameplay` routines. A fade of no time changes nothing.
namespace SpriteExtensions {

/// Of the renderer's own material, in scaled time.
Shared<BWCoroutine> Fade(Renderer& renderer, Color color, float time);
Shared<BWCoroutine> Fade(Renderer& renderer, float alpha, float time);
/// Of the sprite's colour.
Shared<BWCoroutine> Fade(SpriteRenderer& renderer, Color color, float time, bool unscaled);
Shared<BWCoroutine> Fade(SpriteRenderer& renderer, float alpha, float time, bool unscaled);

} // namespace SpriteExtensions

/// The caller runs these. A fade of no time changes nothing.
namespace UIExtensions {

Routine Fade(Ref<CanvasGroup> rend, float targetAlpha, float time);
Routine Fade(Ref<CanvasGroup> rend, float targetAlpha, Seconds time);
Routine FadeUnscaled(Ref<CanvasGroup> rend, float targetAlpha, float time);
/// Of one graphic's tint, in scaled time.
Routine FadeCanvasGroup(Ref<Graphic> rend, float targetAlpha, float time);

float GetAlpha(const SpriteRenderer& rend);
void SetAlpha(SpriteRenderer& rend, float alpha);

/// Calls a registered method after that much real time, unless the behaviour's object is deactivated first.
void InvokeUnscaled(Component& behaviour, std::string methodName, float time);

} // namespace UIExtensions
} // namespace BrindleTools
