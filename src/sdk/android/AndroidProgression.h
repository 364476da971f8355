/*
 * Declares three independent adapters, for achievements, leaderboards and statistics, over the
 * Java library. Each is built with a bridge that is already initialised and holds it as its only
 * member, so they share no state through these classes and can be made in any order. Methods that
 * return a task report success or failure through it, and those that return `void` report nothing
 * to the caller.
 */
#pragma once

#include "sdk/android/AndroidBridge.h"

namespace Vantle {

/// The Java library's achievements.
class AndroidAchievements final : public Object, public IAchievementsApi {
    REFLECTED(AndroidAchievements, Object);

public:
    // Taken by value and then moved, so the object has a bridge of its own and not a reference to
    // the SDK's static one.
    explicit AndroidAchievements(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    Task<VantleResult<Achievement>> UnlockAchievement(const std::string& achievementName) override;
    Task<VantleResult<std::vector<Achievement>>> GetAchievements() override;
    void ShowAchievementsPanel() override;

private:
    AndroidBridge _vtgSdk;
};

/// The Java library's leaderboards.
class AndroidLeaderboardsApi final : public Object, public ILeaderboardsApi {
    REFLECTED(AndroidLeaderboardsApi, Object);

public:
    explicit AndroidLeaderboardsApi(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    PageTask GetTopLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                      LeaderboardOption leaderboardOption) override;
    // `cursor` and `direction` are what set this apart from the first-page call. The Java method
    // takes its arguments in another order, which the implementation sees to.
    PageTask GetMoreLeaderboardEntries(const std::string& leaderboardName, int maxEntries, const std::string& cursor,
                                       FetchDirection direction, LeaderboardOption leaderboardOption) override;
    PageTask GetPlayerCentricLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                                LeaderboardOption leaderboardOption) override;
    // For the current player only, so there is no player parameter.
    Task<VantleResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(const std::string& leaderboardName,
                                                                   LeaderboardOption leaderboardOption) override;
    Task<VantleResult<LeaderboardInfo>> GetLeaderboardInfo(const std::string& leaderboardName,
                                                           LeaderboardOption leaderboardOption) override;

private:
    AndroidBridge _vtgSdk;
};

/// The Java library's statistics.
class AndroidStatsApi final : public Object, public IStatsApi {
    REFLECTED(AndroidStatsApi, Object);

public:
    explicit AndroidStatsApi(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    // The awaited form of a submission, whose task also brings the aggregate. The next method is
    // the form without an answer.
    Task<VantleResult<SubmitStatRecordResult>> SubmitStatRecordNow(const StatRecord& statRecord) override;
    void SubmitStatRecord(const StatRecord& statRecord) override;
    Task<VantleResult<AggregatedStat>> GetAggregatedStat(const std::string& statName) override;

private:
    AndroidBridge _vtgSdk;
};

} // namespace Vantle
