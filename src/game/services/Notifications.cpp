/*
 * Works out what a notification says and when it fires, and keeps the desktop's schedule in a JSON
 * file. Sending evaluates the texts, computes the fire time, converts emojis and gives the
 * finished notification to a callback, which lets a handler decide where it goes. The desktop
 * handler's callback appends to the list just read from the file, and the whole list is then
 * written back. No copy of the schedule stays in memory, so the file is the one place that holds
 * it. Debug builds can shorten the times and add a preview.
 */
#include "game/services/Notifications.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "game/debug/TarnDebugNotificationsPage.h"
#include "game/services/NotificationsManager.h"
#include "game/world/utility/TextUtility.h"

namespace Tarn {

DESCRIBE_ENUM(NotificationType, AppLosesFocus);
DESCRIBE_ENUM(NotificationsPermission::Type, HaveNotAsked, Granted, Denied, DeniedPermanently);

// The length limits are attached to the ad hoc texts alone. Localized texts carry none here,
// though a localized title is still measured when it is sent.
DESCRIBE(NotificationData) {
    using Self = NotificationData;
    type.Field("type", &Self::type)
        .Field("_guid", &Self::_guid)
        .Field("condition", &Self::condition)
        .Field("_localizedTitleText", &Self::_localizedTitleText)
        .Field("_localizedBodyText", &Self::_localizedBodyText)
        .Field("showInForeground", &Self::showInForeground)
        .Field("androidIcon", &Self::androidIcon)
        .Field("iosImage", &Self::iosImage)
        .Field("iosAudio", &Self::iosAudio)
        .Field("seconds", &Self::seconds)
        .Field("minutes", &Self::minutes)
        .Field("hours", &Self::hours)
        .Field("days", &Self::days)
        .Field("scheduledHours", &Self::scheduledHours)
        .Field("adhocTitleText", &Self::adhocTitleText)
        .With(MaxLengthAttribute(MAX_TITLE_LENGTH))
        .Field("adhocBodyText", &Self::adhocBodyText)
        .With(MaxLengthAttribute(MAX_BODY_LENGTH));
}

DESCRIBE(NotificationObject) {
    type.Field("notificationData", &NotificationObject::notificationData);
}

DESCRIBE(INotificationsHandler) {}
DESCRIBE(DesktopNotificationsHandler) {}

namespace {

/// As the system counts the length of a text.
int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t character : Strings::Decode(text))
        length += character > 0xFFFF ? 2 : 1;
    return length;
}

} // namespace

// For 21:05 on 4 March, asked at 19:00, this gives "[T=3/4 9:05 I=2:05]": the clock has 12 hours
// and no AM or PM. `abs` keeps a minus sign out of the minutes, so a time gone by shows it once,
// at the hours.
std::string DescribeFireTime(DateTime when, DateTime now) {
    const TimeSpan away = when - now;
    return Format("[T={0} I={1}:{2}]", when.ToString("M/d h:mm"), away.hours(),
                  Strings::PadLeft(std::to_string(std::abs(away.minutes())), 2, '0'));
}

// Measured after the variables are filled in, as they can lengthen the text, and before `SendWith`
// converts emojis. 45 units pass, 46 are logged.
std::string NotificationData::GetTitleText() const {
    std::string text = EvaluatedTitleText();
    if (text.empty() || Utf16Length(text) > MAX_TITLE_LENGTH)
        Log::Warning(
            Format("NotificationData.GetTitleText(): Notification title text is empty or too long. Max length is {0}.",
                   MAX_TITLE_LENGTH));
    return text;
}

// A localized title that is set wins even if its value turns out empty; the ad hoc title does not
// step in then.
std::string NotificationData::EvaluatedTitleText() const {
    return TextUtility::EvaluateVariables(_localizedTitleText.isSet() ? _localizedTitleText.GetValue()
                                                                      : adhocTitleText);
}

std::string NotificationData::GetBodyText() const {
    // The body's limit is for those who write it: a long one is sent as it is, without a word.
    return TextUtility::EvaluateVariables(_localizedBodyText.isSet() ? _localizedBodyText.GetValue() : adhocBodyText);
}

// With x = 9, days = 1 and hours = 2, a call on Monday at 10:30 has its anchor on Tuesday at 9:00
// and fires on Wednesday at 11:00.
DateTime NotificationData::When(DateTime now) const {
    DateTime anchor = now.date() + TimeSpan::FromHours(scheduledHours.x);
    // The hour alone is compared, so 9:00 sharp already moves an anchor of 9 to tomorrow, while
    // 8:59 keeps today's.
    if (now.hour() >= scheduledHours.x)
        anchor = anchor.AddDays(1);
    const DateTime when = anchor.AddDays(days).AddHours(hours).AddMinutes(minutes).AddSeconds(seconds);
    if (!Platform::isDebugBuild() || !TarnDebugNotificationsPage::CONDENSE_NOTIF_TIMES)
        return when;
    // Condensed for testing: hours become minutes and minutes become seconds. 48 hours 30 minutes
    // away turns into 48 minutes 30 seconds from `now`, and left-over seconds are dropped. Days
    // are counted in the whole hours.
    const TimeSpan away = when - now;
    const int64_t wholeHours = away.ticks / TimeSpan::kTicksPerHour;
    return now + TimeSpan::FromMinutes(static_cast<double>(wholeHours)) + TimeSpan::FromSeconds(away.minutes());
}

