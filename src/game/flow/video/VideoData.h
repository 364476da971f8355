#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace Engine {
class Sprite;
class Timeline;
} // namespace Engine

namespace Tarn {

/// An entry of the video library.
class VideoData final : public Asset {
    REFLECTED(VideoData, Asset);

public:
    Ref<Timeline> timelineAsset;
    Ref<Sprite> unlockedThumbnail;
    Ref<Sprite> lockedThumbnail;
    /// The user's settings that record that it is unlocked, and that it has been watched.
    std::string settingUnlockedName;
    std::string settingWatchedName;
    std::string videoId;
};

} // namespace Tarn
