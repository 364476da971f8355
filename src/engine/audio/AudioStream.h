#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Samples that are made while they play, such as a video's: see `AudioSource::PlayStream`. Any thread may write.
class AudioStream {
public:
    static constexpr int kCapacityFrames = 1 << 17;

    /// Throws `InvalidArgument` unless there are one or two channels and the rate is positive.
    AudioStream(int channels, int sampleRate);

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }

    /// How many frames wait to be played, and how many more fit.
    int queuedFrames() const;
    int freeFrames() const;

    /// Appends as many of the interleaved frames as fit, and answers their number.
    int Write(std::span<const float> samples);
    /// Drops what has not been played.
    void Clear();

private:
    friend class Channel;
    friend class ClipStreamer;

    std::int64_t writtenFrames() const;
    /// Frames that it does not hold are silent.
    void Read(std::int64_t firstFrame, std::span<float> into) const;
    std::size_t IndexOf(std::int64_t frame) const;

    int _channels;
    int _sampleRate;
    std::vector<float> _ring;
    /// Both count frames from the start of the sound.
    std::int64_t _played = 0;
    std::int64_t _written = 0;
};

} // namespace Engine
