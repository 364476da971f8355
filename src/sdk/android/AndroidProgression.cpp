/*
 * Implements achievements, leaderboards and statistics over the Java library. Nearly every method
 * logs its arguments, then starts a bridge request with a Java method name, an argument list and a
 * parser, and returns the task for the typed result. The two that return nothing, for the
 * achievements panel and the plain stat submission, use a direct call instead. The parsers at the
 * top build the results that are made of several parts, and the rest come from
 * `AndroidJavaConverter`. No state is kept here apart from each object's bridge.
 */
#include "sdk/android/AndroidProgression.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

using namespace AndroidJavaConverter;

// An empty list gives an empty vector, which is a success and not an error.
std::vector<Achievement> ToAchievementsResult(const ForeignValue& list) {
    std::vector<Achievement> achievements;
    ForEachElement(list, [&](const ForeignValue& entry) { achievements.push_back(*ToAchievementEntry(entry)); });
    VtLog::LogF("ToAchievementsResult achievements: {0}", Strings::Join(achievements, ", "));
    return achievements;
}

// The values are read from Java fields by name but fill the result by position, so the count must
// stay before the name.
LeaderboardInfo ToLeaderboardInfo(const ForeignValue& info) {
    return {info.Field("entryCount").AsInt(), info.Field("name").AsString()};
}

// Pairs the stat as it was submitted with its aggregate. The second half uses the same parser as
// `GetAggregatedStat`, so both calls read an aggregate in the same way.
SubmitStatRecordResult ToSubmitStatRecordResult(const ForeignValue& data) {
    return {ToStatItem(data.Field("submittedStat")), ToAggregatedStat(data.Field("aggregatedStat"))};
}

} // namespace

DESCRIBE(AndroidAchievements) {}
DESCRIBE(AndroidLeaderboardsApi) {}
DESCRIBE(AndroidStatsApi) {}

// Java finds the method by the text given here, so a misspelt or renamed one still compiles and
// shows up only at run time.
Task<VantleResult<Achievement>> AndroidAchievements::UnlockAchievement(const std::string& achievementName) {
    VtLog::LogF(" VantleAndroidAchievements UnlockAchievement: {0}", achievementName);
    return _vtgSdk.Request<Achievement>("unlockAchievement", {achievementName}, ToAchievementEntry);
}

Task<VantleResult<std::vector<Achievement>>> AndroidAchievements::GetAchievements() {
    VtLog::Log(" VantleAndroidAchievements GetAchievements ");
    return _vtgSdk.Request<std::vector<Achievement>>("getAchievements", {}, ToAchievementsResult);
}

void AndroidAchievements::ShowAchievementsPanel() {
    VtLog::Log(" VantleAndroidAchievements ShowAchievementsPanel: ");
    // A direct call without a task: the caller gets no word of when the player closes the panel.
    _vtgSdk.Call("showAchievementsPanel");
}

// The trailing return type is looked up inside the class, which is why `PageTask` needs no class
// name in front of it.
auto AndroidLeaderboardsApi::GetTopLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                                      LeaderboardOption leaderboardOption) -> PageTask {
    VtLog::LogF("GetTopLeaderboardEntries leaderboardName {0} maxEntries {1} leaderboardOption {2}", leaderboardName,
                maxEntries, leaderboardOption);
    return _vtgSdk.Request<LeaderboardEntryPage>("getTopEntries", {leaderboardName, maxEntries, leaderboardOption},
                                                 ToLeaderboardEntriesResult);
}

