/*
 * Answers the bridge's questions about the player, friends and presence on a desktop that knows
 * just one player. `PlayerOperations` hands out a table that pairs Java method names with
 * functions here, and the kind beside each decides which thread runs it and who gets the value.
 * The chosen language is the one thing stored, as a small file that setting writes, resetting
 * deletes and the profile reads. Refused requests leave as a thrown `Refusal` with an SDK error
 * code.
 */
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "sdk/api/ISocialApi.h"
#include "sdk/local/LocalServices.h"

namespace Vantle::Local {
namespace {

using Java::Returning;

constexpr const char* kLanguageFile = "language";
constexpr const char* kUnknownPlayer = "Only the local player is known here.";

// Looks at the characters alone: "en-US" passes, and so would "x", while "en_US" or a tag with a
// newline at its end does not. It guards both the write and the read of the file.
bool IsLanguageTag(std::string_view text) {
    constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
    return !text.empty() && text.find_first_not_of(kAllowed) == std::string_view::npos;
}

/// The chosen one, or else the system's. The game cannot start without a profile, so this never fails.
std::string PreferredLanguage() {
    // An unreadable file is logged and a malformed one is passed over silently; both end at the
    // system's language.
    try {
        const std::optional<std::string> chosen = Files::ReadIfExists(PathOf(kLanguageFile));
        if (chosen && IsLanguageTag(*chosen))
            return *chosen;
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
    return Platform::systemLanguage();
}

ForeignValue GetCurrentProfile(const ForeignArguments&) {
    const ForeignValue noAccount = Java::Failure(ErrorCodes::Common::NotSupported, "There is no legacy account here.");
    // The language is read while this object is built, so a profile fetched earlier keeps the old
    // one after a change.
    return Java::Success(Foreign::MakeObject("CurrentProfile", {},
                                             {{"getPlayerId", Returning(kPlayerId)},
                                              {"getHandle", Returning(kHandle)},
                                              {"getPreferredLanguage", Returning(PreferredLanguage())},
                                              {"getLegacyGamerProfileId", Returning(noAccount)},
                                              {"getLegacyGamerAccessToken", Returning(noAccount)}}));
}

ForeignValue SetPreferredLanguage(const ForeignArguments& arguments) {
    const std::string& language = arguments.at(0).AsString();
    // The check comes before the write, so a refused tag leaves the earlier choice in place.
    if (!IsLanguageTag(language))
        throw Refusal(ErrorCodes::Profiles::PreferredLanguageInvalid, "That is not a language tag.");
    Files::Write(PathOf(kLanguageFile), language);
    return language;
}

ForeignValue ResetPreferredLanguage(const ForeignArguments&) {
    Files::Delete(PathOf(kLanguageFile));
    return Platform::systemLanguage();
}

/// A method that maps player ids to entries: one with `value` in `field` for the local player, an error for others.
Foreign::Method LookUp(const std::string& field, const ForeignValue& value, int notFoundCode) {
    // Both entries are built once, when the table is made, and the returned function holds its own
    // copies of them.
    const ForeignValue known = Java::Record("Entry", {{"error", nullptr}, {field, value}});
    const ForeignValue unknown =
        Java::Record("Entry", {{"error", Java::Error(notFoundCode, kUnknownPlayer)}, {field, nullptr}});
    // Asked for "local-player" and "someone", it gives the first the known entry and the second
    // the one with the error. The request as a whole still succeeds.
    return [known, unknown](const ForeignArguments& arguments) {
        Foreign::Fields entries;
        for (const std::string& playerId : arguments.at(0).AsStringArray())
            entries.emplace_back(playerId, playerId == kPlayerId ? known : unknown);
        return Java::Map(entries);
    };
}

// Status and flag are wrapped in objects, so the caller needs one more call, `ordinal` or
// `booleanValue`, to get the plain value.
ForeignValue Presence() {
    const ForeignValue online = Foreign::MakeObject("Status", {}, {{"ordinal", Returning(PresenceStatus::Online)}});
    const ForeignValue yes = Foreign::MakeObject("Boolean", {}, {{"booleanValue", Returning(true)}});
    return Foreign::MakeObject("Presence", {{"playerId", kPlayerId}, {"status", online}},
                               {{"isPlayingSameGame", Returning(yes)}});
}

// `getFriends` gives an empty list, so there is no id that this could remove.
ForeignValue RemoveFriend(const ForeignArguments&) {
    throw Refusal(ErrorCodes::Profiles::ProfileNotFound, kUnknownPlayer);
}

} // namespace

ForeignValue PublicProfile() {
    return Java::Record("Profile", {{"playerId", kPlayerId}, {"handle", kHandle}});
}

Operations PlayerOperations() {
    using enum Operation::Kind;
    return {
        {"getCurrentProfile", Immediate, GetCurrentProfile},
        {"getProfiles", Request, LookUp("profile", PublicProfile(), ErrorCodes::Profiles::ProfileNotFound)},
        {"setPreferredLanguage", Request, SetPreferredLanguage},
        {"resetPreferredLanguage", Request, ResetPreferredLanguage},
        {"getFriends", Request, Returning(Java::List({}))},
        {"getBlocks", Request, Returning(Java::List({}))},
        {"getPresenceInfo", Request, LookUp("presence", Presence(), ErrorCodes::Social::PresenceInfoNotFound)},
        {"removeFriend", Request, RemoveFriend},
        {"showSocialModal", OneWay, Returning(nullptr)},
        {"showBlockPlayerModal", OneWay, Returning(nullptr)},
        {"showReportPlayerModal", OneWay, Returning(nullptr)},
    };
}

} // namespace Vantle::Local
