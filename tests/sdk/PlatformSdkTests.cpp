/*
 * Checks the SDK's entry point in two states: with no library behind it, where no-op features
 * answer, and bridged to the local library that SdkTest provides. Both kinds of test go through
 * the one shared instance, which the fixture has to start before a test body runs. The inert tests
 * pin down the fixed answers a game can get without a library; the bridged ones cover feature
 * support, creation from several threads and teardown. The last two tests need no running SDK and
 * check plain values: error names and latency measurements.
 */
#include "sdk/common/EngineMainThread.h"
#include "sdk/common/NoOpApis.h"
#include "sdk/common/PlatformSdk.h"
#include "sdk/common/ResponseManager.h"
#include "support/sdk/TestSdk.h"

#include <latch>
#include <thread>

namespace Vantle {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Dereferences the instance and the cast without a check, so call it only while the SDK runs.
// After Shutdown the instance is null, as the test of the quit shows.
PlatformSdk& Platform() {
    return *VantleGamesSdk::instance().As<PlatformSdk>();
}

/// The names of the supported features.
std::string Supported(IVantleGamesSdk& sdk) {
    const std::pair<const char*, bool> features[] = {
        {"Profiles", sdk.isProfilesFeatureSupported()},
        {"Session", sdk.isSessionFeatureSupported()},
        {"BlobStore", sdk.isBlobStoreFeatureSupported()},
        {"Stats", sdk.isStatsFeatureSupported()},
        {"Leaderboards", sdk.isLeaderboardsFeatureSupported()},
        {"Achievements", sdk.isAchievementsFeatureSupported()},
        {"Safety", sdk.isSafetyFeatureSupported()},
        {"Notifications", sdk.isNotificationsFeatureSupported()},
        {"DeepLinks", sdk.isDeepLinksFeatureSupported()},
        {"CrashReporting", sdk.isCrashReportingFeatureSupported()},
        {"Telemetry", sdk.isTelemetryFeatureSupported()},
        {"Display", sdk.isDisplayFeatureSupported()},
        {"Controller", sdk.isControllerFeatureSupported()},
        {"CustomConnectFlow", sdk.isCustomConnectFlowFeatureSupported()},
        {"Social", sdk.isSocialFeatureSupported()},
    };
    std::string names;
    // A supported feature adds its name and one space, in the order of the table, so Profiles and
    // Stats alone would give "Profiles Stats " with a space at the end. Expected strings must keep
    // that order and that last space.
    for (const auto& [name, isSupported] : features)
        names += isSupported ? Format("{0} ", name) : "";
    return names;
}

using InertSdk = EngineTest;

// A no-op write reports no error although nothing is stored: the blob written here reads back
// empty. An absent error is therefore no proof that progress was kept; only the supported features
// tell the two states apart.
TEST_F(InertSdk, SupportsNothingAndKeepsNothing) {
    IVantleGamesSdk& sdk = *VantleGamesSdk::instance();
    ExpectInfo("VantleGamesSdk loading with no-op APIs.");
    EXPECT_EQ(sdk.sdkVersion(), "unversioned");
    EXPECT_EQ(Supported(sdk), "");

    EXPECT_FALSE(sdk.blobStoreApi().WritePlayerBlob("save", {.blob = {{1, 2}}}).Get().error());
    EXPECT_THAT(sdk.blobStoreApi().ReadPlayerBlob("save").Get().data()->blobContainer->blob.value(), ElementsAre());
    EXPECT_EQ(sdk.achievementsApi().UnlockAchievement("a").Get().data(), (Achievement{"a", false}));
    // There is no session context to find, so the caller's own fallback, 7, comes back.
    EXPECT_EQ(sdk.sessionApi().GetContext("level", 7), 7);
    EXPECT_FALSE(
        sdk.safetyApi().ModerateText("x", ModerateTextCategories::ChatMessage, ModerateTextRatings::Teen).Get());
    EXPECT_TRUE(sdk.controllerApi().SetGlobalLayout("pad").isDone());
    // Two calls give two different objects, so comparing display objects can't tell whether the
    // primary display has changed.
    EXPECT_NE(sdk.displayApi().primaryDisplay(), sdk.displayApi().primaryDisplay());
}

TEST_F(InertSdk, HasAFixedProfileWhoseLanguageCanChange) {
    IProfilesApi& profiles = VantleGamesSdk::instance()->profilesApi();
    EXPECT_EQ(profiles.SetPreferredLanguage("fr").Get().data(), "fr");

    // This is a copy, so it has to be taken after the language was set and keeps "fr" when the
    // reset below changes the language again.
    const CurrentProfile profile = *profiles.GetCurrentProfile().data();
    EXPECT_EQ(profile.handle, "NoOp_player");
    EXPECT_EQ(profile.preferredLanguage, "fr");
    EXPECT_EQ(profile.GetLegacyGamerProfileID().error().value().code, -9);
    EXPECT_EQ(profiles.ResetPreferredLanguage().Get().data(), "no-OP");
}

// Each callback adds one letter to `order`, which then reads as a trace of the frames. The outer
// response adds a second one while it is being dispatched, and that 'r' still comes before the
// first 'u': responses added during a dispatch aren't held back until after the update. The posted
// 'p' falls between the updates of the two steps, and 'q' comes last, from Shutdown.
TEST_F(InertSdk, DispatchesResponsesBeforeItsUpdateAndAnnouncesTheQuit) {
    std::string order;
    // The string is captured by reference, so it must outlive the last callback. Shutdown is
    // called inside the test for that reason too: 'q' is added while `order` still exists.
    const auto note = [&order](char step) { return [&order, step] { order += step; }; };
    Platform().onUpdate.Add(note('u'));
    Platform().onApplicationQuit.Add(note('q'));
    EngineMainThread::Post(note('p'));
    ResponseManager::AddNewResponseFromAnyThread(
        ResponseDispatcher([note] { ResponseManager::AddNewResponseFromAnyThread(ResponseDispatcher(note('r'))); }));

    Step(2);
    Shutdown();
    EXPECT_EQ(order, "rupuq");
    EXPECT_FALSE(VantleGamesSdk::instance());
}

TEST_F(InertSdk, EveryOtherFeatureSucceedsWithNothing) {
    IVantleGamesSdk& sdk = *VantleGamesSdk::instance();
    ILeaderboardsApi& boards = sdk.leaderboardsApi();
    // All three requests are started while this list is built, before the body runs for the first
    // of them.
    for (ILeaderboardsApi::PageTask request :
         {boards.GetTopLeaderboardEntries("gems", 10, LeaderboardOption::Current),
          boards.GetMoreLeaderboardEntries("gems", 10, "next", FetchDirection::After, LeaderboardOption::Current),
          boards.GetPlayerCentricLeaderboardEntries("gems", 10, LeaderboardOption::Previous)}) {
        const LeaderboardEntryPage page = *request.Get().data();
        // The joined text is empty only if both cursors are, and the next check fails if either
        // flag is set.
        EXPECT_EQ(page.startCursor + page.endCursor, "");
        EXPECT_FALSE(page.hasMoreBeforeStart || page.hasMoreAfterEnd);
        EXPECT_THAT(page.leaderboardEntries, ElementsAre());
    }
    EXPECT_EQ(boards.GetPlayerLeaderboardEntry("gems", LeaderboardOption::Current).Get().data(),
              (LeaderboardEntry{0, 0, 0, {"0", "0"}}));
    const LeaderboardInfo info = *boards.GetLeaderboardInfo("gems", LeaderboardOption::Current).Get().data();
    EXPECT_EQ(info.count, 0);
    EXPECT_EQ(info.name, "gems");

    IStatsApi& stats = sdk.statsApi();
    // A submission is echoed as its own aggregate, 9 for 9, but nothing is remembered: after 9 and
    // 4 were submitted, GetAggregatedStat still answers 0.
    const SubmitStatRecordResult submitted = *stats.SubmitStatRecordNow({"gems", 9}).Get().data();
    EXPECT_EQ(submitted.submittedStat->value, 9);
    EXPECT_EQ(submitted.aggregatedStat->name, "gems");
    EXPECT_EQ(submitted.aggregatedStat->value, 9);
    stats.SubmitStatRecord({"gems", 4});
    EXPECT_EQ(stats.GetAggregatedStat("gems").Get().data()->value, 0);
    ExpectInfo("SubmitStatNow");
    ExpectInfo("GetAggregatedStat");

    EXPECT_THAT(*sdk.achievementsApi().GetAchievements().Get().data(), ElementsAre());
    sdk.achievementsApi().ShowAchievementsPanel();
    EXPECT_THAT(*sdk.blobStoreApi().GetPlayerBlobs().Get().data(), ElementsAre());
    EXPECT_FALSE(sdk.blobStoreApi().DeletePlayerBlob("save").Get().error());
    EXPECT_FALSE(sdk.blobStoreApi().ResolveConflict("save", ConflictResolution::KeepLocal).Get().error());
    EXPECT_FALSE(sdk.telemetryApi().ShouldEnablePlayerAttribution());
    EXPECT_FALSE(sdk.telemetryApi().ShouldEnablePlayerAttributionAsync().Get().data());
    EXPECT_FALSE(sdk.customConnectFlowApi().qrCode());

    sdk.notificationsApi().HandleNotificationEvent(NotificationEvent::Presented, "{}");
    sdk.deepLinksApi().HandleDeepLink("tarn://video", false);
    ExpectInfo("HandleNotificationEvent: Presented");
    ExpectInfo("HandleDeepLink: tarn://video");

    IControllerApi& pads = sdk.controllerApi();
    EXPECT_TRUE(pads.controllers().empty());
    for (Task<VantleResultBase> request : {pads.RequestConnections(1, 2), pads.SetGlobalVariable("a", "b"),
                                           pads.SetInputSource(IControllerApi::InputSource::Sdk)})
        EXPECT_FALSE(request.Get().error());
    ExpectInfo("NoOp SetInputSource");

    ISocialApi& social = sdk.socialApi();
    EXPECT_THAT(*social.GetFriends().Get().data(), ElementsAre());
    EXPECT_THAT(*social.GetBlocks().Get().data(), ElementsAre());
    // The entry is filed under "noop" although "anyone" was asked for; `at` would throw if that
    // key were missing.
    EXPECT_EQ(social.GetPresenceInfo({"anyone"}).Get().data()->at("noop").presenceInfo,
              (PresenceInfo{"noop", PresenceStatus::Offline, false}));
    social.ShowSocialModal("p");
    social.ShowReportPlayerModal("p");
    EXPECT_EQ(social.RemoveFriend("p").Get().data(), "noop");
    ExpectInfo("NoOpShowReportPlayerModal");

    const IDisplay& display = *sdk.displayApi().primaryDisplay();
    EXPECT_TRUE(display.isPrimary() && !display.isActive());
    EXPECT_EQ(display.name(), "noop display");
}

TEST_F(InertSdk, TheDiagnosticsAnswerWithoutALibrary) {
    EXPECT_TRUE(Platform().GetTestParams().empty());
    for (Task<VantleResult<bool>> request : {Platform().DoTestLogin("a@b.test", "pw"), Platform().DoTestLogout()}) {
        const VantleResult<bool> result = request.Get();
        // The data of a failed VantleResult<bool> is false as well, so false alone can't tell "no"
        // from "went wrong". Checking the error with it shows that both calls answer a plain "no".
        EXPECT_FALSE(result.data() || result.error());
    }
    EXPECT_EQ(Platform().GetHttpLog(), "[]");
    Platform().PublishToEventSink("sink", "{}");
    ExpectInfo("GetTestParams");
    ExpectInfo("PublishToEventSink");
}

using BridgedSdk = SdkTest;

TEST_F(BridgedSdk, SupportsWhatTheLibraryHas) {
    ExpectInfo("VantleGamesSdk loading with Android APIs.");
    // Ten of the fifteen names appear; Session, Safety, Display, Controller and CustomConnectFlow
    // stay unsupported even with the library.
    EXPECT_EQ(Supported(sdk()), "Profiles BlobStore Stats Leaderboards Achievements Notifications DeepLinks "
                                "CrashReporting Telemetry Social ");
    EXPECT_EQ(Platform().GetTestParams().GetOr("environment"), "local");

    library.AnswerNext("doTestLogin", Java::Success(true));
    EXPECT_TRUE(Platform().DoTestLogin("a@b.test", "hunter2").Get().data());
    // A count of 0 asks for the opposite of the other calls: the password must not appear in the
    // log.
    ExpectInfo("hunter2", 0);
}

// The feature must not be touched before the threads ask for it, or they would find it made
// already and the test would prove nothing.
TEST_F(BridgedSdk, ThreadsThatAskAtOnceGetOneFeature) {
    std::array<IProfilesApi*, 4> features{};
    std::latch start(features.size());
    {
        std::vector<std::jthread> threads;
        for (IProfilesApi*& feature : features) {
            threads.emplace_back([&] {
                // Nobody passes until all four threads have arrived, so that their first requests
                // fall as close together as possible.
                start.arrive_and_wait();
                feature = &sdk().profilesApi();
            });
        }
    }
    // The closing brace above has destroyed the jthreads, which joins them, so every slot is
    // written before it is read here. Each thread writes only its own slot, which needs no lock.
    EXPECT_THAT(features, testing::Each(&sdk().profilesApi()));
}

TEST_F(BridgedSdk, LeavesNothingBehindAtShutdown) {
    sdk().socialApi().GetPresenceInfo({"somebody"}).Wait();
    // These references don't keep their objects alive; they turn false once the object is gone.
    // Both are taken before Shutdown, since afterwards there is nothing left to ask.
    const Ref<ISocialApi> social = sdk().socialApi();
    const Ref<LocalLibrary> standIn = library;
    Shutdown();
    EXPECT_FALSE(social);
    EXPECT_FALSE(standIn);
}

TEST(Results, NameTheirErrors) {
    using ErrorCodeStrings::GetErrorString;
    EXPECT_EQ(GetErrorString(VantleResultBase()), "Ok");
    EXPECT_EQ(GetErrorString(VantleResult<bool>(-1001, "")), "ErrorBlobStoreBlobNameNotFound");
    // A bare 0 isn't a known error code, whereas a result without an error is named "Ok" two lines
    // above.
    EXPECT_EQ(GetErrorString(0), "UnknownErrorCode (0)");
    EXPECT_FALSE(VantleResult<bool>(VantleError::InternalError("no")).data());
}

TEST(LatencyMeasurement, PrintsAndCompares) {
    EXPECT_EQ((LatencyMeasurement{-1, 5}).ToString(), "N/A");
    // As a float, 12.345 is slightly more than 12.345, so it rounds up to 12.35. A time of 0
    // leaves out the "(at ...)" part.
    EXPECT_EQ((LatencyMeasurement{12.345F, 0}).ToString(), "12.35ms");
    // The time counts microseconds since 1970: 86,461 seconds are one day and 61 seconds, and the
    // remaining 999 microseconds are dropped.
    EXPECT_EQ((LatencyMeasurement{8, 86'461'000'999}).ToString(), "8.00ms (at 1970-01-02 00:01:01)");
    EXPECT_EQ(LatencyMeasurement().CalculateTimeSinceMeasured().ticks, INT64_MAX);
    // NaN differs from itself in a plain float comparison, so the operator has to treat two NaN
    // values as equal.
    EXPECT_TRUE((LatencyMeasurement{NAN, 3} == LatencyMeasurement{NAN, 3}));
}

} // namespace
} // namespace Vantle
