#include "sdk/common/PlatformSdk.h"

#include "engine/core/Describe.h"
#include "sdk/common/CrashReporter.h"
#include "sdk/common/NoOpApis.h"
#include "sdk/common/ResponseManager.h"
#include "sdk/common/VtLog.h"

namespace Vantle {
namespace {

template <class NoOp, class Api>
bool IsOtherThan(Api& api) {
    return dynamic_cast<NoOp*>(&api) == nullptr;
}

} // namespace

DESCRIBE(PlatformSdk) {}

template <class T>
T& PlatformSdk::GetApi(Feature<T>& feature, Own<T> (PlatformSdk::*create)()) {
    if (T* api = feature.api)
        return *api;
    const std::scoped_lock lock(_apiInitializationLock);
    if (!feature.api) {
        feature.owner = (this->*create)();
        feature.api = &*feature.owner;
    }
    return *feature.api;
}

void PlatformSdk::NotifyUpdate() {
    ResponseManager::DispatchResponseOnUiThread();
    onUpdate.Fire();
}

void PlatformSdk::NotifyAppQuit() {
    VtLog::Log("Notifying application quit...");
    onApplicationQuit.Fire();
}

void PlatformSdk::SetupCrashReporter() {
    _crashReporter = Make<CrashReporter>();
}

std::string PlatformSdk::GetNativeSdkVersion() {
    return "unversioned";
}

OrderedMap<std::string, std::string> PlatformSdk::GetTestParams() {
    VtLog::Log("GetTestParams");
    return {};
}

Task<VantleResult<bool>> PlatformSdk::DoTestLogin(const std::string&, const std::string&) {
    return Task<VantleResult<bool>>::Completed(false);
}

Task<VantleResult<bool>> PlatformSdk::DoTestLogout() {
    return Task<VantleResult<bool>>::Completed(false);
}

std::string PlatformSdk::GetHttpLog() {
    return "[]";
}

void PlatformSdk::PublishToEventSink(const std::string&, const std::string&) {
    VtLog::Log("PublishToEventSink");
}

IProfilesApi& PlatformSdk::profilesApi() {
    return GetApi(_profilesApi, &PlatformSdk::CreateProfilesApi);
}

bool PlatformSdk::isProfilesFeatureSupported() {
    return IsOtherThan<NoOpProfilesApi>(profilesApi());
}

Own<IProfilesApi> PlatformSdk::CreateProfilesApi() {
    return Make<NoOpProfilesApi>();
}

ISessionApi& PlatformSdk::sessionApi() {
    return GetApi(_sessionApi, &PlatformSdk::CreateSessionApi);
}

bool PlatformSdk::isSessionFeatureSupported() {
    return IsOtherThan<NoOpSessionApi>(sessionApi());
}

Own<ISessionApi> PlatformSdk::CreateSessionApi() {
    return Make<NoOpSessionApi>();
}

IBlobStoreApi& PlatformSdk::blobStoreApi() {
    return GetApi(_blobStoreApi, &PlatformSdk::CreateBlobStoreApi);
}

bool PlatformSdk::isBlobStoreFeatureSupported() {
    return IsOtherThan<NoOpBlobStoreApi>(blobStoreApi());
}

Own<IBlobStoreApi> PlatformSdk::CreateBlobStoreApi() {
    return Make<NoOpBlobStoreApi>();
}

IStatsApi& PlatformSdk::statsApi() {
    return GetApi(_statsApi, &PlatformSdk::CreateStatsApi);
}

bool PlatformSdk::isStatsFeatureSupported() {
    return IsOtherThan<NoOpStatsApi>(statsApi());
}

Own<IStatsApi> PlatformSdk::CreateStatsApi() {
    return Make<NoOpStatsApi>();
}

ILeaderboardsApi& PlatformSdk::leaderboardsApi() {
    return GetApi(_leaderboardsApi, &PlatformSdk::CreateLeaderboardsApi);
}

bool PlatformSdk::isLeaderboardsFeatureSupported() {
    return IsOtherThan<NoOpLeaderboardsApi>(leaderboardsApi());
}

Own<ILeaderboardsApi> PlatformSdk::CreateLeaderboardsApi() {
    return Make<NoOpLeaderboardsApi>();
}

IAchievementsApi& PlatformSdk::achievementsApi() {
    return GetApi(_achievementsApi, &PlatformSdk::CreateAchievementsApi);
}

bool PlatformSdk::isAchievementsFeatureSupported() {
    return IsOtherThan<NoOpAchievementsApi>(achievementsApi());
}

Own<IAchievementsApi> PlatformSdk::CreateAchievementsApi() {
    return Make<NoOpAchievementsApi>();
}

ISafetyApi& PlatformSdk::safetyApi() {
    return GetApi(_safetyApi, &PlatformSdk::CreateSafetyApi);
}

bool PlatformSdk::isSafetyFeatureSupported() {
    return IsOtherThan<NoOpSafetyApi>(safetyApi());
}

Own<ISafetyApi> PlatformSdk::CreateSafetyApi() {
    return Make<NoOpSafetyApi>();
}

INotificationsApi& PlatformSdk::notificationsApi() {
    return GetApi(_notificationsApi, &PlatformSdk::CreateNotificationsApi);
}

bool PlatformSdk::isNotificationsFeatureSupported() {
    return IsOtherThan<NoOpNotificationsApi>(notificationsApi());
}

Own<INotificationsApi> PlatformSdk::CreateNotificationsApi() {
    return Make<NoOpNotificationsApi>();
}

IDeepLinksApi& PlatformSdk::deepLinksApi() {
    return GetApi(_deepLinksApi, &PlatformSdk::CreateDeepLinksApi);
}

bool PlatformSdk::isDeepLinksFeatureSupported() {
    return IsOtherThan<NoOpDeepLinksApi>(deepLinksApi());
}

Own<IDeepLinksApi> PlatformSdk::CreateDeepLinksApi() {
    return Make<NoOpDeepLinksApi>();
}

ICrashReportingApi& PlatformSdk::crashReportingApi() {
    return GetApi(_crashReportingApi, &PlatformSdk::CreateCrashReportingApi);
}

bool PlatformSdk::isCrashReportingFeatureSupported() {
    return IsOtherThan<NoOpCrashReportingApi>(crashReportingApi());
}

Own<ICrashReportingApi> PlatformSdk::CreateCrashReportingApi() {
    return Make<NoOpCrashReportingApi>();
}

ITelemetryApi& PlatformSdk::telemetryApi() {
    return GetApi(_telemetryApi, &PlatformSdk::CreateTelemetryApi);
}

bool PlatformSdk::isTelemetryFeatureSupported() {
    return IsOtherThan<NoOpTelemetryApi>(telemetryApi());
}

Own<ITelemetryApi> PlatformSdk::CreateTelemetryApi() {
    return Make<NoOpTelemetryApi>();
}

IDisplayApi& PlatformSdk::displayApi() {
    return GetApi(_displayApi, &PlatformSdk::CreateDisplayApi);
}

bool PlatformSdk::isDisplayFeatureSupported() {
    return IsOtherThan<NoOpDisplayApi>(displayApi());
}

Own<IDisplayApi> PlatformSdk::CreateDisplayApi() {
    return Make<NoOpDisplayApi>();
}

IControllerApi& PlatformSdk::controllerApi() {
    return GetApi(_controllerApi, &PlatformSdk::CreateControllerApi);
}

bool PlatformSdk::isControllerFeatureSupported() {
    return IsOtherThan<NoOpControllerApi>(controllerApi());
}

Own<IControllerApi> PlatformSdk::CreateControllerApi() {
    return Make<NoOpControllerApi>();
}

ICustomConnectFlowApi& PlatformSdk::customConnectFlowApi() {
    return GetApi(_customConnectFlowApi, &PlatformSdk::CreateCustomConnectFlowApi);
}

bool PlatformSdk::isCustomConnectFlowFeatureSupported() {
    return IsOtherThan<NoOpCustomConnectFlowApi>(customConnectFlowApi());
}

Own<ICustomConnectFlowApi> PlatformSdk::CreateCustomConnectFlowApi() {
    return Make<NoOpCustomConnectFlowApi>();
}

ISocialApi& PlatformSdk::socialApi() {
    return GetApi(_socialApi, &PlatformSdk::CreateSocialApi);
}

bool PlatformSdk::isSocialFeatureSupported() {
    return IsOtherThan<NoOpSocialApi>(socialApi());
}

Own<ISocialApi> PlatformSdk::CreateSocialApi() {
    return Make<NoOpSocialApi>();
}

} // namespace Vantle
