#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

#include <string>

namespace Tarn {

/// One video of the library.
class VideoData final : public Asset {
    REFLECTED(VideoData, Asset);

public:
    std::string videoId;
    /// The names of two of the user's booleans.
    std::string unlockedSettingName;
    std::string watchedSettingName;
    // TODO(#27): its timeline and thumbnails
};

} // namespace Tarn
