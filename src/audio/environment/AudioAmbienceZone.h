#pragma once

#include "audio/runtime/AudioEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

namespace Murmel {

/// Plays a sound while it is enabled, whose intensity is what a map laid over the ground shows under the player.
class AudioAmbienceZone final : public Component, public IAudioRTPCXProvider {
    REFLECTED(AudioAmbienceZone, Component, IAudioRTPCXProvider);

public:
    Ref<AudioAsset> sound;
    /// Its alpha is the intensity.
    Ref<Texture> falloffMap;
    /// What the sound follows.
    Ref<Transform> playCenter;
    /// The corners of the map, in x and z.
    Ref<Transform> bottomLeft;
    Ref<Transform> topRight;
    /// Logs every sample.
    bool debugMode = false;

    /// Outside the map, that of the nearest edge; without a map or its corners, 0.
    float GetValue(Vector3 testPos) const;

    std::string xProviderIdentifier() const override { return "Ambience Zone"; }
    std::optional<float> GetX(XAxisType xType) override;

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    void Update();

    float RequirePositive(float extent, std::string_view name) const;

    std::vector<float> _values;
    float _worldWidth = 0;
    float _worldHeight = 0;
    int _mapWidth = 0;
    int _mapHeight = 0;
    Shared<AudioEvent> _ambienceEvent;
    float _currentVal = 0;
};

} // namespace Murmel
