/*
 * Initialises the audio manager in `Awake`, if a configuration is set, and hands the listed songs
 * to the music manager in `Start`. It loads them without playing any, and does nothing if there is
 * no music manager.
 */
#include "game/flow/audio/AudioInitializer.h"

#include "audio/content/AudioAsset.h"
#include "audio/mix/MusicManager.h"
#include "audio/runtime/AudioConfig.h"
#include "audio/runtime/AudioManager.h"

namespace Tarn {

DESCRIBE(AudioInitializer) {
    using C = AudioInitializer;
    type.PublicField("audioConfiguration", &C::audioConfiguration).PublicField("Music", &C::Music);
}

void AudioInitializer::Awake() {
    if (audioConfiguration)
        Murmel::AudioManager::Initialize(*audioConfiguration);
}

void AudioInitializer::LoadInitialSoundscape() {
    Murmel::MusicManager* music = Murmel::MusicManager::instance();
    if (!music)
        return;
    for (const Ref<Murmel::AudioAsset>& song : Music)
        music->LoadSong(song.Get());
}

} // namespace Tarn
