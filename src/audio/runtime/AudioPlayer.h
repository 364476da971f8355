#pragma once

#include "audio/runtime/AudioEvent.h"
#include "engine/scene/Component.h"

namespace Murmel {

/// Plays one asset from its object.
class AudioPlayer final : public Component {
    REFLECTED(AudioPlayer, Component);

public:
    Ref<AudioAsset> asset;
    /// Before there is an audio manager, the play waits for it.
    bool playOnEnable = false;
    bool stopOnDisable = true;
    /// Without it, the sound stays where the player was when it began.
    bool followTransform = true;
    /// It never moves, so the listener may cull it.
    bool isStatic = false;

    /// A second switch beside the component's own, with the same effects. Culling works this one.
    bool playerEnabled() const { return _playerEnabled; }
    void setPlayerEnabled(bool enabled);
    /// Null until it has had an asset.
    AudioEvent* audioEvent() const { return _audioEvent.Get(); }

    void Play();
    void Stop();

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    void OnDestroy();

    void PrepareEvent();
    void RegisterForCulling();
    void PlayIfWaiting();

    bool _playerEnabled = true;
    bool _awaitsManager = false;
    Shared<AudioEvent> _audioEvent;
};

} // namespace Murmel
