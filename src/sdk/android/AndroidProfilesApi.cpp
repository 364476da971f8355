/*
 * Turns the Java library's player profiles into the engine's own types. The current profile is
 * asked for directly and comes back as a finished result, while the other calls start a request on
 * the bridge and return a task. Each call hands over a parser that makes the C++ value from the
 * Java answer. The current profile also carries two callbacks that go back to Java only when they
 * are called.
 */
#include "sdk/android/AndroidProfilesApi.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

using namespace AndroidJavaConverter;

/// Calls a Java method that returns its result at once. As with a request, no failure is thrown.
template <class T>
VantleResult<T> Ask(const ForeignValue& object, std::string_view method, const DataParser<T>& parse) {
    // The Java call and the conversion of its answer both sit inside the `try`, so a
    // `std::exception` from either one becomes an internal error with the same text.
    try {
        return ToVantleResult<T>(object.Call(method), parse);
    } catch (const std::exception& exception) {
        return VantleResult<T>(VantleError::InternalError(exception.what()));
    }
}

std::string ToLegacyGamerProfileId(const ForeignValue& data) {
    std::string id = ToJavaText(data);
    VtLog::LogF("legacyGamerProfileId={0}", id);
    return id;
}

// The legacy id and token are not fetched here. Each lambda captures `data` by value, so it still
// works after this function has returned, and each call asks Java again.
CurrentProfile ToCurrentProfile(const ForeignValue& data) {
    const Profile profile{data.Call("getPlayerId").AsString(), data.Call("getHandle").AsString()};
    const std::string language = data.Call("getPreferredLanguage").AsString();
    VtLog::LogF("GetCurrentProfile result is ID={0}, handle={1}, language={2}", profile.playerID, profile.handle,
                language);
    return {profile, language,
            [data] { return Ask<std::string>(data, "getLegacyGamerProfileId", ToLegacyGamerProfileId); },
            [data] { return Ask<std::string>(data, "getLegacyGamerAccessToken", ToJavaText); }};
}

// An entry's error is looked at first, then its profile, and an entry with neither is left out. If
// A has an error, B a profile and C neither, the results hold A and B, so callers must not expect
// every requested id.
ProfileResults ToProfileResults(const ForeignValue& map) {
    ProfileResults results;
    ForEachEntry(map, [&](const std::string& playerId, const ForeignValue& entry) {
        if (const std::optional<VantleError> error = ToError(entry))
            results.try_emplace(playerId, *error);
        else if (const ForeignValue profile = entry.Field("profile"); !profile.isNull())
            results.try_emplace(playerId, ToProfile(profile));
    });
    return results;
}

} // namespace

DESCRIBE(AndroidProfilesApi) {}

VantleResult<CurrentProfile> AndroidProfilesApi::GetCurrentProfile() {
    VtLog::Log("GetCurrentProfile");
    return Ask<CurrentProfile>(_vtgSdk, "getCurrentProfile", ToCurrentProfile);
}

Task<VantleResult<ProfileResults>> AndroidProfilesApi::GetProfiles(const std::vector<std::string>& playerIDs) {
    VtLog::LogF("calling GetProfiles {0}", Strings::Join(playerIDs, ", "));
    // The whole list goes to Java in a single request, not one for each player.
    return _vtgSdk.Request<ProfileResults>("getProfiles", {playerIDs}, ToProfileResults);
}

Task<VantleResult<std::string>> AndroidProfilesApi::SetPreferredLanguage(const std::string& preferredLanguage) {
    VtLog::Log("SetPreferredLanguage");
    return _vtgSdk.Request<std::string>("setPreferredLanguage", {preferredLanguage}, ToJavaText);
}

Task<VantleResult<std::string>> AndroidProfilesApi::ResetPreferredLanguage() {
    VtLog::Log("ResetPreferredLanguage");
    return _vtgSdk.Request<std::string>("resetPreferredLanguage", {}, ToJavaText);
}

} // namespace Vantle
