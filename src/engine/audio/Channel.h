#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace Engine {

class AudioFilter;
class AudioStream;
class Bus;

/// What a source tells its channel in every frame.
struct ChannelSettings {
    std::array<float, Audio::kChannels> gains{};
    float pitch = 1;
    bool loops = false;
    /// One that is not heard only moves its play head.
    bool isHeard = true;
    /// Paused, or still without its samples.
    bool isHeld = true;
    /// Null for the output itself.
    std::shared_ptr<Bus> bus;
};

/// The audio thread's side of one sound: its samples, play head and gains. All use of it is under the `AudioLock`.
class Channel {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    /// The most frames of the sound that one frame of the output may cover.
    static constexpr int kFastestStep = 16;

    /// Room to work in, which all channels share.
    struct Scratch {
        std::array<float, (Audio::kBufferFrames * kFastestStep + 4) * Audio::kChannels> input;
        std::array<float, Audio::kBufferSamples> output;
    };

    ChannelSettings settings;
    std::vector<AudioFilter*> filters;
    /// One of these gives the sound. Without either it is silent.
    std::shared_ptr<const std::vector<float>> samples;
    std::shared_ptr<AudioStream> stream;
    /// On the DSP clock.
    std::int64_t startFrame = 0;
    std::int64_t endFrame = kNever;

    /// A format without frames stands for a stream that has no end.
    explicit Channel(const SoundFormat& format) : _format(format), _lapEnd(format.frames) {}

    bool hasBegun() const { return _hasBegun; }
    bool hasEnded() const { return _hasEnded; }

    /// The play head, in seconds.
    double time() const;
    void Seek(double seconds);
    /// Gives a clip its stream, which continues from the play head.
    void Attach(std::shared_ptr<AudioStream> clipStream);

    /// Plays the buffer that begins at the frame `now`, adding it to `mix` unless that is empty.
    void Play(std::int64_t now, std::span<float> mix, Scratch& scratch);

private:
    bool isEndless() const { return _format.frames == 0; }
    double step() const;

    void Resample(std::span<float> output, std::span<float> input) const;
    void Gather(std::int64_t firstFrame, std::span<float> input) const;
    void CopySamples(std::int64_t firstFrame, std::span<float> input) const;
    void AddTo(std::span<float> mix, std::span<const float> output) const;
    void Advance(std::int64_t frames);

    SoundFormat _format;
    /// Both are frames of the sound, and count on through its loops.
    double _position = 0;
    std::int64_t _lapEnd;
    /// As they were at the end of the last buffer.
    std::array<float, Audio::kChannels> _gains{};
    bool _hasBegun = false;
    bool _hasEnded = false;
};

} // namespace Engine
