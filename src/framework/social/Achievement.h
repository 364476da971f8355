#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/SerializableId.h"
#include "framework/social/PlatformOverride.h"

namespace BrindleTools {

class AchievementDescription {
    REFLECTED(AchievementDescription);

public:
    /// Under which a platform knows the achievement.
    const std::string& id() const { return _platformId; }

private:
    std::string _platformId = UniqueIdHelper::GenerateUniqueStringId();
};

class AchievementDescriptionOverride : public PlatformOverride {
    REFLECTED(AchievementDescriptionOverride, PlatformOverride);

public:
    const AchievementDescription& description() const { return _description; }

private:
    AchievementDescription _description;
};

/// An achievement as designers declare it.
class Achievement final : public Asset {
    REFLECTED(Achievement, Asset);

public:
    static constexpr std::string_view debugHeader = "[Achievement]:";

    const std::string& id() const { return _id; }
    const std::string& achievementName() const { return _achievementName; }
    /// At which it is complete, for platforms that count.
    int maxValue() const { return _maxValue; }
    /// That of the running social platform.
    const AchievementDescription& GetDescription() const;

private:
    std::string _achievementName = "[CHANGE ME]";
    std::string _id = UniqueIdHelper::GenerateUniqueStringId();
    AchievementDescription _description;
    std::vector<AchievementDescriptionOverride> _descriptionOverrides;
    int _maxValue = 0;
};

} // namespace BrindleTools
