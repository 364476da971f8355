/*
 * Gives the inert features their fixed answers. Calls that return data mostly go through
 * `SucceedWith`, which builds the result first and lets a worker deliver it; the controller calls
 * use `SucceedAtOnce`, whose task is finished on return. Callers therefore meet both kinds of
 * timing. `NoOpProfilesApi` alone has state, a profile whose language can change, and guards it
 * with a mutex because workers read it as well.
 */
#include "sdk/common/NoOpApis.h"

#include "engine/core/Describe.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

/// A success that a worker delivers, as a real answer would come from another thread.
template <class T>
Task<VantleResult<T>> SucceedWith(T data) {
    // The result is built on the caller's thread and captured by value, so the worker holds no
    // reference to the caller's arguments.
    return Tasks::Run([result = VantleResult<T>(std::move(data))] { return result; });
}

// For operations without data. No worker is involved, so a caller that checks the task at once
// already finds it finished.
Task<VantleResultBase> SucceedAtOnce(std::string logLine) {
    VtLog::Log(std::move(logLine));
    return Task<VantleResultBase>::Completed();
}

} // namespace

// One entry for each class that the header marks as `REFLECTED`; a new class there needs its own
// line here.
DESCRIBE(NoOpProfilesApi) {}
DESCRIBE(NoOpSessionApi) {}
DESCRIBE(NoOpBlobStoreApi) {}
DESCRIBE(NoOpStatsApi) {}
DESCRIBE(NoOpLeaderboardsApi) {}
DESCRIBE(NoOpAchievementsApi) {}
DESCRIBE(NoOpSafetyApi) {}
DESCRIBE(NoOpNotificationsApi) {}
DESCRIBE(NoOpDeepLinksApi) {}
DESCRIBE(NoOpCrashReportingApi) {}
DESCRIBE(NoOpTelemetryApi) {}
DESCRIBE(NoOpDisplay) {}
DESCRIBE(NoOpDisplayApi) {}
DESCRIBE(NoOpControllerApi) {}
DESCRIBE(NoOpCustomConnectFlowApi) {}
DESCRIBE(NoOpSocialApi) {}

// Answers directly, with a copy, so a later change of language does not show in a result already
// handed out.
VantleResult<CurrentProfile> NoOpProfilesApi::GetCurrentProfile() {
    VtLog::Log("GetCurrentProfile");
    return VantleResult<CurrentProfile>(editorCurrentProfile());
}

// The one call here that fails, whatever ids are asked for. The error has no message, and
// `GetErrorString` names it "ErrorCommonInternal".
Task<VantleResult<ProfileResults>> NoOpProfilesApi::GetProfiles(const std::vector<std::string>&) {
    VtLog::Log("GetProfiles");
    return Tasks::Run([] { return VantleResult<ProfileResults>(VantleError(ErrorCodes::Common::Internal)); });
}

// Any text is accepted as a language, so `PreferredLanguageInvalid` never comes from here.
Task<VantleResult<std::string>> NoOpProfilesApi::SetPreferredLanguage(const std::string& preferredLanguage) {
    VtLog::Log("SetPreferredLanguage");
    return ChangeLanguage(preferredLanguage);
}

Task<VantleResult<std::string>> NoOpProfilesApi::ResetPreferredLanguage() {
    VtLog::Log("ResetPreferredLanguage");
    return ChangeLanguage(kDefaultLanguage);
}

// Copies under the lock, so that a reader never sees the profile while `ChangeLanguage` is writing
// to it.
CurrentProfile NoOpProfilesApi::editorCurrentProfile() {
    const std::scoped_lock lock(_mutex);
    return _editorCurrentProfile;
}

// The language changes before the task runs, and the task reads it back later. After quick calls
// with "fr" and "de", both tasks may therefore answer "de". The lock is still held when the work
// is queued, and the worker takes the same non-recursive mutex, so the work must not run inline on
// this thread.
Task<VantleResult<std::string>> NoOpProfilesApi::ChangeLanguage(std::string language) {
    const std::scoped_lock lock(_mutex);
    _editorCurrentProfile.preferredLanguage = std::move(language);
    return Tasks::Run(
        [api = Ref(this)] { return VantleResult<std::string>(api->editorCurrentProfile().preferredLanguage); });
}

