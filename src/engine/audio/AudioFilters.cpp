/*
 * Prepares a filter when it is enabled, and has the sources beside it rebuild their filter lists
 * whenever it is enabled or disabled.
 */
#include "engine/audio/AudioFilters.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

DESCRIBE(AudioFilter) {}
DESCRIBE(LowPassFilter) {}
DESCRIBE(HighPassFilter) {}
DESCRIBE(EchoFilter) {}
DESCRIBE(ChorusFilter) {}
DESCRIBE(ReverbFilter) {}
DESCRIBE(DistortionFilter) {}

void AudioFilter::OnEnable() {
    // Must precede the refresh, after which the audio thread may call Process.
    Prepare();
    RefreshSources();
}

void AudioFilter::RefreshSources() {
    for (const Ref<AudioSource>& source : GetComponents<AudioSource>())
        source->RefreshFilters();
}

} // namespace Engine
