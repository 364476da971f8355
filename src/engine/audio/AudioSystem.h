#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixdown.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/Frame.h"

namespace Engine {

class AudioListener;
class AudioMixer;
class AudioSource;

/// The main thread's side of the sound: it keeps the sources and the mixdown in step, and moves the clock when no
/// device does.
class AudioSystem final : public System {
    REFLECTED(AudioSystem, System);

public:
    /// Beyond this many, the least important sources play on unheard.
    static constexpr int kMostHeardSources = 64;

    Mixdown mixdown;
    /// The enabled ones, oldest first.
    std::vector<Ref<AudioListener>> listeners;
    bool isListenerPaused = false;
    /// Those that are on their way to a snapshot.
    OrderedSet<Ref<AudioMixer>> mixersInTransition;
    SpeakerMode speakerMode = SpeakerMode::Stereo;
    Event<bool> onConfigurationChanged;
    Action<std::span<const float>> recorder;

    AudioSystem();

    /// Whether anybody gets the samples.
    bool isMixing() const { return _device || recorder; }
    bool OpenDevice();
    void Advance(int buffers);

    void Add(AudioSource& source, Channel& channel);
    void Remove(AudioSource& source, Channel& channel);

private:
    void TearDown() override { _device.reset(); }

    void Update();
    void CommitSources(float deltaTime);
    void RenderBuffer();

    std::optional<AudioDevice> _device;
    std::vector<Ref<AudioSource>> _sources;
    /// How far the frames are ahead of the clock, in seconds.
    double _lead = 0;
};

} // namespace Engine
