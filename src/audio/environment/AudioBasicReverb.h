#pragma once

#include "audio/environment/ReverbZones.h"

namespace Murmel {

/// Glides the mixer's reverb and echo to the authored sound of the zones that the player is in.
class AudioBasicReverb final : public Component {
    REFLECTED(AudioBasicReverb, Component);

public:
    bool bypass = false;

    void Initialize(AudioMixer* mixer);
    void UpdateReverb();

    void EnterReverbZone(BasicReverbZone& reverbZone);
    void ExitReverbZone(BasicReverbZone& reverbZone);

private:
    static constexpr float kLerpSpeed = 5;

    void MoveTowardsZones(float fraction);

    Ref<AudioMixer> _mixer;
    ReverbSettings _reverb;
    EchoSettings _echo = kNoEcho;
    std::vector<Ref<BasicReverbZone>> _reverbZones;
};

} // namespace Murmel
