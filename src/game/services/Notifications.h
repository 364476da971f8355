#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/scene/Condition.h"
#include "game/Prelude.h"

namespace Tarn {

enum class NotificationType { AppLosesFocus = 0 };

struct NotificationsPermission {
    enum class Type { HaveNotAsked = 0, Granted = 1, Denied = 2, DeniedPermanently = 3 };
};

/// Marks a text field with the longest text it should hold, in UTF-16 code units, for tools that show the field.
struct MaxLengthAttribute {
    explicit MaxLengthAttribute(int maxLength) : _maxLength(maxLength) {}
    int maxLength() const { return _maxLength; }

private:
    int _maxLength;
};

/// One reminder of the system's: its texts, when it may be sent, and how long after a fixed hour it fires.
struct NotificationData {
    REFLECTED(NotificationData);

    /// In UTF-16 code units, once the variables are in.
    static constexpr int MAX_TITLE_LENGTH = 45;
    static constexpr int MAX_BODY_LENGTH = 90;

    NotificationType type = NotificationType::AppLosesFocus;
    /// Scheduled only while this holds, when there is one.
    Shared<Condition> condition;
    bool showInForeground = false;
    std::string androidIcon;
    /// Carried for another system.
    std::string iosImage;
    std::string iosAudio;
    int seconds = 0;
    int minutes = 0;
    int hours = 0;
    int days = 0;
    /// x: the hour of the day that the delay counts from. y is carried.
    Vector2Int scheduledHours{9, 21};
    /// Used where the localized text is not set.
    std::string adhocTitleText;
    std::string adhocBodyText;

    /// Sent as the notification's data, and reported when it is tapped.
    const std::string& guid() const { return _guid; }
    void setGuid(std::string guid) { _guid = std::move(guid); }
    void setLocalizedTitleText(TextLocalizationReference text) { _localizedTitleText = std::move(text); }
    void setLocalizedBodyText(TextLocalizationReference text) { _localizedBodyText = std::move(text); }

    /// The variables filled in. A title too long or empty is logged, and sent as it is.
    std::string GetTitleText() const;
    std::string GetBodyText() const;
    /// The title without the check, for telling again what was sent without warning twice.
    std::string EvaluatedTitleText() const;
    /// The next time of the anchor hour after `now`, and the delay after that.
    DateTime When(DateTime now) const;

private:
    std::string _guid;
    TextLocalizationReference _localizedTitleText;
    TextLocalizationReference _localizedBodyText;
};

/// "[T=M/d h:mm I=h:mm]": when a notification fires, and how far off that is.
std::string DescribeFireTime(DateTime when, DateTime now);

/// A notification as designers author it.
class NotificationObject final : public Asset {
    REFLECTED(NotificationObject, Asset);

public:
    NotificationData notificationData;
};

/// What a notification is when it goes to the system.
struct ScheduledNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    DateTime fireTime;
    bool showInForeground = false;
    std::string intentData;
    std::string channel;
};

/// The system's side of notifications.
class INotificationsHandler : public Object {
    REFLECTED(INotificationsHandler, Object);

public:
    virtual bool isInitialized() const = 0;
    virtual NotificationsPermission::Type permissionType() const = 0;
    virtual void Initialize() = 0;
    virtual void SendNotification(const NotificationData& data) = 0;
    /// Ends with `permissionType` set to the answer, or unchanged when there was none.
    virtual Routine IERequestPermissions() = 0;
    /// The data of the notification that last opened the game; empty for none.
    virtual std::string GetIntentData() = 0;
    /// Title and text of the notification that the player last responded to, if any.
    virtual std::optional<ScheduledNotification> GetLastRespondedNotification() = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    /// When the system is to show `data`, asked at `now`, local time.
    static DateTime GetNotificationTime(const NotificationData& data, DateTime now) { return data.When(now); }

protected:
    /// Builds the notification, emojis converted, and hands it to `Send`; in debug builds a preview first, if asked.
    void SendWith(const NotificationData& data, const std::function<void(const ScheduledNotification&)>& send) const;
};

/// On the desktop there is no notification centre: the schedule is kept in a file of the data folder, which cancelling
/// empties, and permission is granted when asked for.
class DesktopNotificationsHandler final : public INotificationsHandler {
    REFLECTED(DesktopNotificationsHandler, INotificationsHandler);

public:
    static constexpr const char* SCHEDULE_FILE_NAME = "notifications.json";
    static constexpr const char* ANDROID_CHANNEL_ID = "default";
    static constexpr const char* ANDROID_CHANNEL_NAME = "Notifications";
    static constexpr const char* ANDROID_CHANNEL_DESCRIPTION = "Main notifications";

    static std::string schedulePath();
    /// What the file holds, in the order sent.
    static std::vector<ScheduledNotification> ReadSchedule();

    bool isInitialized() const override { return _isInitialized; }
    NotificationsPermission::Type permissionType() const override { return _permissionType; }
    void Initialize() override;
    void SendNotification(const NotificationData& data) override;
    Routine IERequestPermissions() override;
    std::string GetIntentData() override { return ""; }
    std::optional<ScheduledNotification> GetLastRespondedNotification() override { return std::nullopt; }
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override {}

private:
    void WriteSchedule(const std::vector<ScheduledNotification>& schedule) const;

    NotificationsPermission::Type _permissionType = NotificationsPermission::Type::HaveNotAsked;
    bool _isInitialized = false;
};

} // namespace Tarn
