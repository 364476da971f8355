#pragma once

#include "engine/core/Tasks.h"
#include "sdk/api/VantleResult.h"

namespace Vantle {

struct Achievement {
    std::string name;
    bool isLocked = false;

    std::string ToString() const { return name; }
    bool operator==(const Achievement&) const = default;
};

/// The player's achievements, by their names on the publisher's platform.
class IAchievementsApi {
public:
    virtual ~IAchievementsApi() = default;

    virtual Task<VantleResult<Achievement>> UnlockAchievement(const std::string& achievementName) = 0;
    virtual Task<VantleResult<std::vector<Achievement>>> GetAchievements() = 0;
    /// Opens the publisher's own screen over the game.
    virtual void ShowAchievementsPanel() = 0;
};

} // namespace Vantle
