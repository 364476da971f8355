/*
 * Ties a video player to clips on a timeline. The asset finds the player on the owner object,
 * hands it the clip and creates a behaviour, which then plays, pauses and stops that player as the
 * graph runs.
 */
#include "game/flow/video/VideoTrack.h"

#include "engine/scene/SceneObject.h"

namespace Tarn {

DESCRIBE(VideoPlayableBehaviour) {}

void VideoPlayableBehaviour::OnBehaviourPlay() {
    if (!videoPlayer)
        return;
    videoPlayer->Play();
    // The position is capped at the clip's end: a time of 12 in a video of 10 seconds gives 10.
    // Without a clip there is no length to cap by, so no seek is made.
    if (videoPlayer->clip())
        videoPlayer->setTime(Math::Min(time(), videoPlayer->length()));
}

void VideoPlayableBehaviour::OnBehaviourPause() {
    if (videoPlayer)
        videoPlayer->Pause();
}

void VideoPlayableBehaviour::OnGraphDestroy() {
    if (videoPlayer)
        videoPlayer->Stop();
}

DESCRIBE(VideoPlayableAsset) {
    type.PublicField("videoClip", &VideoPlayableAsset::videoClip);
}

Own<PlayableBehaviour> VideoPlayableAsset::CreatePlayable(SceneObject& owner) {
    VideoPlayer* player = owner.GetComponent<VideoPlayer>();
    if (!player) {
        Log::Error("VideoPlayableAsset.GetVideoPlayer(): No VideoPlayer component found on " + owner.name(), &owner);
        return nullptr;
    }
    player->setClip(videoClip);
    Own<VideoPlayableBehaviour> behaviour = Make<VideoPlayableBehaviour>();
    behaviour->videoPlayer = player;
    return behaviour;
}

DESCRIBE(VideoTrack) {
    type.Attribute(TrackClips{&TypeOf<VideoPlayableAsset>()});
}

} // namespace Tarn
