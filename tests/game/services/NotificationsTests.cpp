/*
 * Checks when notifications fire, what they say and when they are scheduled or cancelled. Pausing
 * the frame loop and stepping it makes `NotificationsManager` write its schedule and the time of
 * the pause, and resuming empties the schedule and compares the absence with a threshold of 30
 * seconds. The tests read the result back from the desktop handler's schedule, the user's
 * settings, a shared counter and the log. A change of the pause state takes effect at the next
 * step, so each one is followed by a `Step`.
 */
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/Frame.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/state/SharedVariableReference.h"
#include "game/services/NotificationsManager.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using BrindleTools::Game;
using BrindleTools::IGameSettings;
using BrindleTools::SettingType;
using testing::ElementsAre;
using testing::Field;

/// A condition that holds while the test says so.
class SwitchCondition final : public BrindleTools::Condition {
    REFLECTED(SwitchCondition, Condition);

public:
    // The test keeps its own pointer to the condition and flips this while the manager holds the
    // notification.
    bool isOn = true;

private:
    void SetupInternal() override {}
    void TeardownInternal() override {}
    bool EvaluateInternal() override { return isOn; }
};

DESCRIBE(SwitchCondition) {}

/// The desktop's handler, but with a notification that the player tapped.
class TappedNotificationsHandler final : public INotificationsHandler {
    REFLECTED(TappedNotificationsHandler, INotificationsHandler);

public:
    // Ready from the start, so the manager can use it without initialising it first.
    bool isInitialized() const override { return true; }
    NotificationsPermission::Type permissionType() const override { return NotificationsPermission::Type::Granted; }
    void Initialize() override {}
    void SendNotification(const NotificationData&) override {}
    // The `co_return` makes this a coroutine that ends at once. Without it the function would have
    // no routine to return.
    Routine IERequestPermissions() override { co_return; }
    std::string GetIntentData() override { return "notif_tapped"; }
    std::optional<ScheduledNotification> GetLastRespondedNotification() override {
        return ScheduledNotification{.title = "Hello", .text = "Come back"};
    }
    void CancelAllScheduledNotifications() override {}
    void CancelAllDisplayedNotifications() override {}
};

DESCRIBE(TappedNotificationsHandler) {}

TEST(NotificationTimeTest, TheDelayCountsFromTheNextAnchorHour) {
    NotificationData data;
    data.hours = 12;
    const DateTime day(2030, 3, 10);
    // The anchor is nine o'clock. At 08:00 it is still ahead, so twelve hours after it is 21:00
    // the same day. At 09:00 exactly it has already passed, and the notification moves to 21:00
    // the next day.
    const std::pair<DateTime, DateTime> cases[] = {
        {day.AddHours(8), day.AddHours(21)},
        {day.AddHours(9), day.AddDays(1).AddHours(21)},
        {day.AddHours(9).AddMinutes(1), day.AddDays(1).AddHours(21)},
        {day.AddHours(20).AddMinutes(59), day.AddDays(1).AddHours(21)},
        {day.AddHours(23).AddMinutes(59), day.AddDays(1).AddHours(21)},
    };
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(data.When(now).ToString("o"), expected.ToString("o")) << now.ToString("o");

    data.days = 1;
    data.minutes = 30;
    data.seconds = 5;
    // From 08:00 the anchor is 09:00 on 10 March. One day, 12 hours, 30 minutes and 5 seconds
    // later it is 21:30:05 on 11 March.
    EXPECT_EQ(data.When(day.AddHours(8)).ToString("s"), "2030-03-11T21:30:05");
}

