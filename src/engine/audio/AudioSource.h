#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class AudioStream;
struct ChannelSettings;

/// Plays one sound at a time, through the enabled `AudioFilter`s of its object. Its place pans the sound but never
/// quietens it. Plays and settings are heard from the end of the frame on; disabling it stops it.
class AudioSource final : public Component {
    REFLECTED(AudioSource, Component);

public:
    static constexpr int kDefaultPriority = 128;

    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return _clip.Get(); }
    /// Another clip stops it.
    void setClip(AudioClip* clip);
    /// Null for the output itself.
    AudioMixerGroup* outputGroup() const { return _outputGroup.Get(); }
    void setOutputGroup(AudioMixerGroup* group) { _outputGroup = group; }

    /// 0..1. A change is spread over one buffer.
    float volume() const { return _volume; }
    void setVolume(float volume);
    /// The speed, from 0 up.
    float pitch() const { return _pitch; }
    void setPitch(float pitch) { _pitch = pitch; }
    /// From -1, left, to 1.
    float pan() const { return _pan; }
    void setPan(float pan) { _pan = pan; }
    /// How far the direction from the listener takes the place of `pan`, 0..1.
    float spatialBlend() const { return _spatialBlend; }
    void setSpatialBlend(float blend) { _spatialBlend = blend; }
    /// In degrees: at 180 the sound comes from all sides, at 360 from the opposite one.
    float spread() const { return _spread; }
    void setSpread(float degrees) { _spread = degrees; }
    /// How much moving towards or away from the listener bends the pitch; 1 is as in air.
    void setDopplerLevel(float level) { _dopplerLevel = level; }
    /// When too many sources play, those with the highest numbers are not heard.
    int priority() const { return _priority; }
    void setPriority(int priority) { _priority = priority; }

    bool loops() const { return _loops; }
    void setLoops(bool loops) { _loops = loops; }
    bool isMuted() const { return _isMuted; }
    void setIsMuted(bool isMuted) { _isMuted = isMuted; }
    bool playsOnEnable() const { return _playsOnEnable; }
    /// A sound keeps the value that this had when it was started.
    bool ignoresListenerPause() const { return _ignoresListenerPause; }
    void setIgnoresListenerPause(bool ignores) { _ignoresListenerPause = ignores; }

    /// The play head, in seconds. While it is stopped, where the next play begins.
    float time() const;
    void setTime(float seconds);

    /// True from the call of a `Play` on, also while it waits for its time or its clip; false while it is paused.
    bool isPlaying() const;

    /// A source that is playing starts again from the beginning.
    void Play();
    void PlayDelayed(double seconds);
    /// Starts at that very sample.
    void PlayScheduled(double dspTime);
    /// Plays what is written to `stream` until it is stopped, and waits whenever that runs dry.
    void PlayStream(std::shared_ptr<AudioStream> stream);
    /// Has no effect once the sound has begun.
    void SetScheduledStartTime(double dspTime);
    void SetScheduledEndTime(double dspTime);

    void Pause();
    void Resume();
    void Stop();
    /// Stops it, and gives every setting but `ignoresListenerPause` its default.
    void ResetSettings();

private:
    friend class AudioFilter;
    friend class AudioSystem;

    struct Sound;

    void OnEnable();
    void OnDisable() { Stop(); }

    /// Ends the last sound and prepares a new one. False, with a warning, when it is disabled.
    bool Prepare(const SoundFormat& format);
    /// Joins the mix.
    void Begin();
    void RefreshFilters();

    /// The frame's upkeep: hands the channel its samples and settings.
    void Commit(bool isHeard, float deltaTime);
    void FeedClip(bool isHeard);
    void Place(ChannelSettings& settings, float deltaTime);
    /// The factor of its pitch, from how its distance to the listener has changed.
    float MeasureDoppler(float distance, float deltaTime);

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _outputGroup;
    float _volume = 1;
    float _pitch = 1;
    float _pan = 0;
    float _spatialBlend = 0;
    float _spread = 0;
    float _dopplerLevel = 0;
    int _priority = kDefaultPriority;
    bool _loops = false;
    bool _isMuted = false;
    bool _playsOnEnable = false;
    bool _ignoresListenerPause = false;

    /// Null while it is stopped.
    std::unique_ptr<Sound> _sound;
    float _startTime = 0;
};

} // namespace Engine
