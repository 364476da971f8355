#pragma once

#include "engine/animation/Timeline.h"
#include "engine/video/VideoPlayer.h"
#include "game/Prelude.h"

namespace Tarn {

/// Has a video player follow its clip on a timeline.
class VideoPlayableBehaviour final : public PlayableBehaviour {
    REFLECTED(VideoPlayableBehaviour, PlayableBehaviour);

public:
    Ref<VideoPlayer> videoPlayer;

private:
    void OnBehaviourPlay() override;
    void OnBehaviourPause() override;
    void OnGraphDestroy() override;
};

/// A video for the player on the director's object. Of several on one timeline, all play the last one's.
class VideoPlayableAsset final : public PlayableAsset {
    REFLECTED(VideoPlayableAsset, PlayableAsset);

public:
    Ref<VideoClip> videoClip;

    double duration() const override { return videoClip ? videoClip->length() : kDefaultDuration; }
    Own<PlayableBehaviour> CreatePlayable(SceneObject& owner) override;
};

class VideoTrack final : public TimelineTrack {
    REFLECTED(VideoTrack, TimelineTrack);
};

} // namespace Tarn
