#pragma once

#include "engine/audio/Biquad.h"
#include "engine/audio/DelayLine.h"
#include "engine/audio/EffectSettings.h"

#include <array>
#include <span>

// Each effect works on interleaved stereo in place, allocates only when it is made, and accepts any settings.

namespace Engine {

/// A delay, in frames, that slides to a new length as a tape head would, since a jump would click.
class SlidingDelay {
public:
    void Aim(float seconds);

    double Next() {
        constexpr double kSpeed = 0.25;
        _hasBegun = true;
        const double gap = _target - _frames;
        return _frames += gap > kSpeed ? kSpeed : gap < -kSpeed ? -kSpeed : gap;
    }

private:
    double _frames = 0;
    double _target = 0;
    bool _hasBegun = false;
};

template <BiquadShape Shape>
class PassEffect {
public:
    using Settings = PassSettings;

    void Configure(const Settings& settings);
    void Process(std::span<float> samples);

private:
    Biquad _biquad;
    std::array<Biquad::History, Audio::kChannels> _histories;
};

using LowPassEffect = PassEffect<BiquadShape::LowPass>;
using HighPassEffect = PassEffect<BiquadShape::HighPass>;

class EchoEffect {
public:
    using Settings = EchoSettings;

    void Configure(const Settings& settings);
    void Process(std::span<float> samples);

private:
    static constexpr float kLongestSeconds = 5;

    Settings _settings;
    SlidingDelay _delay;
    std::array<DelayLine, Audio::kChannels> _lines{DelayLine(kLongestSeconds), DelayLine(kLongestSeconds)};
};

class ChorusEffect {
public:
    using Settings = ChorusSettings;

    void Configure(const Settings& settings);
    void Process(std::span<float> samples);

private:
    /// The longest delay at the full depth.
    static constexpr float kLongestSeconds = 0.2F;

    Settings _settings;
    SlidingDelay _delay;
    /// In turns.
    double _phase = 0;
    std::array<DelayLine, Audio::kChannels> _lines{DelayLine(kLongestSeconds), DelayLine(kLongestSeconds)};
};

class DistortionEffect {
public:
    using Settings = DistortionSettings;

    void Configure(const Settings& settings);
    void Process(std::span<float> samples) const;

private:
    float _drive = 0;
};

/// Early reflections from taps on a delay line; the reverberation from four delay lines that feed each other.
class ReverbEffect {
public:
    using Settings = ReverbSettings;

    void Configure(const Settings& settings);
    void Process(std::span<float> samples);

private:
    static constexpr int kLineCount = 4;
    using Quad = std::array<float, kLineCount>;

    struct Loop {
        DelayLine line{0.1F};
        SlidingDelay delay;
        /// What is left of low and of high frequencies after one round.
        float lowGain = 0;
        float highGain = 0;
        float lows = 0;
    };

    void ConfigureLoops(const Settings& settings);
    /// Applies the room's level to each of its three bands.
    float Colour(float sample);
    float Diffuse(float sample);
    Quad Circulate(float sample);

    float _dry = 1;
    float _early = 0;
    float _late = 0;
    float _lowGain = 1;
    float _highGain = 1;
    /// The rates of the one-pole filters that split the bands, and their states.
    float _lowRate = 0;
    float _highRate = 0;
    float _belowLow = 0;
    float _belowHigh = 0;
    float _diffusion = 0;

    DelayLine _input{0.5F};
    SlidingDelay _earlyDelay;
    SlidingDelay _lateDelay;
    std::array<DelayLine, kLineCount> _diffusers{DelayLine(0.02F), DelayLine(0.02F), DelayLine(0.02F),
                                                 DelayLine(0.02F)};
    std::array<Loop, kLineCount> _loops;
};

} // namespace Engine
