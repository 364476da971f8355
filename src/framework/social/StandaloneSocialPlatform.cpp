/*
 * Sets up a platform that has a signed-in user from the moment it is constructed, without waiting
 * for a user check.
 */
#include "framework/social/StandaloneSocialPlatform.h"

#include "engine/core/Describe.h"

namespace BrindleTools::SocialPlatforms::Standalone {

DESCRIBE(StandaloneSocialPlatform) {}
DESCRIBE(StandaloneUser) {}
DESCRIBE(StandaloneAchievement) {}
DESCRIBE(StandaloneAchievementDescription) {}
DESCRIBE(StandaloneLeaderboard) {}
DESCRIBE(StandaloneScore) {}
DESCRIBE(StandaloneUserProfile) {}

StandaloneSocialPlatform::StandaloneSocialPlatform() {
    const Shared<GameLocalUser> user = MakeShared<StandaloneUser>("BrindleToolsUser", "StandaloneUser");
    // Added first, so the user is already in the map when SetLocalUser announces it.
    AddUser(user);
    SetLocalUser(user);
}

} // namespace BrindleTools::SocialPlatforms::Standalone