TEST(EmojiConversionTest, HexCodePointsBecomeCharactersAndWhatIsNoCharacterStays) {
    // This test has no fixture, so it has to start catching the log itself before it can expect an
    // error.
    CaptureLog();
    EXPECT_EQ(NotificationsManager::ConvertUnicodeEmojis(""), "");
    EXPECT_EQ(NotificationsManager::ConvertUnicodeEmojis("smile 0x1F600!"), "smile \U0001F600!");
    // Two digits are too few to count as a code point and stay as they are, while four digits for
    // the same character are converted.
    EXPECT_EQ(NotificationsManager::ConvertUnicodeEmojis("0x41 and 0x0041"), "0x41 and A");
    // A player may be named anything: a bad match stays as written, and the rest is still converted.
    EXPECT_EQ(NotificationsManager::ConvertUnicodeEmojis("0xD800 0x110000 0x1F34E"), "0xD800 0x110000 \U0001F34E");
    // D800 is half of a surrogate pair and 110000 is one past the last code point, 10FFFF. Each of
    // the two logs an error that quotes the whole text.
    ExpectError("Local notification error parsing unicode emojis: 0xD800 0x110000 0x1F34E", 2);
}

class NotificationsTest : public TarnTest {
protected:
    explicit NotificationsTest(const std::vector<ContentFile>& content = {}) {
        // Content has to be added before the game begins, or the manager would start without it.
        if (!content.empty())
            AddContent(content);
        BeginGame();
        // Starting the game already cancels notifications once. Taking that line away here lets
        // the tests count exactly one cancellation on their own resume.
        TakeLogged(LogLevel::Log, "Notifications cancelled.");
    }

    static NotificationsManager& manager() { return *NotificationsManager::instance(); }
    static IGameSettings& settings() { return *Game::instance()->gameController()->settings(); }
    static std::vector<ScheduledNotification> schedule() { return DesktopNotificationsHandler::ReadSchedule(); }
    static int awayCount() {
        // The reference finds the counter by its name, so this reads the same shared value that
        // the manager raises.
        SharedIntReference count("Notifications.away_count");
        return count.value();
    }
};

TEST_F(NotificationsTest, RemindersGetTheirTimesOnPauseAndAreCancelledOnResume) {
    ASSERT_EQ(manager().notifications().size(), 2U);
    EXPECT_TRUE(schedule().empty());

    Frame::SetPaused(true);
    Step();
    const std::vector<ScheduledNotification> scheduled = schedule();
    ASSERT_EQ(scheduled.size(), 2U);
    // Taken after the scheduling, so a fire time later than this also lies after the pause.
    const DateTime now = DateTime::Now();
    for (const ScheduledNotification& notification : scheduled) {
        EXPECT_GT(notification.fireTime, now);
        EXPECT_EQ(notification.channel, "default");
    }
    EXPECT_EQ(scheduled[0].intentData, "notif_miss_you");
    EXPECT_EQ(scheduled[0].title, "Your quimbles are waiting \U0001F95A");
    // Before the keeper has given a name, the station calls them what it always does.
    EXPECT_EQ(scheduled[0].text, "The island has been quiet without you, keeper. Come and see them.");
    // The fire time depends on the next anchor hour and not on the exact moment, so working it out
    // again a little later gives the same answer while both moments lie on the same side of nine
    // o'clock.
    EXPECT_EQ(scheduled[0].fireTime.ToString("o"), manager().notifications()[0].When(now).ToString("o"));
    std::string paused;
    ASSERT_TRUE(settings().TryGetString(SettingType::User, "last_paused_timestamp", paused));
    // The pause is stored in UTC, so a change of time zone or of summer time during the absence
    // does not alter its length.
    EXPECT_THAT(paused, testing::EndsWith("Z"));
    EXPECT_LT(std::abs((DateTime::UtcNow() - DateTime::TryParse(paused).value()).totalSeconds()), 0.1);
    EXPECT_THAT(TakeLogged(LogLevel::Log, "Notification Scheduled: [T="), testing::SizeIs(2));

    // One second short of the threshold: the reminders are cancelled, but the return does not
    // count as one from an absence.
    StepSeconds(29);
    Frame::SetPaused(false);
    Step();
    EXPECT_TRUE(schedule().empty());
    ExpectInfo("Notifications cancelled.", 1);
    EXPECT_EQ(awayCount(), 0);

    Frame::SetPaused(true);
    Step();
    StepSeconds(30);
    std::vector<std::pair<bool, int>> heard;
    // Subscribed while the game is already paused, so the resume is the one event it hears, with
    // the count as it stands after being raised.
    manager().onApplicationPaused.Add([&](bool isPaused, int count) { heard.emplace_back(isPaused, count); });
    Frame::SetPaused(false);
    Step();
    EXPECT_EQ(awayCount(), 1);
    EXPECT_THAT(heard, ElementsAre(std::pair(false, 1)));
}

