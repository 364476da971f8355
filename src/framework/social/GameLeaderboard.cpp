/*
 * Holds a leaderboard's scores and finds the local user's among them. LoadScores wraps the virtual
 * LoadScoresInternal with the loading flag and error logging, while setScores stores the entries
 * and indexes them by user id for localUserScore. The defaults of GameScore are placeholders that
 * a platform overrides.
 */
#include "framework/social/GameLeaderboard.h"

#include "engine/core/Describe.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/GameLocalUser.h"
#include "framework/social/Placeholders.h"

namespace BrindleTools::SocialPlatforms {

DESCRIBE(GameScore) {}
DESCRIBE(GameLeaderboard) {}
DESCRIBE_ENUM(TimeScope, Today, Week, AllTime);

DateTime GameScore::date() const {
    Log::Info(Format("{0}: {1}", debugHeader, Placeholders::Note("date", "the current time")));
    return DateTime::Now();
}

std::string GameScore::formattedValue() const {
    Log::Info(Format("{0}: {1}", debugHeader, Placeholders::Note("formattedValue", "a made-up unit")));
    // A value of 12 gives "12 Cat Bunnies".
    return Format("{0} Cat Bunnies", value);
}

std::string GameScore::userID() const {
    return Format("{0}: {1}", debugHeader, Placeholders::Note("userID"));
}

int GameScore::rank() const {
    Log::Info(Format("{0}: {1}", debugHeader, Placeholders::Note("rank", "-1")));
    return -1;
}

void GameScore::ReportScore(Action<bool> callback) {
    Log::Info(Format("{0}: {1}", debugHeader, Placeholders::MethodNote("ReportScore")));
    ActionHelper::FireAction(callback, true);
}

void GameLeaderboard::LoadScores(Action<bool> callback) {
    // Set before the call, since the answer may come during it and clear the flag.
    _loading = true;
    // The captured Shared keeps the board alive until the platform answers, even if the caller
    // lets go of it.
    LoadScoresInternal([board = Shared<GameLeaderboard>(this), callback](bool success) {
        // Cleared before the caller's callback, which thus sees loading() as false and may start
        // another load. A failure is logged and still passed on.
        board->_loading = false;
        if (!success)
            Log::Error(Format("{0}: Could not load leaderboard with id {1}.", debugHeader, board->id));
        ActionHelper::FireAction(callback, success);
    });
}

void GameLeaderboard::setScores(Scores scores) {
    _scores = std::move(scores);
    // Rebuilt from nothing, so users missing from the new scores are no longer found. The scores
    // themselves keep the order they came in.
    _userScoreLookup.clear();
    for (const Shared<GameScore>& score : _scores)
        _userScoreLookup[score->userID()] = score;
}

Shared<GameScore> GameLeaderboard::localUserScore() const {
    const Shared<GameLocalUser> user = Game::instance()->socialPlatformController()->localUser();
    // Having no local user ends the same way as having no score: the warning and an empty result.
    if (const Shared<GameScore>* score = user ? _userScoreLookup.TryGet(user->id()) : nullptr)
        return *score;
    Log::Warning(Format("{0}: Leaderboard with id {1} does not have a score for the local user.", debugHeader, id));
    return nullptr;
}

// Reports success at once and leaves the scores untouched; a platform overrides this to fetch
// them.
void GameLeaderboard::LoadScoresInternal(Action<bool> callback) {
    ActionHelper::FireAction(callback, true);
}

} // namespace BrindleTools::SocialPlatforms
