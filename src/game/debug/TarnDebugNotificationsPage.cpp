/*
 * Builds two debug pages that hand notification data to the notifications manager. One lists the
 * manager's existing notifications as buttons when it is pushed; the other gathers typed values in
 * its own data until Trigger is tapped. Both look the manager up at the tap, so either page still
 * opens without one. The two switches write static flags, which outlast the page.
 */
#include "game/debug/TarnDebugNotificationsPage.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/services/NotificationsManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(TarnDebugNotificationsPage) {}
DESCRIBE(TarnNewDebugNotificationsPage) {}

Routine TarnDebugNotificationsPage::Initialize() {
    AddLabel("Local Notifications", "Enter data below then tap Trigger to fire the notification");
    co_return;
}

void TarnDebugNotificationsPage::DidPushEnter() {
    // The switch starts from the static flag, so a page pushed again shows the value set earlier.
    // The lambda captures nothing and needs no live page.
    AddSwitch(CONDENSE_NOTIF_TIMES, "Condense Notification Times", {},
              [](bool value) { CONDENSE_NOTIF_TIMES = value; });
    AddSwitch(PREVIEW_NOTIF_TIMES, "Preview Notification Schedules", {},
              [](bool value) { PREVIEW_NOTIF_TIMES = value; });
    SetupNotificationsList();
}

void TarnDebugNotificationsPage::SetupNotificationsList() {
    const Ref<NotificationsManager> manager = NotificationsManager::instance();
    if (!manager)
        return;
    for (const Ref<NotificationObject>& notification : manager->notificationObjects()) {
        if (!notification)
            continue;
        const NotificationData& data = notification->notificationData;
        // The texts are read once, here. The lambda copies the Ref itself, so it does not depend
        // on the loop variable.
        AddButton(data.GetTitleText(), data.GetBodyText(),
                  Bind(this, [this, notification] { OnButtonClicked(notification); }));
    }
}

void TarnDebugNotificationsPage::OnButtonClicked(const Ref<NotificationObject>& n) {
    const Ref<NotificationsManager> manager = NotificationsManager::instance();
    if (!manager) {
        Log::Error("Error: Can't trigger debug notification because NotificationManager can't be found.");
        return;
    }
    if (!n)
        return;
    // Must be set before the send, which is given this same data.
    n->notificationData.showInForeground = true;
    manager->SendDebugNotification(n->notificationData);
}

Routine TarnNewDebugNotificationsPage::Initialize() {
    AddLabel("Create a temporary new debug notification",
             "Complete the fields below then tap the Trigger button to schedule the notification.");
    AddInputField({}, "Title: ", {}, Bind(this, [this](std::string text) { OnTitleValueChanged(std::move(text)); }));
    AddInputField({}, "Body: ", {}, Bind(this, [this](std::string text) { OnBodyValueChanged(std::move(text)); }));
    AddSwitch(false, "Show in foreground?", {}, Bind(this, [this](bool value) { OnForegroundValueChanged(value); }));
    AddButton("Trigger", {}, Bind(this, [this] { OnTriggerButtonClicked(); }));
    co_return;
}

void TarnNewDebugNotificationsPage::OnTriggerButtonClicked() {
    // Fields left untouched go out with their defaults, and another tap sends the current values
    // again.
    if (const Ref<NotificationsManager> manager = NotificationsManager::instance())
        manager->SendDebugNotification(_notificationData);
}

} // namespace Tarn
