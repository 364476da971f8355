/*
 * Carries an answer about several players at once. The outer status speaks for the request, and
 * each entry in the map has its own, so a request that is `Ok` can still hold a player who is
 * `NotFound`.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "sdk/Prelude.h"

#include <optional>
#include <string>

namespace Vantle {

/// A player, in the shape of the publisher's identity service.
struct PlayerIdentity {
    std::string playerId;
    std::string handle;
};

enum class PlayerIdentityStatus { Ok = 0, NotFound = 1, Unavailable = 2 };

// A fresh result says `Ok` with no identity inside, so test the optional before reading it.
struct PlayerIdentityResult {
    PlayerIdentityStatus status = PlayerIdentityStatus::Ok;
    std::optional<PlayerIdentity> playerIdentity;
};

enum class RequestStatus {
    Ok = 0,
    ErrorUnknown = -1,
    ErrorPlatformNotInitialized = -2,
    ErrorNetwork = -7,
    ErrorLimitExceeded = -2001,
};

struct GetPlayerIdentitiesResult {
    RequestStatus status = RequestStatus::Ok;
    std::string description;
    /// By player id.
    OrderedMap<std::string, PlayerIdentityResult> identities;
};

} // namespace Vantle
