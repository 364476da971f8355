#pragma once

#include "framework/social/GameAchievement.h"
#include "framework/social/GameLeaderboard.h"
#include "framework/social/GameLocalUser.h"

namespace BrindleTools {
class IRichPresenceProvider;
}

namespace BrindleTools::SocialPlatforms {

/// The players on the device, and the services that a game reports to. A platform's adapter overrides the hooks; here
/// each succeeds at once. Main thread only.
class GameSocialPlatform : public Object {
    REFLECTED(GameSocialPlatform, Object);

public:
    template <class T>
    using ListCallback = Action<const std::vector<Shared<T>>&>;

    /// With the new local user, who may be none.
    Event<const Shared<GameLocalUser>&> onLocalUserChanged;
    Event<const Shared<GameLocalUser>&> onUserAdded;
    /// With the local id.
    Event<int> onUserRemoved;
    Event<> onLocalUserLostController;

    virtual void Initialize(Action<bool> onComplete);
    virtual void Teardown() {}
    virtual bool canUseNetworkFeatures() const { return true; }
    /// Empty before `Initialize`.
    Ref<IRichPresenceProvider> richPresenceProvider() const { return _richPresenceProvider; }

    /// Finds out who is playing, and answers whether there is a local user then.
    virtual void CheckForUser(Action<bool> callback);
    /// Lets the player pick another profile.
    virtual void InitiateChangeProfile(Action<bool> callback);
    const Shared<GameLocalUser>& localUser() const { return _localUser; }
    /// These two ignore a user whose local id is there already, also when it is another object.
    void SetLocalUser(Shared<GameLocalUser> user);
    void AddUser(Shared<GameLocalUser> user);
    void RemoveUser(int localId);
    /// Empty when there is none.
    Shared<GameLocalUser> GetUserWithLocalId(int localId) const;

    void Authenticate(GameLocalUser& user, Action<bool> callback) { AuthenticateInternal(user, std::move(callback)); }
    void Authenticate(GameLocalUser& user, Action<bool, std::string> callback) {
        AuthenticateInternal(user, std::move(callback));
    }
    void LoadFriends(GameLocalUser& user, Action<bool> callback) { LoadFriendsInternal(user, std::move(callback)); }
    void LoadUsers(const std::vector<std::string>& userIDs, ListCallback<GameUserProfile> callback);

    Shared<GameAchievement> CreateAchievement() { return CreateAchievementInternal(); }
    /// A new object on every call.
    Shared<GameAchievement> GetAchievement(std::string id);
    Shared<GameAchievement> GetAchievement(const Achievement& asset);
    /// `progress` is in percent.
    void ReportProgress(std::string achievementId, double progress, Action<bool> callback);
    void ReportProgress(const Achievement& asset, double progress, Action<bool> callback);
    void LoadAchievementDescriptions(ListCallback<GameAchievementDescription> callback);
    void LoadAchievements(ListCallback<GameAchievement> callback) { LoadAchievementsInternal(std::move(callback)); }
    void ShowAchievementsUI() { ShowAchievementsUIInternal(); }

    Shared<GameLeaderboard> CreateLeaderboard() { return CreateLeaderboardInternal(); }
    /// The same object for the same id.
    Shared<GameLeaderboard> GetLeaderboard(const std::string& leaderboardId);
    bool GetLoading(GameLeaderboard& board) { return GetLoadingInternal(board); }
    /// After a failure, which is logged, it answers with the scores that the board had.
    void LoadScores(const std::string& leaderboardID, ListCallback<GameScore> callback);
    void LoadScores(GameLeaderboard& board, Action<bool> callback) { board.LoadScores(std::move(callback)); }
    void ReportScore(std::int64_t score, const std::string& board, Action<bool> callback) {
        ReportScoreInternal(score, board, std::move(callback));
    }
    void ShowLeaderboardUI() { ShowLeaderboardUIInternal(); }

protected:
    virtual Own<IRichPresenceProvider> CreateRichPresenceProvider();
    virtual void AuthenticateInternal(GameLocalUser& user, Action<bool> callback);
    virtual void AuthenticateInternal(GameLocalUser& user, Action<bool, std::string> callback);
    virtual bool GetLoadingInternal(GameLeaderboard&) { return true; }
    virtual Shared<GameAchievement> CreateAchievementInternal();
    virtual Shared<GameLeaderboard> CreateLeaderboardInternal();
    virtual void LoadAchievementDescriptionsInternal(ListCallback<GameAchievementDescription> callback);
    virtual void LoadAchievementsInternal(ListCallback<GameAchievement> callback);
    virtual void LoadFriendsInternal(GameLocalUser& user, Action<bool> callback);
    virtual void LoadUsersInternal(const std::vector<std::string>& userIDs, ListCallback<GameLocalUser> callback);
    virtual void ReportScoreInternal(std::int64_t score, const std::string& board, Action<bool> callback);
    virtual void ShowAchievementsUIInternal() {}
    virtual void ShowLeaderboardUIInternal() {}
    virtual void OnAddUser(GameLocalUser&) {}
    virtual void OnRemoveUser(GameLocalUser&) {}
    virtual void FireOnLocalUserChangedAction();
    virtual void ClearLocalUser() { SetLocalUser(nullptr); }
    virtual void OnLocalUserDevicePairingChanged(const GameLocalUser::Devices& devices);

    OrderedMap<std::string, Shared<GameAchievementDescription>> _achievementDescriptions;

private:
    Own<IRichPresenceProvider> _richPresenceProvider;
    Shared<GameLocalUser> _localUser;
    OrderedMap<int, Shared<GameLocalUser>> _localUsers;
    OrderedMap<std::string, Shared<GameLeaderboard>> _leaderboards;
};

} // namespace BrindleTools::SocialPlatforms
