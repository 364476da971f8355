/*
 * Implements the SDK's feature interfaces without doing any real work, so that game code can call
 * them and get harmless answers. Trivial answers are given inline here; those that log or return a
 * task are in the source file. Parameters without a name are ignored. Apart from the profile in
 * `NoOpProfilesApi`, no class has fields, so earlier calls do not affect later answers.
 */
#pragma once

#include "sdk/api/IAchievementsApi.h"
#include "sdk/api/IBlobStoreApi.h"
#include "sdk/api/IControllerApi.h"
#include "sdk/api/ICrashReportingApi.h"
#include "sdk/api/ICustomConnectFlowApi.h"
#include "sdk/api/IDeepLinksApi.h"
#include "sdk/api/IDisplayApi.h"
#include "sdk/api/ILeaderboardsApi.h"
#include "sdk/api/INotificationsApi.h"
#include "sdk/api/IProfilesApi.h"
#include "sdk/api/ISafetyApi.h"
#include "sdk/api/ISessionApi.h"
#include "sdk/api/ISocialApi.h"
#include "sdk/api/IStatsApi.h"
#include "sdk/api/ITelemetryApi.h"

#include <mutex>

namespace Vantle {

// The inert features. They accept everything, keep nothing, and never fire an event.

class NoOpProfilesApi final : public Object, public IProfilesApi {
    REFLECTED(NoOpProfilesApi, Object);

public:
    VantleResult<CurrentProfile> GetCurrentProfile() override;
    Task<VantleResult<ProfileResults>> GetProfiles(const std::vector<std::string>& playerIDs) override;
    // The new language lasts as long as this object and shows in `GetCurrentProfile`; nothing is
    // written to disk.
    Task<VantleResult<std::string>> SetPreferredLanguage(const std::string& preferredLanguage) override;
    Task<VantleResult<std::string>> ResetPreferredLanguage() override;

private:
    // Both the language at the start and the one that a reset returns to.
    static constexpr const char* kDefaultLanguage = "no-OP";

    // Takes `_mutex` itself, so it must not be called by a method that already holds it.
    CurrentProfile editorCurrentProfile();
    // Does the work of both setting and resetting; the two differ only in the language they pass.
    Task<VantleResult<std::string>> ChangeLanguage(std::string language);

    // Guards the profile below, which callers and workers use at the same time.
    std::mutex _mutex;
    // Only the language ever changes; the "0" and "NoOp_player" stay as they are.
    CurrentProfile _editorCurrentProfile{{"0", "NoOp_player"}, kDefaultLanguage};
};

class NoOpSessionApi final : public Object, public ISessionApi {
    REFLECTED(NoOpSessionApi, Object);