Task<VantleResult<std::vector<std::string>>> NoOpBlobStoreApi::GetPlayerBlobs() {
    return SucceedWith(std::vector<std::string>());
}

// The blob is dropped: `GetPlayerBlobs` goes on giving an empty list.
Task<VantleResult<WritePlayerBlobResult>> NoOpBlobStoreApi::WritePlayerBlob(const std::string&, const BlobContainer&) {
    return SucceedWith(WritePlayerBlobResult());
}

// Succeeds with zero bytes for any name, even one just written, instead of reporting
// `BlobNameNotFound`. Callers must cope with an empty blob.
Task<VantleResult<ReadPlayerBlobResult>> NoOpBlobStoreApi::ReadPlayerBlob(const std::string&) {
    return SucceedWith(ReadPlayerBlobResult(BlobContainer{.blob = std::vector<std::uint8_t>()}));
}

Task<VantleResult<DeletePlayerBlobResult>> NoOpBlobStoreApi::DeletePlayerBlob(const std::string&) {
    return SucceedWith(DeletePlayerBlobResult());
}

// `SucceedWith` wraps its data in a `VantleResult<T>`, so this result without data is made by
// hand. It still comes from a worker.
Task<VantleResultBase> NoOpBlobStoreApi::ResolveConflict(const std::string&, ConflictResolution) {
    return Tasks::Run([] { return VantleResultBase(); });
}

// The aggregate is just the submitted value, as if nothing came before: submitting 5 and then 7
// answers 5 and then 7, not 12.
Task<VantleResult<SubmitStatRecordResult>> NoOpStatsApi::SubmitStatRecordNow(const StatRecord& statRecord) {
    VtLog::Log("SubmitStatNow");
    return SucceedWith(SubmitStatRecordResult{statRecord, AggregatedStat{statRecord.name, statRecord.value}});
}

void NoOpStatsApi::SubmitStatRecord(const StatRecord&) {
    VtLog::Log("SubmitStat");
}

// Zero for any name, even after a submission, so `StatNameNotFound` never occurs.
Task<VantleResult<AggregatedStat>> NoOpStatsApi::GetAggregatedStat(const std::string& statName) {
    VtLog::Log("GetAggregatedStat");
    return SucceedWith(AggregatedStat{statName, 0});
}

// The trailing return type is looked up inside the class, so `PageTask` needs no qualifier here.
auto NoOpLeaderboardsApi::GetTopLeaderboardEntries(const std::string&, int, LeaderboardOption) -> PageTask {
    return SucceedWith(LeaderboardEntryPage());
}

auto NoOpLeaderboardsApi::GetMoreLeaderboardEntries(const std::string&, int, const std::string&, FetchDirection,
                                                    LeaderboardOption) -> PageTask {
    return SucceedWith(LeaderboardEntryPage());
}

auto NoOpLeaderboardsApi::GetPlayerCentricLeaderboardEntries(const std::string&, int, LeaderboardOption) -> PageTask {
    return SucceedWith(LeaderboardEntryPage());
}

// Succeeds for any leaderboard instead of reporting that the player has no entry.
Task<VantleResult<LeaderboardEntry>> NoOpLeaderboardsApi::GetPlayerLeaderboardEntry(const std::string&,
                                                                                    LeaderboardOption) {
    return SucceedWith(LeaderboardEntry{.profile = {"0", "0"}});
}

Task<VantleResult<LeaderboardInfo>> NoOpLeaderboardsApi::GetLeaderboardInfo(const std::string& name,
                                                                            LeaderboardOption) {
    return SucceedWith(LeaderboardInfo{0, name});
}

