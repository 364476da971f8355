/*
 * Passes sound between voices: a send keeps a scaled copy of its buffer, and a receive sums the
 * copies of its sends into its own voice's buffer. Links are made from the send, through
 * setReceives, but the receive holds the list that processing reads.
 */
#include "audio/filters/AudioSend.h"

namespace Murmel {

DESCRIBE(AudioSend) {}
DESCRIBE(AudioReceive) {}

void AudioSend::setReceives(std::vector<Ref<AudioReceive>> receives) {
    const bool joins = !receives.empty();
    for (const Ref<AudioReceive>& receive : joins ? receives : _audioReceives) {
        if (receive && joins)
            receive->AssignSends(*this);
        else if (receive)
            receive->RemoveSends(*this);
    }
    _audioReceives = std::move(receives);
}

void AudioSend::ClearData() {
    const AudioLock lock;
    _cachedData.fill(0);
}

void AudioSend::Process(std::span<float> data, int /*channels*/) {
    for (std::size_t i = 0; i < Math::Min(data.size(), _cachedData.size()); ++i) {
        // With both volumes at 0.5, a sample of 0.8 leaves 0.4 in the copy and 0.2 in the sound.
        _cachedData[i] = data[i] * _volBeforeSend;
        data[i] = _cachedData[i] * _volAfterSend;
    }
}

void AudioReceive::Process(std::span<float> data, int /*channels*/) {
    std::array<float, Audio::kBufferSamples> mixedData{};
    for (const Pinned<AudioSend>& link : _sends) {
        if (const AudioSend* send = link.Get())
            std::ranges::transform(mixedData, send->_cachedData, mixedData.begin(), std::plus());
    }
    for (std::size_t i = 0; i < Math::Min(data.size(), mixedData.size()); ++i) {
        const float received = mixedData[i] * _vol;
        // Without live sends the sum is 0, so adding changes nothing, but multiplying gives
        // silence.
        data[i] = _multiplyMode ? data[i] * received : data[i] + received;
    }
}

void AudioReceive::OnDestroy() {
    const AudioLock lock;
    _sends.clear();
}

void AudioReceive::Relist(AudioSend* send, bool isListed) {
    // Built before the lock is taken, and the old list is freed after its release, so the lock
    // covers only the swap. Leaving the send out first keeps it from being listed twice.
    std::vector<Pinned<AudioSend>> sends;
    for (const Pinned<AudioSend>& link : _sends) {
        if (link.Get() && link.Get() != send)
            sends.push_back(link);
    }
    if (isListed)
        sends.emplace_back(*send);
    const AudioLock lock;
    _sends.swap(sends);
}

} // namespace Murmel
