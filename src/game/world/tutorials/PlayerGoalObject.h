#pragma once

#include "engine/assets/Asset.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/Prelude.h"

namespace Tarn {

/// Something that the story asks of the player.
class PlayerGoalObject final : public Asset {
    REFLECTED(PlayerGoalObject, Asset);

public:
    /// What a save knows it by.
    std::string uid;
    TextLocalizationReference goalText;
};

} // namespace Tarn
