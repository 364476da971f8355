#pragma once

#include "engine/animation/Tween.h"
#include "game/flow/sprites/TimedEffect.h"

namespace Murmel {
class AudioAsset;
}

namespace Tarn {

class SpriteAnimator;

/// The effect of a sponge at work: it shakes and squeaks for a while.
class SpongeAnim final : public TimedEffect {
    REFLECTED(SpongeAnim, TimedEffect);

public:
    Ref<SpriteAnimator> spriteAnimator() const { return _spriteAnimator; }

private:
    void OnEnable() override;

    ShakeSettings _animation;
    Ref<Transform> _animateTransform;
    Ref<Murmel::AudioAsset> _cleaningAudio;
    Ref<SpriteAnimator> _spriteAnimator;
};

} // namespace Tarn
