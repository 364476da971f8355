#pragma once

#include "audio/filters/AudioFilterBase.h"

namespace Murmel {

enum class LoudnessMeterType { Peak, RMS };

/// Measures each channel of the latest buffer, and changes nothing.
class LoudnessMeter final : public AudioFilterBase {
    REFLECTED(LoudnessMeter, AudioFilterBase);

public:
    /// The rate at which the smoothed levels follow.
    float lerpSpeed = 5;

    LoudnessMeter() { _channelLevels.reserve(kMostChannels); }

    LoudnessMeterType meterType() const { return _meterType; }
    void setMeterType(LoudnessMeterType type) { Write(_meterType, type); }

    std::vector<float> channelLevels() const;
    const std::vector<float>& channelLevelsLerped() const { return _channelLevelsLerped; }
    /// The mean of the channels; 0 before the first buffer.
    float GetAvg() const;

    void UpdateVariables(float deltaTime) override;

private:
    void Process(std::span<float> data, int channels) override;

    LoudnessMeterType _meterType = LoudnessMeterType::Peak;
    std::vector<float> _channelLevels;
    std::vector<float> _channelLevelsLerped;
};

} // namespace Murmel
