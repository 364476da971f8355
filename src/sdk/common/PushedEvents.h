#pragma once

#include "engine/core/ConcurrentQueue.h"
#include "sdk/api/IProfilesApi.h"
#include "sdk/api/ISocialApi.h"

namespace Vantle {

/// One event as the publisher's library pushes it.
struct VantleEvent {
    /// None, with the reason logged, for a text that is not such an object.
    static std::optional<VantleEvent> Parse(std::string_view json);

    std::string eventId;
    /// JSON text again.
    std::string eventMsg;
};

/// Reads the messages of profile events. A faulty one gives none.
namespace ProfilesEventParser {

inline constexpr std::string_view ON_PROFILE_UPDATED = "onProfileUpdated";

std::optional<Profile> ProfileFromEventMsg(std::string_view eventMsg);

} // namespace ProfilesEventParser

/// Reads the messages of social events. A faulty one gives none.
namespace SocialEventParser {

inline constexpr std::string_view ON_FRIEND_ADDED = "onFriendAdded";
inline constexpr std::string_view ON_FRIEND_REMOVED = "onFriendRemoved";
inline constexpr std::string_view ON_PRESENCE_UPDATED = "onPresenceUpdated";
inline constexpr std::string_view ON_BLOCK_ADDED = "onBlockAdded";
inline constexpr std::string_view ON_BLOCK_REMOVED = "onBlockRemoved";

using ProfilesEventParser::ProfileFromEventMsg;
std::optional<PresenceInfo> PresenceFromEventMsg(std::string_view eventMsg);
PresenceStatus MapPresenceStatus(std::string_view presenceStatusString);

} // namespace SocialEventParser

/// A profiles feature whose events come from another thread and wait for the frame.
class ProfilesApi : public Object, public IProfilesApi {
    REFLECTED(ProfilesApi, Object);

public:
    /// From any thread.
    void AddProfileEvent(std::string_view json);
    /// Fires what is queued. An unknown event throws, and those behind it wait for the next frame.
    void Tick() { DispatchProfileEventsToGameApp(); }

private:
    void DispatchProfileEventsToGameApp();
    void EmitProfileChangedEvent(const std::optional<Profile>& profile) const;

    ConcurrentQueue<VantleEvent> _eventQueue;
};

/// A social feature whose events come from another thread and wait for the frame.
class SocialApi : public Object, public ISocialApi {
    REFLECTED(SocialApi, Object);

public:
    /// From any thread.
    void AddSocialEvent(std::string_view json);
    /// Fires what is queued. An unknown event throws, and those behind it wait for the next frame.
    void Tick() { DispatchSocialEventsToGameApp(); }

private:
    void DispatchSocialEventsToGameApp();

    ConcurrentQueue<VantleEvent> _eventQueue;
};

} // namespace Vantle
