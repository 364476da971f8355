/*
 * Follows support requests from the settings menu through the service to its client, and client
 * events back to the service's listeners. Some tests use the service that the game starts itself,
 * whose desktop client only logs what it would do. Others start a second service on a recording
 * client, which keeps each request as text and can fire events from another thread. Requests count
 * only after installation, and events reach the listeners with the next step of the main loop.
 */
#include "engine/core/Tasks.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/runtime/ServiceLocator.h"
#include "game/services/TarnIntegrationsSupportService.h"
#include "game/ui/menus/SettingsMenuPanel.h"
#include "sdk/adapter/VantleSocialPlatform.h"
#include "support/TestDrawing.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

#include <thread>

namespace Testing {
namespace {

using namespace Tarn;
using BrindleTools::Game;
using BrindleTools::GameLocalUser;
using BrindleTools::GameSocialPlatform;
using Tarn::Service::TarnIntegrationsSupportService;

/// Keeps what it is asked, and delivers events from a thread of its own, as an outside client may.
class RecordingSupportClient final : public ISupportClient {
    REFLECTED(RecordingSupportClient, ISupportClient);

public:
    // Holds one text per call in the order of arrival, so that a single comparison checks order
    // and arguments together.
    std::vector<std::string> calls;
    EventsListener listener;

    void Install(const std::string& appId, const std::string& domain, const SupportInstallOptions& options) override {
        calls.push_back(Format("install {0} {1} {2} {3} {4}", appId, domain, options.enableLogging,
                               options.enableInAppNotification, options.screenOrientation));
    }
    // Setting the listener is not recorded, so it does not show up in the call counts that the
    // tests compare.
    void SetEventsListener(EventsListener events) override { listener = std::move(events); }
    void Login(const SupportData& userData) override {
        std::string text = "login";
        // Only the keys that are present are written, in the order in which the data holds them.
        // An absent user name therefore shows as a missing part of the text.
        for (const auto& [key, value] : userData)
            text += " " + key + "=" + value;
        calls.push_back(text);
    }
    void Logout() override { calls.emplace_back("logout"); }
    void ShowFAQs(const SupportData&) override { calls.emplace_back("faq"); }
    void ShowConversation(const SupportData&) override { calls.emplace_back("conversation"); }
    void RequestUnreadMessageCount(bool fromServer) override { calls.push_back(Format("count {0}", fromServer)); }

    // The service must have set its listener before this is called. The join makes the captured
    // references outlive the thread, and it means that the listener has returned by the time this
    // method does.
    void DeliverFromAnotherThread(const std::string& name, const SupportData& data) const {
        std::thread([&] { listener(name, data); }).join();
    }
};

DESCRIBE(RecordingSupportClient) {}

class SupportServiceTest : public TarnTest {
protected:
    /// A second service, on a recording client, started as the game starts its own.
    TarnIntegrationsSupportService& StartRecordingService() {
        Boot();
        auto client = Make<RecordingSupportClient>();
        // The reference has to be taken before the move: afterwards the service owns the client,
        // and this is the fixture's only way to reach it.
        _client = client;
        _service = Make<TarnIntegrationsSupportService>(std::move(client));
        _service->Initialize({});
        return *_service;
    }

