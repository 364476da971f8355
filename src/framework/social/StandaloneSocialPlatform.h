/*
 * Gives a build without an online service its own leaf classes for the shared social types. The
 * user answers with a name and id fixed at construction, while the achievement, leaderboard, score
 * and profile classes add only their own reflected type to what their bases do.
 */
#pragma once

#include "framework/social/GameSocialPlatform.h"

/// The platform of builds without a publisher.
namespace BrindleTools::SocialPlatforms::Standalone {

/// Has its one user from the start, who never loses a controller.
class StandaloneSocialPlatform : public GameSocialPlatform {
    REFLECTED(StandaloneSocialPlatform, GameSocialPlatform);

public:
    StandaloneSocialPlatform();

protected:
    // The empty body keeps a change of paired devices from reaching the base class's handling.
    void OnLocalUserDevicePairingChanged(const GameLocalUser::Devices&) override {}
};

class StandaloneUser : public GameLocalUser {
    REFLECTED(StandaloneUser, GameLocalUser);

public:
    // Both strings are taken by value and moved in, and nothing in this class changes them later.
    StandaloneUser(std::string userName, std::string id) : _userName(std::move(userName)), _id(std::move(id)) {}

    std::string userName() const override { return _userName; }
    std::string id() const override { return _id; }

private:
    std::string _userName;
    std::string _id;
};

class StandaloneAchievement : public GameAchievement {
    REFLECTED(StandaloneAchievement, GameAchievement);
};

class StandaloneAchievementDescription : public GameAchievementDescription {
    REFLECTED(StandaloneAchievementDescription, GameAchievementDescription);
};

class StandaloneLeaderboard : public GameLeaderboard {
    REFLECTED(StandaloneLeaderboard, GameLeaderboard);
};

class StandaloneScore : public GameScore {
    REFLECTED(StandaloneScore, GameScore);
};

class StandaloneUserProfile : public GameUserProfile {
    REFLECTED(StandaloneUserProfile, GameUserProfile);
};

} // namespace BrindleTools::SocialPlatforms::Standalone
