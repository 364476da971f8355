#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Murmel {
class AudioAsset;
class AudioConfig;
} // namespace Murmel

namespace Tarn {

/// Starts the audio package and loads the game's songs.
class AudioInitializer final : public Component {
    REFLECTED(AudioInitializer, Component);

public:
    Ref<Murmel::AudioConfig> audioConfiguration;
    std::vector<Ref<Murmel::AudioAsset>> Music;

private:
    void Awake();
    void Start() { LoadInitialSoundscape(); }

    void LoadInitialSoundscape();
};

} // namespace Tarn
