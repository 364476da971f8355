/*
 * Measures the peak or RMS level of each channel as buffers pass, and smooths the levels for
 * display. Process writes the raw levels, UpdateVariables moves the smoothed ones towards them,
 * and readers outside processing take AudioLock to reach the raw ones.
 */
#include "audio/filters/LoudnessMeter.h"

namespace Murmel {

DESCRIBE(LoudnessMeter) {}

std::vector<float> LoudnessMeter::channelLevels() const {
    const AudioLock lock;
    return _channelLevels;
}

float LoudnessMeter::GetAvg() const {
    // Works on a copy, so the lock is not held while averaging.
    const std::vector<float> levels = channelLevels();
    return levels.empty() ? 0 : std::reduce(levels.begin(), levels.end()) / static_cast<float>(levels.size());
}

void LoudnessMeter::UpdateVariables(float deltaTime) {
    const AudioLock lock;
    _channelLevelsLerped.resize(_channelLevels.size());
    // At speed 5 and a step of 0.02 s, a level covers a tenth of the remaining distance. New
    // channels start from 0.
    for (std::size_t i = 0; i < _channelLevels.size(); ++i)
        _channelLevelsLerped[i] = Math::Lerp(_channelLevelsLerped[i], _channelLevels[i], lerpSpeed * deltaTime);
}

void LoudnessMeter::Process(std::span<float> data, int channels) {
    const auto frames = static_cast<float>(data.size() / channels);
    // The constructor reserved kMostChannels, so up to that many channels this does not allocate.
    _channelLevels.resize(channels);
    for (int channel = 0; channel < channels; ++channel) {
        float peak = 0;
        float energy = 0;
        for (std::size_t i = channel; i < data.size(); i += channels) {
            peak = Math::Max(Math::Abs(data[i]), peak);
            energy += data[i] * data[i];
        }
        // For the samples 1 and 0 the peak is 1 and the RMS is the root of 1 / 2, about 0.71.
        _channelLevels[channel] = _meterType == LoudnessMeterType::Peak ? peak : Math::Sqrt(energy / frames);
    }
}

} // namespace Murmel
