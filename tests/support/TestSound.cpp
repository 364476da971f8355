/*
 * Makes test tones, as samples or as the bytes of a WAV file, and measures what the mixer plays.
 * `Tone` and `LevelAt` take their phase from the same `AngleAt`, so a tone that is played
 * unchanged is measured at its own level. A `Recording` splits the mixer's interleaved buffers
 * into two channels, and its queries look at the left one.
 */
#include "support/TestSound.h"

#include "engine/audio/Audio.h"

#include <complex>

namespace Testing {
namespace {

using namespace Engine;

template <class... Values>
std::string BytesOf(Values... values) {
    return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

// At 0 Hz the angle stays 0 and its cosine 1, which makes the steady level.
double AngleAt(std::size_t frame, float hertz, int sampleRate) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / sampleRate;
}

bool IsSounding(float sample) {
    return std::abs(sample) > 1e-6F;
}

} // namespace

std::vector<float> Tone::Samples() const {
    std::vector<float> samples(Math::RoundToInt(double{seconds} * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = level * static_cast<float>(std::cos(AngleAt(i, hertz, sampleRate)));
    return samples;
}

ContentFile Tone::As(std::string key) const {
    constexpr std::int16_t kFloatFormat = 3;
    const std::vector<float> samples = Samples();
    const auto size = static_cast<int>(samples.size() * sizeof(float));
    const std::string format =
        BytesOf(kFloatFormat, std::int16_t{1}, sampleRate, sampleRate * 4, std::int16_t{4}, std::int16_t{32});
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. One second at 48000 Hz has 192000 bytes of data, so it
    // says 192036.
    return {std::move(key), "RIFF" + BytesOf(size + 36) + "WAVEfmt " + BytesOf(16) + format + "data" + BytesOf(size) +
                                std::string(reinterpret_cast<const char*>(samples.data()), size)};
}

Recording::Recording() {
    // The recorder holds `this`, so the destructor has to take it off again, and the object cannot
    // be copied.
    Audio::SetRecorder([this](std::span<const float> buffer) {
        for (std::size_t i = 0; i < buffer.size(); i += Audio::kChannels) {
            left.push_back(buffer[i]);
            right.push_back(buffer[i + 1]);
        }
    });
}

Recording::~Recording() {
    Audio::SetRecorder({});
}

void Recording::Clear() {
    left.clear();
    right.clear();
}

int Recording::firstSoundingFrame() const {
    const auto found = std::ranges::find_if(left, IsSounding);
    return found == left.end() ? -1 : static_cast<int>(found - left.begin());
}

int Recording::lastSoundingFrame() const {
    // For 0, 0.5, 0 the distance to `rend` is 2, and the answer 1. All silence gives 0 - 1 = -1.
    return static_cast<int>(left.rend() - std::find_if(left.rbegin(), left.rend(), IsSounding)) - 1;
}

float Recording::LevelAt(float hertz) const {
    return Testing::LevelAt(std::span(left).last(std::min<std::size_t>(left.size(), Audio::kSampleRate / 10)), hertz);
}

float LevelAt(std::span<const float> samples, float hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += double{samples[i]} * std::polar(1.0, AngleAt(i, hertz, Audio::kSampleRate));
    // A cosine of level 0.5 over n samples sums to about n * 0.25, as half of it lies at the
    // negative frequency; hence the doubling. A steady level sums to n times itself and needs
    // none.
    return static_cast<float>(std::abs(sum) * (hertz > 0 ? 2 : 1) / static_cast<double>(samples.size()));
}

} // namespace Testing
