#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Timeline.h"

namespace Engine {

class VolumeProfile;

/// Plays animation clips on the bound object, or else on the director's. They lie over the states of that object's
/// animator. A clip that has ended holds its last values, unless it faded out.
class AnimationTrack final : public TimelineTrack {
    REFLECTED(AnimationTrack, TimelineTrack);

public:
    Own<PlayableBehaviour> CreateTrackMixer(SceneObject& owner, int inputCount) override;
};

class AnimationTrackClip final : public PlayableAsset {
    REFLECTED(AnimationTrackClip, PlayableAsset);

public:
    ClipSource clip;

    double duration() const override;
    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

/// Keeps the bound object active during its clips, and inactive outside them.
class ActivationTrack final : public TimelineTrack {
    REFLECTED(ActivationTrack, TimelineTrack);

public:
    Own<PlayableBehaviour> CreateTrackMixer(SceneObject& owner, int inputCount) override;
};

/// Applies the profile of each clip to the picture, with the clip's weight.
class VolumeTrack final : public TimelineTrack {
    REFLECTED(VolumeTrack, TimelineTrack);

public:
    Own<PlayableBehaviour> CreateTrackMixer(SceneObject& owner, int inputCount) override;
};

class VolumeTrackClip final : public PlayableAsset {
    REFLECTED(VolumeTrackClip, PlayableAsset);

public:
    Ref<VolumeProfile> profile;
    /// Among the volumes of the scenes.
    float priority = 1;

    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

} // namespace Engine
