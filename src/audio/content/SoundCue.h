#pragma once

#include "audio/content/AudioRTPCTerm.h"
#include "audio/mix/AudioVolume.h"

namespace Engine {
class AudioClip;
}

namespace Murmel {

class AudioBus;
class AudioOcclusionConfig;
class VoltageControlledAmplifier;

/// One clip, and all that a voice needs to know to play it. Times are in seconds.
class SoundCue final : public AudioAsset, public ISoundCueProvider, public ISoundBankable, public IVirtualizable {
    REFLECTED(SoundCue, AudioAsset, ISoundCueProvider, ISoundBankable, IVirtualizable);

public:
    /// How one parameter of a voice gets its value.
    struct Parameter {
        const AudioRTPCTerm& term;
        /// The rate of its smoothing; 0 for none.
        float lerp;
        /// Its value without the term.
        float plain;
    };

    SoundCue* GetCue() override { return this; }
    CueSet GetAllCues() override { return {this}; }

    AudioClip* clip() const { return _clip.Get(); }
    void setClip(AudioClip* clip);
    /// From 0, the most important, to 256.
    int priority() const { return _priority; }
    AudioBus* bus() const { return _bus.Get(); }
    const Shared<AudioVolume>& volume() const { return _volume; }
    float pitch() const { return _pitch; }
    float pan() const { return _pan; }
    float spatialBlend() const { return _spatialBlend; }
    float spread() const { return _spread; }
    float doppler() const { return _doppler; }
    bool loop() const { return _loop; }
    /// Whether it starts at a random point of the clip.
    bool randomTime() const { return _randomTime; }
    float fadeIn() const { return _fadeIn; }
    float fadeOut() const { return _fadeOut; }
    /// For plays that bring none.
    AudioRTPCXProvider* rtpcxProvider() const { return _rtpcxProvider.Get(); }
    AudioOcclusionConfig* occlusionConfig() const { return _occlusionConfig.Get(); }
    bool dontHibernate() const { return _dontHibernate; }
    const std::vector<Ref<VoltageControlledAmplifier>>& vcas() const { return _vcas; }

    int voiceLimit() const override { return _voiceLimit; }
    VoiceLimitBehaviorType voiceLimitBehavior() const override { return _voiceLimitBehavior; }

    /// Setting these three leaves the authored values as they are.
    float cooldown() const override { return _runtimeCooldown.value_or(_cooldown); }
    void setCooldown(float seconds) { _runtimeCooldown = seconds; }
    float delay() const { return _runtimeDelay.value_or(_delay); }
    void setDelay(float seconds) { _runtimeDelay = seconds; }
    float offset() const { return _runtimeOffset.value_or(_offset); }
    void setOffset(float seconds) { _runtimeOffset = seconds; }

    /// 0..1, where 1 is not attenuated at all.
    float GetAttenuation(IAudioRTPCXProvider& xProvider) const;
    float attenuationLerp() const { return _attenuationLerp; }
    /// Throws `InvalidArgument` for a value that is no axis.
    Parameter parameter(YAxisType type) const;
    /// Whether any of the five parameters has a term that does something.
    bool hasRTPC() const;

private:
    void OnEnable() override;

    Ref<AudioClip> _clip;
    int _priority = 128;
    Ref<AudioBus> _bus;
    Shared<AudioVolume> _volume = MakeShared<AudioVolume>();
    float _pitch = 1;
    float _pan = 0;
    float _spatialBlend = 0;
    float _spread = 0;
    float _doppler = 0;
    bool _loop = false;
    bool _randomTime = false;
    float _fadeIn = 0;
    float _fadeOut = 0;
    Ref<AudioRTPCXProvider> _rtpcxProvider;
    Ref<AudioOcclusionConfig> _occlusionConfig;
    int _voiceLimit = 0;
    VoiceLimitBehaviorType _voiceLimitBehavior = VoiceLimitBehaviorType::RejectNew;
    float _cooldown = 0;
    float _delay = 0;
    float _offset = 0;
    bool _dontHibernate = false;
    std::vector<Ref<VoltageControlledAmplifier>> _vcas;

    AudioRTPCTerm _attenuation{TermType::Constant, YAxisType::Volume};
    AudioRTPCTerm _volumeRTPC{TermType::None, YAxisType::Volume};
    AudioRTPCTerm _pitchRTPC{TermType::None, YAxisType::Pitch};
    AudioRTPCTerm _panRTPC{TermType::None, YAxisType::Panning};
    AudioRTPCTerm _spatialBlendRTPC{TermType::None, YAxisType::SpatialBlend};
    AudioRTPCTerm _spreadRTPC{TermType::None, YAxisType::Spread};
    float _attenuationLerp = 0;
    float _volumeRTPCLerp = 0;
    float _pitchRTPCLerp = 0;
    float _panRTPCLerp = 0;
    float _spatialBlendRTPCLerp = 0;
    float _spreadRTPCLerp = 0;

    std::optional<float> _runtimeCooldown;
    std::optional<float> _runtimeDelay;
    std::optional<float> _runtimeOffset;
};

} // namespace Murmel
