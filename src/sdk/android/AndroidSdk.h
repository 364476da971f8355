#pragma once

#include "sdk/android/AndroidBridge.h"
#include "sdk/common/PlatformSdk.h"

namespace Vantle {

/// The SDK over the publisher's Java library, or over whatever stands in for that behind the foreign runtime.
class AndroidSdk : public PlatformSdk {
    REFLECTED(AndroidSdk, PlatformSdk);

public:
    AndroidSdk();

    void SetupCrashReporter() override;
    std::string GetNativeSdkVersion() override;
    OrderedMap<std::string, std::string> GetTestParams() override;
    Task<VantleResult<bool>> DoTestLogin(const std::string& email, const std::string& password) override;
    std::string GetHttpLog() override;
    void PublishToEventSink(const std::string& name, const std::string& data) override;

private:
    /// Before start-up: forgets the bridge of an earlier run of the engine.
    static void StaticInit();
    void TearDown() override { _vtgSdkImpl = {}; }

    Own<ICrashReportingApi> CreateCrashReportingApi() override;
    Own<ITelemetryApi> CreateTelemetryApi() override;
    Own<IProfilesApi> CreateProfilesApi() override;
    Own<IAchievementsApi> CreateAchievementsApi() override;
    Own<ILeaderboardsApi> CreateLeaderboardsApi() override;
    Own<IStatsApi> CreateStatsApi() override;
    Own<IBlobStoreApi> CreateBlobStoreApi() override;
    Own<INotificationsApi> CreateNotificationsApi() override;
    Own<IDeepLinksApi> CreateDeepLinksApi() override;
    Own<ISocialApi> CreateSocialApi() override;

    /// Made on first use. Start-up is that, on the main thread, so there is no lock.
    const AndroidBridge& vtgSdk();

    /// The proxy through which the Java side pushes events to the two methods below, from its own threads.
    ForeignValue CreateAndroidCallback();
    void OnSocialEvent(const ForeignValue& eventMessage);
    void OnProfileEvent(const ForeignValue& eventMessage);

    /// One for the process.
    static inline AndroidBridge _vtgSdkImpl;
};

} // namespace Vantle
