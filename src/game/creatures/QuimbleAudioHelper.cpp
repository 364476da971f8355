/*
 * Plays one-shot sounds at the creature's position and keeps hold of a single longer-lasting
 * sound, so that it can be stopped or replaced.
 */
#include "game/creatures/QuimbleAudioHelper.h"

#include "audio/runtime/AudioPlayHelper.h"
#include "engine/core/Describe.h"
#include "engine/scene/Transform.h"
#include "game/flow/audio/OneShot.h"

namespace Tarn {

DESCRIBE(QuimbleAudioHelper) {
    type.Field("_eatingSfx", &QuimbleAudioHelper::_eatingSfx)
        .Field("_jumpingSfx", &QuimbleAudioHelper::_jumpingSfx)
        .Field("_talkSfx", &QuimbleAudioHelper::_talkSfx)
        .Field("_mitosisSfx", &QuimbleAudioHelper::_mitosisSfx)
        .Field("_bathtubExitSfx", &QuimbleAudioHelper::_bathtubExitSfx)
        .Field("_quimbleEmojiSfx", &QuimbleAudioHelper::_quimbleEmojiSfx);
}

void QuimbleAudioHelper::PlayOneShot(const Ref<Murmel::AudioAsset>& audioClip) const {
    Tarn::PlayOneShot(audioClip, transform().position());
}

// Both sounds start together, the voice and the emoji's.
void QuimbleAudioHelper::PlaySpeechAudio() const {
    PlayOneShot(_talkSfx);
    PlayOneShot(_quimbleEmojiSfx);
}

// The old sound stops before its handle is overwritten, since `Stop` could no longer reach it
// afterwards. A null clip therefore just ends the current sound.
void QuimbleAudioHelper::StartLooping(const Ref<Murmel::AudioAsset>& audioClip) {
    Stop();
    if (audioClip)
        _audioEvent = Murmel::AudioPlayHelper::CreateEventAndPlay(audioClip.Get());
}

// The handle is kept, so the playing check makes a second call do nothing.
void QuimbleAudioHelper::Stop() {
    if (_audioEvent && _audioEvent->isPlaying())
        _audioEvent->Stop();
}

} // namespace Tarn
