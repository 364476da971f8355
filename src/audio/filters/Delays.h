#pragma once

#include "audio/filters/AudioFilterBase.h"
#include "engine/audio/DelayLine.h"
#include "engine/math/Math.h"

namespace Murmel {

/// An echo that feeds on itself. Its two kinds differ in how they get from one delay to another.
class FeedbackDelay : public AudioFilterBase {
    REFLECTED(FeedbackDelay, AudioFilterBase);

public:
    static constexpr int kMaxDelay = 5000;

    /// In milliseconds.
    int delay() const { return _delay; }
    void setDelay(int delay) { Write(_delay, Math::Clamp(delay, 0, kMaxDelay)); }
    /// How much of each echo comes again.
    float decayRatio() const { return _decayRatio; }
    void setDecayRatio(float ratio) { Write(_decayRatio, Math::Clamp(ratio, 0, 0.99F)); }
    float dryMix() const { return _dryMix; }
    void setDryMix(float mix) { Write(_dryMix, Math::Clamp01(mix)); }
    float wetMix() const { return _wetMix; }
    void setWetMix(float mix) { Write(_wetMix, Math::Clamp01(mix)); }

protected:
    FeedbackDelay() { Init(Audio::kChannels); }

    /// In frames.
    double delayLength() const { return _delay / 1000.0 * Audio::kSampleRate; }
    /// Starts afresh, and answers true, when the number of channels has changed. Only that allocates.
    bool Init(int channels);

    /// Adds the echo to one frame; `read` takes it from a channel's line.
    template <class Read>
    void Echo(std::span<float> frame, Read read) {
        for (std::size_t channel = 0; channel < frame.size(); ++channel) {
            const float delayed = read(_delayBuffers[channel]);
            _delayBuffers[channel].Write(frame[channel] + _decayRatio * delayed);
            frame[channel] = _dryMix * frame[channel] + _wetMix * delayed;
        }
    }

private:
    int _delay = 500;
    float _decayRatio = 0.5F;
    float _dryMix = 1;
    float _wetMix = 1;
    std::vector<DelayLine> _delayBuffers;
};

/// Cross-fades to a new delay within 50 ms.
class BasicDelay final : public FeedbackDelay {
    REFLECTED(BasicDelay, FeedbackDelay);

private:
    void Process(std::span<float> data, int channels) override;

    double _delayBufferLength = delayLength();
    double _oldDelayBufferLength = delayLength();
    /// Falls from 1 to 0 during a change.
    float _crossfadePosition = 0;
};

/// Glides to a new delay within a second, which bends the pitch as on a tape.
class TapeDelay final : public FeedbackDelay {
    REFLECTED(TapeDelay, FeedbackDelay);

private:
    static constexpr int kTransitionDuration = 1;

    void Process(std::span<float> data, int channels) override;

    double _delayLength = delayLength();
    double _targetDelayLength = delayLength();
    double _deltaDelayLengthPerSample = 0;
    int _transitionSamplesRemaining = 0;
};

} // namespace Murmel
