/*
 * `Play` renders one buffer of a sound: it cuts the sound to its start and end on the DSP clock,
 * gathers input around the play head, resamples it to stereo, runs the filters and adds the result
 * to the mix with gliding gains. Then the play head advances, heard or not. It counts on through
 * loops, with `_lapEnd` marking where the current lap ends. Input comes from whole samples in
 * memory or from a stream, whose counters follow the play head.
 */
#include "engine/audio/Channel.h"

#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioStream.h"

#include <algorithm>

namespace Engine {
namespace {

/// Catmull-Rom interpolation to stereo. `position` counts from the second frame of `input`.
template <int Channels>
void Interpolate(const float* input, double position, double step, std::span<float> output) {
    // With 32 binary places, the index and the fraction are a shift and a truncation.
    constexpr double kOne = 1ULL << 32;
    // Position 1.5 becomes index 1 in the upper half and 0.5 in the lower. The position must not
    // be negative.
    auto cursor = static_cast<std::uint64_t>(position * kOne);
    const auto stride = static_cast<std::uint64_t>(step * kOne);

    for (std::size_t i = 0; i < output.size(); i += Audio::kChannels, cursor += stride) {
        const float* frames = input + (cursor >> 32) * Channels;
        const float t = static_cast<float>(static_cast<std::uint32_t>(cursor)) * static_cast<float>(1 / kOne);
        for (int channel = 0; channel < Channels; ++channel) {
            const float a = frames[channel];
            const float b = frames[channel + Channels];
            const float c = frames[channel + 2 * Channels];
            const float d = frames[channel + 3 * Channels];
            // The curve passes through b at t = 0 and c at t = 1; a and d only shape its slopes.
            output[i + channel] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
        }
        if constexpr (Channels == 1)
            output[i + 1] = output[i];
    }
}

} // namespace

double Channel::time() const {
    // The lap's start is subtracted: with 1000 frames, a lap end of 3000 and a position of 2250,
    // the play head is 250 frames in.
    return (_position - static_cast<double>(_lapEnd - _format.frames)) / _format.sampleRate;
}

void Channel::Seek(double seconds) {
    if (isEndless())
        return;
    const double frame = std::round(seconds * _format.sampleRate);
    _position = frame > 0 ? std::min(frame, static_cast<double>(_format.frames)) : 0;
    _lapEnd = _format.frames;
    // What the stream holds belongs to the old place, so attaching it again empties it and moves
    // its counters here.
    if (stream)
        Attach(stream);
}

void Channel::Attach(std::shared_ptr<AudioStream> clipStream) {
    stream = std::move(clipStream);
    // An endless sound takes its position from the stream, whereas a clip's stream takes it from
    // the clip and starts out empty.
    if (isEndless())
        _position = static_cast<double>(stream->_played);
    else
        stream->_played = stream->_written = static_cast<std::int64_t>(_position);
}

void Channel::Play(std::int64_t now, std::span<float> mix, Scratch& scratch) {
    if (_hasEnded || settings.isHeld)
        return;
    // Were a buffer 1000 frames, one at 5000 with a start of 5300 and an end of 5900 would give
    // 300 silent frames, then 600 of sound.
    const std::int64_t first = std::clamp(startFrame, now, now + Audio::kBufferFrames) - now;
    const std::int64_t count = std::clamp(endFrame, now, now + Audio::kBufferFrames) - now - first;
    // Set before the return below, so that a sound whose end has passed is over even if none of it
    // was played.
    _hasEnded = endFrame <= now + Audio::kBufferFrames;
    if (count <= 0)
        return;

    // The first buffer starts at its full gains instead of gliding up from zero.
    if (!std::exchange(_hasBegun, true))
        _gains = settings.gains;
    if (!mix.empty() && settings.isHeard) {
        const std::span<float> output = scratch.output;
        // The filters run over the whole buffer, so the frames outside the sound must be silent,
        // not left from another channel.
        std::ranges::fill(output, 0.0F);
        Resample(output.subspan(first * Audio::kChannels, count * Audio::kChannels), scratch.input);
        for (AudioFilter* filter : filters)
            filter->Process(output, Audio::kChannels);
        AddTo(mix, output);
    }
    _gains = settings.gains;
    Advance(count);
}

double Channel::step() const {
    const double step = double{settings.pitch} * _format.sampleRate / Audio::kSampleRate;
    // Zero or less holds the play head still. The upper limit keeps the input within `Scratch`.
    return step > 0 ? std::min<double>(step, kFastestStep) : 0;
}

void Channel::Resample(std::span<float> output, std::span<float> input) const {
    const auto whole = static_cast<std::int64_t>(_position);
    const double fraction = _position - static_cast<double>(whole);
    const double frames = static_cast<double>(output.size()) / Audio::kChannels;
    // Interpolation reads one frame before and two after each position, hence the four extra: a
    // fraction of 0.5 and a step of 2 over 100 frames take 204.
    const auto inputFrames = static_cast<std::size_t>(fraction + step() * frames) + 4;
    Gather(whole - 1, input.first(inputFrames * _format.channels));
    (_format.channels == 1 ? Interpolate<1> : Interpolate<2>)(input.data(), fraction, step(), output);
}

void Channel::Gather(std::int64_t firstFrame, std::span<float> input) const {
    const std::int64_t channels = _format.channels;
    std::fill(input.begin(), input.end(), 0.0F);
    // At the very start there is no frame before the play head, so that one stays silent.
    if (firstFrame < 0) {
        input = input.subspan(channels);
        firstFrame = 0;
    }
    // Without looping, input past the lap's end stays silent: from frame 998 of 1000, only two
    // frames are filled.
    if (!isEndless() && !settings.loops)
        input = input.first(std::clamp<std::int64_t>((_lapEnd - firstFrame) * channels, 0, std::ssize(input)));

    if (samples)
        CopySamples(firstFrame, input);
    else if (stream)
        stream->Read(firstFrame, input);
}

void Channel::CopySamples(std::int64_t firstFrame, std::span<float> input) const {
    const auto length = static_cast<std::size_t>(_format.frames * _format.channels);
    std::size_t from = firstFrame % _format.frames * _format.channels;
    // Going round repeatedly serves clips shorter than the input: three frames read from frame 7
    // give 1, 2, 0, 1, 2 and so on.
    for (; !input.empty(); from = 0) {
        const std::size_t count = std::min(input.size(), length - from);
        std::copy_n(samples->data() + from, count, input.data());
        input = input.subspan(count);
    }
}

void Channel::AddTo(std::span<float> mix, std::span<const float> output) const {
    const auto [left, right] = _gains;
    const float leftSlope = (settings.gains[0] - left) / Audio::kBufferFrames;
    const float rightSlope = (settings.gains[1] - right) / Audio::kBufferFrames;
    for (int frame = 0; frame < Audio::kBufferFrames; ++frame) {
        const int i = frame * Audio::kChannels;
        // Counting from 1 makes the last frame reach the new gain exactly, where the next buffer
        // takes over without a click.
        const auto progress = static_cast<float>(frame + 1);
        mix[i] += output[i] * (left + leftSlope * progress);
        mix[i + 1] += output[i + 1] * (right + rightSlope * progress);
    }
}

void Channel::Advance(std::int64_t frames) {
    _position += step() * static_cast<double>(frames);
    if (isEndless()) {
        // The play head waits at the last written frame until more arrives.
        _position = std::min(_position, static_cast<double>(stream->_written));
    } else if (const auto whole = static_cast<std::int64_t>(_position); whole >= _lapEnd) {
        if (settings.loops)
            _lapEnd = (whole / _format.frames + 1) * _format.frames;
        else
            _hasEnded = true;
    }

    if (stream) {
        // A clip does not wait for its streamer, which skips what came too late.
        stream->_played = static_cast<std::int64_t>(_position);
        // Written never falls behind played, so the stream's queue cannot become negative.
        stream->_written = std::max(stream->_written, stream->_played);
    }
}

} // namespace Engine
