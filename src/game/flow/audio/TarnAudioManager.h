#pragma once

#include "engine/assets/Asset.h"
#include "game/world/utility/TarnManager.h"

namespace Engine {
class AudioSource;
} // namespace Engine

namespace Tarn {

class AudioManagerConfig final : public Asset {
    REFLECTED(AudioManagerConfig, Asset);

public:
    /// Templates, both optional.
    Ref<AudioSource> backgroundMusic() const { return _backgroundMusic; }
    Ref<AudioSource> ambientAudio() const { return _ambientAudio; }

private:
    Ref<AudioSource> _backgroundMusic;
    Ref<AudioSource> _ambientAudio;
};

/// The game instance's place for plain background sources. Songs and ambiences go through the audio package instead.
class TarnAudioManager final : public TarnManager {
    REFLECTED(TarnAudioManager, TarnManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = AudioManagerConfig;

    explicit TarnAudioManager(Ref<Configuration> config) : _audioManagerConfig(config) {}

    /// At once, and only if there is a background source.
    void SetMusicPitch(float newPitch, float duration);

private:
    Ref<AudioManagerConfig> _audioManagerConfig;
    Ref<AudioSource> _backgroundMusicAudio;
};

} // namespace Tarn