TEST_F(NotificationsTest, AfterTheEndingNothingIsScheduledButAReturnIsStillCounted) {
    settings().TrySetBool(SettingType::User, "game_complete", true);
    Frame::SetPaused(true);
    Step();
    EXPECT_TRUE(schedule().empty());
    // The round of scheduling still runs and logs its end. It just puts nothing in the schedule.
    ExpectInfo("Notifications scheduled.", 1);
    StepSeconds(31);
    Frame::SetPaused(false);
    Step();
    ExpectInfo("Notifications cancelled.", 1);
    EXPECT_EQ(awayCount(), 1);
}

TEST_F(NotificationsTest, OnlyThoseWhoseConditionHoldsAtThePauseAreScheduled) {
    auto condition = MakeShared<SwitchCondition>();
    condition->isOn = false;
    NotificationData data;
    data.adhocTitleText = "Only sometimes";
    data.adhocBodyText = "It depends.";
    data.condition = condition;
    // Copied before its fields are changed: it shares the body with `data` but has no condition
    // and does not wait for a pause.
    NotificationData shown = data;
    shown.condition = nullptr;
    shown.showInForeground = true;
    shown.adhocTitleText = "At once";
    manager().ScheduleTempNotifications({data, shown});
    // Only the one for the foreground is scheduled at once. The other waits for the pause, where
    // its condition will be asked.
    ASSERT_EQ(schedule().size(), 1U);
    EXPECT_EQ(schedule()[0].title, "At once");

    Frame::SetPaused(true);
    Step();
    // Turned on after the pause has been handled, to show that the condition is asked then and not
    // again later.
    condition->isOn = true;
    EXPECT_THAT(schedule(), testing::Not(testing::Contains(Field(&ScheduledNotification::title, "Only sometimes"))));
    // The game's own two reminders and the one that was sent at once.
    EXPECT_EQ(schedule().size(), 3U);
}

TEST_F(NotificationsTest, TooLongATitleIsLoggedAndSentWhole) {
    NotificationData data;
    // One character more than the 45 that the warning allows.
    data.adhocTitleText = std::string(46, 'a');
    data.adhocBodyText = "Fine.";
    data.showInForeground = true;
    manager().ScheduleTempNotifications({data});
    ExpectWarning("NotificationData.GetTitleText(): Notification title text is empty or too long. Max length is 45.");
    ASSERT_EQ(schedule().size(), 1U);
    EXPECT_EQ(schedule()[0].title, std::string(46, 'a'));
    // Scheduled at a pause, it is sent and logged, and warned of once.
    data.showInForeground = false;
    data.adhocBodyText = "";
    manager().ScheduleTempNotifications({data});
    Frame::SetPaused(true);
    Step();
    ExpectWarning("Notification title text is empty or too long. Max length is 45.", 1);
    EXPECT_TRUE(TakeLogged(LogLevel::Warning, "body").empty()) << "a body is sent whatever its length";
    ExpectInfo("]Text=" + std::string(46, 'a'), 1);
    // The first one is still there, then come the game's two reminders, and the temporary one is
    // last, at index 3.
    ASSERT_EQ(schedule().size(), 4U);
    EXPECT_EQ(schedule()[3].title, std::string(46, 'a'));
    // Resuming empties the schedule, so the debug notification below is the only one in it.
    Frame::SetPaused(false);
    Step();

    NotificationData debug;
    debug.adhocTitleText = "Check";
    debug.adhocBodyText = "One, two.";
    debug.showInForeground = true;
    manager().SendDebugNotification(debug);
    ASSERT_EQ(schedule().size(), 1U);
    EXPECT_EQ(schedule()[0].title, "[Debug] Check");
    // Even a debug notification counts from the anchor: three seconds after nine, today if it is
    // not yet nine and otherwise tomorrow.
    EXPECT_EQ(schedule()[0].fireTime,
              DateTime::Now().date().AddDays(DateTime::Now().hour() >= 9 ? 1 : 0).AddHours(9).AddSeconds(3));
}

