#pragma once

#include "audio/content/AudioAsset.h"
#include "audio/mix/AudioVolume.h"
#include "audio/runtime/IAudioBehaviour.h"

namespace Murmel {

class AudioSourceController;

/// Treats the voices of several cues as one group: it scales them, limits their number, and keeps their sum down.
class VoltageControlledAmplifier final : public AudioAsset, public IVirtualizable, public IAudioBehaviour {
    REFLECTED(VoltageControlledAmplifier, AudioAsset, IVirtualizable, IAudioBehaviour);

public:
    /// Which level of each voice is summed.
    enum class VolumeType { Attenuation, RTPC, Final };

    const Shared<AudioVolume>& volume() const { return _volume; }
    /// What the voices are multiplied by to stay within the sum.
    const Shared<AudioVolume>& normalizer() const { return _normalizer; }
    /// The most that the voices' levels may add up to; there is no limit unless it is above 0.
    float normalizeAgainstSum() const { return _normalizeAgainstSum; }
    VolumeType volumeMode() const { return _volumeMode; }

    int voiceLimit() const override { return _voiceLimit; }
    VoiceLimitBehaviorType voiceLimitBehavior() const override { return _voiceLimitBehavior; }
    float cooldown() const override { return _cooldown; }

    /// Counts a voice that has started as one of its own, until it stops.
    void RegisterASC(AudioSourceController& asc);
    void CalculateNormalizer(float deltaTime);

    bool initialized() const override { return _initialized; }
    void AudioLateUpdate(float deltaTime) override { CalculateNormalizer(deltaTime); }

private:
    static constexpr float kLerpSpeed = 5;

    void OnEnable() override;
    void OnVoiceStopped(AudioSourceController& asc);
    float NormalizerTarget() const;
    float LevelOf(const AudioSourceController& voice) const;

    Shared<AudioVolume> _volume = MakeShared<AudioVolume>();
    float _normalizeAgainstSum = -1;
    VolumeType _volumeMode = VolumeType::Attenuation;
    float _cachedVolume = 1;
    int _voiceLimit = 0;
    VoiceLimitBehaviorType _voiceLimitBehavior = VoiceLimitBehaviorType::RejectNew;
    float _cooldown = 0;
    Shared<AudioVolume> _normalizer = MakeShared<AudioVolume>();
    bool _initialized = false;
};

} // namespace Murmel
