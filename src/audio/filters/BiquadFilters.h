#pragma once

#include "audio/filters/AudioFilterBase.h"
#include "engine/audio/Biquad.h"
#include "engine/math/Math.h"

namespace Murmel {

/// An equaliser band. Its type, Q, frequency and gain take effect in `UpdateVariables`.
class BiquadFilters final : public AudioFilterBase {
    REFLECTED(BiquadFilters, AudioFilterBase);

public:
    using FilterType = BiquadShape;

    FilterType type() const { return _type; }
    void setType(FilterType type) { _type = type; }
    double q() const { return _q; }
    void setQ(double q) { _q = Math::Clamp(q, 0.3, 5); }
    /// In hertz.
    double frequency() const { return _frequency; }
    void setFrequency(double hertz) { _frequency = Math::Clamp(hertz, 100, 22000); }
    /// In decibels, for the shelves and the peak.
    double gain() const { return _gain; }
    void setGain(double decibels) { _gain = Math::Clamp(decibels, -30, 30); }
    /// Of the filtered part.
    float vol() const { return _vol; }
    void setVol(float vol) { Write(_vol, Math::Clamp01(vol)); }
    double dryWet() const { return _dryWet; }
    void setDryWet(double dryWet) { Write(_dryWet, Math::Clamp(dryWet, 0, 1)); }

    void UpdateVariables(float deltaTime) override;

private:
    void Awake() { UpdateVariables(0); }
    void Process(std::span<float> data, int channels) override;

    FilterType _type = FilterType::HighShelf;
    double _q = 0.6;
    double _frequency = 250;
    double _gain = 0;
    float _vol = 1;
    double _dryWet = 1;
    Biquad _coefficients;
    std::array<Biquad::History, kMostChannels> _delayedSamples;
};

} // namespace Murmel
