#include "audio/filters/BiquadFilters.h"

namespace Murmel {

DESCRIBE(BiquadFilters) {}

void BiquadFilters::UpdateVariables(float /*deltaTime*/) {
    if (!bypass() && !std::isnan(_q + _frequency + _gain))
        Write(_coefficients, Biquad::Design(_type, _frequency, _q, _gain));
}

void BiquadFilters::Process(std::span<float> data, int channels) {
    const Biquad biquad = _coefficients;
    const double dry = 1 - _dryWet;
    const double wet = _dryWet * _vol;
    for (int channel = 0; channel < Math::Min(channels, kMostChannels); ++channel) {
        Biquad::History history = _delayedSamples[channel];
        for (std::size_t i = channel; i < data.size(); i += channels) {
            const double x = data[i];
            data[i] = std::clamp(static_cast<float>(dry * x + wet * biquad.Step(x, history)), -1.0F, 1.0F);
        }
        _delayedSamples[channel] = history;
    }
}

} // namespace Murmel
