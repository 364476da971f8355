/*
 * Builds the audio system around one instance and runs it frame by frame. Initialize creates that
 * instance, then the listener, the pool, the reverb and the music and ambience managers. Play
 * admits a cue against cooldowns and voice limits before it takes a controller from the pool. The
 * frame calls move the listener, run the registered behaviours and advance the clock, with the
 * slow pass spread over frames. Static calls that need the instance are dropped or report an error
 * while there is none.
 */
#include "audio/runtime/AudioManager.h"

#include "audio/content/SoundBank.h"
#include "audio/environment/AudioBasicReverb.h"
#include "audio/environment/AudioDynamicReverb.h"
#include "audio/mix/AmbienceManager.h"
#include "audio/mix/MusicManager.h"
#include "audio/mix/VoltageControlledAmplifier.h"
#include "audio/runtime/AudioListenerController.h"
#include "audio/runtime/AudioPool.h"
#include "audio/util/AudioGUI.h"
#include "audio/util/AudioUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"

namespace Murmel {
namespace {

Ref<AudioManager> theInstance;

SceneObject& KeepAlive(SceneObject& root) {
    Scenes::Move(root, Scenes::keepAlive());
    return root;
}

template <class T>
T& CreateRoot(std::string name) {
    return KeepAlive(SceneObject::Create(std::move(name))).AddComponent<T>();
}

void ReportNoManager(std::string_view call) {
    Log::Error(Format("AudioManager.{0} cannot excute because AudioManager is not initialized yet!", call));
}

} // namespace

DESCRIBE(AudioManager) {}

AudioManager::AudioManager() {
    using enum AudioSettingsGroupType;
    for (const AudioSettingsGroupType group : {SFX, Music, VO, UI, Environment, Foley})
        _settingsVolumes[group] = MakeShared<AudioVolume>();
}

AudioManager* AudioManager::instance() {
    return theInstance.Get();
}

void AudioManager::Initialize(AudioConfig& config) {
    if (theInstance) {
        Log::Warning("Can't initialize a new AudioManager because one already exists.");
        return;
    }
    // Set before Build, because parts built there, such as the listener's culling, ask for
    // `instance()`.
    theInstance = CreateRoot<AudioManager>("Audio Manager");
    theInstance->Build(config);
    // Emptied before it fires, so a handler hears of one initialization, and one that subscribes
    // during the firing lands in the fresh event and not in the one being run through.
    std::exchange(onAudioManagerInitialized(), {}).Fire();
}

Event<>& AudioManager::onAudioManagerInitialized() {
    // Created on first use, so that handlers can subscribe before there is a manager.
    static Event<> event;
    return event;
}

void AudioManager::Build(AudioConfig& config) {
    _prevSlowUpdateTime = Time::realTime();
    _audioLogger = AudioLogger(config.audioLoggerSize);
    // The builders below read the config from `_audioConfig`, and BuildReverb puts its component
    // on the listener's object, so both have to be there first.
    _audioConfig = config;
    _defaultRTPCXProvider = config.defaultRTPCXProvider;
    BuildListener();
    BuildPool();
    BuildReverb();
    CreateRoot<MusicManager>("Music Manager").Initialize();
    CreateRoot<AmbienceManager>("Ambience Manager").Initialize();
    _audioGUI = SceneObject::Create("Audio GUI", &transform()).AddComponent<AudioGUI>();
    _audioGUI3DDebugText = Make<AudioGUI3DDebugText>();

    _globalSoundBank = config.globalSoundBank;
    if (_globalSoundBank)
        _globalSoundBank->LoadBank();
    Audio::onConfigurationChanged().Add(&OnAudioDeviceChange);
}

void AudioManager::BuildListener() {
    const AudioConfig& config = *_audioConfig;
    SceneObject& object =
        KeepAlive(config.audioListenerTemplate ? Instantiate(*config.audioListenerTemplate) : SceneObject::Create({}));
    object.setName("Audio Listener");
    _listenerController = object.GetComponent<AudioListenerController>();
    if (!_listenerController)
        _listenerController = object.AddComponent<AudioListenerController>();
    _listenerController->Initialize(config.autoFollowMainCamera, config.audioPlayerCullingDistance,
                                    config.audioPlayerCullingSize);
    _listenerController->onMovingTooFast1.Add(this, &AudioManager::OnMovingTooFast);
}

void AudioManager::BuildPool() {
    _audioPool = SceneObject::Create("Audio Pool", &transform()).AddComponent<AudioPool>();
    Transform& controllers = SceneObject::Create("AudioSourceController Pool", &_audioPool->transform()).transform();
    Transform& sources = SceneObject::Create("AudioSource Pool", &_audioPool->transform()).transform();
    _audioPool->Initialize(_audioConfig->audioSourceTemplate.Get(), _audioConfig->sourcePoolSize, sources,
                           _audioConfig->controllerPoolSize, controllers);
}

void AudioManager::BuildReverb() {
    const DynamicReverbConfig* config = _audioConfig->dynamicReverbConfig.Get();
    if (!config)
        return;
    SceneObject& listener = _listenerController->sceneObject();
    if (config->basic) {
        _audioBasicReverb = listener.AddComponent<AudioBasicReverb>();
        _audioBasicReverb->Initialize(config->mixer.Get());
    } else {
        _audioDynamicReverb = listener.AddComponent<AudioDynamicReverb>();
        _audioDynamicReverb->Initialize(*config);
    }
}

void AudioManager::OnDestroy() {
    ClearAllSets();
    if (_globalSoundBank)
        AudioReferenceManager::UnloadSoundBank(*_globalSoundBank);
    Audio::onConfigurationChanged().Remove(&OnAudioDeviceChange);
}

AudioSourceController* AudioManager::Play(SoundCue* cue, Vector3 worldPos, PlayRequest request,
                                          VoiceLimitBehaviorType voiceLimitBehavior) {
    const auto callText = [&] {
        return Format("Play({0},{1})", AudioUtil::NameOf(cue), AudioUtil::NameOf(request.owner.Get()));
    };
    AudioManager* manager = instance();
    if (!manager) {
        ReportNoManager(callText());
        return nullptr;
    }
    if (!cue) {
        Log::Error(Format("AudioManager.Play() can't play because the cue is null. owner: {0}",
                          AudioUtil::NameOf(request.owner.Get())));
        return nullptr;
    }
    // A refusal is an ordinary outcome and returns null without a log, unlike a controller that
    // fails to play.
    const VoiceLimitVerdict verdict = manager->Admit(*cue, worldPos, request, voiceLimitBehavior);
    if (!verdict.getSource)
        return nullptr;

    if (!request.owner)
        request.owner = manager;
    AudioSourceController* controller = manager->audioPool().GetController(cue->loop());
    const bool virtualize = verdict.behavior == VoiceLimitBehaviorType::VirtualizeMostAttenuated;
    if (controller && controller->Play(*cue, worldPos, request, virtualize))
        return controller;

    Log::Info(Format("AudioManager.{0} tried to play but couldn't.", callText()));
    // The controller has already been taken from the pool and has to go back, or the pool would
    // lose it.
    manager->audioPool().FreeController(controller);
    return nullptr;
}

VoiceLimitVerdict AudioManager::Admit(const SoundCue& cue, Vector3 worldPos, const PlayRequest& request,
                                      VoiceLimitBehaviorType behavior) {
    constexpr VoiceLimitVerdict kRefused{.getSource = false};
    const auto now = static_cast<float>(AudioClock::dspTime());
    if ((!cue.loop() && !dspTimeMoved()) || !_audioReferenceManager.CheckIfCooldown(cue, now))
        return kRefused;

    // Measured once, as the cue and its amplifiers are judged by the same attenuation.
    const float attenuation = ProbeAttenuation(cue, worldPos, request.followTransform.Get());
    // `behavior` begins as the caller's choice and is carried from test to test. None and
    // VirtualizeMostAttenuated go on to the test; another value, from the caller or an earlier
    // limit, passes at once. A verdict of None leaves it as it is, so if the cue yields
    // VirtualizeMostAttenuated and an amplifier has no objection, Play still starts the voice with
    // `virtualize` true.
    const auto passesLimit = [&](const IVirtualizable& asset) {
        using enum VoiceLimitBehaviorType;
        // Once one limit has made room for the voice, no other is asked.
        if (behavior != None && behavior != VirtualizeMostAttenuated)
            return true;
        const VoiceLimitVerdict verdict = _audioReferenceManager.VoiceLimitingTest(asset, attenuation);
        if (verdict.behavior != None)
            behavior = verdict.behavior;
        return verdict.getSource;
    };

    if (!passesLimit(cue))
        return kRefused;
    // An amplifier's cooldown is tested even when its limit is skipped. Empty entries are passed
    // over.
    for (const Ref<VoltageControlledAmplifier>& vca : cue.vcas()) {
        if (vca && !(_audioReferenceManager.CheckIfCooldown(*vca, now) && passesLimit(*vca)))
            return kRefused;
    }
    return {.behavior = behavior};
}

float AudioManager::ProbeAttenuation(const SoundCue& cue, Vector3 worldPos, const Transform* followTransform) const {
    // The pool's utility controller is moved for each question, so its position means nothing
    // between calls. A transform to follow counts for more than `worldPos`.
    AudioSourceController& probe = _audioPool->utilASC();
    probe.transform().setPosition(followTransform ? followTransform->position() : worldPos);
    return cue.GetAttenuation(probe);
}

void AudioManager::RegisterBehaviour(AudioUpdateType type, IAudioBehaviour& behaviour) {
    if (theInstance)
        theInstance->SetFor(type).Register(behaviour);
}

void AudioManager::DeregisterBehaviour(AudioUpdateType type, IAudioBehaviour& behaviour) {
    if (theInstance)
        theInstance->SetFor(type).Deregister(behaviour);
}

void AudioManager::ClearAllSets() {
    std::ranges::for_each(_sets, &AudioUpdateSet::Clear);
}

void AudioManager::Update() {
    // Goes first, so that the behaviours run below read this frame's listener position.
    if (_listenerController)
        _listenerController->UpdateListener();
    SetFor(AudioUpdateType::Update).Run(&IAudioBehaviour::AudioUpdate, Time::unscaledDeltaTime());
    SlowUpdate();
    _audioPool->AudioUpdate();
    _audioClock.AudioUpdate();
}

void AudioManager::FixedUpdate() {
    // Turns the scaled step into real seconds: 0.02 at a time scale of 0.5 becomes 0.04. A time
    // scale of 0 can't be divided by, so it gives 0.
    const float realStep = Time::timeScale() > 0 ? Time::fixedDeltaTime() / Time::timeScale() : 0;
    SetFor(AudioUpdateType::FixedUpdate).Run(&IAudioBehaviour::AudioFixedUpdate, realStep);
    _audioClock.AudioFixedUpdate();
}

void AudioManager::LateUpdate() {
    SetFor(AudioUpdateType::LateUpdate).Run(&IAudioBehaviour::AudioLateUpdate, Time::unscaledDeltaTime());
    if (_audioDynamicReverb)
        _audioDynamicReverb->UpdateReverb();
    if (_audioBasicReverb)
        _audioBasicReverb->UpdateReverb();
    UpdateFloorIntersect();
    _audioReferenceManager.AudioLateUpdate();
    _audioClock.AudioLateUpdate();

    if (Time::realTime() > _lastDSPTimeCacheRealTime + kDspTimeCacheFrequency) {
        _lastDSPTime = AudioClock::dspTime();
        _lastDSPTimeCacheRealTime = Time::realTime();
    }
}

// Alternates between a wait and a pass. While the timer is above 0 it counts down, and pending
// registrations are applied just then, so that a pass keeps to the members it began with.
// Otherwise a call serves up to `_slowUpdateIterations` members and picks up where the last one
// ended. `iterationOverride` has an effect only when this call begins a pass; a negative one means
// the computed share.
void AudioManager::SlowUpdate(int iterationOverride) {
    AudioUpdateSet& members = SetFor(AudioUpdateType::SlowUpdate);
    if (_slowUpdateTimer > 0) {
        members.ApplyPending();
        _slowUpdateTimer -= Time::unscaledDeltaTime();
        if (_slowUpdateTimer > 0)
            return;
        BeginSlowPass(iterationOverride);
    }

    int served = 0;
    for (; served < _slowUpdateIterations && _slowUpdateIndex < members.count(); ++served) {
        if (IAudioBehaviour* member = members[_slowUpdateIndex++])
            member->AudioSlowUpdate(_slowUpdateDelta);
    }
    // Fewer than the share means that the end was reached. When the members divide evenly, the end
    // shows one call later, as 0 served. With no members the share itself is 0, which the first
    // test catches.
    if (served == 0 || served < _slowUpdateIterations)
        _slowUpdateTimer = kSlowUpdateFrequency;
}

void AudioManager::BeginSlowPass(int iterationOverride) {
    _slowUpdateIndex = 0;
    _slowUpdateChunks = Math::Max(Math::TruncateToInt(1 / Time::unscaledDeltaTime()), kFewestSlowUpdateChunks);
    // Spreads a pass over about a second. At 0.02 seconds a frame there are 50 chunks, unless
    // kFewestSlowUpdateChunks is higher; 120 members then give 2.4, rounded up to 3 a frame, and
    // have been served after 40 frames.
    const double share = static_cast<double>(updateSet(AudioUpdateType::SlowUpdate).count()) / _slowUpdateChunks;
    _slowUpdateIterations = iterationOverride < 0 ? Math::CeilToInt(share) : iterationOverride;
    const double now = Time::realTime();
    // Real seconds since the last pass began, not since the last frame. The members of this pass
    // get the same value, whichever frame they are served in.
    _slowUpdateDelta = static_cast<float>(now - std::exchange(_prevSlowUpdateTime, now));
}

void AudioManager::OnMovingTooFast(Vector3 /*newPos*/) {
    // As an override, the full count lets a pass that begins here serve that many members in this
    // one call, so they meet the new listener position without waiting for their share.
    SlowUpdate(updateSet(AudioUpdateType::SlowUpdate).count());
}

void AudioManager::ChangeAudioSettingsVolume(AudioSettingsGroupType type, float vol) {
    if (!theInstance)
        ReportNoManager(Format("ChangeAudioSettingsVolume({0}, {1})", type, vol));
    else if (const Shared<AudioVolume>* volume = theInstance->_settingsVolumes.TryGet(type))
        (*volume)->setValue(Math::Clamp01(vol));
}

Shared<AudioVolume> AudioManager::GetAudioSettingsVolume(AudioSettingsGroupType type) {
    if (!theInstance) {
        ReportNoManager(Format("GetAudioSettingsVolume({0})", type));
        return nullptr;
    }
    if (!theInstance->_settingsVolumes.contains(type)) {
        Log::Error(Format(
            "AudioManager.GetAudioSettingsVolume({0}) will return null because the type specified is not found", type));
    }
    return theInstance->_settingsVolumes.GetOr(type);
}

Vector3 AudioManager::listenerPosition() {
    if (theInstance)
        return theInstance->_cachedListenerPos;
    Log::Error("trying to access ListenerPosition when the AudioManager has no instance!");
    return Vector3::zero;
}

void AudioManager::setListenerPosition(Vector3 position) {
    if (theInstance)
        theInstance->_cachedListenerPos = position;
}

Camera* AudioManager::activeCamera() const {
    return _activeCamera ? _activeCamera.Get() : Camera::main();
}

void AudioManager::setActiveCamera(Camera* camera) {
    // Fired before the field changes, so handlers have to use the camera they are given;
    // `activeCamera()` doesn't return it yet.
    if (camera != _activeCamera.Get())
        onCameraChanged.Fire(camera);
    _activeCamera = camera;
}

Vector3 AudioManager::cameraCenterRayFloorIntersect() const {
    if (activeCamera())
        return _cameraCenterRayFloorIntersect;
    Log::Warning("CameraCenterRayFloorIntersect is queried but no ActiveCamera is set, Vector3.zero will be returned!");
    return Vector3::zero;
}

void AudioManager::UpdateFloorIntersect() {
    const Camera* camera = activeCamera();
    if (!camera)
        return;
    const Ray ray = camera->ViewportPointToRay({0.5F, 0.5F});
    const Vector3 normal = _audioConfig->floorNormal.normalized();
    const float approach = Vector3::Dot(ray.direction, normal);
    // Solves for where the ray meets the plane through the origin with this normal. From a height
    // of 10, with a direction that falls 0.5 per unit, -10 / -0.5 gives 20 units along the ray. A
    // ray parallel to the floor has no such point, so 0 leaves the result at the ray's origin.
    const float distance = Math::Approximately(approach, 0) ? 0 : Vector3::Dot(-ray.origin, normal) / approach;
    _cameraCenterRayFloorIntersect = ray.GetPoint(distance);
}

void AudioManager::ChangeSpeakerMode(SpeakerMode speakerMode) {
    // Kept in the config, from which OnAudioDeviceChange restores the mode after a device change.
    _audioConfig->speakerMode = speakerMode;
    Audio::setSpeakerMode(speakerMode);
}

void AudioManager::OnAudioDeviceChange(bool changed) {
    if (!theInstance)
        return;
    if (changed && Audio::speakerMode() != theInstance->audioConfig().speakerMode)
        Audio::setSpeakerMode(theInstance->audioConfig().speakerMode);
    // Runs over a copy, as PlayInternal may change the pool's list.
    for (const auto& voice : std::vector(theInstance->audioPool().actuallyPlayingControllers())) {
        if (voice->audioSource())
            voice->PlayInternal(-1, false);
    }
}

void AudioManager::OnFocusChange(bool focus) {
    switch (_audioConfig->onApplicationFocusBehavior) {
    case OnApplicationFocusBehaviorType::Nothing: break;
    case OnApplicationFocusBehaviorType::Mute: _globalMuteVolume->setValue(focus ? 1 : 0); break;
    case OnApplicationFocusBehaviorType::Pause: focus ? ResumeVoices() : PauseVoices(); break;
    }
}

void AudioManager::PauseVoices() {
    _outOfFocusPausedASCs.clear();
    for (const auto& voice : std::vector(_audioPool->playingControllers())) {
        // Voices that aren't playing are not recorded, so ResumeVoices doesn't start what was
        // paused before the focus went.
        if (voice->isPlaying()) {
            voice->Pause(true);
            _outOfFocusPausedASCs.push_back(voice);
        }
    }
}

void AudioManager::ResumeVoices() {
    // Emptied before the voices play, so that a second gain of focus starts nothing twice.
    const auto paused = std::exchange(_outOfFocusPausedASCs, {});
    for (const Ref<AudioSourceController>& voice : paused | std::views::reverse)
        voice->Play();
}

MusicManager* AudioManager::musicManager() const {
    return MusicManager::instance();
}

AmbienceManager* AudioManager::ambienceManager() const {
    return AmbienceManager::instance();
}

} // namespace Murmel
