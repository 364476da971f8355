#pragma once

#include "audio/filters/AudioFilterBase.h"
#include "engine/math/Math.h"

namespace Murmel {

class AudioReceive;

/// Offers a copy of its voice's sound to the `AudioReceive`s of other voices.
class AudioSend final : public AudioFilterBase {
    REFLECTED(AudioSend, AudioFilterBase);

public:
    const std::vector<Ref<AudioReceive>>& receives() const { return _audioReceives; }
    /// New ones do not take it from the old ones; none at all does.
    void setReceives(std::vector<Ref<AudioReceive>> receives);

    /// The first scales the copy and the sound; the second only the sound.
    float volBeforeSend() const { return _volBeforeSend; }
    void setVolBeforeSend(float vol) { Write(_volBeforeSend, Math::Clamp01(vol)); }
    float volAfterSend() const { return _volAfterSend; }
    void setVolAfterSend(float vol) { Write(_volAfterSend, Math::Clamp01(vol)); }

    /// Silences the copy, which would otherwise repeat while its voice has no source.
    void ClearData();

private:
    friend class AudioReceive;

    void Process(std::span<float> data, int channels) override;
    void OnBypassed() override { ClearData(); }

    std::vector<Ref<AudioReceive>> _audioReceives;
    float _volBeforeSend = 1;
    float _volAfterSend = 1;
    std::array<float, Audio::kBufferSamples> _cachedData{};
};

/// Adds the latest buffers of its sends to its voice's sound, or multiplies that by them.
class AudioReceive final : public AudioFilterBase {
    REFLECTED(AudioReceive, AudioFilterBase);

public:
    float vol() const { return _vol; }
    void setVol(float vol) { Write(_vol, Math::Clamp01(vol)); }
    bool multiplyMode() const { return _multiplyMode; }
    void setMultiplyMode(bool multiplies) { Write(_multiplyMode, multiplies); }

    void AssignSends(AudioSend& send) { Relist(&send, true); }
    void RemoveSends(AudioSend& send) { Relist(&send, false); }

private:
    void Process(std::span<float> data, int channels) override;
    void OnDestroy();
    /// Also drops the sends that are gone.
    void Relist(AudioSend* send, bool isListed);

    float _vol = 1;
    bool _multiplyMode = false;
    std::vector<Pinned<AudioSend>> _sends;
};

} // namespace Murmel
