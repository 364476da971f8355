#pragma once

#include "audio/content/AudioAsset.h"
#include "audio/mix/AudioVolume.h"

namespace Engine {
class AudioMixerGroup;
}

namespace Murmel {

/// Where the voices of a cue go: which of the player's volumes applies to them, and into which mixer group.
class AudioBus final : public AudioAsset {
    REFLECTED(AudioBus, AudioAsset);

public:
    AudioSettingsGroupType audioSettingsGroup = AudioSettingsGroupType::SFX;
    Ref<AudioMixerGroup> mixerGroup;
    Shared<AudioVolume> busVolume = MakeShared<AudioVolume>();

private:
    void OnEnable() override;
};

} // namespace Murmel
