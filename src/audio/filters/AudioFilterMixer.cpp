/*
 * Runs a list of filters over each buffer, and lets the main thread replace that list while the
 * sound plays.
 */
#include "audio/filters/AudioFilterMixer.h"

namespace Murmel {

DESCRIBE(AudioFilterMixer) {}

void AudioFilterMixer::setFilters(const std::vector<Ref<IAudioFilter>>& filters) {
    if (std::ranges::equal(filters, _filters, {}, &Ref<IAudioFilter>::Get, &Pinned<IAudioFilter>::Get))
        return;
    std::vector<Pinned<IAudioFilter>> pinned;
    for (const Ref<IAudioFilter>& filter : filters) {
        if (filter)
            pinned.emplace_back(*filter);
    }
    // The new list is built before the lock is taken, and the old one is released after it, since
    // `pinned` outlives `lock`. The audio thread thus waits only for the swap.
    const AudioLock lock;
    _filters.swap(pinned);
}

void AudioFilterMixer::setSynthesizerMode(bool isOn) {
    if (isOn == _synthesizerMode)
        return;
    const AudioLock lock;
    _synthesizerMode = isOn;
}

void AudioFilterMixer::Process(std::span<float> samples, int channels) {
    if (_synthesizerMode)
        std::ranges::fill(samples, 0.0F);
    for (const Pinned<IAudioFilter>& link : _filters) {
        // A destroyed filter gives null here and is skipped.
        if (IAudioFilter* filter = link.Get())
            filter->ProcessSamples(samples, channels);
    }
}

} // namespace Murmel
