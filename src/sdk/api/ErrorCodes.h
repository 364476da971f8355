/*
 * Gives each kind of failure a fixed negative number, grouped by feature so that the number alone
 * tells where it belongs. Dividing by 1000, which in C++ rounds towards zero, yields the block:
 * -4003 gives -4, the leaderboards, and -9 gives 0, the common codes. A new code must be unique
 * and stay inside its block.
 */
#pragma once

/// The codes of a `VantleError`. Each feature has a block of a thousand.
namespace Vantle::ErrorCodes {

namespace Common {
// These can come from any feature, so a caller that handles a feature's own codes should expect
// them too.
inline constexpr int Internal = -1;
inline constexpr int PlatformNotInitialized = -2;
inline constexpr int PlayerNotSelected = -3;
inline constexpr int InterruptedByPlayerSwitch = -4;
inline constexpr int DiskAccess = -5;
inline constexpr int Timeout = -6;
inline constexpr int Network = -7;
inline constexpr int ServiceUnavailable = -8;
inline constexpr int NotSupported = -9;
} // namespace Common

namespace BlobStore {
inline constexpr int BlobNameNotFound = -1001;
inline constexpr int BlobLimitExceeded = -1002;
inline constexpr int BlobSizeLimitExceeded = -1003;
inline constexpr int BlobNameInvalid = -1004;
// Not the same as `BlobNameNotFound`: compare with the exact constant, not the block, to tell
// whether a slot was ever written.
inline constexpr int BlobEmpty = -1005;
} // namespace BlobStore

namespace Profiles {
inline constexpr int ProfileRequestLimitExceeded = -2001;
inline constexpr int ProfileNotFound = -2002;
inline constexpr int ProfileUnavailable = -2003;
inline constexpr int PreferredLanguageInvalid = -2004;
} // namespace Profiles

namespace Stats {
inline constexpr int StatNameNotFound = -3001;
inline constexpr int StatValueNotFound = -3002;
inline constexpr int StatArchived = -3003;
} // namespace Stats

namespace Leaderboards {
inline constexpr int LeaderboardNotFound = -4001;
inline constexpr int LeaderboardNameInvalid = -4002;
inline constexpr int LeaderboardPlayerEntryNotFound = -4003;
inline constexpr int LeaderboardNonRecurring = -4004;
inline constexpr int LeaderboardVersionNotFound = -4005;
} // namespace Leaderboards

namespace Achievements {
inline constexpr int AchievementNotFound = -5001;
inline constexpr int AchievementArchived = -5002;
} // namespace Achievements

namespace Controller {
// The general failure comes first, and the codes after it name a particular cause.
inline constexpr int MessageFailed = -6001;
inline constexpr int MessageFailedUnknownClientId = -6002;
inline constexpr int MessageFailedNotConnected = -6003;
inline constexpr int MessageFailedSend = -6004;
inline constexpr int MessageFailedTimeOut = -6005;
} // namespace Controller

namespace CustomConnectFlow {
inline constexpr int QrCodeInvalidSize = -7001;
} // namespace CustomConnectFlow

namespace Social {
// Separate codes keep a player without presence apart from a lookup that went wrong.
inline constexpr int PresenceInfoNotFound = -8001;
inline constexpr int PresenceInfoLookupFailed = -8002;
} // namespace Social

} // namespace Vantle::ErrorCodes
