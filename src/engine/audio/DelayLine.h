#pragma once

#include "engine/audio/Audio.h"

#include <bit>
#include <cmath>
#include <vector>

namespace Engine {

/// The recent past of one channel. Its length is a power of two, so that every index wraps with a mask.
class DelayLine {
public:
    explicit DelayLine(float seconds)
        : _samples(std::bit_ceil(static_cast<std::size_t>(std::ceil(seconds * Audio::kSampleRate)))) {}

    /// What was written `frames` writes before the next one, interpolated. `frames` is not negative.
    float Read(double frames) const {
        const auto whole = static_cast<std::int64_t>(frames);
        const float newer = At(_head - whole);
        return newer + (At(_head - whole - 1) - newer) * static_cast<float>(frames - static_cast<double>(whole));
    }

    void Write(float sample) { _samples[_head++ & mask()] = sample; }

private:
    std::size_t mask() const { return _samples.size() - 1; }
    float At(std::size_t index) const { return _samples[index & mask()]; }

    std::vector<float> _samples;
    std::size_t _head = 0;
};

} // namespace Engine