// Calls `send` once, or twice with a preview, so a handler must not take one call for granted.
void INotificationsHandler::SendWith(const NotificationData& data,
                                     const std::function<void(const ScheduledNotification&)>& send) const {
    // Read once, so that the fire time, the preview's time and the interval in its text all count
    // from the same moment.
    const DateTime now = DateTime::Now();
    ScheduledNotification notification{.title = data.GetTitleText(),
                                       .text = data.GetBodyText(),
                                       .smallIcon = data.androidIcon,
                                       .fireTime = GetNotificationTime(data, now),
                                       .showInForeground = data.showInForeground,
                                       .intentData = data.guid(),
                                       .channel = DesktopNotificationsHandler::ANDROID_CHANNEL_ID};
    notification.title = NotificationsManager::ConvertUnicodeEmojis(notification.title);
    notification.text = NotificationsManager::ConvertUnicodeEmojis(notification.text);
    if (Platform::isDebugBuild() && TarnDebugNotificationsPage::PREVIEW_NOTIF_TIMES) {
        // The preview copies the converted texts and fires in 5 seconds. Its text starts with the
        // fire time of the real notification, which is the condensed one if that switch is on too.
        ScheduledNotification preview = notification;
        preview.fireTime = now.AddSeconds(5);
        preview.text = DescribeFireTime(notification.fireTime, now) + notification.text;
        send(preview);
    }
    send(notification);
}

std::string DesktopNotificationsHandler::schedulePath() {
    return Platform::dataFolder() + "/" + SCHEDULE_FILE_NAME;
}

// A file that is absent, is not valid JSON or holds no array gives an empty schedule. Entries that
// are no objects are skipped; in the others a missing or mistyped field falls back to an empty
// text, false or a default `DateTime`.
std::vector<ScheduledNotification> DesktopNotificationsHandler::ReadSchedule() {
    std::vector<ScheduledNotification> schedule;
    const std::optional<std::string> text = Files::ReadIfExists(schedulePath());
    const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
    if (!json || !json->isArray())
        return schedule;
    for (const Json& entry : json->AsArray()) {
        if (!entry.isObject())
            continue;
        const auto text = [&](std::string_view name) {
            const Json* found = entry.Find(name);
            return found && found->isString() ? found->AsString() : std::string();
        };
        const Json* foreground = entry.Find("showInForeground");
        schedule.push_back({.title = text("title"),
                            .text = text("text"),
                            .smallIcon = text("smallIcon"),
                            .fireTime = DateTime::TryParse(text("fireTime")).value_or(DateTime()),
                            .showInForeground = foreground && foreground->isBool() && foreground->AsBool(),
                            .intentData = text("intentData"),
                            .channel = text("channel")});
    }
    return schedule;
}

// Replaces the whole file. The field names must stay the same as those in `ReadSchedule`, which
// would otherwise read defaults without complaint. A failed write is logged and not thrown, so
// callers carry on as if it had worked.
void DesktopNotificationsHandler::WriteSchedule(const std::vector<ScheduledNotification>& schedule) const {
    Json json = Json::Array();
    for (const ScheduledNotification& entry : schedule)
        json.Add(Json::Object({{"title", entry.title},
                               {"text", entry.text},
                               {"smallIcon", entry.smallIcon},
                               {"fireTime", entry.fireTime.ToString("o")},
                               {"showInForeground", entry.showInForeground},
                               {"intentData", entry.intentData},
                               {"channel", entry.channel}}));
    try {
        Files::Write(schedulePath(), json.ToString());
    } catch (const std::exception& failure) {
        Log::Error("Could not keep the notifications in " + schedulePath() + ": " + failure.what());
    }
}

void DesktopNotificationsHandler::Initialize() {
    Log::Info(Format("Notifications: channel \"{0}\" ({1}: {2}), kept in {3}", ANDROID_CHANNEL_ID, ANDROID_CHANNEL_NAME,
                     ANDROID_CHANNEL_DESCRIPTION, schedulePath()));
    _isInitialized = true;
}

// Appends without looking for an earlier entry of the same guid, so sending the same data twice
// leaves two entries. Neither `data.condition` nor the permission is looked at here.
void DesktopNotificationsHandler::SendNotification(const NotificationData& data) {
    std::vector<ScheduledNotification> schedule = ReadSchedule();
    SendWith(data, [&](const ScheduledNotification& notification) { schedule.push_back(notification); });
    WriteSchedule(schedule);
}

// The answer arrives one frame later, as it would from a real dialog: `permissionType` keeps its
// old value until the routine has run to its end.
Routine DesktopNotificationsHandler::IERequestPermissions() {
    co_yield NextFrame{};
    _permissionType = NotificationsPermission::Type::Granted;
}

void DesktopNotificationsHandler::CancelAllScheduledNotifications() {
    // Keeps a cancel from creating the file where nothing was ever scheduled. A file that exists
    // stays, holding an empty array.
    if (Files::Exists(schedulePath()))
        WriteSchedule({});
}

} // namespace Tarn
