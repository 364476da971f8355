/*
 * Hands notification tokens, notification events and deep links to the Java library. Each method
 * logs and then makes one direct call without a callback, so the caller gets no result. Nothing
 * here catches an exception from that call, in contrast to the bridge's requests.
 */
#include "sdk/android/AndroidMessaging.h"

#include "engine/core/Describe.h"
#include "sdk/common/VtLog.h"

namespace Vantle {

DESCRIBE(AndroidNotificationsApi) {}
DESCRIBE(AndroidDeepLinksApi) {}

void AndroidNotificationsApi::RegisterNotificationToken(const std::string& notificationToken) {
    // The token is a secret, and stays out of the log.
    VtLog::Log("Android RegisterNotificationToken:");
    _vtgSdk.Call("registerMessagingToken", notificationToken);
}

void AndroidNotificationsApi::HandleNotificationEvent(NotificationEvent notificationEvent,
                                                      const std::string& jsonData) {
    // Writes the event twice, as its name and, through the D format, as its number.
    VtLog::LogF("Android HandleNotificationEvent: {0} intVal={0:D}", notificationEvent);
    _vtgSdk.Call("notifyMessagingEvent", notificationEvent, jsonData);
}

void AndroidDeepLinksApi::HandleDeepLink(const std::string& deepLinkUrl, bool processedByGame) {
    VtLog::LogF("Android HandleDeepLink:{0} processedByGame:{1}", deepLinkUrl, processedByGame);
    _vtgSdk.Call("handleDeepLink", deepLinkUrl, processedByGame);
}

} // namespace Vantle
