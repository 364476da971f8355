#include "sdk/common/PushedEvents.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

/// An absent member reads as the empty text.
std::string TextOf(const Json& record, std::string_view name) {
    const Json& member = record[name];
    return member.isNull() ? std::string() : member.AsString();
}

/// What `read` makes of the message; none for an empty or malformed one.
template <class Read>
std::invoke_result_t<Read, const Json&> ReadMessage(std::string_view message, Read read) {
    if (message.empty())
        return std::nullopt;
    try {
        return read(Json::Parse(message));
    } catch (const JsonError& error) {
        VtLog::LogF("Failed to parse eventMsg: {0}", error.what());
        return std::nullopt;
    }
}

template <class T>
void Emit(std::string_view heading, const std::optional<T>& value, const ConcurrentEvent<const T&>& event) {
    VtLog::LogF("{0}{1}", heading, value);
    if (value)
        event.Fire(*value);
}

[[noreturn]] void ThrowNotImplemented(const VantleEvent& event) {
    throw InvalidOperation(Format("The event \"{0}\" is not implemented.", event.eventId));
}

} // namespace

DESCRIBE(ProfilesApi) {}
DESCRIBE(SocialApi) {}

std::optional<VantleEvent> VantleEvent::Parse(std::string_view json) {
    return ReadMessage(json, [](const Json& record) {
        return std::optional(VantleEvent{TextOf(record, "eventId"), TextOf(record, "eventMsg")});
    });
}

std::optional<Profile> ProfilesEventParser::ProfileFromEventMsg(std::string_view eventMsg) {
    return ReadMessage(eventMsg, [](const Json& record) -> std::optional<Profile> {
        Profile profile{TextOf(record, "playerId"), TextOf(record, "handle")};
        if (!profile.playerID.empty())
            return profile;
        VtLog::Log("ProfileFromEventMsg missing required fields.");
        return std::nullopt;
    });
}

std::optional<PresenceInfo> SocialEventParser::PresenceFromEventMsg(std::string_view eventMsg) {
    return ReadMessage(eventMsg, [](const Json& record) {
        const Json& isPlayingSameGame = record["isPlayingSameGame"];
        const PresenceInfo presence{TextOf(record, "playerId"), MapPresenceStatus(TextOf(record, "status")),
                                    !isPlayingSameGame.isNull() && isPlayingSameGame.AsInt() == 1};
        return presence.playerID.empty() ? std::nullopt : std::optional(presence);
    });
}

PresenceStatus SocialEventParser::MapPresenceStatus(std::string_view presenceStatusString) {
    return Strings::ToUpper(presenceStatusString) == "ONLINE" ? PresenceStatus::Online : PresenceStatus::Offline;
}

void ProfilesApi::AddProfileEvent(std::string_view json) {
    if (std::optional<VantleEvent> event = VantleEvent::Parse(json))
        _eventQueue.Push(std::move(*event));
}

void ProfilesApi::DispatchProfileEventsToGameApp() {
    while (const std::optional<VantleEvent> event = _eventQueue.TryPop()) {
        if (event->eventId != ProfilesEventParser::ON_PROFILE_UPDATED)
            ThrowNotImplemented(*event);
        EmitProfileChangedEvent(ProfilesEventParser::ProfileFromEventMsg(event->eventMsg));
    }
}

void ProfilesApi::EmitProfileChangedEvent(const std::optional<Profile>& profile) const {
    Emit("onProfileUpdated ", profile, onProfileUpdated);
}

void SocialApi::AddSocialEvent(std::string_view json) {
    if (std::optional<VantleEvent> event = VantleEvent::Parse(json))
        _eventQueue.Push(std::move(*event));
}

void SocialApi::DispatchSocialEventsToGameApp() {
    using namespace SocialEventParser;
    while (const std::optional<VantleEvent> event = _eventQueue.TryPop()) {
        const auto& [id, message] = *event;
        if (id == ON_FRIEND_ADDED)
            Emit("onFriendAddedEvent ", ProfileFromEventMsg(message), onFriendAdded);
        else if (id == ON_FRIEND_REMOVED)
            Emit("onFriendRemovedEvent ", ProfileFromEventMsg(message), onFriendRemoved);
        else if (id == ON_PRESENCE_UPDATED)
            Emit("onPresenceUpdatedEvent ", PresenceFromEventMsg(message), onPresenceUpdated);
        else if (id == ON_BLOCK_ADDED)
            Emit("onBlockAddedEvent ", ProfileFromEventMsg(message), onBlockAdded);
        else if (id == ON_BLOCK_REMOVED)
            Emit("onBlockRemovedEvent ", ProfileFromEventMsg(message), onBlockRemoved);
        else
            ThrowNotImplemented(*event);
    }
}

} // namespace Vantle
