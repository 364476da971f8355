/*
 * Two thin adapters put the engine's notification and deep-link interfaces in front of the Java
 * library. Each keeps the bridge it was built with as its own member, so giving the SDK's static
 * bridge a new value does not replace the one held here.
 */
#pragma once

#include "sdk/android/AndroidBridge.h"
#include "sdk/api/IDeepLinksApi.h"
#include "sdk/api/INotificationsApi.h"

namespace Vantle {

/// Passes notification news on to the Java library.
class AndroidNotificationsApi final : public Object, public INotificationsApi {
    REFLECTED(AndroidNotificationsApi, Object);

public:
    // The bridge must be ready by now: `AndroidSdk` passes `vtgSdk()`, which initialises it first.
    explicit AndroidNotificationsApi(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    void RegisterNotificationToken(const std::string& notificationToken) override;
    void HandleNotificationEvent(NotificationEvent notificationEvent, const std::string& jsonData) override;

private:
    AndroidBridge _vtgSdk;
};

/// Passes links on to the Java library.
class AndroidDeepLinksApi final : public Object, public IDeepLinksApi {
    REFLECTED(AndroidDeepLinksApi, Object);

public:
    explicit AndroidDeepLinksApi(AndroidBridge vtgSdk) : _vtgSdk(std::move(vtgSdk)) {}

    void HandleDeepLink(const std::string& deepLinkUrl, bool processedByGame) override;

private:
    AndroidBridge _vtgSdk;
};

} // namespace Vantle
