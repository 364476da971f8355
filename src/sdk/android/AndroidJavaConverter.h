#pragma once

#include "engine/platform/Foreign.h"
#include "sdk/api/IAchievementsApi.h"
#include "sdk/api/ILeaderboardsApi.h"
#include "sdk/api/IStatsApi.h"

/// From the objects of the publisher's Java library to the API's own.
namespace Vantle::AndroidJavaConverter {

/// Converts one Java object. One that has another shape makes it throw.
template <class T>
using DataParser = std::function<typename VantleResult<T>::Data(const ForeignValue&)>;

/// The field "error" of a result, or of one entry in a result's map.
std::optional<VantleError> ToError(const ForeignValue& result);

/// The parser is not called for a result with an error.
template <class T>
VantleResult<T> ToVantleResult(const ForeignValue& result, const DataParser<T>& parse) {
    if (std::optional<VantleError> error = ToError(result))
        return VantleResult<T>(std::move(*error));
    return VantleResult<T>(parse(result.Field("data")));
}

VantleResultBase ToUntypedVantleResult(const ForeignValue& result);

/// The object's text.
std::string ToJavaText(const ForeignValue& data);
/// Whether the object's text is "true".
bool IsTrue(const ForeignValue& data);

/// Visits a Java list's elements, the absent ones aside.
void ForEachElement(const ForeignValue& list, const std::function<void(const ForeignValue&)>& visit);
/// Visits a Java map's keys and values.
void ForEachEntry(const ForeignValue& map, const std::function<void(const std::string&, const ForeignValue&)>& visit);

Profile ToProfile(const ForeignValue& profile);
LeaderboardEntryPage ToLeaderboardEntriesResult(const ForeignValue& page);
LeaderboardEntry ToLeaderboardEntry(const ForeignValue& entry);
std::optional<StatRecord> ToStatItem(const ForeignValue& stat);
std::optional<AggregatedStat> ToAggregatedStat(const ForeignValue& stat);
std::optional<Achievement> ToAchievementEntry(const ForeignValue& achievement);

} // namespace Vantle::AndroidJavaConverter