    // Gives an empty `std::any` for every name. A caller should test `has_value()` or use the
    // pointer form of `std::any_cast`, since the value form throws on an empty one. The method is
    // private here and is reached through `ISessionApi`.
    std::any FindContext(const std::string&) override { return {}; }
};

// Every operation succeeds but nothing is stored, so a write followed by a read gives an empty
// blob.
class NoOpBlobStoreApi final : public Object, public IBlobStoreApi {
    REFLECTED(NoOpBlobStoreApi, Object);

public:
    Task<VantleResult<std::vector<std::string>>> GetPlayerBlobs() override;
    Task<VantleResult<WritePlayerBlobResult>> WritePlayerBlob(const std::string&, const BlobContainer&) override;
    Task<VantleResult<ReadPlayerBlobResult>> ReadPlayerBlob(const std::string&) override;
    Task<VantleResult<DeletePlayerBlobResult>> DeletePlayerBlob(const std::string&) override;
    Task<VantleResultBase> ResolveConflict(const std::string&, ConflictResolution) override;
};

// Both ways of submitting discard the record; only `SubmitStatRecordNow` gives an answer, which
// echoes it.
class NoOpStatsApi final : public Object, public IStatsApi {
    REFLECTED(NoOpStatsApi, Object);

public:
    Task<VantleResult<SubmitStatRecordResult>> SubmitStatRecordNow(const StatRecord& statRecord) override;
    void SubmitStatRecord(const StatRecord&) override;
    Task<VantleResult<AggregatedStat>> GetAggregatedStat(const std::string& statName) override;
};

// The three page queries succeed with a default page, while the queries for one entry and for the
// info give made-up values instead of a "not found" error.
class NoOpLeaderboardsApi final : public Object, public ILeaderboardsApi {
    REFLECTED(NoOpLeaderboardsApi, Object);

public:
    PageTask GetTopLeaderboardEntries(const std::string&, int, LeaderboardOption) override;
    PageTask GetMoreLeaderboardEntries(const std::string&, int, const std::string&, FetchDirection,
                                       LeaderboardOption) override;
    PageTask GetPlayerCentricLeaderboardEntries(const std::string&, int, LeaderboardOption) override;
    Task<VantleResult<LeaderboardEntry>> GetPlayerLeaderboardEntry(const std::string&, LeaderboardOption) override;
    Task<VantleResult<LeaderboardInfo>> GetLeaderboardInfo(const std::string& name, LeaderboardOption) override;
};

class NoOpAchievementsApi final : public Object, public IAchievementsApi {
    REFLECTED(NoOpAchievementsApi, Object);

public:
    Task<VantleResult<Achievement>> UnlockAchievement(const std::string& achievementName) override;
    Task<VantleResult<std::vector<Achievement>>> GetAchievements() override;
    // Opens nothing and, unlike the modals of `NoOpSocialApi`, logs nothing.
    void ShowAchievementsPanel() override {}
};

// The texts are not examined: each call gets a task that is already finished.
class NoOpSafetyApi final : public Object, public ISafetyApi {
    REFLECTED(NoOpSafetyApi, Object);

public:
    Task<Moderation> ModerateText(std::string_view, std::string_view, std::string_view) override;
};

// Both calls leave a log line and have no other effect.
class NoOpNotificationsApi final : public Object, public INotificationsApi {
    REFLECTED(NoOpNotificationsApi, Object);

public:
    void RegisterNotificationToken(const std::string&) override;
    void HandleNotificationEvent(NotificationEvent notificationEvent, const std::string&) override;
};

class NoOpDeepLinksApi final : public Object, public IDeepLinksApi {
    REFLECTED(NoOpDeepLinksApi, Object);

public:
    void HandleDeepLink(const std::string& deepLinkUrl, bool) override;
};

// Unlike `CrashReporter`, which logs most of these calls, this drops them without a trace, so an
// exception passed to it is not visible anywhere.
class NoOpCrashReportingApi final : public Object, public ICrashReportingApi {
    REFLECTED(NoOpCrashReportingApi, Object);

public:
    void LeaveBreadcrumb(const std::string&) override {}
    void LogHandledException(const std::exception&) override {}
    void AddAttribute(const std::string&, const std::string&) override {}
    void AddAttachment(const std::string&) override {}
    void RemoveAllAttachments() override {}
};

class NoOpTelemetryApi final : public Object, public ITelemetryApi {
    REFLECTED(NoOpTelemetryApi, Object);

public:
    void LogEvent(const InGameEvent&) override {}
    // Must agree with `ShouldEnablePlayerAttributionAsync`, which also answers false, so that
    // callers of either one act alike.
    bool ShouldEnablePlayerAttribution() override { return false; }
    Task<VantleResult<bool>> ShouldEnablePlayerAttributionAsync() override;
};

// Claims to be the primary display but not an active one, so code that tests `isActive()` passes
// it over.
class NoOpDisplay final : public Object, public IDisplay {
    REFLECTED(NoOpDisplay, Object);

public:
    bool isActive() const override { return false; }
    bool isPrimary() const override { return true; }
    std::string name() const override { return "noop display"; }
    DisplayLatency GetLatency() const override { return {}; }
};

class NoOpDisplayApi final : public Object, public IDisplayApi {
    REFLECTED(NoOpDisplayApi, Object);

public:
    // Never null, but a new object on each call: two answers are not equal as pointers, so
    // displays cannot be told apart or cached that way.
    Shared<IDisplay> primaryDisplay() override { return MakeShared<NoOpDisplay>(); }
};

class NoOpControllerApi final : public Object, public IControllerApi {
    REFLECTED(NoOpControllerApi, Object);

public:
    // Stays empty even after `RequestConnections` has succeeded, so a caller must not take that
    // success to mean that a controller is there.
    std::vector<Ref<IController>> controllers() override { return {}; }
    Task<VantleResultBase> RequestConnections(std::uint32_t, std::uint32_t) override;
    Task<VantleResultBase> SetGlobalLayout(const std::string&) override;
    Task<VantleResultBase> SetGlobalVariable(const std::string&, const std::string&) override;
    Task<VantleResultBase> SetInputSource(InputSource) override;
};

class NoOpCustomConnectFlowApi final : public Object, public ICustomConnectFlowApi {
    REFLECTED(NoOpCustomConnectFlowApi, Object);

public:
    // There is never a texture, so callers must test for null before they draw it.
    Ref<Texture> qrCode() override { return nullptr; }
    // Any size is accepted without an error, zero included.
    void SetQrCodeSize(std::uint32_t) override {}
};

// The lists of friends and blocks are empty, and the modals only log. They return nothing, so a
// caller cannot tell that no window opened.
class NoOpSocialApi final : public Object, public ISocialApi {
    REFLECTED(NoOpSocialApi, Object);

public:
    Task<VantleResult<std::vector<Profile>>> GetFriends() override;
    Task<VantleResult<std::vector<Profile>>> GetBlocks() override;
    Task<VantleResult<PresenceInfoResults>> GetPresenceInfo(const std::vector<std::string>&) override;
    void ShowSocialModal(const std::string&) override;
    void ShowBlockPlayerModal(const std::string&) override;
    void ShowReportPlayerModal(const std::string&) override;
    Task<VantleResult<std::string>> RemoveFriend(const std::string&) override;
};

} // namespace Vantle
