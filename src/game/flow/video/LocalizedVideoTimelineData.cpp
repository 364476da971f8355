/*
 * Rebuilds a timeline from a video clip and a list of timed subtitles, and registers both types
 * with their fields for reflection.
 */
#include "game/flow/video/LocalizedVideoTimelineData.h"

#include "game/flow/video/VideoSubtitleTrack.h"
#include "game/flow/video/VideoTrack.h"

namespace Tarn {

DESCRIBE(LocalizedVideoTimelineData::LocalizedSubtitle) {
    using C = LocalizedSubtitle;
    type.PublicField("textReference", &C::textReference);
    type.PublicField("startTime", &C::startTime).PublicField("endTime", &C::endTime);
}

DESCRIBE(LocalizedVideoTimelineData) {
    using C = LocalizedVideoTimelineData;
    type.PublicField("videoClip", &C::videoClip).PublicField("timeline", &C::timeline);
    type.PublicField("localizedSubtitles", &C::localizedSubtitles).Method("AddDataToTimeline", &C::AddDataToTimeline);
}

void LocalizedVideoTimelineData::AddDataToTimeline() {
    // Clearing first keeps a second call from stacking another pair of tracks on the same
    // timeline.
    timeline->DeleteTracks();
    timeline->CreateTrack<VideoTrack>("Video").CreateClip<VideoPlayableAsset>(0).videoClip = videoClip;
    auto& track = timeline->CreateTrack<VideoSubtitleTrack>("Subtitle");
    // CreateClip takes a start and a length, so a subtitle from 2.5 to 4 seconds becomes a clip at
    // 2.5 that lasts 1.5.
    for (const auto& [text, startTime, endTime] : localizedSubtitles)
        track.CreateClip<VideoSubtitleAsset>(startTime, endTime - startTime).subtitleText = text;
}

} // namespace Tarn
