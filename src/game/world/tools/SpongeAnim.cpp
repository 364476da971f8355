/*
 * Starts a shake and a cleaning sound whenever the effect is enabled, and leaves the timing to its
 * base class.
 */
#include "game/world/tools/SpongeAnim.h"

#include "audio/content/AudioAsset.h"
#include "game/flow/audio/OneShot.h"
#include "game/flow/sprites/SpriteAnimator.h"

namespace Tarn {

DESCRIBE(SpongeAnim) {
    type.Field("_animation", &SpongeAnim::_animation)
        .Field("_animateTransform", &SpongeAnim::_animateTransform)
        .Field("_cleaningAudio", &SpongeAnim::_cleaningAudio)
        .Field("_spriteAnimator", &SpongeAnim::_spriteAnimator);
}

void SpongeAnim::OnEnable() {
    if (_animateTransform)
        Tweens::Shake(*_animateTransform, _animation);
    PlayOneShot(_cleaningAudio, transform().position());
    // This override replaces the base version, so the timed part starts only through this call.
    TimedEffect::OnEnable();
}

} // namespace Tarn
