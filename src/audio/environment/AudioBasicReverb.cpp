/*
 * Blends the settings of the zones with the lowest priority number into a target, and moves the
 * mixer's reverb and echo towards it. UpdateReverb drops dead zones, sorts the rest, moves the
 * current sound and writes it, in that order, as MoveTowardsZones takes the front zone for the
 * leading one.
 */
#include "audio/environment/AudioBasicReverb.h"

#include "engine/audio/AudioMixer.h"

namespace Murmel {

DESCRIBE(AudioBasicReverb) {}

void AudioBasicReverb::Initialize(AudioMixer* mixer) {
    _mixer = mixer;
}

void AudioBasicReverb::UpdateReverb() {
    // The current reverb and echo are left alone, so the glide resumes from them once bypass ends.
    if (bypass) {
        MixerParameters::WriteBypass(_mixer.Get(), true);
        return;
    }
    // Dead references must go before the sort, which reads each zone's priority. The sort is
    // stable, so ties stay in order of entry.
    std::erase_if(_reverbZones, std::logical_not());
    std::ranges::stable_sort(_reverbZones, {}, [](const Ref<BasicReverbZone>& zone) { return zone->priority; });
    MoveTowardsZones(kLerpSpeed * Time::deltaTime());
    MixerParameters::Write(_mixer.Get(), _reverb);
    MixerParameters::Write(_mixer.Get(), _echo);
}

void AudioBasicReverb::EnterReverbZone(BasicReverbZone& reverbZone) {
    // A zone listed twice would be blended twice.
    if (std::ranges::count(_reverbZones, Ref(reverbZone)) == 0)
        _reverbZones.emplace_back(reverbZone);
}

void AudioBasicReverb::ExitReverbZone(BasicReverbZone& reverbZone) {
    std::erase(_reverbZones, &reverbZone);
}

void AudioBasicReverb::MoveTowardsZones(float fraction) {
    // A leading zone without a config freezes the sound as it is, whereas no zones at all lets it
    // glide back to neutral.
    if (!_reverbZones.empty() && !_reverbZones.front()->config)
        return;
    ReverbSettings reverb;
    EchoSettings echo = kNoEcho;
    // The first zone replaces the neutral sound; each that ties with it is folded in by half.
    float weight = 1;
    // Three tied zones end up with shares of 1/4, 1/4 and 1/2, so the latest counts most. A tied
    // zone without a config is passed over and does not change the weight.
    for (const Ref<BasicReverbZone>& zone : _reverbZones) {
        if (zone->priority != _reverbZones.front()->priority || !zone->config)
            continue;
        Blend(reverb, zone->config->reverb, weight);
        Blend(echo, zone->config->echo, weight);
        weight = 0.5F;
    }
    Blend(_reverb, reverb, fraction);
    Blend(_echo, echo, fraction);
}

} // namespace Murmel
