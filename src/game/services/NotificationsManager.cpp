/*
 * Reacts to the game going to the background and coming back. On a pause it stores the time in the
 * user settings and passes the notifications to the handler; on a return it reports a tap,
 * compares the absence with the stored time and cancels what was scheduled. Two lists feed the
 * scheduling: one rebuilt from the assets whenever a handler is set, and a temporary one that
 * gathers requests until the next pause or return empties it. Without an initialized handler a
 * pause or return has no effect beyond a log line.
 */
#include "game/services/NotificationsManager.h"

#include "engine/core/Strings.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/ServiceLocator.h"
#include "framework/state/IVariableService.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"

#include <regex>

namespace Tarn {

DESCRIBE(NotificationsManager) {
    using Self = NotificationsManager;
    type.Field("_numApplicationPaused", &Self::_numApplicationPaused)
        .Field("_notifications", &Self::_notifications)
        .Field("pauseDurationThreshold", &Self::pauseDurationThreshold);
}

namespace {

// Null as soon as one link of the chain is absent, so callers test the result before they use it.
Ref<IGameSettings> gameSettings() {
    const Ref<Game> game = Game::instance();
    const auto controller = game ? game->gameController() : nullptr;
    return controller ? controller->settings() : nullptr;
}

bool isVariableServiceInitialized() {
    const Ref<Game> game = Game::instance();
    const auto services = game ? game->services() : nullptr;
    const auto variables = services ? services->GetVariableService() : nullptr;
    return variables && variables->isInitialized();
}

} // namespace

void NotificationsManager::Awake() {
    ComponentSingleton::Awake();
    // A second instance must not set up a handler of its own, and a handler that was given before
    // Awake is kept instead of being replaced by the desktop one.
    if (instance() != this || _notificationsHandler)
        return;
    UseNotificationsHandler(Make<DesktopNotificationsHandler>());
}

// Takes ownership and calls the handler at once, so it must not be null.
void NotificationsManager::UseNotificationsHandler(Own<INotificationsHandler> handler) {
    _notificationsHandler = std::move(handler);
    _notificationsHandler->Initialize();
    ProcessNotificationsObjects();
}

void NotificationsManager::ProcessNotificationsObjects() {
    // Cleared first, so that setting another handler does not double the entries. Empty slots are
    // skipped, so indexes can differ between the two lists: assets {A, null, B} give the data {A,
    // B}.
    _notificationData.clear();
    for (const Ref<NotificationObject>& notification : _notifications)
        if (notification)
            _notificationData.push_back(notification->notificationData);
}

void NotificationsManager::OnApplicationPause(bool isPaused) {
    Log::Info(Format("OnApplicationPause {0}", isPaused));
    if (!_notificationsHandler || !_notificationsHandler->isInitialized())
        return;
    if (isPaused) {
        if (const Ref<IGameSettings> settings = gameSettings())
            settings->TrySetString(SettingType::User, LAST_PAUSED_TIMESTAMP_SETTING, DateTime::UtcNow().ToString("o"));
        ScheduleNotifications();
    } else {
        // The tap is read first, because CancelNotifications below removes both the scheduled and
        // the displayed notifications.
        CheckLastRespondedNotification();
        if (IsPauseDurationThresholdMet(DateTime::UtcNow().ToString("o"), LastPausedTimestamp()))
            IncrementCount(isPaused);
        CancelNotifications();
    }
    // The clearing must come before the event: entries that a listener adds in answer would
    // otherwise be wiped out at once.
    _notificationDataTemp.clear();
    ActionHelper::FireAction(onRequestUpdateTempNotifications);
}

// Can be called directly, so it tests the handler itself. It does not empty the temporary list; a
// second call sends both lists again.
void NotificationsManager::ScheduleNotifications() {
    if (_notificationsHandler && _notificationsHandler->isInitialized()) {
        HandleAppFocusNotifications(_notificationData);
        HandleAppFocusNotifications(_notificationDataTemp);
    }
    Log::Info("Notifications scheduled.");
}

void NotificationsManager::CancelNotifications() {
    if (_notificationsHandler && _notificationsHandler->isInitialized()) {
        _notificationsHandler->CancelAllScheduledNotifications();
        _notificationsHandler->CancelAllDisplayedNotifications();
    }
    Log::Info("Notifications cancelled.");
}

void NotificationsManager::HandleAppFocusNotifications(const std::vector<NotificationData>& list) {
    if (!Game::instance() || !isVariableServiceInitialized())
        return;
    const Ref<IGameSettings> settings = gameSettings();
    bool isGameComplete = false;
    // A setting that cannot be read counts as not complete, so reminders still go out.
    if (settings && settings->TryGetBool(SettingType::User, "game_complete", isGameComplete) && isGameComplete)
        return;
    for (const NotificationData& data : list) {
        // Conditions are evaluated at the moment of scheduling, not when the list was built. An
        // entry without a condition is sent.
        if (data.condition && !data.condition->Evaluate())
            continue;
        // Used without a test here, because ScheduleNotifications has already checked the handler.
        _notificationsHandler->SendNotification(data);
        // One reading of the clock serves both calls, so the logged delay is measured from the
        // same instant as the fire time.
        const DateTime now = DateTime::Now();
        Log::Info(
            "Notification Scheduled: " + DescribeFireTime(INotificationsHandler::GetNotificationTime(data, now), now) +
            "Text=" + data.EvaluatedTitleText());
    }
}

// While the status is still HaveNotAsked, another call stops the running request and starts a new
// one. The routine handle is not reset, so a call after the answer yields on the earlier request.
// With no handler and no earlier request it ends without waiting.
Routine NotificationsManager::RequestNotificationsPermissions() {
    if (_notificationsHandler && permissionStatus() == NotificationsPermission::Type::HaveNotAsked) {
        if (_requestPermissionsRoutine)
            StopRoutine(_requestPermissionsRoutine);
        _requestPermissionsRoutine = StartRoutine(_notificationsHandler->IERequestPermissions());
    }
    if (_requestPermissionsRoutine)
        co_yield _requestPermissionsRoutine;
}

// Without a handler this also says HaveNotAsked, which is why RequestNotificationsPermissions
// tests the handler as well as the status.
NotificationsPermission::Type NotificationsManager::permissionStatus() const {
    return _notificationsHandler ? _notificationsHandler->permissionType()
                                 : NotificationsPermission::Type::HaveNotAsked;
}

void NotificationsManager::ScheduleTempNotifications(const std::vector<NotificationData>& list) {
    for (const NotificationData& data : list) {
        // The second branch tests the flag again so that a foreground entry without a handler is
        // dropped, not moved to the temporary list. Foreground entries are sent without evaluating
        // their condition.
        if (data.showInForeground && _notificationsHandler)
            _notificationsHandler->SendNotification(data);
        else if (!data.showInForeground)
            _notificationDataTemp.push_back(data);
    }
}

// The condition and the delay of the source are not copied. With showInForeground false, the copy
// waits for the next pause like other temporary entries.
void NotificationsManager::SendDebugNotification(const NotificationData& data) {
    NotificationData debug;
    debug.adhocTitleText = "[Debug] " + data.adhocTitleText;
    debug.adhocBodyText = data.adhocBodyText;
    debug.showInForeground = data.showInForeground;
    debug.androidIcon = data.androidIcon;
    debug.iosImage = data.iosImage;
    debug.iosAudio = data.iosAudio;
    debug.seconds = MIN_SECONDS;
    ScheduleTempNotifications({debug});
}

std::string NotificationsManager::ConvertUnicodeEmojis(const std::string& text) {
    if (text.empty())
        return text;
    // The match takes as many digits as it can, up to six, so hex letters right behind a code are
    // read as part of it: "0x1F600bad" is taken as 0x1F600B, which is above 0x10FFFF and therefore
    // stays as written.
    static const std::regex kCodePoint("0x[0-9A-Fa-f]{4,6}");
    std::string converted;
    auto rest = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), kCodePoint), end; match != end; ++match) {
        converted.append(rest, (*match)[0].first);
        rest = (*match)[0].second;
        const std::string written = match->str();
        // The first two characters, "0x", are cut off. Six hex digits at most cannot overflow an
        // unsigned long, so the conversion does not throw.
        const unsigned long codePoint = std::stoul(written.substr(2), nullptr, 16);
        // The second range holds the UTF-16 surrogates. A character written as two surrogate codes
        // is therefore not joined, and both stay as text.
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            // The text may hold a player's name: leave what is no character as it is.
            Log::Error(
                Format("{0} is no code point\nLocal notification error parsing unicode emojis: {1}", written, text));
            converted += written;
        } else {
            Strings::Append(converted, static_cast<char32_t>(codePoint));
        }
    }
    // Adds what follows the last match, or the whole text when nothing matched.
    converted.append(rest, text.cend());
    return converted;
}

