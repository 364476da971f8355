/*
 * Roughens a voice's sound in two ways. The bit crusher rounds levels and holds or slopes between
 * kept samples, starting its grid anew with each buffer. The downsampler low-passes the sound and
 * repeats one kept frame, with a counter and filter state that carry on from buffer to buffer.
 */
#include "audio/filters/LoFiFilters.h"

namespace Murmel {
namespace {

void MixToMono(std::span<float> data, int channels) {
    for (std::size_t i = 0; i < data.size(); i += channels) {
        const std::span frame = data.subspan(i, channels);
        std::ranges::fill(frame, std::reduce(frame.begin(), frame.end()) / static_cast<float>(channels));
    }
}

} // namespace

DESCRIBE(BitCrusher) {}
DESCRIBE(Downsampler) {}

void BitCrusher::Process(std::span<float> data, int channels) {
    const auto bits = static_cast<float>(Math::Clamp(_bitDepth, 1, 32));
    const float steps = std::exp2(bits - 1);
    // 1 at 24 bits.
    const float gain = Math::Ln(bits + 1) / Math::Ln(25);
    // At 2 bits there are 2 steps, so 0.6 rounds to 0.5 and the gain of 0.34 makes it 0.17. Above
    // 24 bits the gain exceeds 1, which the clamp catches.
    const auto crush = [&](float x) { return Math::Clamp(gain * Math::Round(steps * x) / steps, -1, 1); };
    // Frames per kept sample, rounded down: 48000 / 20000 gives 2. A rate of 0 or less, or one
    // above the sample rate, gives 1, which holds nothing.
    const int hold = _crushRate > 0 ? Math::Max(Audio::kSampleRate / _crushRate, 1) : 1;
    const std::size_t stride = static_cast<std::size_t>(hold) * channels;
    // Done in place before the crushing, so the dry part of the mix is mono too.
    if (_mono)
        MixToMono(data, channels);

    for (int channel = 0; channel < channels; ++channel) {
        for (std::size_t first = channel; first < data.size(); first += stride) {
            const std::size_t next = first + stride;
            float value = crush(data[first]);
            // The next kept sample is still untouched input here, since the loop below stops short
            // of it. The last group of a buffer has no next one and stays flat.
            const float rise = _smooth > 0 && next < data.size() ? crush(data[next]) - value : 0;
            for (std::size_t i = first; i < Math::Min(next, data.size()); i += channels) {
                data[i] = Math::LerpUnclamped(data[i], value, _dryWet);
                value += rise / static_cast<float>(hold) * _smooth;
            }
        }
    }
}

void Downsampler::setDownsampleFactor(int factor) {
    Write(_downsampleFactor, Math::Max(factor, 1));
}

void Downsampler::Process(std::span<float> data, int channels) {
    // One pole, at half the reduced rate.
    const float alpha = Math::Pi / (Math::Pi + static_cast<float>(_downsampleFactor));
    for (std::size_t i = 0; i < data.size(); i += channels) {
        const bool isKept = _downsampleCounter < 1;
        // With a factor of 3 the counter goes 0, 2, 1, 0, and a frame is kept at each 0.
        _downsampleCounter = (isKept ? _downsampleFactor : _downsampleCounter) - 1;
        for (int channel = 0; channel < Math::Min(channels, kMostChannels); ++channel) {
            // Runs on dropped frames as well, so that a kept value reflects the sound in between.
            _filterState[channel] += alpha * (data[i + channel] - _filterState[channel]);
            if (isKept)
                _lastSampleValues[channel] = _filterState[channel];
            data[i + channel] = _lastSampleValues[channel];
        }
    }
}

} // namespace Murmel
