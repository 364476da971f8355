#pragma once

#include "audio/filters/AudioFilterBase.h"

namespace Murmel {

/// Makes the sound coarser, in level and in time.
class BitCrusher final : public AudioFilterBase {
    REFLECTED(BitCrusher, AudioFilterBase);

public:
    /// Fewer bits are quieter, too.
    int bitDepth() const { return _bitDepth; }
    void setBitDepth(int bits) { Write(_bitDepth, bits); }
    /// How many samples a second it keeps.
    int crushRate() const { return _crushRate; }
    void setCrushRate(int hertz) { Write(_crushRate, hertz); }
    float dryWet() const { return _dryWet; }
    void setDryWet(float dryWet) { Write(_dryWet, dryWet); }
    /// From 0, steps, to 1, straight lines between the samples that it keeps.
    float smooth() const { return _smooth; }
    void setSmooth(float smooth) { Write(_smooth, smooth); }
    bool mono() const { return _mono; }
    void setMono(bool mono) { Write(_mono, mono); }

private:
    void Process(std::span<float> data, int channels) override;

    int _bitDepth = 24;
    int _crushRate = 48000;
    float _dryWet = 1;
    float _smooth = 1;
    bool _mono = false;
};

/// Keeps one frame in so many, after a gentle low-pass.
class Downsampler final : public AudioFilterBase {
    REFLECTED(Downsampler, AudioFilterBase);

public:
    int downsampleFactor() const { return _downsampleFactor; }
    /// At least 1.
    void setDownsampleFactor(int factor);

private:
    void Process(std::span<float> data, int channels) override;

    int _downsampleFactor = 2;
    int _downsampleCounter = 0;
    std::array<float, kMostChannels> _filterState{};
    std::array<float, kMostChannels> _lastSampleValues{};
};

} // namespace Murmel
