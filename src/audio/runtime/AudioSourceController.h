#pragma once

#include "audio/content/SoundCue.h"
#include "audio/runtime/IAudioBehaviour.h"
#include "audio/runtime/PlayRequest.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace Murmel {

class AudioFilterBase;
class AudioFilterMixer;
class AudioOcclusionBase;
class AudioSourceRefs;
class EngineFilterBase;
class IAudioFilter;
enum class AudioFilterType;
enum class EngineFilterType;

enum class AudioState {
    Stopped,
    /// With or without an engine source.
    Playing,
    /// Waiting for its start, or paused.
    Standby,
};

/// A voice: one play of a cue. It borrows an engine source while it is heard, and counts its play head against the
/// DSP clock while it has none. The pool hands it to somebody else once it has stopped, so keep it no longer.
class AudioSourceController final : public Component, public IAudioBehaviour, public IAudioRTPCXProvider {
    REFLECTED(AudioSourceController, Component, IAudioBehaviour, IAudioRTPCXProvider);

public:
    /// All are cleared when it stops; `onFadeOut` also when it has been fired.
    Event<AudioSourceController&> onStop, onFadeOut, onPlay, onPause, onHibernate, onWakeUp;

    void Initialize();
    bool initialized() const override { return _initialized; }

    AudioState state() const { return _playback.state; }
    bool isPlaying() const { return state() == AudioState::Playing; }
    bool isActuallyPlaying() const { return isPlaying() && _audioSource; }
    bool isScheduledToPlay() const;
    bool isFadingOut() const;
    /// Whether only the slow pass updates it.
    bool isHibernating() const;
    bool hibernatedForced() const { return _playback.hibernatedForced; }
    bool hibernatedVoiceLimiting() const { return _playback.hibernatedVoiceLimiting; }

    SoundCue* currentCue() const { return _playback.currentCue.Get(); }
    AudioClip* clip() const { return _playback.clip.Get(); }
    /// Null while it is virtual.
    AudioSource* audioSource() const { return _audioSource.Get(); }
    AudioOcclusionBase* occlusion() const { return _occlusion.Get(); }
    int priority() const { return _playback.priority; }
    /// Seconds into the clip, as of its last update.
    float playHead() const { return _playback.playHead; }
    bool playHeadMoving() const { return _playback.playHead > _playback.lastPlayHead; }
    /// When it last began to play; 0 before that.
    double playedDSPTime() const { return _playback.playedDSPTime; }

    /// The product of its chain of volumes, and some of the factors.
    float finalVolume() const { return _playback.finalVolume; }
    float attenuationVol() const { return _attenuationVol->value(); }
    float fadeVol() const { return _fadeVol->value(); }
    float rtpcVol() const { return _rtpcVol->value(); }
    float hibernationVol() const { return _hibernationVol->value(); }
    float audioSettingsVol() const { return _playback.audioSettingsVol ? _playback.audioSettingsVol->value() : 1; }
    float CalculateVolume() const;
    /// Only for its owner; null stands for the manager.
    void AddVolume(const Shared<IAudioVolume>& vol, const Object* owner);
    void RemoveVolume(const Shared<IAudioVolume>& vol, const Object* owner);

    /// As the cue and its curves have them.
    float pitch() const { return _playback.pitch; }
    float pan() const { return _playback.pan; }
    float spatialBlend() const { return _playback.spatialBlend; }
    float spread() const { return _playback.spread; }
    const ScriptableValues& scriptable() const { return _playback.scriptable; }
    void setScriptable(float ScriptableValues::* which, float value);

    /// The containers that it was played through. It leaves their counts when it pauses or stops.
    const std::vector<Ref<AudioAsset>>& originAssets() const { return _playback.originAssets; }
    void AddOriginAsset(AudioAsset& container) { _playback.originAssets.emplace_back(container); }

    /// For `AudioManager::Play` alone. With `virtualize` it begins hibernated by voice limiting.
    bool Play(SoundCue& cue, Vector3 worldPosition, const PlayRequest& request, bool virtualize);
    /// Starts it from its play head, after `delay` seconds if that is above 0.
    bool PlayInternal(double delay, bool virtualize);
    /// Resumes it, with what was left of its delay.
    bool Play();
    void Pause(bool freeAudioSource);
    /// Over so many seconds, or for a negative number the cue's. Without any, or before it has begun, it stops at once.
    void FadeOut(float fadeOutOverride = -1);
    void Stop();
    /// Silences its source and, with `freeAudioSource`, gives it back.
    void ResetAudioSource(bool freeAudioSource);

    void SeekTo(float targetTime);
    /// Only while it waits for its start.
    bool SetScheduledStartTime(double dspTime, bool moveEnd, bool skipFadeOut);
    /// The cue's fade-out begins then; with `skipFadeOut` the sound ends at that very sample.
    bool SetScheduledEndTime(double dspTime, bool skipFadeOut);

    /// A hibernating voice has no source. It does that by itself while it is too quiet; each of these two further
    /// reasons lasts until its own waking call, which answers whether it is awake. Unless immediate, they take a
    /// second.
    void Hibernate(bool immediate);
    bool WakeUp(bool immediate);
    void Hibernate_VoiceLimiting(bool immediate);
    bool WakeUp_VoiceLimiting(bool immediate);
    /// Whether the limit of its cue or of a container would keep it virtual.
    bool VirtualizeTest() const;

    std::string xProviderIdentifier() const override { return name(); }
    /// Asks the caller's provider, then the caller's function, then looks at where the voice is.
    std::optional<float> GetX(XAxisType xType) override;
    /// Clamped. Nothing when the cue has no term for that parameter.
    std::optional<float> GetRTPCValue(YAxisType type);

