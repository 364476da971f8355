/*
 * Keeps achievements and statistics in two JSON files and derives the leaderboards from the
 * statistics. Nothing is cached: each request loads the file it needs, and a change writes the
 * whole object back. That load, change and store has no lock, and relies on the table giving out
 * only `Request` and `OneWay` operations, which run on the service thread. An `Immediate` one that
 * writes could lose another's change.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "sdk/api/ILeaderboardsApi.h"
#include "sdk/local/LocalServices.h"

namespace Vantle::Local {
namespace {

/// An object from each unlocked achievement's name to true.
constexpr const char* kAchievementsFile = "achievements.json";
/// An object from each statistic's name to the highest value submitted.
constexpr const char* kStatsFile = "stats.json";

/// A damaged file throws, so that it is never written over.
Json Load(const char* file) {
    const std::optional<std::string> text = Files::ReadIfExists(PathOf(file));
    // A missing file counts as an empty object, which is the state before the first unlock or
    // submission.
    return text ? Json::Object(Json::Parse(*text).AsObject()) : Json::Object();
}

void Store(const char* file, const Json& contents) {
    Files::Write(PathOf(file), contents.ToPrettyString());
}

// Only the keys count; the value beside a name is not looked at.
std::vector<std::string> UnlockedAchievements() {
    const Json unlocked = Load(kAchievementsFile);
    std::vector<std::string> names;
    for (const Json::Member& achievement : unlocked.AsObject())
        names.push_back(achievement.name);
    return names;
}

// `isLocked` can be a constant because callers pass only names that are in the file. Locked
// achievements are not known here, so they are not listed either.
ForeignValue Unlocked(const std::string& name) {
    return Java::Record("Achievement", {{"name", name}, {"isLocked", false}});
}

ForeignValue UnlockAchievement(const ForeignArguments& arguments) {
    const std::string& name = arguments.at(0).AsString();
    if (name.empty())
        throw Refusal(ErrorCodes::Achievements::AchievementNotFound, "An achievement needs a name.");
    // Unlocking the same name again writes nothing and gives the same answer as the first time.
    if (Json unlocked = Load(kAchievementsFile); !unlocked.Contains(name)) {
        unlocked.Set(name, true);
        Store(kAchievementsFile, unlocked);
    }
    return Unlocked(name);
}

ForeignValue GetAchievements(const ForeignArguments&) {
    std::vector<ForeignValue> achievements;
    for (const std::string& name : UnlockedAchievements())
        achievements.push_back(Unlocked(name));
    return Java::List(std::move(achievements));
}

ForeignValue ShowAchievementsPanel(const ForeignArguments&) {
    Log::Info(Format("Unlocked achievements: {0}", Strings::Join(UnlockedAchievements(), ", ")));
    return nullptr;
}

ForeignValue Stat(const std::string& name, int value) {
    return Java::Record("Stat", {{"name", name}, {"value", value}});
}

std::optional<int> BestOf(const std::string& name) {
    // The entry is copied out, as the loaded object is gone at the end of this statement. A name
    // without a value reads as null, which becomes an empty optional.
    const Json best = Load(kStatsFile)[name];
    return best.isNull() ? std::nullopt : std::optional(best.AsInt());
}

ForeignValue SubmitStat(const ForeignArguments& arguments) {
    const std::string& name = arguments.at(0).AsString();
    const int value = arguments.at(1).AsInt();
    if (name.empty())
        throw Refusal(ErrorCodes::Stats::StatNameNotFound, "A statistic needs a name.");
    Json stats = Load(kStatsFile);
    // With 10 stored, a 7 changes nothing and a 12 replaces it. The first value of a name is
    // stored whatever it is, even 0 or a negative one.
    if (!stats.Contains(name) || value > stats[name].AsInt()) {
        stats.Set(name, value);
        Store(kStatsFile, stats);
    }
    // The best is read after the update. Submitting 7 against a stored 10 gives 7 as
    // `submittedStat` and 10 as `aggregatedStat`; submitting 12 gives 12 for both.
    return Java::Record("SubmitStatResult",
                        {{"submittedStat", Stat(name, value)}, {"aggregatedStat", Stat(name, stats[name].AsInt())}});
}

ForeignValue GetAggregatedStat(const ForeignArguments& arguments) {
    const std::string& name = arguments.at(0).AsString();
    const std::optional<int> best = BestOf(name);
    if (!best)
        throw Refusal(ErrorCodes::Stats::StatValueNotFound, "No value has been submitted.");
    return Stat(name, *best);
}

/// Each statistic has a board of its name, with the player as its one entry. Every request about a board names it
/// first and the period last.
int RequireScore(const ForeignArguments& arguments) {
    using namespace ErrorCodes::Leaderboards;
    const std::string& name = arguments.at(0).AsString();
    if (name.empty())
        throw Refusal(LeaderboardNameInvalid, "A leaderboard needs a name.");
    const std::optional<int> best = BestOf(name);
    if (!best)
        throw Refusal(LeaderboardNotFound, "There is no statistic of that name.");
    if (static_cast<LeaderboardOption>(arguments.back().AsInt()) != LeaderboardOption::Current)
        throw Refusal(LeaderboardNonRecurring, "No leaderboard here has an earlier period.");
    return *best;
}

ForeignValue GetCurrentPlayerEntry(const ForeignArguments& arguments) {
    return Java::Record(
        "LeaderboardEntry",
        {{"position", 1}, {"rank", 1}, {"score", RequireScore(arguments)}, {"profile", PublicProfile()}});
}

// A page has at most one entry, so its start and end cursor are the same, and there is no page
// before or after it.
ForeignValue Page(const std::vector<ForeignValue>& entries) {
    const char* cursor = entries.empty() ? "" : "1";
    return Foreign::MakeObject(
        "LeaderboardPage",
        {{"leaderboardEntries", Java::List(entries)}, {"startCursor", cursor}, {"endCursor", cursor}},
        {{"getHasPreviousPage", Java::Returning(false)}, {"getHasNextPage", Java::Returning(false)}});
}

ForeignValue GetFirstPage(const ForeignArguments& arguments) {
    // The entry is made before the count is looked at, so a bad board is refused even when no
    // entries are wanted. A count of 0 gives an empty page, and 25 still gives one entry.
    const ForeignValue entry = GetCurrentPlayerEntry(arguments);
    return arguments.at(1).AsInt() > 0 ? Page({entry}) : Page({});
}

ForeignValue GetMoreEntries(const ForeignArguments& arguments) {
    // Called only for its refusals. The first page already held the one entry, so there are no
    // more to give.
    RequireScore(arguments);
    return Page({});
}

ForeignValue GetLeaderboardInfo(const ForeignArguments& arguments) {
    RequireScore(arguments);
    // `RequireScore` has read the first argument with `at`, so it is known to exist here.
    return Java::Record("LeaderboardInfo", {{"entryCount", 1}, {"name", arguments[0]}});
}

} // namespace

Operations ProgressionOperations() {
    using enum Operation::Kind;
    // `submitStat` and `submitStatNow` share a function and differ in kind: the result record
    // reaches a callback only from the second. The top entries and those around the player share
    // one as well, since a board of one player looks the same from both.
    return {
        {"unlockAchievement", Request, UnlockAchievement},
        {"getAchievements", Request, GetAchievements},
        {"showAchievementsPanel", OneWay, ShowAchievementsPanel},
        {"submitStat", OneWay, SubmitStat},
        {"submitStatNow", Request, SubmitStat},
        {"getAggregatedStat", Request, GetAggregatedStat},
        {"getTopEntries", Request, GetFirstPage},
        {"getEntriesAroundCurrentPlayer", Request, GetFirstPage},
        {"getMoreEntries", Request, GetMoreEntries},
        {"getCurrentPlayerEntry", Request, GetCurrentPlayerEntry},
        {"getLeaderboardInfo", Request, GetLeaderboardInfo},
    };
}

} // namespace Vantle::Local
