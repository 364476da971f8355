// The texts of the API's enumerations and records, as log lines give them.

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "sdk/api/IBlobStoreApi.h"
#include "sdk/api/ILeaderboardsApi.h"
#include "sdk/api/INotificationsApi.h"
#include "sdk/api/ISocialApi.h"

namespace Vantle {

DESCRIBE_ENUM(ConflictResolution, KeepLocal, KeepRemote);
DESCRIBE_ENUM(LeaderboardOption, Current, Previous);
DESCRIBE_ENUM(FetchDirection, Before, After);
DESCRIBE_ENUM(NotificationEvent, Received, Presented, Acknowledged, Dismissed, Ignored, Scheduled);
DESCRIBE_ENUM(PresenceStatus, Online, Offline);

std::string PresenceInfo::ToString() const {
    return Format("PresenceInfo({0}, {1}, {2})", playerID, status, isPlayingSameGame);
}

} // namespace Vantle
