#pragma once

#include "game/Prelude.h"
#include "game/services/Notifications.h"
#include "uitools/debugsheet/DebugSheet.h"

namespace Tarn {

class NotificationObject;

/// Lists the game's notifications and fires any of them at once. Its two switches change how notifications are timed
/// in debug builds, for the rest of the run.
class TarnDebugNotificationsPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnDebugNotificationsPage, DebugPage);

public:
    /// Sends a copy that fires in 5 seconds and names the real time, before each notification.
    static inline bool PREVIEW_NOTIF_TIMES = false;
    /// Makes each hour of delay a minute, and each minute a second.
    static inline bool CONDENSE_NOTIF_TIMES = false;

    std::string Title() const override { return "Local Notifications"; }
    Routine Initialize() override;
    void DidPushEnter() override;

    void SetupNotificationsList();
    /// Marks the asset's own data for the foreground, for good, and sends a debug copy of it.
    void OnButtonClicked(const Ref<NotificationObject>& n);
};

/// Composes a notification from a typed title and body, and sends a debug copy of it.
class TarnNewDebugNotificationsPage : public BT::Packages::UITools::Debugging::DebugPage {
    REFLECTED(TarnNewDebugNotificationsPage, DebugPage);

public:
    std::string Title() const override { return "New Debug Notification"; }
    Routine Initialize() override;

    void OnTitleValueChanged(std::string value) { _notificationData.adhocTitleText = std::move(value); }
    void OnBodyValueChanged(std::string value) { _notificationData.adhocBodyText = std::move(value); }
    void OnForegroundValueChanged(bool value) { _notificationData.showInForeground = value; }
    void OnTriggerButtonClicked();

    const NotificationData& notificationData() const { return _notificationData; }

private:
    NotificationData _notificationData;
};

} // namespace Tarn
