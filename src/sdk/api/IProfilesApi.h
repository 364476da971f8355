#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Tasks.h"
#include "sdk/api/Profile.h"

namespace Vantle {

/// The answer about one player: exactly one of the two is set.
struct ProfileResult {
    explicit ProfileResult(VantleError error) : error(std::move(error)) {}
    explicit ProfileResult(Profile profile) : profile(std::move(profile)) {}

    std::optional<VantleError> error;
    std::optional<Profile> profile;
};

/// By player id.
using ProfileResults = OrderedMap<std::string, ProfileResult>;

/// Who is playing, and in which language.
class IProfilesApi {
public:
    virtual ~IProfilesApi() = default;

    /// The current profile has changed. Fired on the main thread.
    ConcurrentEvent<const Profile&> onProfileUpdated;

    /// Asked afresh on every call.
    virtual VantleResult<CurrentProfile> GetCurrentProfile() = 0;
    virtual Task<VantleResult<ProfileResults>> GetProfiles(const std::vector<std::string>& playerIDs) = 0;
    /// Both answer the language that is now in force.
    virtual Task<VantleResult<std::string>> SetPreferredLanguage(const std::string& preferredLanguage) = 0;
    virtual Task<VantleResult<std::string>> ResetPreferredLanguage() = 0;
};

} // namespace Vantle
