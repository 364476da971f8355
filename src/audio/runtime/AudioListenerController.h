#pragma once

#include "audio/Prelude.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/CullingGroup.h"

namespace Murmel {

class AudioPlayer;

/// Has the game's one listener. It reports where that is, and switches static players off while they are far from it.
class AudioListenerController final : public Component {
    REFLECTED(AudioListenerController, Component);

public:
    /// The rays of occlusion and reverb are cast around this.
    Ref<Transform> randomPointsCenter;
    /// In this order, with the new position, when it has jumped within one frame.
    Event<Vector3> onMovingTooFast1;
    Event<Vector3> onMovingTooFast2;

    /// Destroys every other listener. There is no culling unless both its numbers are above 0.
    void Initialize(bool followMainCamera, float cullingDistance, int cullingSize);
    bool initialized() const { return _initialized; }
    AudioListener* listener() const { return _listener.Get(); }

    void UpdateListener();

    /// Players beyond the culling size are not culled.
    void RegisterStaticAudioPlayer(AudioPlayer& player);
    void DeregisterStaticAudioPlayer(AudioPlayer& player);

private:
    static constexpr float kMovingTooFastThreshold = 5;
    static constexpr float kBoundingSphereRadius = 1;

    void ClaimListener();
    void StartCulling(float distance);
    void OnCullingStateChange(const CullingChange& change);
    void OnCameraChange(Camera* camera);

    Ref<AudioListener> _listener;
    bool _initialized = false;
    bool _followMainCamera = false;
    Vector3 _lastPosition;
    Ref<CullingGroup> _cullingGroup;
    int _cullingSize = 0;
    /// One for each sphere of the group.
    std::vector<Ref<AudioPlayer>> _audioPlayers;
};

} // namespace Murmel
