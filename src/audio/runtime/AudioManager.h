#pragma once

#include "audio/runtime/AudioClock.h"
#include "audio/runtime/AudioConfig.h"
#include "audio/runtime/AudioLogger.h"
#include "audio/runtime/AudioReferenceManager.h"
#include "audio/runtime/AudioUpdateSet.h"
#include "audio/runtime/PlayRequest.h"

namespace Engine {
class Camera;
}

namespace Murmel {

class AmbienceManager;
class AudioBasicReverb;
class AudioDynamicReverb;
class AudioGUI;
class AudioGUI3DDebugText;
class AudioListenerController;
class AudioPool;
class MusicManager;

/// Builds the audio runtime, updates everything in it, and is the one way to start a voice.
class AudioManager final : public Component {
    REFLECTED(AudioManager, Component);

public:
    /// The fade of a voice that gives way to a new one, in seconds.
    static constexpr float kVoiceLimitFadeOutTime = 0.5F;

    /// What the `PlayerDistance` input, ambience zones and reverb zones look at.
    Ref<Transform> playerTransform;
    /// Before the new camera is stored.
    Event<Camera*> onCameraChanged;

    AudioManager();

    /// Null before `Initialize`.
    static AudioManager* instance();
    /// Only the first call counts. What it builds survives scene loads.
    static void Initialize(AudioConfig& config);
    /// Fired once, at the end of `Initialize`, and then cleared.
    static Event<>& onAudioManagerInitialized();

    /// Null when the voice is refused: silently for a cooldown, a voice limit, or a one-shot while the output stalls.
    /// A container that has applied its own limit passes what that did.
    static AudioSourceController* Play(SoundCue* cue, Vector3 worldPos, PlayRequest request = {},
                                       VoiceLimitBehaviorType voiceLimitBehavior = VoiceLimitBehaviorType::None);
    /// The attenuation that a voice of `cue` would have there.
    float ProbeAttenuation(const SoundCue& cue, Vector3 worldPos, const Transform* followTransform) const;

    /// Both take effect at the start of the next pass of that kind, and do nothing without a manager.
    static void RegisterBehaviour(AudioUpdateType type, IAudioBehaviour& behaviour);
    static void DeregisterBehaviour(AudioUpdateType type, IAudioBehaviour& behaviour);
    const AudioUpdateSet& updateSet(AudioUpdateType type) const { return _sets.at(static_cast<int>(type)); }
    void ClearAllSets();

    /// One step of the slow pass, which begins a second after the last has ended and is spread over about another.
    /// A pass that begins now serves `iterationOverride` members a step, unless that is negative.
    void SlowUpdate(int iterationOverride = -1);
    float slowUpdateTimer() const { return _slowUpdateTimer; }
    int slowUpdateChunks() const { return _slowUpdateChunks; }

    /// Clamped to 0..1.
    static void ChangeAudioSettingsVolume(AudioSettingsGroupType type, float vol);
    /// Empty, with an error, without a manager or for a group that is none.
    static Shared<AudioVolume> GetAudioSettingsVolume(AudioSettingsGroupType type);
    const Shared<AudioVolume>& masterVolume() const { return _masterVolume; }
    const Shared<AudioVolume>& globalMuteVolume() const { return _globalMuteVolume; }

    /// As of this frame's update.
    static Vector3 listenerPosition();
    static void setListenerPosition(Vector3 position);
    /// The one that was set while it exists, else the main camera, else null.
    Camera* activeCamera() const;
    void setActiveCamera(Camera* camera);
    /// Where the middle of the active camera's view meets the floor, as of the last late update.
    Vector3 cameraCenterRayFloorIntersect() const;

    /// Whether the DSP clock has passed the time that is noted once a second.
    bool dspTimeMoved() const { return AudioClock::dspTime() > _lastDSPTime; }
    void ChangeSpeakerMode(SpeakerMode speakerMode);
    /// Restarts the voices that have a source.
    static void OnAudioDeviceChange(bool changed);
    void OnFocusChange(bool focus);

