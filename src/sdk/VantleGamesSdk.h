#pragma once

#include "engine/core/Ref.h"
#include "sdk/Prelude.h"

#include <string>

namespace Vantle {

class IAchievementsApi;
class IBlobStoreApi;
class IControllerApi;
class ICrashReportingApi;
class ICustomConnectFlowApi;
class IDeepLinksApi;
class IDisplayApi;
class ILeaderboardsApi;
class INotificationsApi;
class IProfilesApi;
class ISafetyApi;
class ISessionApi;
class ISocialApi;
class IStatsApi;
class ITelemetryApi;

/// The SDK as a game sees it. Each feature has its header in sdk/api; any thread may ask for one.
class IVantleGamesSdk {
public:
    virtual ~IVantleGamesSdk() = default;

    virtual std::string sdkVersion() = 0;

    virtual IProfilesApi& profilesApi() = 0;
    virtual ISessionApi& sessionApi() = 0;
    virtual IBlobStoreApi& blobStoreApi() = 0;
    virtual IStatsApi& statsApi() = 0;
    virtual ILeaderboardsApi& leaderboardsApi() = 0;
    virtual IAchievementsApi& achievementsApi() = 0;
    virtual ISafetyApi& safetyApi() = 0;
    virtual INotificationsApi& notificationsApi() = 0;
    virtual IDeepLinksApi& deepLinksApi() = 0;
    virtual ICrashReportingApi& crashReportingApi() = 0;
    virtual ITelemetryApi& telemetryApi() = 0;
    virtual IDisplayApi& displayApi() = 0;
    virtual IControllerApi& controllerApi() = 0;
    virtual ICustomConnectFlowApi& customConnectFlowApi() = 0;
    virtual ISocialApi& socialApi() = 0;

    /// False where the feature is the inert one, which accepts everything and does nothing.
    virtual bool isProfilesFeatureSupported() = 0;
    virtual bool isSessionFeatureSupported() = 0;
    virtual bool isBlobStoreFeatureSupported() = 0;
    virtual bool isStatsFeatureSupported() = 0;
    virtual bool isLeaderboardsFeatureSupported() = 0;
    virtual bool isAchievementsFeatureSupported() = 0;
    virtual bool isSafetyFeatureSupported() = 0;
    virtual bool isNotificationsFeatureSupported() = 0;
    virtual bool isDeepLinksFeatureSupported() = 0;
    virtual bool isCrashReportingFeatureSupported() = 0;
    virtual bool isTelemetryFeatureSupported() = 0;
    virtual bool isDisplayFeatureSupported() = 0;
    virtual bool isControllerFeatureSupported() = 0;
    virtual bool isCustomConnectFlowFeatureSupported() = 0;
    virtual bool isSocialFeatureSupported() = 0;
};

/// The one way into the SDK: `VantleGamesSdk::instance()->telemetryApi().LogEvent(NewGameStart())`.
class VantleGamesSdk {
public:
    /// Set before the first scene loads, and good until the scenes are gone.
    static Ref<IVantleGamesSdk> instance() { return _instance; }

private:
    friend class InitializationBase;

    static inline Ref<IVantleGamesSdk> _instance;
};

} // namespace Vantle
