/*
 * Echoes a voice through one delay line per channel, and moves between delay lengths without a
 * jump. Both kinds look for a new delay at the start of a buffer and then run each frame through
 * Echo, which reads the line before writing to it. They differ in the read: one blends two fixed
 * positions, the other slides a single position.
 */
#include "audio/filters/Delays.h"

namespace Murmel {

DESCRIBE(FeedbackDelay) {}
DESCRIBE(BasicDelay) {}
DESCRIBE(TapeDelay) {}

bool FeedbackDelay::Init(int channels) {
    if (std::ssize(_delayBuffers) == channels)
        return false;
    // Sized for the longest delay, 5000 / 1000 = 5 seconds, so a change of delay can keep the line
    // and its echoes.
    _delayBuffers.assign(channels, DelayLine(kMaxDelay / 1000.0F));
    return true;
}

void BasicDelay::Process(std::span<float> data, int channels) {
    constexpr float kCrossfadeIncrement = 1 / (0.05F * Audio::kSampleRate);
    if (Init(channels))
        _delayBufferLength = _oldDelayBufferLength = delayLength();
    // A change made during a cross-fade waits for its end, as only two lengths can be blended at
    // once. The latest delay is then taken.
    if (_crossfadePosition == 0 && _delayBufferLength != delayLength()) {
        _oldDelayBufferLength = std::exchange(_delayBufferLength, delayLength());
        _crossfadePosition = 1;
    }

    for (std::size_t i = 0; i < data.size(); i += channels) {
        Echo(data.subspan(i, channels), [this](const DelayLine& line) {
            const float delayed = line.Read(_delayBufferLength);
            // At position 1 only the old length is heard, at 0 only the new one.
            return _crossfadePosition > 0 ? Math::Lerp(delayed, line.Read(_oldDelayBufferLength), _crossfadePosition)
                                          : delayed;
        });
        _crossfadePosition = Math::Max(_crossfadePosition - kCrossfadeIncrement, 0);
    }
}

void TapeDelay::Process(std::span<float> data, int channels) {
    if (Init(channels)) {
        _delayLength = _targetDelayLength = delayLength();
        _transitionSamplesRemaining = 0;
    }
    if (_targetDelayLength != delayLength()) {
        const auto frames = static_cast<int>(data.size() / channels);
        // Rounded up to whole buffers: at 48000 Hz with 1024 frames, 49023 / 1024 gives 47
        // buffers, or 48128 frames.
        const int buffers = (kTransitionDuration * Audio::kSampleRate + frames - 1) / frames;
        _targetDelayLength = delayLength();
        _transitionSamplesRemaining = buffers * frames;
        _deltaDelayLengthPerSample = (_targetDelayLength - _delayLength) / _transitionSamplesRemaining;
    }

    for (std::size_t i = 0; i < data.size(); i += channels) {
        // Counted back from the target, so the last step lands on it exactly: from 100 to 200 in 4
        // frames goes 125, 150, 175, 200.
        if (_transitionSamplesRemaining > 0)
            _delayLength = _targetDelayLength - --_transitionSamplesRemaining * _deltaDelayLengthPerSample;
        Echo(data.subspan(i, channels), [this](const DelayLine& line) { return line.Read(_delayLength); });
    }
}

} // namespace Murmel