    AudioConfig& audioConfig() const { return *_audioConfig; }
    AudioRTPCXProvider* defaultRTPCXProvider() const { return _defaultRTPCXProvider.Get(); }
    SoundBank* globalSoundBank() const { return _globalSoundBank.Get(); }
    AudioListenerController& listenerController() const { return *_listenerController; }
    AudioPool& audioPool() const { return *_audioPool; }
    AudioClock& audioClock() { return _audioClock; }
    AudioReferenceManager& audioReferenceManager() { return _audioReferenceManager; }
    AudioLogger& audioLogger() { return _audioLogger; }
    MusicManager* musicManager() const;
    AmbienceManager* ambienceManager() const;
    /// At most one of these two exists.
    AudioDynamicReverb* audioDynamicReverb() const { return _audioDynamicReverb.Get(); }
    AudioBasicReverb* audioBasicReverb() const { return _audioBasicReverb.Get(); }
    AudioGUI& audioGUI() const { return *_audioGUI; }
    AudioGUI3DDebugText& audioGUI3DDebugText() const { return *_audioGUI3DDebugText; }

private:
    static constexpr float kSlowUpdateFrequency = 1;
    static constexpr float kDspTimeCacheFrequency = 1;
    static constexpr int kFewestSlowUpdateChunks = 30;

    void Update();
    void FixedUpdate();
    void LateUpdate();
    void OnApplicationFocus(bool focus) { OnFocusChange(focus); }
    void OnDestroy();

    void Build(AudioConfig& config);
    void BuildListener();
    void BuildPool();
    void BuildReverb();

    AudioUpdateSet& SetFor(AudioUpdateType type) { return _sets.at(static_cast<int>(type)); }
    void BeginSlowPass(int iterationOverride);
    void OnMovingTooFast(Vector3 newPos);
    void UpdateFloorIntersect();
    void PauseVoices();
    void ResumeVoices();

    /// Applies the cooldowns and limits of the cue and its amplifiers, in turn.
    VoiceLimitVerdict Admit(const SoundCue& cue, Vector3 worldPos, const PlayRequest& request,
                            VoiceLimitBehaviorType behavior);

    std::array<AudioUpdateSet, 4> _sets;
    /// How far the slow pass has got, and how many members it serves a step.
    int _slowUpdateIndex = 0;
    int _slowUpdateIterations = 0;
    double _prevSlowUpdateTime = 0;
    float _slowUpdateDelta = 0;
    /// Not above 0 while a pass runs.
    float _slowUpdateTimer = kSlowUpdateFrequency;
    int _slowUpdateChunks = kFewestSlowUpdateChunks;

    Ref<AudioConfig> _audioConfig;
    Ref<AudioRTPCXProvider> _defaultRTPCXProvider;
    Ref<SoundBank> _globalSoundBank;
    Ref<AudioListenerController> _listenerController;
    Ref<AudioPool> _audioPool;
    AudioClock _audioClock;
    AudioReferenceManager _audioReferenceManager;
    AudioLogger _audioLogger;
    Ref<AudioDynamicReverb> _audioDynamicReverb;
    Ref<AudioBasicReverb> _audioBasicReverb;
    Ref<AudioGUI> _audioGUI;
    Own<AudioGUI3DDebugText> _audioGUI3DDebugText;

    Shared<AudioVolume> _masterVolume = MakeShared<AudioVolume>();
    Shared<AudioVolume> _globalMuteVolume = MakeShared<AudioVolume>();
    OrderedMap<AudioSettingsGroupType, Shared<AudioVolume>> _settingsVolumes;

    std::vector<Ref<AudioSourceController>> _outOfFocusPausedASCs;
    Vector3 _cachedListenerPos;
    Ref<Camera> _activeCamera;
    Vector3 _cameraCenterRayFloorIntersect;
    double _lastDSPTimeCacheRealTime = 0;
    double _lastDSPTime = 0;
};

} // namespace Murmel
