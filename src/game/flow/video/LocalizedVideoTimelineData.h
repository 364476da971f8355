#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Engine {
class Timeline;
class VideoClip;
} // namespace Engine

namespace Tarn {

/// A video with its subtitles, from which a timeline can be filled.
class LocalizedVideoTimelineData final : public Asset {
    REFLECTED(LocalizedVideoTimelineData, Asset);

public:
    struct LocalizedSubtitle {
        REFLECTED(LocalizedSubtitle);

        TextLocalizationReference textReference;
        /// In seconds.
        float startTime = 0;
        float endTime = 0;
    };

    Ref<VideoClip> videoClip;
    Ref<Timeline> timeline;
    std::vector<LocalizedSubtitle> localizedSubtitles;

    /// Replaces the timeline's tracks by one for the video and one for the subtitles.
    void AddDataToTimeline();
};

} // namespace Tarn