    RecordingSupportClient& client() { return *_client; }

private:
    Own<TarnIntegrationsSupportService> _service;
    Ref<RecordingSupportClient> _client;
};

TEST_F(SupportServiceTest, TheGameInstallsTheDesktopClientAndTheMenuAsksForUnreadMessages) {
    BeginGame();
    ASSERT_TRUE(Game::instance()->services()->GetService<TarnIntegrationsSupportService>());
    ExpectInfo("Support: would install with the app id and no domain");
    // Showing the menu is enough to trigger the request for the unread count; no button is
    // pressed.
    panel<SettingsMenuPanel>().SetVisible(true);
    Step(3);
    ExpectInfo("Support: would ask for the unread message count from the server");
    panel<SettingsMenuPanel>().ShowSupport();
    Step(3);
    ExpectInfo("Support: would show the conversation");
    // The conversation's end, while the menu shows, asks again.
    ExpectInfo("Support: would ask for the unread message count", 1);
}

TEST_F(SupportServiceTest, TheSettingsMenuHasButtonsForHelpAndSupport) {
    Boot();
    Tap("Start Screen/Menu/Settings");
    Tap("Start Screen/Settings/Window/Tabs/Extras");
    // Gives the tab's page time to settle before the picture is taken and its buttons are tapped.
    StepSeconds(0.5);
    Photograph("settings-extras");
    Tap("Start Screen/Settings/Window/Pages/Extras/Help");
    ExpectInfo("Support: would show the FAQ");
    Tap("Start Screen/Settings/Window/Pages/Extras/Support");
    Step(3);
    ExpectInfo("Support: would show the conversation");
    // The shorter text also fits the request made "from the server", so both are counted: one from
    // opening the menu and one from the end of the conversation.
    ExpectInfo("Support: would ask for the unread message count", 2);
}

// The shipped configuration has the platform's app ids and no domain; this build installs with the Android one.
TEST_F(SupportServiceTest, InstallsWithTheAndroidIdAndLogsThePlayerIn) {
    StartRecordingService();
    // Starting the service makes two calls, the installation first and then the login of the
    // current user.
    ASSERT_EQ(client().calls.size(), 2U);
    // The two spaces in a row are the empty domain between the app id and the first option.
    EXPECT_EQ(client().calls[0], "install games-vantle_platform_18830462751309278-e9b7f0d4a1e6b2f  True True 1");
    EXPECT_THAT(client().calls[1], testing::StartsWith("login userId="));
}

TEST_F(SupportServiceTest, EventsReachTheServiceOnTheMainThread) {
    TarnIntegrationsSupportService& service = StartRecordingService();
    std::vector<int> counts;
    int started = 0;
    int ended = 0;
    bool offMainThread = false;
    service.onHelpshiftUnreadMessageCountUpdated.Add([&](int count) {
        counts.push_back(count);
        // The result is accumulated, so a single call on the wrong thread is remembered even if
        // later ones are on the right one.
        offMainThread |= !Tasks::IsMainThread();
    });
    service.onHelpshiftSessionStarted.Add([&] { ++started; });
    service.onHelpshiftSessionEnded.Add([&] { ++ended; });

    // Three events carry the name of the count, but only two numbers come out, 3 and 0: of the two
    // without a usable number, just one is passed on, as 0. The 9 belongs to an unknown event and
    // must not appear at all.
    const std::pair<std::string, SupportData> events[] = {
        {"receivedUnreadMessageCount", {{"count", "3"}}},
        {"receivedUnreadMessageCount", {}},
        {"receivedUnreadMessageCount", {{"count", "many"}}},
        {"helpshiftSessionStarted", {}},
        {"somethingElse", {{"count", "9"}}},
        {"helpshiftSessionEnded", {}},
    };
    for (const auto& [name, data] : events)
        client().DeliverFromAnotherThread(name, data);
    // The delivering threads have been joined, so a listener called directly would have filled the
    // list by now. That it is empty shows that the events wait for the next step.
    EXPECT_TRUE(counts.empty());
    Step();
    EXPECT_EQ(counts, (std::vector<int>{3, 0}));
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(SupportServiceTest, TheLoggedInUserFollowsTheLocalUser) {
    StartRecordingService();
    // Drops the install and login of the start, so that the list holds only what the user changes
    // cause.
    client().calls.clear();
    GameSocialPlatform& platform = *Game::instance()->socialPlatformController()->socialPlatform();
    using SocialPlatforms::VantlePlatform::VantleUser;
    const auto user = [](std::string id, std::string handle) -> Shared<GameLocalUser> {
        return MakeShared<VantleUser>(Vantle::CurrentProfile({std::move(id), std::move(handle)}, "en-US"));
    };
    platform.onLocalUserChanged.Fire(user("p-1", ""));
    platform.onLocalUserChanged.Fire(user("p-2", "Wren"));
    // A plain local user stands for nobody being logged in: the logout is sent and no login
    // follows it. The two changes before show that each new user is logged in only after a logout,
    // and that an empty handle leaves out userName.
    platform.onLocalUserChanged.Fire(MakeShared<GameLocalUser>());
    EXPECT_EQ(client().calls, (std::vector<std::string>{"logout", "login userId=p-1", "logout",
                                                        "login userId=p-2 userName=Wren", "logout"}));
}

TEST_F(SupportServiceTest, TheDesktopClientTellsOfItsIdsWithoutNamingThem) {
    const Own<DesktopSupportClient> client = Make<DesktopSupportClient>();
    // Only enableLogging is given, so the message shows the defaults of the other options, False
    // and 0. It says that there is an app id and a domain but contains neither value.
    client->Install("games-app-12345", "help.example", {.enableLogging = true});
    EXPECT_THAT(TakeLogged(LogLevel::Log, "Support: "),
                testing::ElementsAre("Support: would install with the app id at the domain, with enableLogging True, "
                                     "enableInAppNotification False, screenOrientation 0"));
}

TEST_F(SupportServiceTest, RequestsBeforeInstallationAreIgnored) {
    auto client = Make<RecordingSupportClient>();
    // The reference is taken before the move and stays valid, because the service that owns the
    // client lives until the end of the test.
    RecordingSupportClient& calls = *client;
    TarnIntegrationsSupportService service(std::move(client));
    // Initialize has not been called on this service, so each of the three requests must be
    // dropped before it reaches the client.
    service.ShowSupport();
    service.ShowSupportFAQ();
    service.CheckForUnreadMessages();
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_FALSE(service.isInstalled());
}

} // namespace
} // namespace Testing
