/*
 * Registers the fields of a library entry under fixed names for reflection; the entry holds only
 * data, so there is no logic to follow here.
 */
#include "game/flow/video/VideoData.h"

#include "engine/animation/Timeline.h"
#include "engine/render/Sprite.h"

namespace Tarn {

DESCRIBE(VideoData) {
    using C = VideoData;
    type.PublicField("timelineAsset", &C::timelineAsset).PublicField("videoId", &C::videoId);
    type.PublicField("unlockedThumbnail", &C::unlockedThumbnail).PublicField("lockedThumbnail", &C::lockedThumbnail);
    type.PublicField("settingUnlockedName", &C::settingUnlockedName);
    type.PublicField("settingWatchedName", &C::settingWatchedName);
}

} // namespace Tarn