    /// Its filters, in the order in which they work. A negative index appends.
    const std::vector<Ref<IAudioFilter>>& filters() const { return _filters; }
    AudioFilterBase* AddFilter(AudioFilterType type, int index = -1);
    void AddFilter(IAudioFilter* filter, int index = -1);
    /// Destroys it too, if it is a filter component.
    void RemoveFilter(IAudioFilter* filter);
    /// There is one of each kind.
    EngineFilterBase* AddEngineFilter(EngineFilterType filterType);
    const std::vector<Ref<EngineFilterBase>>& engineFilterWrappers() const { return _engineFilterWrappers; }
    /// It exists while there are both a source and filters.
    AudioFilterMixer* filterMixer() const { return _filterMixer.Get(); }
    bool filterSynthesizerMode() const { return _playback.filterSynthesizerMode; }
    void setFilterSynthesizerMode(bool isOn);
    /// Also while it is silent.
    bool bypassFilters() const;
    void setBypassFilters(bool bypass) { _playback.bypassFilters = bypass; }

    void AudioLateUpdate(float deltaTime) override;
    void AudioSlowUpdate(float deltaTime) override;

private:
    /// The attenuation below which it hibernates, and above which it wakes.
    static constexpr float kHibernateThreshold = 0.001F;
    static constexpr float kHibernationFadeTime = 1;

    /// What lasts from a play to its stop.
    struct Playback {
        AudioState state = AudioState::Stopped;
        Ref<SoundCue> currentCue;
        std::vector<Ref<AudioAsset>> originAssets;
        Ref<const Object> owner;
        Ref<Transform> followTransform;
        Ref<AudioClip> clip;
        int priority = 128;

        Ref<IAudioRTPCXProvider> xProvider;
        /// Keeps an event that its creator has let go of.
        Hold xProviderShare;
        XFunction getXFunc;
        bool rtpc = true;

        VolumeList chainOfVolume;
        Shared<AudioVolume> audioSettingsVol;
        float finalVolume = 1;
        float pitch = 1;
        float pan = 0;
        float spatialBlend = 0;
        float spread = 0;
        ScriptableValues scriptable;

        float playHead = -1;
        float lastPlayHead = -1;
        /// The play head at `playedDSPTime`.
        float playHeadOffset = 0;
        double playedDSPTime = 0;
        /// Paused before its start, it is minus the delay that was left.
        double scheduledStartDSPTime = 0;
        double scheduledEndDSPTime = 0;

        /// Both count the seconds that are left: negative for a fade in, positive for a fade out.
        float fadeTimer = 0;
        float hibernationFadeTimer = 0;
        float targetFadeInTime = -1;
        float targetFadeOutTime = -1;

        bool hibernatedForced = false;
        bool hibernatedVoiceLimiting = false;
        bool filterSynthesizerMode = false;
        bool bypassFilters = false;
    };

    /// "AudioSourceController NAME " and the rest.
    std::string Say(std::string_view rest) const;
    bool RequireInitialized(std::string_view action) const;
    const SoundCue& cue() const { return *_playback.currentCue; }
    float clipLength() const { return _playback.clip ? _playback.clip->length() : 0; }

    bool SetupController(const PlayRequest& request, bool virtualize);
    void BuildChainOfVolume(const VolumeList& volumes);
    void AddToChain(const Shared<IAudioVolume>& vol);
    bool IsOwnedBy(const Object* owner, std::string_view action) const;
    void JoinAmplifiers();
    void SetPlaying();
    void OnScheduledStartTimeReached(double dspTime);
    void LeaveOriginAssets();
    void ResetController(bool stopUpdating);

    bool SetupAudioSource();
    /// At once for a time of 0.
    bool PlayAudioSource(double dspTime = 0);
    void ApplyToAudioSource();

    void DoUpdate(float deltaTime);
    void UpdateFade(float deltaTime);
    void UpdatePlayHead();
    void UpdateLevels(float deltaTime);
    void Follow();

    bool shouldHibernate() const;
    void BeginHibernation(bool Playback::* reason, bool immediate);
    void HibernateInternal();
    bool WakeUpInternal(bool immediate);

    std::optional<float> GetOwnX(XAxisType xType) const;
    std::optional<float> GetCameraX(XAxisType xType) const;
    std::nullopt_t ReportMissing(XAxisType xType, std::string_view what) const;
    void PerformRTPC(float deltaTime);
    void SetupOcclusion(const AudioOcclusionConfig& config);
    void PerformOcclusion();

    void UpdateFilters(float deltaTime);
    /// Makes, updates or destroys the filter mixer, as the source and the filters call for.
    void SyncFilterMixer();
    void AttachEngineFilter(EngineFilterBase& wrapper) const;
    void DetachFilters();
    void DestroyFilters();

    bool _initialized = false;
    Playback _playback;
    Ref<AudioSource> _audioSource;
    Ref<AudioSourceRefs> _audioSourceRefs;
    Shared<AudioVolume> _attenuationVol = MakeShared<AudioVolume>();
    Shared<AudioVolume> _fadeVol = MakeShared<AudioVolume>();
    Shared<AudioVolume> _rtpcVol = MakeShared<AudioVolume>();
    Shared<AudioVolume> _hibernationVol = MakeShared<AudioVolume>();

    Ref<AudioOcclusionBase> _occlusion;
    Ref<AudioFilterMixer> _filterMixer;
    std::vector<Ref<IAudioFilter>> _filters;
    std::vector<Ref<EngineFilterBase>> _engineFilterWrappers;
};

} // namespace Murmel
