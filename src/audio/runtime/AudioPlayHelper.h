#pragma once

#include "audio/runtime/AudioEvent.h"

namespace Engine {
class AudioSource;
}

/// The game's way to fire a sound and forget it.
namespace Murmel::AudioPlayHelper {

/// One voice of a cue or a random container; null when it is refused. Any other asset, or none, logs a warning.
AudioSourceController* Play(AudioAsset* audioAsset, Vector3 worldPosition = {}, const PlayRequest& request = {});

/// For any playable asset. Keep the event to stop it; it plays on without.
Shared<AudioEvent> CreateEventAndPlay(AudioAsset* audioAsset, Vector3 worldPosition = {},
                                      const EventPlayRequest& request = {}, IAudioRTPCXProvider* xProvider = nullptr,
                                      XFunction getXFunc = {});

/// Every voice and every preview, at once.
void StopAll();

/// How a cue is previewed. A value that is out of its range leaves the cue's own.
struct PreviewOptions {
    /// Times the cue's.
    float vol = -1;
    float pitch = 0;
    /// Besides the cue's.
    float delay = 0;
    bool randomTime = false;
    bool allowLoop = false;
    float offset = 0;
};

/// Lets a designer hear a cue on a plain source, without the audio manager. Null when all of those are busy.
AudioSource* PlayInEditor(SoundCue* cue, const PreviewOptions& options = {});
void InitializeAudioSources();
void StopAllEditorSources();
void DestroyAudioSources();

} // namespace Murmel::AudioPlayHelper
