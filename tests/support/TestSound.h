#pragma once

#include "support/TestEngine.h"

#include <span>
#include <vector>

namespace Testing {

/// A mono sine, or for 0 Hz a steady level.
struct Tone {
    float hertz = 0;
    float seconds = 1;
    float level = 1;
    int sampleRate = 48000;

    std::vector<float> Samples() const;
    /// A sound file of the content. It is not compressed, whatever its key ends in.
    ContentFile As(std::string key) const;
};

/// Keeps all that the mixer puts out from now on. One at a time, while the engine runs.
class Recording {
public:
    std::vector<float> left;
    std::vector<float> right;

    Recording();
    Recording(const Recording&) = delete;
    ~Recording();

    void Clear();
    /// Of the left channel; -1 when it is all silent.
    int firstSoundingFrame() const;
    int lastSoundingFrame() const;
    /// The level of that frequency on the left, over the last tenth of a second.
    float LevelAt(float hertz) const;
};

/// The amplitude of one frequency in mono samples at the mixer's rate.
float LevelAt(std::span<const float> samples, float hertz);

} // namespace Testing
