#pragma once

#include "audio/content/AudioAsset.h"
#include "audio/environment/ReverbValues.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace Murmel {

class AudioManager;

/// On a trigger: tells a reverb driver while the audio manager's player is inside.
class ReverbZoneBase : public Component, public ITriggerHandler {
    REFLECTED(ReverbZoneBase, Component, ITriggerHandler);

public:
    /// Whether it knows both its driver and the player's collider.
    bool initialized() const;
    bool inZone() const { return _inZone; }

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

private:
    virtual bool HasDriver(const AudioManager& manager) const = 0;
    virtual void TellDriver(const AudioManager& manager, bool isInside) = 0;

    void Start();
    void OnDisable() { SetInZone(false); }
    void FindPlayer();
    void SetInZone(bool isInside);

    Ref<Collider> _playerCollider;
    bool _inZone = false;
};

/// Overrides what the dynamic reverb measures, and may bring an echo.
class ReverbZone final : public ReverbZoneBase {
    REFLECTED(ReverbZone, ReverbZoneBase);

public:
    /// Each is 0..100, or -1 to leave it.
    int reverbTime() const { return _reverbTime; }
    int diffusion() const { return _diffusion; }
    int roomSize() const { return _roomSize; }
    int outdoorness() const { return _outdoorness; }

    bool echoEnabled() const { return _echoEnabled; }
    EchoSettings echo() const { return {_delayTime, _decay, _maxChannels, _dry, _wet}; }

private:
    bool HasDriver(const AudioManager& manager) const override;
    void TellDriver(const AudioManager& manager, bool isInside) override;

    int _reverbTime = -1;
    int _diffusion = -1;
    int _roomSize = -1;
    int _outdoorness = -1;
    bool _echoEnabled = false;
    float _delayTime = 500;
    float _decay = 0;
    float _maxChannels = 0;
    float _dry = 1;
    float _wet = 1;
};

/// How a basic zone sounds.
class BasicReverbConfig final : public AudioAsset {
    REFLECTED(BasicReverbConfig, AudioAsset);

public:
    ReverbSettings reverb = kUsualReverb;
    EchoSettings echo = kNoEcho;
};

/// Gives the basic reverb its sound.
class BasicReverbZone final : public ReverbZoneBase {
    REFLECTED(BasicReverbZone, ReverbZoneBase);

public:
    Ref<BasicReverbConfig> config;
    /// Of the zones that the player is in, those with the smallest number count.
    int priority = 0;

private:
    bool HasDriver(const AudioManager& manager) const override;
    void TellDriver(const AudioManager& manager, bool isInside) override;
};

} // namespace Murmel
