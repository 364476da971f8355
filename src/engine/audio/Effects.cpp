/*
 * Turns effect settings into filter coefficients, gains and delays, and runs interleaved stereo
 * through them in place. `Configure` does the limiting and the costlier maths; `Process` carries
 * filter states, delay lines and phases from one buffer to the next. An effect with a delay must
 * be configured before its first `Process`, since a delay that was never aimed is 0 frames long.
 * Such effects read their lines before writing the current frame, so a delay of one frame is the
 * shortest that finds a finished sample.
 */
#include "engine/audio/Effects.h"

#include "engine/core/Describe.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace Engine {

DESCRIBE_VALUE(PassSettings) {
    type.Field("cutoff", &PassSettings::cutoff).Field("resonance", &PassSettings::resonance);
}

DESCRIBE_VALUE(EchoSettings) {
    using S = EchoSettings;
    type.Field("delay", &S::delay).Field("decay", &S::decay).Field("channels", &S::channels);
    type.Field("dry", &S::dry).Field("wet", &S::wet);
}

DESCRIBE_VALUE(ChorusSettings) {
    using S = ChorusSettings;
    type.Field("dry", &S::dry).Field("wet1", &S::wet1).Field("wet2", &S::wet2).Field("wet3", &S::wet3);
    type.Field("delay", &S::delay).Field("rate", &S::rate).Field("depth", &S::depth);
}

DESCRIBE_VALUE(DistortionSettings) {
    type.Field("level", &DistortionSettings::level);
}

DESCRIBE_VALUE(ReverbSettings) {
    using S = ReverbSettings;
    type.Field("dryLevel", &S::dryLevel).Field("room", &S::room).Field("roomHF", &S::roomHF);
    type.Field("roomLF", &S::roomLF).Field("decayTime", &S::decayTime).Field("decayHFRatio", &S::decayHFRatio);
    type.Field("reflections", &S::reflections).Field("reflectDelay", &S::reflectDelay);
    type.Field("reverb", &S::reverb).Field("reverbDelay", &S::reverbDelay);
    type.Field("hfReference", &S::hfReference).Field("lfReference", &S::lfReference);
    type.Field("diffusion", &S::diffusion).Field("density", &S::density);
}

DESCRIBE_ENUM(ReverbPreset, Off, Room, Hall, Cave);

namespace {

constexpr float kSilentMillibels = -10000;

/// Not-a-number gives `min`.
float Limit(float value, float min, float max) {
    return value > min ? std::min(value, max) : min;
}

// A gain of 10^(level / 2000): -600 gives about 0.5. At -10000 or below, and for not-a-number, it
// is exactly 0 rather than a faint remainder.
float MillibelsToGain(float level, float loudest = 0) {
    return level > kSilentMillibels ? std::pow(10.0F, std::min(level, loudest) / 2000) : 0;
}

// The share of the gap to its input that a one-pole low-pass closes in each frame. It lies between
// 0 and 1 for any positive frequency, so the filter cannot overshoot.
float OnePoleRate(float hertz) {
    return 1 - std::exp(-2 * Math::Pi * hertz / Audio::kSampleRate);
}

} // namespace

// Fields that a preset does not name keep their defaults: the hall's first reflection comes after
// 0.02 s. `Off` returns the defaults, whose room level of -10000 silences both reflections and
// reverberation.
ReverbSettings ReverbSettings::Of(ReverbPreset preset) {
    switch (preset) {
    case ReverbPreset::Off: break;
    case ReverbPreset::Room:
        return {.room = -900, .roomHF = -400, .decayTime = 0.5F, .reflections = -600, .reflectDelay = 0.005F};
    case ReverbPreset::Hall: return {.room = -800, .roomHF = -500, .decayTime = 2.8F, .reflections = -1100};
    case ReverbPreset::Cave: return {.room = -600, .decayTime = 4, .decayHFRatio = 0.9F, .reflections = -400};
    }
    return {};
}

void SlidingDelay::Aim(float seconds) {
    // At least one frame, because a delay of 0 would read the slot that is about to be
    // overwritten, which holds the oldest sample.
    _target = std::max(1.0F, seconds * Audio::kSampleRate);
    // Until the first `Next` there is nothing to slide from, so the delay starts at its target
    // instead of creeping up from 0.
    if (!_hasBegun)
        _frames = _target;
}

template <BiquadShape Shape>
void PassEffect<Shape>::Configure(const Settings& settings) {
    _biquad = Biquad::Design(Shape, Limit(settings.cutoff, 10, 22000), Limit(settings.resonance, 0.1F, 10));
}

template <BiquadShape Shape>
void PassEffect<Shape>::Process(std::span<float> samples) {
    // The histories are worked on as copies and must be stored back after the loop, or the next
    // buffer would go on from a stale state and click.
    auto [left, right] = _histories;
    for (std::size_t i = 0; i < samples.size(); i += Audio::kChannels) {
        samples[i] = static_cast<float>(_biquad.Step(samples[i], left));
        samples[i + 1] = static_cast<float>(_biquad.Step(samples[i + 1], right));
    }
    _histories = {left, right};
}

