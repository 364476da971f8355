#pragma once

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Tasks.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/VantleResult.h"

#include <atomic>
#include <mutex>

namespace Vantle {

class CrashReporter;

/// The SDK with every feature inert. A platform overrides the factories of the features that it has.
class PlatformSdk : public Object, public IVantleGamesSdk {
    REFLECTED(PlatformSdk, Object);

public:
    /// Once a frame, on the main thread, after the queued responses.
    ConcurrentEvent<> onUpdate;
    ConcurrentEvent<> onApplicationQuit;

    std::string sdkVersion() override { return GetNativeSdkVersion(); }

    IProfilesApi& profilesApi() override;
    ISessionApi& sessionApi() override;
    IBlobStoreApi& blobStoreApi() override;
    IStatsApi& statsApi() override;
    ILeaderboardsApi& leaderboardsApi() override;
    IAchievementsApi& achievementsApi() override;
    ISafetyApi& safetyApi() override;
    INotificationsApi& notificationsApi() override;
    IDeepLinksApi& deepLinksApi() override;
    ICrashReportingApi& crashReportingApi() override;
    ITelemetryApi& telemetryApi() override;
    IDisplayApi& displayApi() override;
    IControllerApi& controllerApi() override;
    ICustomConnectFlowApi& customConnectFlowApi() override;
    ISocialApi& socialApi() override;

    bool isProfilesFeatureSupported() override;
    bool isSessionFeatureSupported() override;
    bool isBlobStoreFeatureSupported() override;
    bool isStatsFeatureSupported() override;
    bool isLeaderboardsFeatureSupported() override;
    bool isAchievementsFeatureSupported() override;
    bool isSafetyFeatureSupported() override;
    bool isNotificationsFeatureSupported() override;
    bool isDeepLinksFeatureSupported() override;
    bool isCrashReportingFeatureSupported() override;
    bool isTelemetryFeatureSupported() override;
    bool isDisplayFeatureSupported() override;
    bool isControllerFeatureSupported() override;
    bool isCustomConnectFlowFeatureSupported() override;
    bool isSocialFeatureSupported() override;

    void NotifyUpdate();
    void NotifyAppQuit();

    virtual void SetupCrashReporter();
    virtual std::string GetNativeSdkVersion();

    /// These five serve the publisher's own test rigs.
    virtual OrderedMap<std::string, std::string> GetTestParams();
    virtual Task<VantleResult<bool>> DoTestLogin(const std::string& email, const std::string& password);
    virtual Task<VantleResult<bool>> DoTestLogout();
    virtual std::string GetHttpLog();
    virtual void PublishToEventSink(const std::string& name, const std::string& data);

protected:
    /// Each runs at most once, on the thread that first asks for its feature.
    virtual Own<ICrashReportingApi> CreateCrashReportingApi();
    virtual Own<ITelemetryApi> CreateTelemetryApi();
    virtual Own<IProfilesApi> CreateProfilesApi();
    virtual Own<IAchievementsApi> CreateAchievementsApi();
    virtual Own<ILeaderboardsApi> CreateLeaderboardsApi();
    virtual Own<IStatsApi> CreateStatsApi();
    virtual Own<IBlobStoreApi> CreateBlobStoreApi();
    virtual Own<INotificationsApi> CreateNotificationsApi();
    virtual Own<IDeepLinksApi> CreateDeepLinksApi();
    virtual Own<ISessionApi> CreateSessionApi();
    virtual Own<IDisplayApi> CreateDisplayApi();
    virtual Own<IControllerApi> CreateControllerApi();
    virtual Own<ICustomConnectFlowApi> CreateCustomConnectFlowApi();
    virtual Own<ISafetyApi> CreateSafetyApi();
    virtual Own<ISocialApi> CreateSocialApi();

    Own<CrashReporter> _crashReporter;

private:
    template <class T>
    struct Feature {
        Own<T> owner;
        /// Set after `owner`, so that it can be read without the lock.
        std::atomic<T*> api = nullptr;
    };

    template <class T>
    T& GetApi(Feature<T>& feature, Own<T> (PlatformSdk::*create)());

    static inline std::recursive_mutex _apiInitializationLock;

    Feature<IProfilesApi> _profilesApi;
    Feature<ISessionApi> _sessionApi;
    Feature<IBlobStoreApi> _blobStoreApi;
    Feature<IStatsApi> _statsApi;
    Feature<ILeaderboardsApi> _leaderboardsApi;
    Feature<IAchievementsApi> _achievementsApi;
    Feature<ISafetyApi> _safetyApi;
    Feature<INotificationsApi> _notificationsApi;
    Feature<IDeepLinksApi> _deepLinksApi;
    Feature<ICrashReportingApi> _crashReportingApi;
    Feature<ITelemetryApi> _telemetryApi;
    Feature<IDisplayApi> _displayApi;
    Feature<IControllerApi> _controllerApi;
    Feature<ICustomConnectFlowApi> _customConnectFlowApi;
    Feature<ISocialApi> _socialApi;
};

} // namespace Vantle