// Echoes the name. Nothing is recorded, so `GetAchievements` stays empty afterwards.
Task<VantleResult<Achievement>> NoOpAchievementsApi::UnlockAchievement(const std::string& achievementName) {
    return SucceedWith(Achievement{achievementName, false});
}

Task<VantleResult<std::vector<Achievement>>> NoOpAchievementsApi::GetAchievements() {
    return SucceedWith(std::vector<Achievement>());
}

// Finished on return, and a bare `Moderation`: there is no `error()` to look at.
auto NoOpSafetyApi::ModerateText(std::string_view, std::string_view, std::string_view) -> Task<Moderation> {
    return Task<Moderation>::Completed();
}

// Only the call is logged, not the token.
void NoOpNotificationsApi::RegisterNotificationToken(const std::string&) {
    VtLog::Log("RegisterNotificationToken: ");
}

void NoOpNotificationsApi::HandleNotificationEvent(NotificationEvent notificationEvent, const std::string&) {
    VtLog::LogF("HandleNotificationEvent: {0}", notificationEvent);
}

void NoOpDeepLinksApi::HandleDeepLink(const std::string& deepLinkUrl, bool) {
    VtLog::LogF("HandleDeepLink: {0}", deepLinkUrl);
}

// Agrees with the synchronous version in the header. `bool` is arithmetic, so `data()` is a plain
// false here and would be after an error too; only `error()` tells them apart.
Task<VantleResult<bool>> NoOpTelemetryApi::ShouldEnablePlayerAttributionAsync() {
    return SucceedWith(false);
}

Task<VantleResultBase> NoOpControllerApi::RequestConnections(std::uint32_t, std::uint32_t) {
    return SucceedAtOnce("NoOp RequestControllerConnections");
}

Task<VantleResultBase> NoOpControllerApi::SetGlobalLayout(const std::string&) {
    return SucceedAtOnce("NoOp SetGlobalControllerLayout");
}

Task<VantleResultBase> NoOpControllerApi::SetGlobalVariable(const std::string&, const std::string&) {
    return SucceedAtOnce("NoOp SetGlobalControllerVariable");
}

Task<VantleResultBase> NoOpControllerApi::SetInputSource(InputSource) {
    return SucceedAtOnce("NoOp SetInputSource");
}

Task<VantleResult<std::vector<Profile>>> NoOpSocialApi::GetFriends() {
    VtLog::Log("VantleSdkImpl NoOpGetFriends");
    return SucceedWith(std::vector<Profile>());
}

Task<VantleResult<std::vector<Profile>>> NoOpSocialApi::GetBlocks() {
    VtLog::Log("VantleSdkImpl NoOpGetBlocks");
    return SucceedWith(std::vector<Profile>());
}

// The ids asked for are ignored. The answer has one entry, under "noop", so looking up a requested
// id normally finds nothing.
Task<VantleResult<PresenceInfoResults>> NoOpSocialApi::GetPresenceInfo(const std::vector<std::string>&) {
    VtLog::Log("VantleSdkImpl NoOpGetPresenceInfo");
    const PresenceInfo presence{"noop", PresenceStatus::Offline, false};
    return SucceedWith(PresenceInfoResults{{presence.playerID, PresenceInfoResult(presence)}});
}

void NoOpSocialApi::ShowSocialModal(const std::string&) {
    VtLog::Log("VantleSdkImpl NoOpShowSocialModal");
}

void NoOpSocialApi::ShowBlockPlayerModal(const std::string&) {
    VtLog::Log("VantleSdkImpl NoOpShowBlockPlayerModal");
}

void NoOpSocialApi::ShowReportPlayerModal(const std::string&) {
    VtLog::Log("VantleSdkImpl NoOpShowReportPlayerModal");
}

// Answers "noop", not the id that was passed in.
Task<VantleResult<std::string>> NoOpSocialApi::RemoveFriend(const std::string&) {
    VtLog::Log("VantleSdkImpl NoOpRemoveFriend");
    return SucceedWith(std::string("noop"));
}

} // namespace Vantle