// The members are defined in this source file, so other files can link only to the shapes
// instantiated here.
template class PassEffect<BiquadShape::LowPass>;
template class PassEffect<BiquadShape::HighPass>;

void EchoEffect::Configure(const Settings& settings) {
    // The count is rounded before it is compared with 0, so 0.4 also means all channels. The upper
    // limit keeps `Process` within `_lines`.
    const float channels = Math::Round(Limit(settings.channels, 0, Audio::kChannels));
    _settings = {.decay = Limit(settings.decay, 0, 1),
                 .channels = channels == 0 ? Audio::kChannels : channels,
                 .dry = Limit(settings.dry, 0, 1),
                 .wet = Limit(settings.wet, 0, 1)};
    _delay.Aim(Limit(settings.delay / 1000, 0.01F, kLongestSeconds));
}

void EchoEffect::Process(std::span<float> samples) {
    const auto channels = static_cast<std::size_t>(_settings.channels);
    for (std::size_t i = 0; i < samples.size(); i += Audio::kChannels) {
        // Stepped once per frame, not per channel, so that both sides share one delay and slide at
        // the intended speed.
        const double delay = _delay.Next();
        for (std::size_t channel = 0; channel < channels; ++channel) {
            float& sample = samples[i + channel];
            const float echo = _lines[channel].Read(delay);
            // The echo goes back into the line with the new sound. With a decay of 0.5, a click of
            // 1 returns as 1 after one delay, 0.5 after two and 0.25 after three.
            _lines[channel].Write(sample + _settings.decay * echo);
            sample = _settings.dry * sample + _settings.wet * echo;
        }
    }
}

void ChorusEffect::Configure(const Settings& settings) {
    _settings = {.dry = Limit(settings.dry, 0, 1),
                 .wet1 = Limit(settings.wet1, 0, 1),
                 .wet2 = Limit(settings.wet2, 0, 1),
                 .wet3 = Limit(settings.wet3, 0, 1),
                 .rate = Limit(settings.rate, 0, 20),
                 .depth = Limit(settings.depth, 0, 1)};
    // Half the line's length, because a depth of 1 can double the delay: 0.1 s wavers up to 0.2 s.
    _delay.Aim(Limit(settings.delay / 1000, 0, kLongestSeconds / 2));
}

void ChorusEffect::Process(std::span<float> samples) {
    for (std::size_t i = 0; i < samples.size(); i += Audio::kChannels) {
        const double delay = _delay.Next();
        // A delay of 1000 frames at a depth of 0.03 moves between 970 and 1030. At full depth it
        // would touch 0, hence the lower limit of one frame.
        const auto waver = [&](float sine) { return std::max(1.0, delay * (1 + _settings.depth * sine)); };
        const float angle = 2 * Math::Pi * static_cast<float>(_phase);
        const float sine = std::sin(angle);
        // A quarter and a half turn apart, so the three copies never all stretch together.
        const std::array delays{waver(sine), waver(std::cos(angle)), waver(-sine)};
        // Wrapping at one turn keeps the phase small, so it loses no precision however long the
        // effect runs.
        _phase = std::fmod(_phase + double{_settings.rate} / Audio::kSampleRate, 1);

        for (std::size_t channel = 0; channel < Audio::kChannels; ++channel) {
            float& sample = samples[i + channel];
            DelayLine& line = _lines[channel];
            const float copies = _settings.wet1 * line.Read(delays[0]) + _settings.wet2 * line.Read(delays[1]) +
                                 _settings.wet3 * line.Read(delays[2]);
            line.Write(sample);
            sample = _settings.dry * sample + copies;
        }
    }
}

void DistortionEffect::Configure(const Settings& settings) {
    // Stops short of 1, where the division below would be by zero.
    const float level = Limit(settings.level, 0, 0.99F);
    _drive = 2 * level / (1 - level);
}

void DistortionEffect::Process(std::span<float> samples) const {
    // Bends the wave while leaving 0 and full scale in place. Level 0.5 gives a drive of 2, which
    // lifts 0.5 to 3 * 0.5 / 2 = 0.75 and keeps 1 at 3 / 3 = 1.
    for (float& sample : samples)
        sample = (1 + _drive) * sample / (1 + _drive * std::abs(sample));
}

