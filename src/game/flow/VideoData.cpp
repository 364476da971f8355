/*
 * Registers a video's id and the names of its two settings under their field names.
 */
#include "game/flow/VideoData.h"

#include "engine/core/Describe.h"

namespace Tarn {

DESCRIBE(VideoData) {
    type.PublicField("videoId", &VideoData::videoId)
        .PublicField("unlockedSettingName", &VideoData::unlockedSettingName)
        .PublicField("watchedSettingName", &VideoData::watchedSettingName);
}

} // namespace Tarn