std::string NotificationsManager::LastPausedTimestamp() const {
    std::string last;
    const Ref<IGameSettings> settings = gameSettings();
    if (settings && settings->TryGetString(SettingType::User, LAST_PAUSED_TIMESTAMP_SETTING, last))
        return last;
    // Used when there are no settings or no stored time. This is local time in the default format,
    // unlike the UTC text stored on a pause; the comparison converts both to UTC.
    return DateTime::Now().ToString();
}

bool NotificationsManager::IsPauseDurationThresholdMet(const std::string& current, const std::string& last) const {
    const std::optional<DateTime> currentTime = DateTime::TryParse(current);
    const std::optional<DateTime> lastTime = DateTime::TryParse(last);
    if (!currentTime || !lastTime) {
        Log::Error("Failed to parse one or both of the timestamps.");
        return false;
    }
    // The difference is negative after a normal absence, hence the absolute value below: paused at
    // 12:00:00 and back at 12:00:45 gives -45, which counts as 45 and meets a threshold of 30.
    // Exactly 30 meets it too.
    const TimeSpan away = lastTime->ToUtc() - currentTime->ToUtc();
    return std::abs(away.totalSeconds()) >= pauseDurationThreshold;
}

void NotificationsManager::CheckLastRespondedNotification() {
    const std::optional<ScheduledNotification> responded = _notificationsHandler->GetLastRespondedNotification();
    if (!responded)
        return;
    const std::string intentData = _notificationsHandler->GetIntentData();
    Log::Info("NotificationsManager.LogLocalNotificationTappedAnalyticEvent " + responded->title + " | " +
              responded->text + " | " + intentData);
    Vantle::ProjectTarn::LocalNotificationTapped event;
    event.notificationId = intentData;
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
}

// Without an initialized variable service or a valid reference, neither the variable nor the event
// changes anything. The value is stored before the event, so a listener that reads the variable
// finds the count it was given: from 4, it stores 5 and raises (false, 5).
void NotificationsManager::IncrementCount(bool isPaused) {
    if (!isVariableServiceInitialized() || !_numApplicationPaused.isValid())
        return;
    const int count = _numApplicationPaused.value() + 1;
    _numApplicationPaused.setValue(count);
    ActionHelper::FireAction(onApplicationPaused, isPaused, count);
}

} // namespace Tarn
