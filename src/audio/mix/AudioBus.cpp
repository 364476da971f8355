/*
 * Describes the fields that content sets on a bus, and returns its volume to the initial value on
 * enabling.
 */
#include "audio/mix/AudioBus.h"

#include "engine/audio/AudioMixer.h"

namespace Murmel {

DESCRIBE(AudioBus) {
    type.Attribute(FileEnding{".bus"});
    type.PublicField("audioSettingsGroup", &AudioBus::audioSettingsGroup);
    type.PublicField("mixerGroup", &AudioBus::mixerGroup).PublicField("busVolume", &AudioBus::busVolume);
}

void AudioBus::OnEnable() {
    if (busVolume)
        busVolume->Reset();
}

} // namespace Murmel
