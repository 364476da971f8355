#pragma once

#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "framework/Prelude.h"

#include <cstdint>
#include <string>
#include <vector>

namespace BrindleTools::SocialPlatforms {

enum class TimeScope { Today, Week, AllTime };

/// Some consecutive ranks.
struct Range {
    int from = 0;
    int count = 0;
};

/// One player's entry in a leaderboard.
class GameScore : public Object {
    REFLECTED(GameScore, Object);

public:
    static constexpr std::string_view debugHeader = "[GameScore]";

    std::string leaderboardID;
    std::int64_t value = 0;

    virtual DateTime date() const;
    virtual std::string formattedValue() const;
    virtual std::string userID() const;
    virtual int rank() const;
    virtual void ReportScore(Action<bool> callback);
};

/// A platform's ranking, and which part of it is wanted. It is held in a `Shared`.
class GameLeaderboard : public Object {
    REFLECTED(GameLeaderboard, Object);

public:
    using Scores = std::vector<Shared<GameScore>>;

    static constexpr std::string_view debugHeader = "[GameLeaderboard]";

    std::string id;
    std::string title;
    Range range;
    TimeScope timeScope = TimeScope::Today;
    std::uint32_t maxRange = 0;

    void LoadScores(Action<bool> callback);
    bool loading() const { return _loading; }
    const std::vector<std::string>& userFilter() const { return _userFilter; }
    void SetUserFilter(std::vector<std::string> userIDs) { _userFilter = std::move(userIDs); }

    const Scores& scores() const { return _scores; }
    void setScores(Scores scores);
    /// Empty, with a warning, when the local user has none. Of two, the later counts.
    Shared<GameScore> localUserScore() const;

protected:
    virtual void LoadScoresInternal(Action<bool> callback);

private:
    Scores _scores;
    OrderedMap<std::string, Shared<GameScore>> _userScoreLookup;
    std::vector<std::string> _userFilter;
    bool _loading = false;
};

} // namespace BrindleTools::SocialPlatforms
