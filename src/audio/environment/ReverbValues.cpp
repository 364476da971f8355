/*
 * Writes reverb and echo settings to a mixer and blends them, each by a walk over a table that
 * pairs a parameter's name with the member that holds its value. A setting takes part in both only
 * through its entry in the table.
 */
#include "audio/environment/ReverbValues.h"

#include "engine/audio/AudioMixer.h"

namespace Murmel {

void MixerParameters::Write(AudioMixer* mixer, const ReverbSettings& reverb) {
    if (!mixer)
        return;
    for (const auto& [name, value] : kReverbParameters)
        mixer->SetFloat(name, reverb.*value);
}

void MixerParameters::Write(AudioMixer* mixer, const EchoSettings& echo) {
    if (!mixer)
        return;
    for (const auto& [name, value] : kEchoParameters)
        mixer->SetFloat(name, echo.*value);
}

void MixerParameters::WriteBypass(AudioMixer* mixer, bool withEcho) {
    if (!mixer)
        return;
    mixer->SetFloat("DryLevel", 0);
    mixer->SetFloat("Room", -10000);
    if (withEcho) {
        mixer->SetFloat("EchoDry", 1);
        mixer->SetFloat("EchoWet", 0);
    }
}

void Blend(ReverbSettings& settings, const ReverbSettings& target, float fraction) {
    // A `dryLevel` of -200 with a target of 0 and a fraction of 0.25 becomes -150.
    for (const auto& [name, value] : kReverbParameters)
        settings.*value = Math::Lerp(settings.*value, target.*value, fraction);
}

void Blend(EchoSettings& settings, const EchoSettings& target, float fraction) {
    for (const auto& [name, value] : kEchoParameters)
        settings.*value = Math::Lerp(settings.*value, target.*value, fraction);
}

} // namespace Murmel
