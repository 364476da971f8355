#pragma once

#include "engine/core/Reflected.h"
#include "game/Prelude.h"

namespace Tarn {

/// What a creature's activities are counted and cooled down under. Saves store these names.
enum class ActivityRecordCategory {
    None = 0,
    Eating = 1,
    Dancing = 2,
    Socializing = 3,
    KickBall = 4,
    Bathing = 5,
    Reproduction = 6,
    Roundabout = 7,
    Emote = 8,
    Awe = 9,
    Spaced = 10,
    Cured = 11,
};

/// How long a creature rests from one category of activity.
struct ActivityRecordConfig {
    REFLECTED(ActivityRecordConfig);

    /// From its birth.
    float startingCooldownTimeSeconds = 0;
    /// After the activity; none unless it is positive.
    float cooldownTimeSeconds = 0;
    /// Whether the cooldown starts only after `comboCount` activities.
    bool useComboCountBeforeCooldown = false;
    int comboCount = 0;
};

} // namespace Tarn