class LocalizedNotificationsTest : public NotificationsTest {
protected:
    // The package has an entry for the title and none for a body, so a notification that uses it
    // can be localised in part.
    LocalizedNotificationsTest()
        : NotificationsTest(
              {{"test/Notes", R"({ "type": "BrindleTools.TextLocalizationPackage", "$address": "NOTE_Text",
            "_packageCode": "NOTE", "_localizationEntries": [
              { "_localizationId": "title", "_draftLocalization": "Back soon, {Player.name}?" } ] })"}}) {}
};

TEST_F(LocalizedNotificationsTest, ALocalizedTitleWithoutALocalizedBodyTakesTheAdHocBody) {
    NotificationData data;
    // The localised title takes precedence over the ad hoc one set on the next line.
    data.setLocalizedTitleText(TextLocalizationReference("NOTE", "title"));
    data.adhocTitleText = "Not this one";
    data.adhocBodyText = "But this body.";
    data.showInForeground = true;
    manager().ScheduleTempNotifications({data});
    ASSERT_EQ(schedule().size(), 1U);
    // The name that fills the placeholder is not fixed here, so the test checks the text before it
    // and that the placeholder itself is gone.
    EXPECT_THAT(schedule()[0].title, testing::StartsWith("Back soon, "));
    EXPECT_THAT(schedule()[0].title, testing::Not(testing::HasSubstr("{Player.name}")));
    EXPECT_EQ(schedule()[0].text, "But this body.");
}

TEST_F(NotificationsTest, PermissionIsAskedForOnce) {
    EXPECT_EQ(manager().permissionStatus(), NotificationsPermission::Type::HaveNotAsked);
    // The request is a routine that goes on as the game steps, so the answer is awaited with
    // `StepUntil` and not read at once.
    manager().StartRoutine(manager().RequestNotificationsPermissions());
    ASSERT_TRUE(StepUntil([] { return manager().permissionStatus() != NotificationsPermission::Type::HaveNotAsked; }));
    EXPECT_EQ(manager().permissionStatus(), NotificationsPermission::Type::Granted);
}

TEST_F(NotificationsTest, ATapIsReportedAndUnreadableTimesAreNoAbsence) {
    std::vector<std::string> sent;
    // Hears every call to the publisher's library and keeps those about a tap. The arguments are
    // joined into one text so that the name is found wherever it stands.
    library.onCall.Add([&](const std::string&, const Vantle::ForeignArguments& values) {
        if (const std::string call = Strings::Join(values, " ");
            call.find("LocalNotificationTapped") != std::string::npos)
            sent.push_back(call);
    });
    // From here on the manager believes that the player tapped a notification. The tap is reported
    // at the resume, once, and not at the pause.
    manager().UseNotificationsHandler(Make<TappedNotificationsHandler>());
    Frame::SetPaused(true);
    Step();
    EXPECT_TRUE(sent.empty());
    Frame::SetPaused(false);
    Step();
    ExpectInfo("NotificationsManager.LogLocalNotificationTappedAnalyticEvent Hello | Come back | notif_tapped");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_THAT(sent[0], testing::HasSubstr(R"(game.inGame.ProjectTarn.LocalNotificationTapped {)"));
    EXPECT_THAT(sent[0], testing::HasSubstr(R"("notificationId":"notif_tapped")"));

    // A time that cannot be read logs an error and counts as no absence, so a damaged setting
    // cannot raise the counter.
    EXPECT_FALSE(manager().IsPauseDurationThresholdMet("yesterday", DateTime::UtcNow().ToString("o")));
    ExpectError("Failed to parse one or both of the timestamps.");
    // The later time comes first. Exactly 30 seconds is enough, and 29 is not.
    EXPECT_TRUE(manager().IsPauseDurationThresholdMet("2030-01-01T00:00:30.0000000Z", "2030-01-01T00:00:00.0000000Z"));
    EXPECT_FALSE(manager().IsPauseDurationThresholdMet("2030-01-01T00:00:29.0000000Z", "2030-01-01T00:00:00.0000000Z"));
}

} // namespace
} // namespace Testing
