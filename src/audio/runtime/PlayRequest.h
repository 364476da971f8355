#pragma once

#include "audio/content/AudioRTPC.h"
#include "audio/mix/AudioVolume.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Transform.h"

namespace Murmel {

/// How one voice is to be played. Name only what differs: `{.owner = this}`.
struct PlayRequest {
    /// The voice fades out when this is destroyed. Without one it belongs to the audio manager.
    Ref<const Object> owner;
    /// Asked first for the inputs of the cue's curves.
    Ref<IAudioRTPCXProvider> xProvider;
    /// Takes the place of the position.
    Ref<Transform> followTransform;
    /// Seconds; replaces the asset's delay when it is above 0.
    double delayOverride = 0;
    /// Seconds; replaces the cue's fade-in unless it is negative.
    float fadeInOverride = -1;
    Ref<AudioClip> clipOverride;
    /// Asked second for the inputs.
    XFunction getXFunc;
    /// Further factors of its volume.
    VolumeList volumes;
};

/// What code has set in place of a voice's own values. Each counts only above `kUnset`.
struct ScriptableValues {
    static constexpr float kUnset = -2;

    /// Replaces every factor of the volume but the player's setting.
    float volume = kUnset;
    float pitch = kUnset;
    float pan = kUnset;
    float spatialBlend = kUnset;
    float spread = kUnset;
};

} // namespace Murmel