// Fetches a further page from a position given by `cursor`, with `direction` choosing the side of
// it to read. The three methods that return pages share one parser, so their pages have the same
// form.
auto AndroidLeaderboardsApi::GetMoreLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                                       const std::string& cursor, FetchDirection direction,
                                                       LeaderboardOption leaderboardOption) -> PageTask {
    VtLog::LogF("GetMoreLeaderboardEntries leaderboardName {0} maxEntries {1} cursor {2} fetchDirection {3} "
                "leaderboardOption {4}",
                leaderboardName, maxEntries, cursor, direction, leaderboardOption);
    // Java takes the cursor before the count, the reverse of this method's own order. A call with
    // ("weekly", 10, "c1", After, Current) is sent as ("weekly", "c1", 10, After, Current).
    return _vtgSdk.Request<LeaderboardEntryPage>("getMoreEntries",
                                                 {leaderboardName, cursor, maxEntries, direction, leaderboardOption},
                                                 ToLeaderboardEntriesResult);
}

// No player id is passed, since the Java method centres the page on the current player by itself.
auto AndroidLeaderboardsApi::GetPlayerCentricLeaderboardEntries(const std::string& leaderboardName, int maxEntries,
                                                                LeaderboardOption leaderboardOption) -> PageTask {
    VtLog::LogF("GetPlayerCentricLeaderboardEntries leaderboardName {0} maxEntries {1} leaderboardOption {2}",
                leaderboardName, maxEntries, leaderboardOption);
    return _vtgSdk.Request<LeaderboardEntryPage>(
        "getEntriesAroundCurrentPlayer", {leaderboardName, maxEntries, leaderboardOption}, ToLeaderboardEntriesResult);
}

// Yields one entry and not a page, hence the single-entry parser. The player is again implied by
// the Java method.
Task<VantleResult<LeaderboardEntry>>
AndroidLeaderboardsApi::GetPlayerLeaderboardEntry(const std::string& leaderboardName,
                                                  LeaderboardOption leaderboardOption) {
    VtLog::LogF("GetPlayerLeaderboardEntry leaderboardName {0} leaderboardOption {1}", leaderboardName,
                leaderboardOption);
    return _vtgSdk.Request<LeaderboardEntry>("getCurrentPlayerEntry", {leaderboardName, leaderboardOption},
                                             ToLeaderboardEntry);
}

// Yields facts about the board itself, its entry count and name, without fetching any entries.
Task<VantleResult<LeaderboardInfo>> AndroidLeaderboardsApi::GetLeaderboardInfo(const std::string& leaderboardName,
                                                                               LeaderboardOption leaderboardOption) {
    VtLog::LogF("GetLeaderboardInfo leaderboardName {0} leaderboardOption {1}", leaderboardName, leaderboardOption);
    return _vtgSdk.Request<LeaderboardInfo>("getLeaderboardInfo", {leaderboardName, leaderboardOption},
                                            ToLeaderboardInfo);
}

// Use this one when the outcome matters: the task carries the submitted stat and the new
// aggregate, or an error. The record is not sent as an object but as two separate arguments, name
// first, then value.
Task<VantleResult<SubmitStatRecordResult>> AndroidStatsApi::SubmitStatRecordNow(const StatRecord& statRecord) {
    VtLog::LogF("VantleAndroidStats SubmitStatNow: {0}, value: {1}", statRecord.name, statRecord.value);
    return _vtgSdk.Request<SubmitStatRecordResult>("submitStatNow", {statRecord.name, statRecord.value},
                                                   ToSubmitStatRecordResult);
}

// Sends the same two arguments as `SubmitStatRecordNow`, but to another Java method and without a
// task, so the caller does not learn the outcome from here.
void AndroidStatsApi::SubmitStatRecord(const StatRecord& statRecord) {
    VtLog::Log("VantleAndroidStats SubmitStat: ");
    _vtgSdk.Call("submitStat", statRecord.name, statRecord.value);
}

Task<VantleResult<AggregatedStat>> AndroidStatsApi::GetAggregatedStat(const std::string& statName) {
    VtLog::LogF("VantleAndroidStats GetAggregatedStat  statName: {0}", statName);
    return _vtgSdk.Request<AggregatedStat>("getAggregatedStat", {statName}, ToAggregatedStat);
}

} // namespace Vantle
