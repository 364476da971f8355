/*
 * Filters a voice's sound with one biquad and mixes the result with the dry signal.
 * UpdateVariables turns the type, Q, frequency and gain into coefficients, and Process reads only
 * those, so a new setting is not heard before the next update.
 */
#include "audio/filters/BiquadFilters.h"

namespace Murmel {

DESCRIBE(BiquadFilters) {}

void BiquadFilters::UpdateVariables(float /*deltaTime*/) {
    // A NaN in one of the three makes the sum NaN, so one test covers them all; the last good
    // coefficients then stay in use.
    if (!bypass() && !std::isnan(_q + _frequency + _gain))
        Write(_coefficients, Biquad::Design(_type, _frequency, _q, _gain));
}

void BiquadFilters::Process(std::span<float> data, int channels) {
    const Biquad biquad = _coefficients;
    const double dry = 1 - _dryWet;
    // The volume scales only the wet part: a mix of 0.25 at volume 0.5 gives 0.75 dry and 0.125
    // wet.
    const double wet = _dryWet * _vol;
    const auto step = [&](float& sample, Biquad::History& history) {
        const double x = sample;
        sample = std::clamp(static_cast<float>(dry * x + wet * biquad.Step(x, history)), -1.0F, 1.0F);
    };

    if (channels == 2 && data.size() % 2 == 0) {
        // Both channels in one pass, so that the processor works on the two at once.
        Biquad::History left = _delayedSamples[0];
        Biquad::History right = _delayedSamples[1];
        for (std::size_t i = 0; i < data.size(); i += 2) {
            step(data[i], left);
            step(data[i + 1], right);
        }
        _delayedSamples[0] = left;
        _delayedSamples[1] = right;
        return;
    }
    // Channels beyond kMostChannels have no history and pass unfiltered. Each history is written
    // back so that the filter runs on smoothly into the next buffer.
    for (int channel = 0; channel < Math::Min(channels, kMostChannels); ++channel) {
        Biquad::History history = _delayedSamples[channel];
        for (std::size_t i = channel; i < data.size(); i += channels)
            step(data[i], history);
        _delayedSamples[channel] = history;
    }
}

} // namespace Murmel
