/*
 * Turns an error into a short text name for logs and messages. The three overloads form a chain: a
 * result hands over its optional error, an optional error hands over its code, and the code is
 * looked up in one switch. Nothing is kept between calls, so they may run on any thread.
 */
#include "sdk/api/VantleResult.h"

#include "engine/core/Format.h"

namespace Vantle {

// Reads nothing but `error()`, so one overload serves `VantleResultBase` and every
// `VantleResult<T>`, whatever data they hold.
std::string ErrorCodeStrings::GetErrorString(const IVantleErrorContainer& result) {
    return GetErrorString(result.error());
}

// An empty optional means success and gives "Ok" without reaching the switch. The error's own
// message is left out, so two errors with the same code give the same text.
std::string ErrorCodeStrings::GetErrorString(const std::optional<VantleError>& error) {
    return error ? GetErrorString(error->code) : "Ok";
}

// A new error code needs a case here, or it comes out as unknown. Two constants with the same
// value would not compile, since case labels must differ. No code gives "Ok": that text belongs to
// the overload for an absent error.
std::string ErrorCodeStrings::GetErrorString(int code) {
    using namespace ErrorCodes;
    switch (code) {
    case Common::Internal: return "ErrorCommonInternal";
    case Common::PlatformNotInitialized: return "ErrorCommonPlatformNotInitialized";
    case Common::PlayerNotSelected: return "ErrorCommonPlayerNotSelected";
    case Common::InterruptedByPlayerSwitch: return "ErrorCommonInterruptedByPlayerSwitch";
    case Common::DiskAccess: return "ErrorCommonDiskAccess";
    case Common::Timeout: return "ErrorCommonTimeout";
    case Common::Network: return "ErrorCommonNetwork";
    case Common::ServiceUnavailable: return "ErrorCommonServiceUnavailable";
    case Common::NotSupported: return "ErrorCommonNotSupported";
    case BlobStore::BlobNameNotFound: return "ErrorBlobStoreBlobNameNotFound";
    case BlobStore::BlobLimitExceeded: return "ErrorBlobStoreBlobLimitExceeded";
    case BlobStore::BlobSizeLimitExceeded: return "ErrorBlobStoreBlobSizeLimitExceeded";
    case BlobStore::BlobNameInvalid: return "ErrorBlobStoreBlobNameInvalid";
    case BlobStore::BlobEmpty: return "ErrorBlobStoreBlobEmpty";
    case Profiles::ProfileRequestLimitExceeded: return "ErrorProfilesProfileRequestLimitExceeded";
    case Profiles::ProfileNotFound: return "ErrorProfilesProfileNotFound";
    case Profiles::ProfileUnavailable: return "ErrorProfilesProfileUnavailable";
    case Profiles::PreferredLanguageInvalid: return "ErrorProfilesPreferredLanguageInvalid";
    case Stats::StatNameNotFound: return "ErrorStatsStatNameNotFound";
    case Stats::StatValueNotFound: return "ErrorStatsStatValueNotFound";
    case Stats::StatArchived: return "ErrorStatsStatArchived";
    // Each text is "Error", the namespace and the constant run together, hence the doubled word:
    // `Leaderboards::LeaderboardNotFound` gives "ErrorLeaderboardsLeaderboardNotFound".
    case Leaderboards::LeaderboardNotFound: return "ErrorLeaderboardsLeaderboardNotFound";
    case Leaderboards::LeaderboardNameInvalid: return "ErrorLeaderboardsLeaderboardNameInvalid";
    case Leaderboards::LeaderboardPlayerEntryNotFound: return "ErrorLeaderboardsLeaderboardPlayerEntryNotFound";
    case Leaderboards::LeaderboardNonRecurring: return "ErrorLeaderboardsLeaderboardNonRecurring";
    case Leaderboards::LeaderboardVersionNotFound: return "ErrorLeaderboardsLeaderboardVersionNotFound";
    case Achievements::AchievementNotFound: return "ErrorAchievementsAchievementNotFound";
    case Achievements::AchievementArchived: return "ErrorAchievementsAchievementArchived";
    case Controller::MessageFailed: return "ErrorControllerMessageFailed";
    case Controller::MessageFailedUnknownClientId: return "ErrorControllerMessageFailedUnknownClientId";
    case Controller::MessageFailedNotConnected: return "ErrorControllerMessageFailedNotConnected";
    case Controller::MessageFailedSend: return "ErrorControllerMessageFailedSend";
    case Controller::MessageFailedTimeOut: return "ErrorControllerMessageFailedTimeOut";
    case CustomConnectFlow::QrCodeInvalidSize: return "ErrorCustomConnectFlowQrCodeInvalidSize";
    case Social::PresenceInfoNotFound: return "ErrorSocialPresenceInfoNotFound";
    case Social::PresenceInfoLookupFailed: return "ErrorSocialPresenceInfoLookupFailed";
    // The code is a plain int and may come from outside `ErrorCodes`. The number stays in the text
    // so that it can still be looked up.
    default: return Format("UnknownErrorCode ({0})", code);
    }
}

} // namespace Vantle
