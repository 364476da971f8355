/*
 * Registers the activity categories and the cooldown settings with the reflection system under
 * their text names.
 */
#include "game/creatures/ActivityRecord.h"

#include "engine/core/Describe.h"

namespace Tarn {

// Listed by hand in the order of the enum. As saves hold these names, a renamed category no longer
// matches older saves.
DESCRIBE_ENUM(ActivityRecordCategory, None, Eating, Dancing, Socializing, KickBall, Bathing, Reproduction, Roundabout,
              Emote, Awe, Spaced, Cured);

DESCRIBE(ActivityRecordConfig) {
    type.PublicField("startingCooldownTimeSeconds", &ActivityRecordConfig::startingCooldownTimeSeconds)
        .PublicField("cooldownTimeSeconds", &ActivityRecordConfig::cooldownTimeSeconds)
        .PublicField("useComboCountBeforeCooldown", &ActivityRecordConfig::useComboCountBeforeCooldown)
        .PublicField("comboCount", &ActivityRecordConfig::comboCount);
}

} // namespace Tarn
