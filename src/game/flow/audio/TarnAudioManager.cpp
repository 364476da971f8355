/*
 * Describes the configuration's two source templates and applies a new pitch directly to the
 * background source, doing nothing if there is none.
 */
#include "game/flow/audio/TarnAudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Tarn {

DESCRIBE(AudioManagerConfig) {
    using C = AudioManagerConfig;
    type.Field("_backgroundMusic", &C::_backgroundMusic).Field("_ambientAudio", &C::_ambientAudio);
}

DESCRIBE(TarnAudioManager) {}

void TarnAudioManager::SetMusicPitch(float newPitch, float /*duration*/) {
    if (_backgroundMusicAudio)
        _backgroundMusicAudio->setPitch(newPitch);
}

} // namespace Tarn
