#pragma once

#include "audio/runtime/AudioEvent.h"
#include "engine/scene/Component.h"

namespace Murmel {

/// Plays one ambience at a time for the whole game: the next begins when the last has faded out.
class AmbienceManager final : public Component {
    REFLECTED(AmbienceManager, Component);

public:
    /// Null until the audio manager has been initialised.
    static AmbienceManager* instance();

    /// Becomes the instance, or destroys its object when there is one already.
    void Initialize();
    bool initialized() const { return _initialized; }

    /// Also while a switch waits.
    bool ambienceIsPlaying() const { return _ambienceIsPlaying; }

    /// The function gives a layer container its intensity.
    void PlayAmbience(AudioAsset* ambienceAsset, const IntensityFunction& layerContainerFunction = {});
    void Stop();

private:
    void Begin(AudioAsset* asset, const IntensityFunction& intensity);
    void SwitchAfter(AudioSourceController& voice, AudioAsset& asset, const IntensityFunction& intensity);

    bool _initialized = false;
    bool _ambienceIsPlaying = false;
    Shared<AudioEvent> _ambienceEvent;
    /// The voice whose stop starts the waiting ambience.
    Ref<AudioSourceController> _onStopAfterPlayed;
};

} // namespace Murmel
