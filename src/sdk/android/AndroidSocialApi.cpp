/*
 * Implements friends, blocks and presence over the Java library. The lists and the friend removal
 * are bridge requests whose tasks carry the parsed answer, while the three modals are direct calls
 * that return nothing. Both profile lists share one parser factory and differ only in their log
 * heading. Presence comes back as a map in which each player has either an error or a presence of
 * their own.
 */
#include "sdk/android/AndroidSocialApi.h"

#include "engine/core/Describe.h"
#include "engine/core/Strings.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

using namespace AndroidJavaConverter;

DataParser<std::vector<Profile>> ProfileListParser(std::string heading) {
    // The heading is captured by value because the parser is used when the answer arrives, after
    // this function and its parameter are gone.
    return [heading](const ForeignValue& list) {
        std::vector<Profile> profiles;
        ForEachElement(list, [&](const ForeignValue& profile) { profiles.push_back(ToProfile(profile)); });
        VtLog::Log(heading + Strings::Join(profiles, ", "));
        return profiles;
    };
}

// Mixes two kinds of access: the id and status are Java fields, while the same-game flag comes
// from a method that returns a boxed Boolean, which may be null.
PresenceInfo ToPresenceInfo(const ForeignValue& presence) {
    const ForeignValue isPlayingSameGame = presence.Call("isPlayingSameGame");
    // `ordinal` is a Java constant's position, counted from 0, so `PresenceStatus` must number its
    // values in the Java order. For the flag, null is tested first and gives false, so
    // `booleanValue` is not called on it.
    return {.playerID = presence.Field("playerId").AsString(),
            .status = static_cast<PresenceStatus>(presence.Field("status").Call("ordinal").AsInt()),
            .isPlayingSameGame = !isPlayingSameGame.isNull() && isPlayingSameGame.Call("booleanValue").AsBool()};
}

// One player's error does not fail the whole request: it is stored under that player's id beside
// the others' presences. An entry with neither error nor presence is skipped, so look an id up
// before using it.
PresenceInfoResults ToPresenceInfoResults(const ForeignValue& map) {
    PresenceInfoResults results;
    ForEachEntry(map, [&](const std::string& playerId, const ForeignValue& entry) {
        if (const std::optional<VantleError> error = ToError(entry))
            results.try_emplace(playerId, *error);
        else if (const ForeignValue presence = entry.Field("presence"); !presence.isNull())
            results.try_emplace(playerId, ToPresenceInfo(presence));
    });
    return results;
}

// Adds only a log line to `ToJavaText`, so that the library's answer can be seen in the log.
std::string ToRemoveFriendResult(const ForeignValue& data) {
    std::string text = ToJavaText(data);
    VtLog::LogF("RemoveFriendResult: {0}", text);
    return text;
}

} // namespace

DESCRIBE(AndroidSocialApi) {}

Task<VantleResult<std::vector<Profile>>> AndroidSocialApi::GetFriends() {
    VtLog::Log(" VantleAndroidSocial GetFriends ");
    return _vtgSdk.Request<std::vector<Profile>>("getFriends", {}, ProfileListParser("ToFriendsResult friends: "));
}

Task<VantleResult<std::vector<Profile>>> AndroidSocialApi::GetBlocks() {
    VtLog::Log("VantleAndroidSocial GetBlocks");
    return _vtgSdk.Request<std::vector<Profile>>("getBlocks", {}, ProfileListParser("ToBlocksResult blocks: "));
}

Task<VantleResult<PresenceInfoResults>> AndroidSocialApi::GetPresenceInfo(const std::vector<std::string>& playerIds) {
    VtLog::LogF("calling GetPresenceInfo {0}", Strings::Join(playerIds, ", "));
    return _vtgSdk.Request<PresenceInfoResults>("getPresenceInfo", {playerIds}, ToPresenceInfoResults);
}

// Like the two modals after it, this only passes the player's id on. What the player does there is
// not returned.
void AndroidSocialApi::ShowSocialModal(const std::string& playerId) {
    VtLog::Log("Android ShowSocialModal");
    _vtgSdk.Call("showSocialModal", playerId);
}

void AndroidSocialApi::ShowBlockPlayerModal(const std::string& playerId) {
    VtLog::Log("Android ShowBlockPlayerModal");
    _vtgSdk.Call("showBlockPlayerModal", playerId);
}

void AndroidSocialApi::ShowReportPlayerModal(const std::string& playerId) {
    VtLog::Log("Android ShowReportPlayerModal");
    _vtgSdk.Call("showReportPlayerModal", playerId);
}

Task<VantleResult<std::string>> AndroidSocialApi::RemoveFriend(const std::string& playerId) {
    VtLog::Log("VantleAndroidSocial RemoveFriend");
    return _vtgSdk.Request<std::string>("removeFriend", {playerId}, ToRemoveFriendResult);
}

} // namespace Vantle
