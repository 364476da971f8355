#pragma once

#include "audio/content/AudioRTPC.h"
#include "engine/audio/Audio.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace Murmel {

class DynamicReverbConfig;
class SoundBank;

/// What happens to the sound while the game is out of focus.
enum class OnApplicationFocusBehaviorType { Nothing, Mute, Pause };

/// What `AudioManager::Initialize` builds from.
class AudioConfig final : public AudioAsset {
    REFLECTED(AudioConfig, AudioAsset);

public:
    /// It must carry an `AudioSourceRefs`.
    Ref<SceneObject> audioSourceTemplate;
    Ref<SceneObject> audioListenerTemplate;
    /// How many voices can be heard at once, and how many there can be.
    int sourcePoolSize = 32;
    int controllerPoolSize = 128;
    bool autoFollowMainCamera = false;
    /// The last to be asked for the inputs of curves.
    Ref<AudioRTPCXProvider> defaultRTPCXProvider;
    /// Without one there is no reverb.
    Ref<DynamicReverbConfig> dynamicReverbConfig;
    Ref<SoundBank> globalSoundBank;
    int audioLoggerSize = 150;
    /// Enforced when the device changes.
    SpeakerMode speakerMode = SpeakerMode::Stereo;
    OnApplicationFocusBehaviorType onApplicationFocusBehavior = OnApplicationFocusBehaviorType::Nothing;
    /// Of the floor, which goes through the origin.
    Vector3 floorNormal = Vector3::up;
    /// Static players are switched off beyond this distance, up to so many of them.
    float audioPlayerCullingDistance = 0;
    int audioPlayerCullingSize = 0;

private:
    void OnEnable() override;
};

} // namespace Murmel
