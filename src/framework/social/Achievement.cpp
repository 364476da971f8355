/*
 * Describes the stored fields of achievement assets and picks the platform description that
 * applies to the running platform.
 */
#include "framework/social/Achievement.h"

#include "engine/core/Describe.h"

namespace BrindleTools {

DESCRIBE(AchievementDescription) {
    type.Field("_platformId", &AchievementDescription::_platformId);
}

DESCRIBE(AchievementDescriptionOverride) {
    type.Field("_description", &AchievementDescriptionOverride::_description);
}

DESCRIBE(Achievement) {
    type.Field("_achievementName", &Achievement::_achievementName)
        .Field("_id", &Achievement::_id)
        .Field("_description", &Achievement::_description)
        .Field("_descriptionOverrides", &Achievement::_descriptionOverrides)
        .Field("_maxValue", &Achievement::_maxValue);
}

const AchievementDescription& Achievement::GetDescription() const {
    // Null when no override matches, and then the asset's own description serves. Either way the
    // result refers into this asset and must not outlive it.
    const AchievementDescriptionOverride* replacement = PlatformOverride::FindCurrent(_descriptionOverrides);
    return replacement ? replacement->description() : _description;
}

} // namespace BrindleTools
