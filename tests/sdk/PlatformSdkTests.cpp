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
    for (const auto& [name, isSupported] : features)
        names += isSupported ? Format("{0} ", name) : "";
    return names;
}

using InertSdk = EngineTest;

TEST_F(InertSdk, SupportsNothingAndKeepsNothing) {
    IVantleGamesSdk& sdk = *VantleGamesSdk::instance();
    ExpectInfo("VantleGamesSdk loading with no-op APIs.");
    EXPECT_EQ(sdk.sdkVersion(), "unversioned");
    EXPECT_EQ(Supported(sdk), "");

    EXPECT_FALSE(sdk.blobStoreApi().WritePlayerBlob("save", {.blob = {{1, 2}}}).Get().error());
    EXPECT_THAT(sdk.blobStoreApi().ReadPlayerBlob("save").Get().data()->blobContainer->blob.value(), ElementsAre());
    EXPECT_EQ(sdk.achievementsApi().UnlockAchievement("a").Get().data(), (Achievement{"a", false}));
    EXPECT_EQ(sdk.sessionApi().GetContext("level", 7), 7);
    EXPECT_FALSE(
        sdk.safetyApi().ModerateText("x", ModerateTextCategories::ChatMessage, ModerateTextRatings::Teen).Get());
    EXPECT_TRUE(sdk.controllerApi().SetGlobalLayout("pad").isDone());
    EXPECT_NE(sdk.displayApi().primaryDisplay(), sdk.displayApi().primaryDisplay());
}

TEST_F(InertSdk, HasAFixedProfileWhoseLanguageCanChange) {
    IProfilesApi& profiles = VantleGamesSdk::instance()->profilesApi();
    EXPECT_EQ(profiles.SetPreferredLanguage("fr").Get().data(), "fr");

    const CurrentProfile profile = *profiles.GetCurrentProfile().data();
    EXPECT_EQ(profile.handle, "NoOp_player");
    EXPECT_EQ(profile.preferredLanguage, "fr");
    EXPECT_EQ(profile.GetLegacyGamerProfileID().error().value().code, -9);
    EXPECT_EQ(profiles.ResetPreferredLanguage().Get().data(), "no-OP");
}

TEST_F(InertSdk, DispatchesResponsesBeforeItsUpdateAndAnnouncesTheQuit) {
    std::string order;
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

using BridgedSdk = SdkTest;

TEST_F(BridgedSdk, SupportsWhatTheLibraryHas) {
    ExpectInfo("VantleGamesSdk loading with Android APIs.");
    EXPECT_EQ(Supported(sdk()), "Profiles BlobStore Stats Leaderboards Achievements Notifications DeepLinks "
                                "CrashReporting Telemetry Social ");
    EXPECT_EQ(Platform().GetTestParams().GetOr("environment"), "local");

    library.AnswerNext("doTestLogin", Java::Success(true));
    EXPECT_TRUE(Platform().DoTestLogin("a@b.test", "hunter2").Get().data());
    ExpectInfo("hunter2", 0);
}

TEST_F(BridgedSdk, ThreadsThatAskAtOnceGetOneFeature) {
    std::array<IProfilesApi*, 4> features{};
    std::latch start(features.size());
    {
        std::vector<std::jthread> threads;
        for (IProfilesApi*& feature : features) {
            threads.emplace_back([&] {
                start.arrive_and_wait();
                feature = &sdk().profilesApi();
            });
        }
    }
    EXPECT_THAT(features, testing::Each(&sdk().profilesApi()));
}

TEST_F(BridgedSdk, LeavesNothingBehindAtShutdown) {
    sdk().socialApi().GetPresenceInfo({"somebody"}).Wait();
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
    EXPECT_EQ(GetErrorString(0), "UnknownErrorCode (0)");
    EXPECT_FALSE(VantleResult<bool>(VantleError::InternalError("no")).data());
}

TEST(LatencyMeasurement, PrintsAndCompares) {
    EXPECT_EQ((LatencyMeasurement{-1, 5}).ToString(), "N/A");
    EXPECT_EQ((LatencyMeasurement{12.345F, 0}).ToString(), "12.35ms");
    EXPECT_EQ((LatencyMeasurement{8, 86'461'000'999}).ToString(), "8.00ms (at 1970-01-02 00:01:01)");
    EXPECT_EQ(LatencyMeasurement().CalculateTimeSinceMeasured().ticks, INT64_MAX);
    EXPECT_TRUE((LatencyMeasurement{NAN, 3} == LatencyMeasurement{NAN, 3}));
}

} // namespace
} // namespace Vantle
