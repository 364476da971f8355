#pragma once

#include "sdk/Prelude.h"

#include <string>

namespace Vantle {

enum class NotificationEvent {
    Received = 0,
    Presented = 1,
    Acknowledged = 2,
    Dismissed = 3,
    Ignored = 4,
    Scheduled = 5
};

/// Tells the publisher how to reach this device, and what became of its notifications.
class INotificationsApi {
public:
    virtual ~INotificationsApi() = default;

    virtual void RegisterNotificationToken(const std::string& notificationToken) = 0;
    virtual void HandleNotificationEvent(NotificationEvent notificationEvent, const std::string& jsonData) = 0;
};

} // namespace Vantle
