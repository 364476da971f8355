/*
 * Plays a clip or a stream by way of a Sound, which lasts from one play to its end and whose
 * channel the AudioSystem mixes. Each play goes through Prepare, which stops the old sound and
 * makes a new one, and then Begin, which adds the channel to the system. From then on Commit
 * carries the source's settings over to the channel, feeds it the clip and drops the sound once it
 * has ended. The audio thread uses the channel too, so it is changed under an AudioLock once it
 * has been added.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipStreamer.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::int64_t FrameAt(double dspTime) {
    // 0.5 seconds is frame 24000. Rounding brings a time that was computed from a frame back to
    // that frame, where truncation could land one short.
    return Math::ToInteger<std::int64_t>(std::round(dspTime * Audio::kSampleRate));
}

/// In the middle both sides have the full level; from there one of them fades.
std::array<float, Audio::kChannels> PanGains(float pan, float volume) {
    // At pan 0.5 and volume 1 the first channel gets cos(45 degrees), about 0.71, and the second
    // 1. The lower bound is there because the cosine at full pan can come out just below zero.
    const float faded = Math::Max(0, Math::Cos(Math::Clamp(pan, -1, 1) * Math::Pi / 2));
    return {volume * (pan > 0 ? faded : 1), volume * (pan < 0 ? faded : 1)};
}

} // namespace

/// What lasts from a play to its end.
struct AudioSource::Sound {
    Channel channel;
    /// Empty for a stream.
    Ref<AudioClip> clip;
    std::optional<ClipStreamer> streamer;
    bool ignoresListenerPause = false;
    bool isPaused = false;
    // Keeps the channel held until FeedClip has found the clip loaded.
    bool awaitsClip = false;
    bool hasReportedPlace = false;
    // Empty until the first measurement, so that a new sound starts without a Doppler shift.
    std::optional<float> lastDistance;
};

DESCRIBE(AudioSource) {
    using S = AudioSource;
    type.Field("clip", &S::_clip).Field("outputGroup", &S::_outputGroup).Field("volume", &S::_volume);
    type.Field("pitch", &S::_pitch).Field("pan", &S::_pan).Field("spatialBlend", &S::_spatialBlend);
    type.Field("spread", &S::_spread).Field("dopplerLevel", &S::_dopplerLevel).Field("priority", &S::_priority);
    type.Field("loops", &S::_loops).Field("isMuted", &S::_isMuted).Field("playsOnEnable", &S::_playsOnEnable);
    type.Field("ignoresListenerPause", &S::_ignoresListenerPause);
    type.Method("Play", &S::Play).Method("Pause", &S::Pause).Method("Resume", &S::Resume).Method("Stop", &S::Stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::setClip(AudioClip* clip) {
    if (_clip.Get() != clip)
        Stop();
    _clip = clip;
}

void AudioSource::setVolume(float volume) {
    _volume = Math::Clamp01(volume);
}

float AudioSource::time() const {
    const AudioLock lock;
    // Without a sound this is the position from which the next clip will start.
    return _sound ? static_cast<float>(_sound->channel.time()) : _startTime;
}

void AudioSource::setTime(float seconds) {
    const AudioLock lock;
    if (_sound && !_sound->channel.hasEnded()) {
        _sound->channel.Seek(seconds);
    } else {
        // Stop sets the start time to 0, so the new one has to be stored after it.
        Stop();
        _startTime = seconds;
    }
}

bool AudioSource::isPlaying() const {
    const AudioLock lock;
    return _sound && !_sound->isPaused && !_sound->channel.hasEnded();
}

void AudioSource::Play() {
    // The clock is above 0, so this time has passed and the sound is due at once.
    PlayScheduled(0);
}

void AudioSource::PlayDelayed(double seconds) {
    PlayScheduled(Audio::dspTime() + seconds);
}

void AudioSource::PlayScheduled(double dspTime) {
    // Kept aside because Prepare calls Stop, which clears it.
    const float startTime = _startTime;
    // Prepare is tested last, so a missing or empty clip leaves the current sound playing.
    if (!_clip || _clip->format().frames == 0 || !Prepare(_clip->format()))
        return;
    _clip->LoadData();
    _sound->clip = _clip;
    _sound->awaitsClip = true;
    _sound->channel.startFrame = FrameAt(dspTime);
    _sound->channel.Seek(startTime);
    Begin();
}

void AudioSource::PlayStream(std::shared_ptr<AudioStream> stream) {
    if (!stream || !Prepare({.channels = stream->channels(), .sampleRate = stream->sampleRate()}))
        return;
    const AudioLock lock;
    _sound->channel.Attach(std::move(stream));
    Begin();
}

void AudioSource::SetScheduledStartTime(double dspTime) {
    const AudioLock lock;
    // A start can be moved only while it lies ahead.
    if (_sound && !_sound->channel.hasBegun())
        _sound->channel.startFrame = FrameAt(dspTime);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    const AudioLock lock;
    if (_sound)
        _sound->channel.endFrame = FrameAt(dspTime);
}

void AudioSource::Pause() {
    if (_sound)
        _sound->isPaused = true;
}

void AudioSource::Resume() {
    if (_sound)
        _sound->isPaused = false;
}

void AudioSource::Stop() {
    if (_sound)
        GetSystem<AudioSystem>().Remove(*this, _sound->channel);
    _sound.reset();
    _startTime = 0;
}

void AudioSource::ResetSettings() {
    Stop();
    _clip = nullptr;
    _outputGroup = nullptr;
    _volume = _pitch = 1;
    _pan = _spatialBlend = _spread = _dopplerLevel = 0;
    _priority = kDefaultPriority;
    _loops = _isMuted = _playsOnEnable = false;
}

void AudioSource::OnEnable() {
    if (_playsOnEnable)
        Play();
}

bool AudioSource::Prepare(const SoundFormat& format) {
    if (!isActiveAndEnabled()) {
        Log::Warning(Format("{0} cannot play while it is disabled.", *this), this);
        return false;
    }
    Stop();
    // The listener pause setting is copied here, so changing it later affects the next play, not
    // this one.
    _sound.reset(new Sound{.channel = Channel(format), .ignoresListenerPause = _ignoresListenerPause});
    return true;
}

void AudioSource::Begin() {
    RefreshFilters();
    GetSystem<AudioSystem>().Add(*this, _sound->channel);
}

void AudioSource::RefreshFilters() {
    if (!_sound)
        return;
    // The list is built before the lock is taken and the old one freed after its release, so the
    // audio thread waits only for the swap.
    std::vector<AudioFilter*> filters;
    for (const Ref<AudioFilter>& filter : GetComponents<AudioFilter>()) {
        if (filter->isActiveAndEnabled())
            filters.push_back(filter.Get());
    }
    const AudioLock lock;
    _sound->channel.filters.swap(filters);
}

void AudioSource::Commit(bool isHeard, float deltaTime) {
    if (_sound->clip)
        FeedClip(isHeard);
    // A clip that vanished or failed while awaited will never arrive, and the sound would be held
    // for good.
    const bool hasLostClip = _sound->awaitsClip && (!_sound->clip || _sound->clip->format().frames == 0);

    const bool isSilenced = AudioListener::isPaused() && !_sound->ignoresListenerPause;
    // Put together without the lock and handed over in one move, so the audio thread never sees
    // half of a change.
    ChannelSettings settings{.pitch = _pitch,
                             .loops = _loops,
                             .isHeard = isHeard,
                             .isHeld = _sound->isPaused || _sound->awaitsClip || isSilenced,
                             .bus = _outputGroup ? _outputGroup->bus() : nullptr};
    Place(settings, deltaTime);

    const AudioLock lock;
    if (hasLostClip || _sound->channel.hasEnded())
        Stop();
    else
        _sound->channel.settings = std::move(settings);
}

void AudioSource::FeedClip(bool isHeard) {
    AudioClip& clip = *_sound->clip;
    clip.MarkUsed();
    if (_sound->awaitsClip) {
        // Asked again at each commit, in case the data was unloaded while the sound was waiting.
        clip.LoadData();
        if (clip.loadState() != AudioLoadState::Loaded)
            return;
        const AudioLock lock;
        // The channel shares ownership, so unloading the clip does not cut it off. For a streamed
        // clip the sound comes from the streamer below instead.
        _sound->channel.samples = clip._samples;
        _sound->awaitsClip = false;
    }
    // A streamed file is first opened when the source is heard, and is topped up only in commits
    // in which it is.
    if (!isHeard || !clip.isStreamed())
        return;

    if (!_sound->streamer) {
        try {
            _sound->streamer.emplace(Assets::PathOf(clip.key()));
        } catch (const InvalidArgument& error) {
            clip.Fail(error.what());
            return;
        }
        const AudioLock lock;
        _sound->channel.Attach(_sound->streamer->stream());
    }
    _sound->streamer->TopUp();
}

void AudioSource::Place(ChannelSettings& settings, float deltaTime) {
    float pan = _pan;
    const AudioListener* listener = AudioListener::current();
    if (listener && _spatialBlend > 0) {
        const Vector3 offset = transform().position() - listener->transform().position();
        if (!std::isfinite(offset.sqrMagnitude())) {
            if (!std::exchange(_sound->hasReportedPlace, true))
                Log::Warning(Format("{0} is silent, as it or the listener has no valid position.", *this), this);
            // Leaves the gains as they were made; the warning comes once for each sound.
            return;
        }
        // 1 is directly right of the listener, -1 directly left, and 0 straight ahead or behind.
        const float side = Vector3::Dot(offset.normalized(), listener->transform().right());
        // Spread narrows the panning: 0 degrees keeps it whole, 180 centres the sound and 360
        // swaps the sides. With pan 0, side 1, no spread and a blend of 0.5 the result is 0.5.
        pan = Math::Lerp(pan, side * Math::Cos(_spread / 2 * Math::DegToRad), _spatialBlend);
        settings.pitch *= MeasureDoppler(offset.magnitude(), deltaTime);
    }
    if (!_isMuted && _volume > 0)
        settings.gains = PanGains(pan, Math::Min(_volume, 1));
}

float AudioSource::MeasureDoppler(float distance, float deltaTime) {
    constexpr float kSpeedOfSound = 343;
    const std::optional<float> last = std::exchange(_sound->lastDistance, distance);
    // The distance has been stored by now, so the next commit has something to compare with.
    if (!last || deltaTime <= 0)
        return 1;
    // Positive while the two move apart. From 10 to 13.43 in 0.1 seconds is 34.3 a second, which
    // at full level and blend gives a pitch of 343 / 377.3, about 0.91.
    const float recession = (distance - *last) / deltaTime * _dopplerLevel * Math::Min(_spatialBlend, 1);
    // The clamp keeps the divisor well above zero and the factor between 0.5 and 2, even when an
    // object jumps.
    return kSpeedOfSound / (kSpeedOfSound + Math::Clamp(recession, -kSpeedOfSound / 2, kSpeedOfSound));
}

} // namespace Engine
