/*
 * Plays one sound cue at a time as a voice that can keep its place in the clip without an audio
 * source. Play fills `_playback`, builds the chain of volume factors and takes a source from the
 * pool unless the voice starts out virtual. Both update passes then run DoUpdate, which moves the
 * fades and the play head, works out the levels and passes them to the source. A hibernating voice
 * gives its source back, moves from the late to the slow pass and counts its play head by the DSP
 * clock. Stop empties `_playback` and returns the voice to the pool, so code that follows a
 * possible stop has to check the state before it uses the cue.
 */
#include "audio/runtime/AudioSourceController.h"

#include "audio/environment/AudioOcclusion.h"
#include "audio/mix/AudioBus.h"
#include "audio/mix/VoltageControlledAmplifier.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPool.h"
#include "audio/runtime/AudioSourceRefs.h"
#include "audio/util/AudioUtil.h"

namespace Murmel {
namespace {

/// Voices are the manager's descendants, so they meet none only while they are destroyed with it.
AudioManager& Manager() {
    return *Ref(AudioManager::instance());
}

AudioReferenceManager& References() {
    return Manager().audioReferenceManager();
}

// The sign of the timer gives the direction: below 0 it fades in, above 0 it fades out, and at 0
// nothing changes. With a duration of 2, a timer of -0.5 and a step of 0.25, the timer becomes
// -0.25 and the volume 0.875. The duration must not be 0 while the timer runs.
void PerformFade(float deltaTime, float duration, float& timer, AudioVolume& volume) {
    if (timer < 0) {
        timer = Math::Min(timer + deltaTime, 0);
        volume.setValue(timer / duration + 1);
    } else if (timer > 0) {
        timer = Math::Max(timer - deltaTime, 0);
        volume.setValue(timer / duration);
    }
}

/// The scripted value, within the bounds of its parameter, if one is set.
float ScriptedOr(float scripted, YAxisType axis, float own) {
    return scripted > ScriptableValues::kUnset ? AudioRTPC::ClampYValue(axis, scripted) : own;
}

} // namespace

DESCRIBE_ENUM(AudioState, Stopped, Playing, Standby);

DESCRIBE(AudioSourceController) {}

void AudioSourceController::Initialize() {
    _initialized = true;
    ResetController(false);
}

bool AudioSourceController::isScheduledToPlay() const {
    return state() == AudioState::Standby && _playback.scheduledStartDSPTime > AudioClock::dspTime();
}

// A volume of 0 with the timer at rest means that the fade has ended and UpdateFade has yet to
// stop the voice. A fade-in also starts from 0, but its negative timer keeps it out of this.
bool AudioSourceController::isFadingOut() const {
    return _playback.fadeTimer > 0 || (_playback.fadeTimer == 0 && fadeVol() == 0);
}

// The update sets are part of the test because a lack of a source proves little: a voice in the
// late pass may have failed to get one and still be trying.
bool AudioSourceController::isHibernating() const {
    return !_audioSource && !Manager().updateSet(AudioUpdateType::LateUpdate).Contains(*this) &&
           Manager().updateSet(AudioUpdateType::SlowUpdate).Contains(*this);
}

float AudioSourceController::CalculateVolume() const {
    float product = 1;
    for (const Shared<IAudioVolume>& factor : _playback.chainOfVolume)
        product *= factor->value();
    return Math::Clamp01(product);
}

// Does nothing but log an error unless `owner` is the one the voice was played for. Null stands
// for the audio manager.
void AudioSourceController::AddVolume(const Shared<IAudioVolume>& vol, const Object* owner) {
    if (IsOwnedBy(owner, "add"))
        AddToChain(vol);
}

void AudioSourceController::RemoveVolume(const Shared<IAudioVolume>& vol, const Object* owner) {
    if (IsOwnedBy(owner, "remove"))
        std::erase(_playback.chainOfVolume, vol);
}

// Applies the value at once instead of waiting for the next update pass. Without a source it is
// just kept, and SetupAudioSource applies it later.
void AudioSourceController::setScriptable(float ScriptableValues::* which, float value) {
    _playback.scriptable.*which = value;
    ApplyToAudioSource();
}

// A failure at either step resets the whole voice and takes it out of both update sets, so nothing
// of the request is left behind. Amplifiers are joined last, so a failed start never registers
// with them.
bool AudioSourceController::Play(SoundCue& cue, Vector3 worldPosition, const PlayRequest& request, bool virtualize) {
    if (!RequireInitialized("play"))
        return false;
    _playback.currentCue = cue;
    _playback.owner = request.owner;
    _playback.followTransform = request.followTransform;
    transform().setPosition(worldPosition);
    _playback.xProvider = request.xProvider ? request.xProvider.Get() : cue.rtpcxProvider();
    _playback.xProviderShare = Hold(_playback.xProvider.handle());
    _playback.getXFunc = request.getXFunc;

    // A delay of 0 or less in the request falls back to the cue's own.
    const double delay = request.delayOverride > 0 ? request.delayOverride : cue.delay();
    if (!SetupController(request, virtualize) || !PlayInternal(delay, virtualize)) {
        ResetController(true);
        return false;
    }
    JoinAmplifiers();
    return true;
}

// Serves both a new start and a resume. If no source can be had, the voice still counts as
// playing, and UpdatePlayHead tries again later.
bool AudioSourceController::PlayInternal(double delay, bool virtualize) {
    if (!_playback.currentCue) {
        Log::Error(Say("can't play internally because currentCue is null"), this);
        return false;
    }
    const double start = delay > 0 ? AudioClock::dspTime() + delay : 0;
    if (!isHibernating()) {
        // Records the reason, so that the voice stays asleep until WakeUp_VoiceLimiting clears it,
        // even if its attenuation is high.
        _playback.hibernatedVoiceLimiting |= virtualize;
        if (virtualize || shouldHibernate())
            HibernateInternal();
        else
            PlayAudioSource(start);
    }

    if (delay > 0) {
        _playback.scheduledStartDSPTime = start;
        _playback.state = AudioState::Standby;
        // The state changes when the alarm fires, not when the source begins to sound, so a voice
        // without a source starts on time too.
        AudioClock::AddAlarm(AudioUpdateType::LateUpdate, start,
                             {this, &AudioSourceController::OnScheduledStartTimeReached});
    } else {
        SetPlaying();
    }
    // A listener may have stopped it.
    if (state() != AudioState::Stopped)
        References().RegisterVoice(cue(), *this);
    return true;
}

// Resumes a paused voice. Pause leaves the wait that remained as a negative start time: -2 becomes
// a delay of 2 seconds, while 0 starts it at once.
bool AudioSourceController::Play() {
    if (state() != AudioState::Standby) {
        Log::Warning(Say("can't play because its State is not Standby."), this);
        return false;
    }
    return PlayInternal(Math::Max(-_playback.scheduledStartDSPTime, 0), VirtualizeTest());
}

// With `freeAudioSource` the voice gives up its source and no longer counts as a voice of its cue.
// Otherwise it keeps the source, reset, for the resume.
void AudioSourceController::Pause(bool freeAudioSource) {
    if (state() == AudioState::Stopped) {
        Log::Warning(Say("can't pause because it's stopped."), this);
        return;
    }
    const bool wasPlaying = isPlaying();
    if (wasPlaying) {
        _playback.state = AudioState::Standby;
        // Keeps the offset at the place where it stopped, since the clock goes on while the voice
        // waits.
        _playback.playHeadOffset = _playback.playHead;
    }
    // A voice that was playing has a start time of 0 and so is not taken for a scheduled one,
    // although its state is Standby by now.
    const bool wasScheduled = isScheduledToPlay();
    // A start that is due, but whose alarm has not fired yet, must not end the pause.
    if (_playback.scheduledStartDSPTime > 0)
        _playback.scheduledStartDSPTime = wasScheduled ? AudioClock::dspTime() - _playback.scheduledStartDSPTime : 0;

    if (wasPlaying || wasScheduled) {
        LeaveOriginAssets();
        onPause.Fire(*this);
    }
    // A listener of `onPause` may have stopped or resumed the voice, and then its source must be
    // left alone.
    if (state() != AudioState::Standby)
        return;
    if (freeAudioSource)
        References().DeregisterVoice(cue(), *this);
    ResetAudioSource(freeAudioSource);
}

void AudioSourceController::FadeOut(float fadeOutOverride) {
    const AudioState before = state();
    // The event is emptied before it fires, so its listeners hear of one fade-out at most, even if
    // one of them calls FadeOut again.
    std::exchange(onFadeOut, {}).Fire(*this);
    if (state() == AudioState::Stopped && before != AudioState::Stopped)
        return;

    if (fadeOutOverride >= 0)
        _playback.targetFadeOutTime = fadeOutOverride;
    // A voice that is not playing has nothing to fade, and a fade time of 0 would leave no timer
    // to run down.
    if (!isPlaying() || _playback.targetFadeOutTime <= 0) {
        Stop();
        return;
    }
    // A loop has no end to run into, so only the fade time limits its fade.
    const float timeLeft = cue().loop() ? Math::Infinity : Math::Max(clipLength() - _playback.playHead, 0);
    // Scaling by the current volume lets a fade-out take over from an unfinished fade-in without a
    // jump. At volume 0.5 with a fade time of 2, the timer starts at 1, and 1 / 2 is again 0.5.
    _playback.fadeTimer = fadeVol() * Math::Min(_playback.targetFadeOutTime, timeLeft);
}

// The order matters: the cue and the origin assets are needed to deregister, and ResetController
// clears both. The state changes before `onStop` fires, so a listener that calls Stop again gets a
// warning and not a second pass. The pool gets the voice last, once it is empty.
void AudioSourceController::Stop() {
    if (!RequireInitialized("stop"))
        return;
    if (state() == AudioState::Stopped) {
        Log::Warning(Say("can't stop because it's already stopped"), this);
        return;
    }
    References().DeregisterVoice(cue(), *this);
    LeaveOriginAssets();
    _playback.state = AudioState::Stopped;
    // It goes back to the pool whatever a listener does.
    Guarded(this, [this] { std::exchange(onStop, {}).Fire(*this); });
    ResetAudioSource(true);
    ResetController(true);
    Manager().audioPool().FreeController(this);
}

// Does nothing when the voice holds no source, so HibernateInternal and Stop may call it at any
// time.
void AudioSourceController::ResetAudioSource(bool freeAudioSource) {
    if (!RequireInitialized("reset source") || !_audioSourceRefs)
        return;
    // Gives back the use that SetupAudioSource counted. The clip is read before the settings are
    // reset.
    if (AudioClip* playing = _audioSource->clip())
        References().RemoveClipPlaying(*playing);
    _audioSource->ResetSettings();
    _audioSource->transform().setLocalPosition(Vector3::zero);
    _audioSourceRefs->DisableAll();
    if (!freeAudioSource)
        return;

    Manager().audioPool().FreeAudioSource(_audioSourceRefs.Get(), this);
    _audioSource = nullptr;
    _audioSourceRefs = nullptr;
    // The filters sit on a source that now belongs to the pool. Their wrappers stay, and
    // SetupAudioSource attaches them to the next source.
    DetachFilters();
}

// Wraps the target into the clip and sets the offset so that the clock count lands there too. In a
// clip of 10 seconds, a target of 13 means place 3. After 5 seconds of playing the offset is -2,
// and -2 + 5 is 3. A loop wraps that offset as well. Without a clip length it does nothing.
void AudioSourceController::SeekTo(float targetTime) {
    if (clipLength() <= 0)
        return;
    // The clock does not count for a voice that is waiting.
    const auto elapsed = static_cast<float>(isPlaying() ? AudioClock::dspTime() - _playback.playedDSPTime : 0);
    const float place = AudioUtil::Modulo(targetTime, clipLength());
    _playback.playHeadOffset = cue().loop() ? AudioUtil::Modulo(place - elapsed, clipLength()) : place - elapsed;
    _playback.playHead = place;
    if (_audioSource)
        _audioSource->setTime(place);
}

// Refuses a voice that is not waiting, and a time that has already passed.
bool AudioSourceController::SetScheduledStartTime(double dspTime, bool moveEnd, bool skipFadeOut) {
    if (state() != AudioState::Standby || playHeadMoving() || dspTime < AudioClock::dspTime())
        return false;
    const double previous = std::exchange(_playback.scheduledStartDSPTime, dspTime);
    if (_audioSource)
        _audioSource->SetScheduledStartTime(dspTime);
    AudioClock::AddAlarm(AudioUpdateType::LateUpdate, dspTime,
                         {this, &AudioSourceController::OnScheduledStartTimeReached});
    // The end moves by as much as the start: from 10 to 12 takes an end of 20 to 22. If there was
    // no start time before, or just the negative rest of a pause, there is no distance to move by
    // and the end stays.
    if (moveEnd && _playback.scheduledEndDSPTime > 0)
        SetScheduledEndTime(_playback.scheduledEndDSPTime + (previous > 0 ? dspTime - previous : 0), skipFadeOut);
    return true;
}

// The end has to lie after the start. With `skipFadeOut` the source itself cuts off at that time;
// otherwise UpdateFade begins the fade-out once the clock gets there.
bool AudioSourceController::SetScheduledEndTime(double dspTime, bool skipFadeOut) {
    if (state() == AudioState::Stopped || dspTime <= _playback.scheduledStartDSPTime)
        return false;
    _playback.scheduledEndDSPTime = dspTime;
    if (skipFadeOut && _audioSource)
        _audioSource->SetScheduledEndTime(dspTime);
    return true;
}

void AudioSourceController::Hibernate(bool immediate) {
    BeginHibernation(&Playback::hibernatedForced, immediate);
}

// Lifts the forced reason only. If a voice limit still holds the voice back, or VirtualizeTest now
// says it should, it sleeps on until WakeUp_VoiceLimiting.
bool AudioSourceController::WakeUp(bool immediate) {
    _playback.hibernatedForced = false;
    if (state() == AudioState::Stopped || _playback.hibernatedVoiceLimiting)
        return false;
    _playback.hibernatedVoiceLimiting = VirtualizeTest();
    return !_playback.hibernatedVoiceLimiting && attenuationVol() > kHibernateThreshold && WakeUpInternal(immediate);
}

void AudioSourceController::Hibernate_VoiceLimiting(bool immediate) {
    BeginHibernation(&Playback::hibernatedVoiceLimiting, immediate);
}

// Lifts the voice limit's reason only, so a voice that was also sent to sleep by Hibernate stays
// asleep.
bool AudioSourceController::WakeUp_VoiceLimiting(bool immediate) {
    _playback.hibernatedVoiceLimiting = false;
    return state() != AudioState::Stopped && !_playback.hibernatedForced && attenuationVol() > kHibernateThreshold &&
           WakeUpInternal(immediate);
}

// One limited asset is enough to keep the voice virtual, be it the cue or a container it was
// played from.
bool AudioSourceController::VirtualizeTest() const {
    const auto keepsVirtual = [this](const Ref<AudioAsset>& asset) {
        const auto* limited = asset.As<IVirtualizable>();
        return limited && References().VirtualizeTest(*limited, attenuationVol());
    };
    return keepsVirtual(_playback.currentCue) || std::ranges::any_of(_playback.originAssets, keepsVirtual);
}

void AudioSourceController::AudioLateUpdate(float deltaTime) {
    if (isPlaying() && _playback.hibernationFadeTimer != 0)
        PerformFade(deltaTime, kHibernationFadeTime, _playback.hibernationFadeTimer, *_hibernationVol);
    else if (isPlaying() && hibernationVol() == 0)
        HibernateInternal();

    DoUpdate(deltaTime);
    // DoUpdate may have stopped the voice, and shouldHibernate needs the cue.
    if (state() != AudioState::Stopped && shouldHibernate())
        HibernateInternal();
}

// Wakes a voice that slept only because it was too quiet. The other two reasons have to be lifted
// by their own calls.
void AudioSourceController::AudioSlowUpdate(float deltaTime) {
    DoUpdate(deltaTime);
    if (state() != AudioState::Stopped && !_playback.hibernatedForced && !_playback.hibernatedVoiceLimiting &&
        attenuationVol() > kHibernateThreshold && !cue().dontHibernate())
        WakeUpInternal(false);
}

std::string AudioSourceController::Say(std::string_view rest) const {
    return Format("AudioSourceController {0} {1}", name(), rest);
}

// Without an audio manager it returns false as well, but logs no error.
bool AudioSourceController::RequireInitialized(std::string_view action) const {
    if (!_initialized)
        Log::Error(Say(Format("can't {0} because it's not initialized yet!", action)), this);
    return _initialized && AudioManager::instance();
}

// Needs the cue, the owner and the followed transform in `_playback`. It registers the voice for
// updates as its last step, so a failed setup registers nothing.
bool AudioSourceController::SetupController(const PlayRequest& request, bool virtualize) {
    _playback.clip = request.clipOverride ? request.clipOverride.Get() : cue().clip();
    if (!_playback.clip || !cue().bus()) {
        Log::Error(Say("can't set up because currentCue is null, or its clip or bus is null!"), &cue());
        return false;
    }
    _playback.priority = cue().priority();
    BuildChainOfVolume(request.volumes);

    _playback.targetFadeInTime = request.fadeInOverride >= 0 ? request.fadeInOverride : cue().fadeIn();
    _playback.targetFadeOutTime = cue().fadeOut();
    // The negative timer makes PerformFade raise the volume from 0 to 1. Without a fade-in, both
    // stay as ResetController left them.
    if (_playback.targetFadeInTime > 0) {
        _fadeVol->setValue(0);
        _playback.fadeTimer = -_playback.targetFadeInTime;
    }
    _playback.playHeadOffset = cue().randomTime() ? AudioUtil::RNG().Value() * clipLength() : cue().offset();
    _playback.playHead = _playback.playHeadOffset;

    // The position has to be right before the attenuation is asked for. The first value is set
    // without smoothing, so a distant voice does not begin too loud and then sink.
    Follow();
    _attenuationVol->setValue(cue().GetAttenuation(*this));
    if (const AudioOcclusionConfig* config = cue().occlusionConfig())
        SetupOcclusion(*config);
    _playback.rtpc = cue().hasRTPC();
    PerformRTPC(Time::deltaTime());
    // The source may start before the first update pass, and ApplyToAudioSource reads this value.
    _playback.finalVolume = CalculateVolume();
    AudioManager::RegisterBehaviour(virtualize ? AudioUpdateType::SlowUpdate : AudioUpdateType::LateUpdate, *this);
    return true;
}

void AudioSourceController::BuildChainOfVolume(const VolumeList& volumes) {
    const AudioBus& bus = *cue().bus();
    _playback.audioSettingsVol = AudioManager::GetAudioSettingsVolume(bus.audioSettingsGroup);
    for (const Shared<AudioVolume>& factor :
         {cue().volume(), _fadeVol, _attenuationVol, _playback.audioSettingsVol, bus.busVolume, _hibernationVol,
          Manager().masterVolume(), Manager().globalMuteVolume()})
        AddToChain(factor);
    for (const Shared<IAudioVolume>& factor : volumes)
        AddToChain(factor);
    for (const Ref<VoltageControlledAmplifier>& vca : cue().vcas()) {
        if (vca)
            AddToChain(vca->volume());
    }
    // The volume that the parameter drives joins only if the parameter is active.
    if (cue().parameter(YAxisType::Volume).term.isActive())
        AddToChain(_rtpcVol);
}

// A factor counts once, however many ways it comes in. Twice the same 0.5 would otherwise give
// 0.25.
void AudioSourceController::AddToChain(const Shared<IAudioVolume>& vol) {
    if (vol && std::ranges::count(_playback.chainOfVolume, vol) == 0)
        _playback.chainOfVolume.push_back(vol);
}

bool AudioSourceController::IsOwnedBy(const Object* owner, std::string_view action) const {
    const bool matches = _playback.owner == (owner ? owner : AudioManager::instance());
    if (!matches)
        Log::Error(Say(Format("can't {0} volume because the owner doesn't match!", action)), this);
    return matches;
}

// An amplifier needs to know the voice only if it normalizes, limits voices or has a cooldown. For
// the others, the volume that BuildChainOfVolume added is enough.
void AudioSourceController::JoinAmplifiers() {
    for (const Ref<VoltageControlledAmplifier>& vca : cue().vcas()) {
        if (!vca)
            continue;
        const bool normalizes = vca->normalizeAgainstSum() > 0;
        if (normalizes || vca->voiceLimit() > 0 || vca->cooldown() > 0)
            vca->RegisterASC(*this);
        if (normalizes) {
            AddToChain(vca->normalizer());
            vca->CalculateNormalizer(Time::deltaTime());
        }
    }
}

void AudioSourceController::SetPlaying() {
    _playback.state = AudioState::Playing;
    // The clock counts from here, also for a voice that resumes or restarts in the middle of its clip.
    _playback.playHeadOffset = _playback.playHead;
    _playback.playedDSPTime = AudioClock::dspTime();
    _playback.scheduledStartDSPTime = 0;
    onPlay.Fire(*this);
}

// The alarm can come too late or for an old time. A paused or running voice has no positive start
// time, and after a move from 10 to 12 an alarm for 10 is ignored.
void AudioSourceController::OnScheduledStartTimeReached(double dspTime) {
    const double start = _playback.scheduledStartDSPTime;
    if (state() == AudioState::Standby && start > 0 && dspTime >= start)
        SetPlaying();
}

void AudioSourceController::LeaveOriginAssets() {
    for (const Ref<AudioAsset>& container : _playback.originAssets) {
        if (container)
            References().DeregisterVoice(*container, *this);
    }
}

// Brings the voice back to its state before any cue. It does not release the audio source, which
// is why Stop calls ResetAudioSource first. Initialize passes false because it has no update to
// end.
void AudioSourceController::ResetController(bool stopUpdating) {
    _playback = {};
    for (const auto* volume : {&_attenuationVol, &_fadeVol, &_rtpcVol, &_hibernationVol})
        (*volume)->Reset();
    for (auto* event : {&onStop, &onFadeOut, &onPlay, &onPause, &onHibernate, &onWakeUp})
        event->Clear();
    transform().setLocalPosition(Vector3::zero);
    DestroyFilters();
    DestroyNow(std::exchange(_occlusion, nullptr));
    if (stopUpdating) {
        AudioManager::DeregisterBehaviour(AudioUpdateType::LateUpdate, *this);
        AudioManager::DeregisterBehaviour(AudioUpdateType::SlowUpdate, *this);
    }
}

// Keeps the source it has, else asks the pool for a free one, else steals one. False means that
// there was none to be had.
bool AudioSourceController::SetupAudioSource() {
    AudioPool& pool = Manager().audioPool();
    if (!_audioSourceRefs)
        _audioSourceRefs = pool.GetAudioSource(this);
    if (!_audioSourceRefs)
        _audioSourceRefs = pool.StealSource(this);
    if (!_audioSourceRefs)
        return false;

    _audioSource = _audioSourceRefs->source;
    AudioSource& source = *_audioSource;
    source.setEnabled(true);
    source.Stop();
    // A source that still has a clip has been counted already; counting it again would leave a use
    // that is never given back.
    if (!source.clip() && clip())
        References().AddClipPlaying(*clip());
    source.setClip(clip());
    source.setOutputGroup(cue().bus()->mixerGroup.Get());
    source.setLoops(cue().loop());
    source.setPriority(priority());
    source.setDopplerLevel(cue().doppler());
    // Lets a voice that resumes or wakes go on from its play head instead of from the start of the
    // clip.
    source.setTime(_playback.playHead);
    source.setIgnoresListenerPause(true);
    ApplyToAudioSource();

    SyncFilterMixer();
    for (const Ref<EngineFilterBase>& wrapper : _engineFilterWrappers) {
        if (wrapper)
            AttachEngineFilter(*wrapper);
    }
    return true;
}

bool AudioSourceController::PlayAudioSource(double dspTime) {
    if (!SetupAudioSource())
        return false;
    _audioSource->PlayScheduled(dspTime);
    return true;
}

void AudioSourceController::ApplyToAudioSource() {
    if (!_audioSource)
        return;
    const ScriptableValues& scripted = _playback.scriptable;
    AudioSource& source = *_audioSource;
    source.transform().setPosition(transform().position());
    // A scripted volume replaces the whole chain, fades included; of its factors only the one from
    // the audio settings still applies.
    source.setVolume(scripted.volume > ScriptableValues::kUnset ? scripted.volume * audioSettingsVol() : finalVolume());
    source.setPitch(ScriptedOr(scripted.pitch, YAxisType::Pitch, pitch()));
    source.setPan(ScriptedOr(scripted.pan, YAxisType::Panning, pan()));
    source.setSpatialBlend(ScriptedOr(scripted.spatialBlend, YAxisType::SpatialBlend, spatialBlend()));
    source.setSpread(ScriptedOr(scripted.spread, YAxisType::Spread, spread()));
}

// Every step up to UpdatePlayHead can end in Stop, which clears the cue, hence the state checks
// before the steps that read it.
void AudioSourceController::DoUpdate(float deltaTime) {
    if (isActuallyPlaying() && !_audioSource->isPlaying())
        Stop();
    if (isPlaying())
        UpdateFade(deltaTime);
    if (state() == AudioState::Stopped)
        return;

    // A voice already fading is left to finish; otherwise each pass would warn and start the fade
    // again.
    if (!_playback.owner && !isFadingOut()) {
        Log::Warning(Say("lost its owner, fading out or stopping!"), this);
        FadeOut();
        return;
    }
    UpdatePlayHead();
    if (state() == AudioState::Stopped)
        return;

    Follow();
    UpdateLevels(deltaTime);
    ApplyToAudioSource();
    UpdateFilters(deltaTime);
}

// A running fade goes first, so the end of the clip or the scheduled end is looked at only once a
// fade-in is over.
void AudioSourceController::UpdateFade(float deltaTime) {
    const float fadeOutTime = _playback.targetFadeOutTime;
    if (float& timer = _playback.fadeTimer; timer != 0) {
        PerformFade(deltaTime, timer < 0 ? _playback.targetFadeInTime : fadeOutTime, timer, *_fadeVol);
        return;
    }
    // With a clip of 10 seconds and a fade time of 2, the fade-out begins once the play head is
    // past 8, so that it ends with the clip.
    const bool isNearClipEnd =
        !cue().loop() && fadeOutTime > 0 && playHeadMoving() && playHead() > clipLength() - fadeOutTime;
    const double end = _playback.scheduledEndDSPTime;
    // The timer is at rest here, so a volume of 0 means that the fade-out is complete.
    if (fadeVol() == 0)
        Stop();
    else if (isNearClipEnd || (end > 0 && AudioClock::dspTime() >= end))
        FadeOut();
}

void AudioSourceController::UpdatePlayHead() {
    _playback.lastPlayHead = _playback.playHead;
    if (!isPlaying())
        return;
    if (_audioSource) {
        _playback.playHead = _audioSource->time();
        return;
    }

    // Without a source the clock stands in for it. With an offset of 3 and 9 seconds gone, the
    // count is 12: in a clip of 10 seconds a loop is at 2, and a clip that does not loop has ended
    // and stops.
    const double counted = _playback.playHeadOffset + (AudioClock::dspTime() - _playback.playedDSPTime);
    const float length = clipLength();
    _playback.playHead = static_cast<float>(cue().loop() && length > 0 ? std::fmod(counted, length) : counted);
    if (!cue().loop() && _playback.playHead >= length)
        Stop();
    else if (!_playback.hibernatedForced && !_playback.hibernatedVoiceLimiting && hibernationVol() > 0)
        PlayAudioSource();
}

// The product comes last, since the attenuation and the RTPC volume are factors of it.
void AudioSourceController::UpdateLevels(float deltaTime) {
    const float attenuation = cue().GetAttenuation(*this);
    _attenuationVol->setValue(AudioUtil::Smooth(attenuationVol(), attenuation, cue().attenuationLerp(), deltaTime));
    PerformRTPC(deltaTime);
    _playback.priority = cue().priority();
    if (_occlusion)
        PerformOcclusion();
    _playback.finalVolume = CalculateVolume();
}

void AudioSourceController::Follow() {
    if (_playback.followTransform)
        transform().setPosition(_playback.followTransform->position());
}

// Wake-ups ask for more than the threshold and this asks for less, so exactly at it the voice
// stays as it is.
bool AudioSourceController::shouldHibernate() const {
    return attenuationVol() < kHibernateThreshold && !cue().dontHibernate();
}

// Records the reason even if the voice is already asleep, so that lifting another reason does not
// wake it.
void AudioSourceController::BeginHibernation(bool Playback::* reason, bool immediate) {
    if (state() == AudioState::Stopped)
        return;
    _playback.*reason = true;
    if (isHibernating())
        return;
    if (immediate)
        HibernateInternal();
    else
        _playback.hibernationFadeTimer = hibernationVol();
}

void AudioSourceController::HibernateInternal() {
    _hibernationVol->setValue(0);
    _playback.hibernationFadeTimer = 0;
    ResetAudioSource(true);
    AudioManager::DeregisterBehaviour(AudioUpdateType::LateUpdate, *this);
    AudioManager::RegisterBehaviour(AudioUpdateType::SlowUpdate, *this);
    if (Manager().updateSet(AudioUpdateType::LateUpdate).Contains(*this))
        onHibernate.Fire(*this);
}

// Returns false only if the voice is playing and no source could be had.
bool AudioSourceController::WakeUpInternal(bool immediate) {
    if (immediate)
        _hibernationVol->setValue(1);
    // The timer is the volume's distance below 1, as a negative number: from 0.25 it starts at
    // -0.75, and at 1 there is nothing to fade.
    _playback.hibernationFadeTimer = hibernationVol() - 1;
    AudioManager::DeregisterBehaviour(AudioUpdateType::SlowUpdate, *this);
    AudioManager::RegisterBehaviour(AudioUpdateType::LateUpdate, *this);
    if (Manager().updateSet(AudioUpdateType::SlowUpdate).Contains(*this))
        onWakeUp.Fire(*this);

    // Its play head may be as old as the last slow pass.
    if (isPlaying() && !_audioSource)
        UpdatePlayHead();
    // UpdatePlayHead may have stopped the voice at the end of its clip or already started a
    // source, so both are checked again before one is requested.
    return !isPlaying() || _audioSource || PlayAudioSource();
}

} // namespace Murmel
