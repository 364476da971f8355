#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Murmel {
class AudioAsset;
class AudioEvent;
} // namespace Murmel

namespace Tarn {

/// Plays a creature's own sounds where it stands. A sound that is not set is silent.
class QuimbleAudioHelper final : public Component {
    REFLECTED(QuimbleAudioHelper, Component);

public:
    void PlayOneShot(const Ref<Murmel::AudioAsset>& audioClip) const;
    void PlayEatingLoop() const { PlayOneShot(_eatingSfx); }
    void PlayJumping() const { PlayOneShot(_jumpingSfx); }
    void PlayBathtubExit() const { PlayOneShot(_bathtubExitSfx); }
    void PlaySpeechAudio() const;
    /// At once, whatever the delay.
    void PlayMitosisAudio([[maybe_unused]] float delay = 0) const { PlayOneShot(_mitosisSfx); }

    /// A sound that lasts until `Stop`, in place of the last such.
    void StartLooping(const Ref<Murmel::AudioAsset>& audioClip);
    void Stop();

private:
    void OnDestroy() { Stop(); }

    Shared<Murmel::AudioEvent> _audioEvent;
    Ref<Murmel::AudioAsset> _eatingSfx;
    Ref<Murmel::AudioAsset> _jumpingSfx;
    Ref<Murmel::AudioAsset> _talkSfx;
    Ref<Murmel::AudioAsset> _mitosisSfx;
    Ref<Murmel::AudioAsset> _bathtubExitSfx;
    Ref<Murmel::AudioAsset> _quimbleEmojiSfx;
};

} // namespace Tarn
