#pragma once

#include "framework/state/SharedVariableReference.h"
#include "game/services/Notifications.h"
#include "game/world/utility/ComponentSingleton.h"

namespace Tarn {

/// Reminds the player to come back: while the game is away every notification whose condition holds is scheduled,
/// and on its return they are cancelled, a tap is reported, and a long absence is counted.
class NotificationsManager final : public ComponentSingleton<NotificationsManager> {
    REFLECTED(NotificationsManager, ComponentSingleton<NotificationsManager>);

public:
    static constexpr const char* LAST_PAUSED_TIMESTAMP_SETTING = "last_paused_timestamp";
    /// The delay of a debug notification, in seconds.
    static constexpr int MIN_SECONDS = 3;

    /// Raised with false and the new count when an absence is counted.
    Event<bool, int> onApplicationPaused;
    /// After every pause and return, once the temporary notifications are gone.
    Event<> onRequestUpdateTempNotifications;
    /// Seconds away that count as one absence.
    int pauseDurationThreshold = 30;

    void ScheduleNotifications();
    void CancelNotifications();
    /// Asks only when it has not been asked yet, and waits for the answer.
    Routine RequestNotificationsPermissions();
    NotificationsPermission::Type permissionStatus() const;
    const std::vector<NotificationData>& notifications() const { return _notificationData; }
    /// The assets that those come from, in the same order.
    const std::vector<Ref<NotificationObject>>& notificationObjects() const { return _notifications; }
    const SharedIntReference& numApplicationPaused() const { return _numApplicationPaused; }
    /// Those that show in the foreground go at once; the others wait for the next pause.
    void ScheduleTempNotifications(const std::vector<NotificationData>& list);
    void SendDebugNotification(const NotificationData& data);
    /// Each "0x" and four to six hex digits becomes that character.
    static std::string ConvertUnicodeEmojis(const std::string& text);
    /// Whether |last - current| reaches the threshold. Unreadable times are logged and count as no absence.
    bool IsPauseDurationThresholdMet(const std::string& current, const std::string& last) const;

    /// Replaces the system's side, as a test's; it is initialized here.
    void UseNotificationsHandler(Own<INotificationsHandler> handler);
    void OnApplicationPause(bool isPaused);

protected:
    void Awake() override;

private:
    void ProcessNotificationsObjects();
    void HandleAppFocusNotifications(const std::vector<NotificationData>& list);
    void CheckLastRespondedNotification();
    void IncrementCount(bool isPaused);
    std::string LastPausedTimestamp() const;

    SharedIntReference _numApplicationPaused;
    std::vector<Ref<NotificationObject>> _notifications;
    Own<INotificationsHandler> _notificationsHandler;
    std::vector<NotificationData> _notificationData;
    std::vector<NotificationData> _notificationDataTemp;
    RoutineHandle _requestPermissionsRoutine;
};

} // namespace Tarn
