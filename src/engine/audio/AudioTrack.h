#pragma once

#include "engine/animation/Timeline.h"

namespace Engine {

class AudioClip;

/// A sound on a timeline, as long as its clip unless it is given a duration.
class AudioPlayableAsset final : public PlayableAsset {
    REFLECTED(AudioPlayableAsset, PlayableAsset);

public:
    Ref<AudioClip> clip;
    float volume = 1;
    bool loops = false;

    double duration() const override;
    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

/// Plays sounds, fading them by their weights. They sound like the `AudioSource` that it is bound to: from its place,
/// with its volume and through its group. Unbound, they go straight to the output.
class AudioTrack final : public TimelineTrack {
    REFLECTED(AudioTrack, TimelineTrack);
};

} // namespace Engine