void ReverbEffect::Configure(const Settings& settings) {
    const float room = MillibelsToGain(settings.room);
    _dry = MillibelsToGain(settings.dryLevel);
    // These two levels may exceed full scale: 1000 gives a gain of about 3.2, and 2000 gives 10.
    _early = room * MillibelsToGain(settings.reflections, 1000);
    _late = room * MillibelsToGain(settings.reverb, 2000);
    _lowGain = MillibelsToGain(settings.roomLF);
    _highGain = MillibelsToGain(settings.roomHF);
    // The two ranges meet at 1000 Hz, so the low split never lies above the high one and the
    // middle band keeps its meaning.
    _lowRate = OnePoleRate(Limit(settings.lfReference, 20, 1000));
    _highRate = OnePoleRate(Limit(settings.hfReference, 1000, 20000));
    // Staying below 1 makes the feedback in `Diffuse` die away.
    _diffusion = 0.7F * Limit(settings.diffusion / 100, 0, 1);

    const float reflectDelay = Limit(settings.reflectDelay, 0, 0.3F);
    _earlyDelay.Aim(reflectDelay);
    // Counted from the first reflection. The longest sum, 0.4 s, fits in the half second that
    // `_input` holds.
    _lateDelay.Aim(reflectDelay + Limit(settings.reverbDelay, 0, 0.1F));
    ConfigureLoops(settings);
}

void ReverbEffect::ConfigureLoops(const Settings& settings) {
    // No two of these have a small ratio, which would ring.
    constexpr Quad kLongestRounds{0.0533F, 0.0641F, 0.0773F, 0.0929F};
    const float decayTime = Limit(settings.decayTime, 0.1F, 20);
    const float highDecayTime = decayTime * Limit(settings.decayHFRatio, 0.1F, 2);
    const float scale = 0.4F + 0.6F * Limit(settings.density / 100, 0, 1);
    for (int i = 0; i < kLineCount; ++i) {
        const float round = kLongestRounds[i] * scale;
        _loops[i].delay.Aim(round);
        // 0.001 is a fall of 60 dB, shared out over the rounds that fit in the decay time. A round
        // of 0.0533 s and a decay of 1 s give 0.69 per round. The result is always below 1, so the
        // loops cannot build up.
        _loops[i].lowGain = std::pow(0.001F, round / decayTime);
        _loops[i].highGain = std::pow(0.001F, round / highDecayTime);
    }
}

void ReverbEffect::Process(std::span<float> samples) {
    // In frames after the first reflection; left and right take turns.
    constexpr std::array kTaps{0.0, 211.0, 499.0, 787.0};
    for (std::size_t i = 0; i < samples.size(); i += Audio::kChannels) {
        const double first = _earlyDelay.Next();
        const float earlyLeft = 0.8F * _input.Read(first + kTaps[0]) - 0.6F * _input.Read(first + kTaps[2]);
        const float earlyRight = 0.8F * _input.Read(first + kTaps[1]) - 0.6F * _input.Read(first + kTaps[3]);
        // Both delays read `_input` before this frame is written to it. The order matters because
        // every delay counts back from the next write.
        const Quad late = Circulate(Diffuse(_input.Read(_lateDelay.Next())));
        // Reflections and reverberation are fed from one coloured mono line, while the dry sound
        // below keeps its stereo and its colour.
        _input.Write(Colour((samples[i] + samples[i + 1]) / 2));

        samples[i] = _dry * samples[i] + _early * earlyLeft + _late * (late[0] - late[2]);
        samples[i + 1] = _dry * samples[i + 1] + _early * earlyRight + _late * (late[1] - late[3]);
    }
}

float ReverbEffect::Colour(float sample) {
    _belowLow += _lowRate * (sample - _belowLow);
    _belowHigh += _highRate * (sample - _belowHigh);
    // The three bands add up to the input exactly, so gains of 1 change nothing.
    return _lowGain * _belowLow + (_belowHigh - _belowLow) + _highGain * (sample - _belowHigh);
}

// Four all-pass filters in a row: each smears a click into a train of echoes yet passes all
// frequencies equally loudly. With a diffusion of 0 they only delay, by 1466 frames in total.
float ReverbEffect::Diffuse(float sample) {
    constexpr std::array kAllpassFrames{173.0, 241.0, 439.0, 613.0};
    for (int i = 0; i < kLineCount; ++i) {
        const float delayed = _diffusers[i].Read(kAllpassFrames[i]);
        const float fed = sample + _diffusion * delayed;
        _diffusers[i].Write(fed);
        sample = delayed - _diffusion * fed;
    }
    return sample;
}

ReverbEffect::Quad ReverbEffect::Circulate(float sample) {
    Quad out;
    for (int i = 0; i < kLineCount; ++i) {
        Loop& loop = _loops[i];
        const float delayed = loop.line.Read(loop.delay.Next());
        // Splits what comes round into lows and the rest, so that each part can fade at its own
        // speed.
        loop.lows += _highRate * (delayed - loop.lows);
        out[i] = loop.lowGain * loop.lows + loop.highGain * (delayed - loop.lows);
    }

    // A Hadamard matrix spreads every line over all four without adding energy.
    const auto [a, b, c, d] = out;
    // The signs make the rows orthogonal, and the halving below restores the energy: {1, 0, 0, 0}
    // becomes four times 0.5, whose squares again add up to 1. Writing waits until all four lines
    // are read, since each one's input needs every output.
    const Quad mixed{a + b + c + d, a - b + c - d, a + b - c - d, a - b - c + d};
    for (int i = 0; i < kLineCount; ++i)
        _loops[i].line.Write((sample + mixed[i]) / 2);
    return out;
}

} // namespace Engine
