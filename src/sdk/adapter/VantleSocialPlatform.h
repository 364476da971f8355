#pragma once

#include "framework/instancing/GameEnvironmentMonitor.h"
#include "framework/social/GameSocialPlatform.h"
#include "sdk/api/Profile.h"

/// The social platform on the publisher's SDK.
namespace BrindleTools::SocialPlatforms::VantlePlatform {

/// The publisher's current profile. Without one, its name and id are empty.
class VantleUser : public GameLocalUser {
    REFLECTED(VantleUser, GameLocalUser);

public:
    explicit VantleUser(std::optional<Vantle::CurrentProfile> vantleProfile)
        : _vantleProfile(std::move(vantleProfile)) {}

    bool authenticated() const override { return true; }
    bool underage() const override { return false; }
    std::string userName() const override { return _vantleProfile ? _vantleProfile->handle : ""; }
    std::string id() const override { return _vantleProfile ? _vantleProfile->playerID : ""; }
    int localID() const override;
    Ref<Texture> image() override;
    std::string GetVantleProfileLanguageCode() const {
        return _vantleProfile ? _vantleProfile->preferredLanguage : "en-US";
    }

private:
    std::optional<Vantle::CurrentProfile> _vantleProfile;
};

class VantleSocialPlatform : public GameSocialPlatform {
    REFLECTED(VantleSocialPlatform, GameSocialPlatform);

public:
    void CheckForUser(Action<bool> callback) override { HandleVantleUserSetupForCurrentProfile(std::move(callback)); }
    /// Makes the current profile the local user. When the SDK has none, it changes nothing and answers false.
    void HandleVantleUserSetupForCurrentProfile(Action<bool> authCallback);

protected:
    Shared<GameAchievement> CreateAchievementInternal() override;
    void ShowAchievementsUIInternal() override;
};

class VantleAchievement : public GameAchievement {
    REFLECTED(VantleAchievement, GameAchievement);

public:
    /// The publisher hears only of a completed one. It answers true at once, whatever comes of that.
    void ReportProgress(Action<bool> callback) override;
};

class VantleAchievementDescription : public GameAchievementDescription {
    REFLECTED(VantleAchievementDescription, GameAchievementDescription);
};

class VantleUserProfile : public GameUserProfile {
    REFLECTED(VantleUserProfile, GameUserProfile);
};

/// Prefers the language of the player's profile to the system's.
class VantleEnvironmentMonitor : public GameEnvironmentMonitor {
    REFLECTED(VantleEnvironmentMonitor, GameEnvironmentMonitor);

public:
    std::string GetUserLanguageCode() const override;
};

} // namespace BrindleTools::SocialPlatforms::VantlePlatform
