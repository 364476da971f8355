/*
 * Samples wait in a ring between writers on any thread and the channel that plays them. The
 * written and played counts run on without wrapping; only the index into the ring does. `Write`
 * moves the one, the channel the other, and `Read` moves neither. `Read` takes no lock, so its
 * caller has to hold the `AudioLock`.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/Audio.h"
#include "engine/core/Exception.h"

#include <algorithm>

namespace Engine {
namespace {

/// Resampling looks this far behind the play head.
constexpr int kKeptFrames = 1;

} // namespace

AudioStream::AudioStream(int channels, int sampleRate) : _channels(channels), _sampleRate(sampleRate) {
    if (channels < 1 || channels > Audio::kChannels || sampleRate <= 0)
        throw InvalidArgument("A stream needs one or two channels and a sample rate.");
    _ring.resize(std::size_t{kCapacityFrames} * channels);
}

int AudioStream::queuedFrames() const {
    const AudioLock lock;
    return static_cast<int>(_written - _played);
}

int AudioStream::freeFrames() const {
    // The frame before the play head stays unwritten, so at most 131071 of the 131072 frames can
    // wait.
    return kCapacityFrames - kKeptFrames - queuedFrames();
}

int AudioStream::Write(std::span<const float> samples) {
    const AudioLock lock;
    // `freeFrames` locks again under this lock, which must allow that. An incomplete last frame is
    // left out: seven stereo samples offer three frames.
    const auto frames = static_cast<int>(std::min<std::int64_t>(std::ssize(samples) / _channels, freeFrames()));
    const std::span fitting = samples.first(static_cast<std::size_t>(frames) * _channels);
    const std::size_t start = IndexOf(_written);
    const std::size_t beforeWrap = std::min(fitting.size(), _ring.size() - start);
    std::ranges::copy(fitting.first(beforeWrap), &_ring[start]);
    std::ranges::copy(fitting.subspan(beforeWrap), _ring.begin());
    _written += frames;
    return frames;
}

void AudioStream::Clear() {
    const AudioLock lock;
    _written = _played;
}

std::int64_t AudioStream::writtenFrames() const {
    const AudioLock lock;
    return _written;
}

void AudioStream::Read(std::int64_t firstFrame, std::span<float> into) const {
    // A first frame beyond the written ones gives zero here, and thus only silence.
    const std::int64_t available = std::max<std::int64_t>(_written - firstFrame, 0) * _channels;
    const std::size_t count = std::min<std::size_t>(into.size(), available);
    const std::size_t start = IndexOf(firstFrame);
    const std::size_t beforeWrap = std::min(count, _ring.size() - start);
    std::copy_n(&_ring[start], beforeWrap, into.data());
    std::copy_n(_ring.data(), count - beforeWrap, into.data() + beforeWrap);
    std::ranges::fill(into.subspan(count), 0.0F);
}

std::size_t AudioStream::IndexOf(std::int64_t frame) const {
    // The mask wraps only because the capacity is a power of two: frame 131073 becomes 1, in
    // stereo sample 2.
    return static_cast<std::size_t>(frame & (kCapacityFrames - 1)) * _channels;
}

} // namespace Engine
