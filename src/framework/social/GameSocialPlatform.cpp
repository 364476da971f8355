/*
 * Keeps the known users by local id, picks one of them or none as the local user, and sends
 * platform work to virtual hooks that here answer at once. The public loaders wrap the caller's
 * callback: the hook delivers, the result is stored, and only then does the caller hear of it.
 * AddUser and SetLocalUser are separate steps, since being known and being the local user are held
 * in different fields. RemoveUser undoes both, and each change of the local user goes through
 * SetLocalUser, which also moves the device listener.
 */
#include "framework/social/GameSocialPlatform.h"

#include "engine/core/Describe.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/social/RichPresenceProvider.h"

namespace BrindleTools::SocialPlatforms {
namespace {

// The value has to be on the achievement before the call, since ReportProgress is given nothing
// but the callback.
void Report(GameAchievement& achievement, double progress, Action<bool> callback) {
    achievement.percentCompleted = progress;
    achievement.ReportProgress(std::move(callback));
}

} // namespace

DESCRIBE(GameSocialPlatform) {}

void GameSocialPlatform::Initialize(Action<bool> onComplete) {
    // The provider comes from a virtual factory, so an adapter can swap it without overriding this
    // method. A second call replaces the provider, and the presence that the old one remembered
    // goes with it.
    _richPresenceProvider = CreateRichPresenceProvider();
    _richPresenceProvider->Initialize(std::move(onComplete));
}

void GameSocialPlatform::CheckForUser(Action<bool> callback) {
    // A local user who is there already is kept. A new one goes only into _localUser, not into the
    // map, so GetUserWithLocalId finds it only after AddUser.
    if (!_localUser)
        SetLocalUser(MakeShared<GameLocalUser>());
    ActionHelper::FireAction(callback, true);
}

void GameSocialPlatform::InitiateChangeProfile(Action<bool> callback) {
    SetLocalUser(MakeShared<GameLocalUser>());
    ActionHelper::FireAction(callback, true);
}

void GameSocialPlatform::SetLocalUser(Shared<GameLocalUser> user) {
    // Compares ids, not pointers. Two users with id 0 count as one, and the second is dropped
    // without an event. No user gives an empty optional, which differs from 0, so going from none
    // to user 0 is a change, while going from none to none is not.
    if (LocalIdOf(user.Get()) == LocalIdOf(_localUser.Get()))
        return;
    Log::Info(Format("New local user: {0} - {1}", LocalIdOf(user.Get()), user ? user->userName() : ""));
    // Has to come before the move below, while the old user can still be reached. Otherwise its
    // pairing changes would go on reporting a lost controller.
    if (_localUser)
        _localUser->onDevicePairingChanged.Remove(this, &GameSocialPlatform::OnLocalUserDevicePairingChanged);
    _localUser = std::move(user);
    if (_localUser)
        _localUser->onDevicePairingChanged.Add(this, &GameSocialPlatform::OnLocalUserDevicePairingChanged);
    // Comes last, so that listeners who ask for localUser() get the new one, with its device
    // listener in place.
    FireOnLocalUserChangedAction();
}

void GameSocialPlatform::AddUser(Shared<GameLocalUser> user) {
    // The user must not be empty, since its id is read here unchecked.
    if (_localUsers.contains(user->localID()))
        return;
    // Stored before the hook and the event, so both can already look the user up by id.
    _localUsers[user->localID()] = user;
    OnAddUser(*user);
    ActionHelper::FireAction(onUserAdded, user);
    // The debug service is optional; without one the user is simply not registered.
    if (const Ref<IDebugService> debugService = RunningGame::FindService<IDebugService>())
        debugService->RegisterDebuggableObject(*user);
}

void GameSocialPlatform::RemoveUser(int localId) {
    // This share keeps the user alive after the map and _localUser let go of it, because the hook
    // and the debug service still need it below.
    const Shared<GameLocalUser> user = GetUserWithLocalId(localId);
    if (!user)
        return;
    _localUsers.erase(localId);
    // With no local user the left side is an empty optional, which equals no int, so this branch
    // is skipped. Otherwise listeners hear that the local user is gone before they hear
    // onUserRemoved, and the map no longer has the id by then.
    if (LocalIdOf(_localUser.Get()) == localId) {
        Log::Info("User that signed out is the local user!");
        SetLocalUser(nullptr);
    }
    OnRemoveUser(*user);
    ActionHelper::FireAction(onUserRemoved, localId);
    if (const Ref<IDebugService> debugService = RunningGame::FindService<IDebugService>())
        debugService->UnregisterDebuggableObject(*user);
}

Shared<GameLocalUser> GameSocialPlatform::GetUserWithLocalId(int localId) const {
    // TryGet gives null for an unknown id and adds no entry, which operator[] would do.
    const Shared<GameLocalUser>* user = _localUsers.TryGet(localId);
    return user ? *user : nullptr;
}

void GameSocialPlatform::LoadUsers(const std::vector<std::string>& userIDs, ListCallback<GameUserProfile> callback) {
    // Loaded users join the same map as those from AddUser, so the caller's callback can already
    // find them by local id.
    LoadUsersInternal(userIDs, Bind(this, [this, callback](const std::vector<Shared<GameLocalUser>>& users) {
                          for (const Shared<GameLocalUser>& user : users)
                              _localUsers[user->localID()] = user;
                          // A vector of local users does not convert to a vector of profiles,
                          // though each element does, so the list is built anew from the range.
                          ActionHelper::FireAction(callback,
                                                   std::vector<Shared<GameUserProfile>>(users.begin(), users.end()));
                      }));
}

Shared<GameAchievement> GameSocialPlatform::GetAchievement(std::string id) {
    Shared<GameAchievement> achievement = CreateAchievementInternal();
    achievement->id = std::move(id);
    return achievement;
}

Shared<GameAchievement> GameSocialPlatform::GetAchievement(const Achievement& asset) {
    Shared<GameAchievement> achievement = CreateAchievementInternal();
    achievement->Initialize(asset);
    return achievement;
}

void GameSocialPlatform::ReportProgress(std::string achievementId, double progress, Action<bool> callback) {
    // Each report works on a fresh achievement that carries only the id and the progress; no
    // earlier progress is looked up.
    Report(*GetAchievement(std::move(achievementId)), progress, std::move(callback));
}

void GameSocialPlatform::ReportProgress(const Achievement& asset, double progress, Action<bool> callback) {
    Report(*GetAchievement(asset), progress, std::move(callback));
}

void GameSocialPlatform::LoadAchievementDescriptions(ListCallback<GameAchievementDescription> callback) {
    // Descriptions are kept by id before the caller gets the list. Loading again replaces those
    // with the same id and leaves the others.
    LoadAchievementDescriptionsInternal(Bind(this, [this, callback](const auto& descriptions) {
        for (const Shared<GameAchievementDescription>& description : descriptions)
            _achievementDescriptions[description->id] = description;
        ActionHelper::FireAction(callback, descriptions);
    }));
}

Shared<GameLeaderboard> GameSocialPlatform::GetLeaderboard(const std::string& leaderboardId) {
    // operator[] adds an empty entry for a new id, and the reference lets the block below fill it
    // in place. Asking twice for "weekly" therefore creates one board and returns it both times.
    Shared<GameLeaderboard>& board = _leaderboards[leaderboardId];
    if (!board) {
        board = CreateLeaderboardInternal();
        board->id = leaderboardId;
    }
    return board;
}

void GameSocialPlatform::LoadScores(const std::string& leaderboardID, ListCallback<GameScore> callback) {
    const Shared<GameLeaderboard> board = GetLeaderboard(leaderboardID);
    // The lambda holds its own share of the board, since an answer may come after this method has
    // returned.
    board->LoadScores([board, callback](bool success) {
        if (!success)
            Log::Error(Format("Could not load leaderboard scores for leaderboard with id {0}.", board->id));
        ActionHelper::FireAction(callback, board->scores());
    });
}

Own<IRichPresenceProvider> GameSocialPlatform::CreateRichPresenceProvider() {
    return Make<BaseRichPresenceProvider>();
}

void GameSocialPlatform::AuthenticateInternal(GameLocalUser&, Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameSocialPlatform::AuthenticateInternal(GameLocalUser&, Action<bool, std::string> callback) {
    ActionHelper::FireAction(callback, true, std::string());
}

Shared<GameAchievement> GameSocialPlatform::CreateAchievementInternal() {
    return MakeShared<GameAchievement>();
}

Shared<GameLeaderboard> GameSocialPlatform::CreateLeaderboardInternal() {
    return MakeShared<GameLeaderboard>();
}

void GameSocialPlatform::LoadAchievementDescriptionsInternal(ListCallback<GameAchievementDescription> callback) {
    ActionHelper::FireAction(callback, std::vector<Shared<GameAchievementDescription>>());
}

void GameSocialPlatform::LoadAchievementsInternal(ListCallback<GameAchievement> callback) {
    ActionHelper::FireAction(callback, std::vector<Shared<GameAchievement>>());
}

void GameSocialPlatform::LoadFriendsInternal(GameLocalUser&, Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameSocialPlatform::LoadUsersInternal(const std::vector<std::string>&, ListCallback<GameLocalUser> callback) {
    ActionHelper::FireAction(callback, std::vector<Shared<GameLocalUser>>());
}

void GameSocialPlatform::ReportScoreInternal(std::int64_t, const std::string&, Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

void GameSocialPlatform::FireOnLocalUserChangedAction() {
    // A share of its own, since a listener may change the user again.
    ActionHelper::FireAction(onLocalUserChanged, Shared<GameLocalUser>(_localUser));
}

// Hears only the current local user, because SetLocalUser moves the subscription. Going from two
// devices to one fires nothing; going from one to none fires the event.
void GameSocialPlatform::OnLocalUserDevicePairingChanged(const GameLocalUser::Devices& devices) {
    if (devices.empty())
        ActionHelper::FireAction(onLocalUserLostController);
}

} // namespace BrindleTools::SocialPlatforms
