#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Tasks.h"
#include "sdk/api/Profile.h"

namespace Vantle {

enum class PresenceStatus { Online = 0, Offline = 1 };

struct PresenceInfo {
    std::string playerID;
    PresenceStatus status = PresenceStatus::Offline;
    bool isPlayingSameGame = false;

    std::string ToString() const;
    bool operator==(const PresenceInfo&) const = default;
};

/// The answer about one player: exactly one of the two is set.
struct PresenceInfoResult {
    explicit PresenceInfoResult(PresenceInfo presenceInfo) : presenceInfo(std::move(presenceInfo)) {}
    explicit PresenceInfoResult(VantleError error) : error(std::move(error)) {}

    std::optional<VantleError> error;
    std::optional<PresenceInfo> presenceInfo;
};

/// By player id.
using PresenceInfoResults = OrderedMap<std::string, PresenceInfoResult>;

/// Friends, blocked players and who is online. The events fire on the main thread.
class ISocialApi {
public:
    virtual ~ISocialApi() = default;

    virtual Task<VantleResult<std::vector<Profile>>> GetFriends() = 0;
    virtual Task<VantleResult<std::vector<Profile>>> GetBlocks() = 0;
    virtual Task<VantleResult<PresenceInfoResults>> GetPresenceInfo(const std::vector<std::string>& playerIds) = 0;

    /// These three open the publisher's own screens.
    virtual void ShowSocialModal(const std::string& playerId) = 0;
    virtual void ShowBlockPlayerModal(const std::string& playerId) = 0;
    virtual void ShowReportPlayerModal(const std::string& playerId) = 0;

    virtual Task<VantleResult<std::string>> RemoveFriend(const std::string& playerId) = 0;

    ConcurrentEvent<const PresenceInfo&> onPresenceUpdated;
    ConcurrentEvent<const Profile&> onFriendAdded;
    ConcurrentEvent<const Profile&> onFriendRemoved;
    ConcurrentEvent<const Profile&> onBlockAdded;
    ConcurrentEvent<const Profile&> onBlockRemoved;
};

} // namespace Vantle
