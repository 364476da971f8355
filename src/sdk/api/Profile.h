#pragma once

#include "sdk/api/VantleResult.h"

#include <functional>

namespace Vantle {

/// What anybody may know of a player.
struct Profile {
    std::string playerID;
    std::string handle;

    std::string ToString() const;
    bool operator==(const Profile&) const = default;
};

/// The player who is signed in.
class CurrentProfile : public Profile {
public:
    using LegacyGamerProfileID = std::function<VantleResult<std::string>()>;
    using LegacyGamerAccessToken = std::function<VantleResult<std::string>()>;

    /// A platform that has the legacy credentials gives the two ways to ask for them.
    CurrentProfile(Profile profile, std::string preferredLanguage, LegacyGamerProfileID gpidDelegate = {},
                   LegacyGamerAccessToken gamerAccessTokenDelegate = {});

    /// Both are the error `NotSupported` on a platform without them.
    VantleResult<std::string> GetLegacyGamerProfileID() const;
    VantleResult<std::string> GetLegacyGamerAccessToken() const;

    std::string preferredLanguage;

private:
    LegacyGamerProfileID _gpidDelegate;
    LegacyGamerAccessToken _gamerAccessTokenDelegate;
};

} // namespace Vantle
