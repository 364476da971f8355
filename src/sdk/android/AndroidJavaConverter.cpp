/*
 * Builds the API's own values from Java objects, reading fields by name and leaving nested objects
 * to the smaller converters: a page visits its entries, and an entry converts its profile. Absence
 * is handled by kind. A null error, stat or achievement becomes an empty optional, while a text
 * that has to be there makes the conversion throw, which a bridge request reports as its error.
 */
#include "sdk/android/AndroidJavaConverter.h"

#include "sdk/common/VtLog.h"

namespace Vantle::AndroidJavaConverter {
namespace {

// The braces fill the result by position, so a type used here must begin with the name, followed
// by the integer value.
template <class Stat>
std::optional<Stat> ToStat(const ForeignValue& stat) {
    if (stat.isNull())
        return std::nullopt;
    return Stat{stat.Field("name").AsString(), stat.Field("value").AsInt()};
}

} // namespace

// A null "error" field is what marks success. The message may be missing even when there is an
// error; the code may not.
std::optional<VantleError> ToError(const ForeignValue& result) {
    const ForeignValue error = result.Field("error");
    if (error.isNull())
        return std::nullopt;
    return VantleError(error.Field("code").AsInt(), error.Field("message").AsOptionalString());
}

VantleResultBase ToUntypedVantleResult(const ForeignValue& result) {
    return VantleResultBase(ToError(result));
}

// A plain string could not tell missing data from empty text, so null throws.
std::string ToJavaText(const ForeignValue& data) {
    if (data.isNull())
        throw ForeignError("The answer has no data.");
    return data.ToString();
}

// Goes by the text, so a Java Boolean and the string "true" both count. The match is exact: "True"
// or "1" gives false.
bool IsTrue(const ForeignValue& data) {
    return data.ToString() == "true";
}

void ForEachElement(const ForeignValue& list, const std::function<void(const ForeignValue&)>& visit) {
    const std::vector<ForeignValue> elements = list.AsList();
    // The logged index counts the absent elements too: for a list of a, null, c the log shows 0, 1
    // and 2, while the visitor gets a and c.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        VtLog::LogF("[{0}]", i);
        if (!elements[i].isNull())
            visit(elements[i]);
    }
}

// Walks the map with Java's own iterator, one call across the language border per step. Unlike the
// list visitor it does not skip null values, so the visitor has to expect them; keys must be
// strings.
void ForEachEntry(const ForeignValue& map, const std::function<void(const std::string&, const ForeignValue&)>& visit) {
    const ForeignValue iterator = map.Call("entrySet").Call("iterator");
    while (iterator.Call("hasNext").AsBool()) {
        const ForeignValue entry = iterator.Call("next");
        visit(entry.Call("getKey").AsString(), entry.Call("getValue"));
    }
}

Profile ToProfile(const ForeignValue& profile) {
    return {profile.Field("playerId").AsString(), profile.Field("handle").AsString()};
}

LeaderboardEntryPage ToLeaderboardEntriesResult(const ForeignValue& page) {
    std::vector<LeaderboardEntry> entries;
    // Absent entries are skipped, so the page can hold fewer entries than the Java list. Their
    // order is kept.
    ForEachElement(page.Field("leaderboardEntries"),
                   [&](const ForeignValue& entry) { entries.push_back(ToLeaderboardEntry(entry)); });
    return {.startCursor = page.Field("startCursor").AsString(),
            .endCursor = page.Field("endCursor").AsString(),
            .hasMoreBeforeStart = page.Call("getHasPreviousPage").AsBool(),
            .hasMoreAfterEnd = page.Call("getHasNextPage").AsBool(),
            .leaderboardEntries = std::move(entries)};
}

LeaderboardEntry ToLeaderboardEntry(const ForeignValue& entry) {
    // The score is read as 64 bits, since one above 2,147,483,647 would not fit the int that
    // serves for position and rank.
    LeaderboardEntry result{.position = entry.Field("position").AsInt(),
                            .rank = entry.Field("rank").AsInt(),
                            .score = entry.Field("score").AsInt64(),
                            .profile = ToProfile(entry.Field("profile"))};
    VtLog::LogF("rank= {0},({1}), score:{2}, playerID={3}, handle={4}", result.rank, result.position, result.score,
                result.profile.playerID, result.profile.handle);
    return result;
}

std::optional<StatRecord> ToStatItem(const ForeignValue& stat) {
    return ToStat<StatRecord>(stat);
}

std::optional<AggregatedStat> ToAggregatedStat(const ForeignValue& stat) {
    return ToStat<AggregatedStat>(stat);
}

std::optional<Achievement> ToAchievementEntry(const ForeignValue& achievement) {
    if (achievement.isNull())
        return std::nullopt;
    Achievement result{achievement.Field("name").AsString(), achievement.Field("isLocked").AsBool()};
    VtLog::LogF("ToAchievementEntry name: {0}, isLocked: {1}", result.name, result.isLocked);
    return result;
}

} // namespace Vantle::AndroidJavaConverter
