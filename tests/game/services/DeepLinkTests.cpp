/*
 * Boots the game with one extra video in its content and follows a deep link from the desktop
 * attribution client through `AppsFlyerManager` to the setting that unlocks the video. The
 * content, the link and any prepared answers of the publisher's library have to be in place before
 * the boot, so the fixtures arrange them in their constructors and boot in `SetUp`. Later links
 * are handed straight to the manager's `OnDeepLink`. The last test reads links without a game.
 */
#include "engine/platform/Files.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/IGameSettings.h"
#include "game/services/AppsFlyerManager.h"
#include "sdk/local/JavaObjects.h"
#include "support/TestLog.h"
#include "support/game/TestTarn.h"

namespace Testing {
namespace {

using namespace Tarn;
using BrindleTools::Game;
using BrindleTools::SettingType;

std::string GameContent(std::string_view name) {
    return Engine::Files::Read(std::string(TARN_SOURCE_DIR) + "/content/" + std::string(name) + ".json");
}

/// The game's own controller and settings, with one video more.
std::string ControllerWithAVideo() {
    // The new entry goes right after the opening bracket and ends in a comma, so the list must
    // already have an entry. The anchor has to match the file's text to the letter, spaces
    // included.
    std::string json = GameContent("config/Controller");
    const std::string_view anchor = R"("_videoData": [)";
    json.insert(json.find(anchor) + anchor.size(), R"("test/Episode", )");
    return json;
}

std::string SettingsWithAVideo() {
    // These are the two names that the test's video gives for its unlocked and watched settings.
    // Without them there would be nothing to store its state in.
    std::string json = GameContent("config/Settings");
    const std::string_view anchor = R"({ "_settingName": "game_complete" },)";
    json.insert(json.find(anchor) + anchor.size(),
                R"({ "_settingName": "episode_one_unlocked" }, { "_settingName": "episode_one_watched" },)");
    return json;
}

class DeepLinkTest : public TarnTest {
protected:
    explicit DeepLinkTest(std::optional<std::string> link = {}, bool useDeepLinking = true) {
        AddContent({{"config/Controller", ControllerWithAVideo()},
                    {"config/Settings", SettingsWithAVideo()},
                    {"test/Episode", R"({ "type": "VideoData", "videoId": "episode_one",
                        "settingUnlockedName": "episode_one_unlocked", "settingWatchedName": "episode_one_watched" })"}});
        // Changes the game's own attribution settings in place, so every other value in them stays
        // as the game ships it.
        if (!useDeepLinking) {
            std::string attribution = GameContent("config/Attribution");
            const std::string_view on = R"("useDeepLinking": true)";
            attribution.replace(attribution.find(on), on.size(), R"("useDeepLinking": false)");
            AddContent({{"config/Attribution", attribution}});
        }
        DesktopAttributionClient::OpenLink(std::move(link));
    }

    void SetUp() override {
        Boot();
        // Subscribed after the boot, so `unlocked` leaves out what the opening link did and
        // records only what happens later.
        controller().OnVideoUnlockedInLibrary.Add([this](const std::string& id) { unlocked.push_back(id); });
    }

    static bool IsUnlocked() {
        bool isUnlocked = false;
        // A setting that cannot be found counts as locked, just like one that is false.
        return Game::instance()->gameController()->settings()->TryGetBool(SettingType::User, "episode_one_unlocked",
                                                                          isUnlocked) &&
               isUnlocked;
    }

    std::vector<std::string> unlocked;
};

class OpenedByALinkTest : public DeepLinkTest {
protected:
    OpenedByALinkTest() : DeepLinkTest("tarn://open?deep_link_value=episode_one&campaign=spring") {}
};

TEST_F(OpenedByALinkTest, ALinkUnlocksItsVideoOnce) {
    EXPECT_TRUE(IsUnlocked());
    ExpectInfo("AppsFlyerManager - HandleDirectDeepLink - Processing direct deep link.");
    ExpectInfo("AppsFlyerManager - HandleDeepLinkBehavior - deep_linkValue = episode_one");
    ExpectInfo("AppsFlyerManager - AppsFlyer SDK initialized.");
    ExpectInfo("AppsFlyerManager initialized.");
    EXPECT_TRUE(TakeLogged(LogLevel::Log, "with its key").empty());

    AppsFlyerManager::instance()->OnDeepLink(
        DesktopAttributionClient::ReadLink("tarn://open?deep_link_value=episode_one"));
    Step();
    // The first unlocking took place during the boot, before the listener was added. The same link
    // again finds the video unlocked and raises no second event.
    EXPECT_TRUE(unlocked.empty());
    EXPECT_TRUE(IsUnlocked());
}

class OpenedByAMalformedLinkTest : public DeepLinkTest {
protected:
    // A percent sign needs two hexadecimal digits after it, and here there is one.
    OpenedByAMalformedLinkTest() : DeepLinkTest("tarn://open?deep_link_value=%E") {}
};

TEST_F(OpenedByAMalformedLinkTest, AMalformedLinkUnlocksNothing) {
    ExpectError("AppsFlyerManager - OnDeepLink - Deep link error!");
    EXPECT_FALSE(IsUnlocked());
    // Goes on through the other outcomes that unlock nothing: no link found, a link without a
    // value, and a deferred link without its parameters.
    AppsFlyerManager::instance()->OnDeepLink({.status = DeepLinkStatus::NotFound});
    ExpectError("AppsFlyerManager - OnDeepLink - Deep link not found!");
    AppsFlyerManager::instance()->OnDeepLink(DesktopAttributionClient::ReadLink("tarn://open?campaign=spring"));
    ExpectInfo("AppsFlyerManager - HandleDeepLinkBehavior - deep_linkValue = ");
    AppsFlyerManager::instance()->OnDeepLink({.status = DeepLinkStatus::Found, .isDeferred = true});
    ExpectInfo("AppsFlyerManager - HandleDeferredDeepLink - deepLinkParamsDictionary is null!");
    Step();
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(IsUnlocked());
}

class OpenedWithoutDeepLinksTest : public DeepLinkTest {
protected:
    OpenedWithoutDeepLinksTest() : DeepLinkTest("tarn://open?deep_link_value=episode_one&secret=s3cr3t", false) {}
};

TEST_F(OpenedWithoutDeepLinksTest, WithoutDeepLinksTheLinkIsLeftAloneAndNotLogged) {
    ExpectInfo("AppsFlyerManager - AppsFlyer SDK deep linking is disabled");
    ExpectInfo("without a receiver of deep links");
    // Gives a link that was merely delayed a few frames to arrive before the test concludes that
    // it was left alone.
    Step(3);
    EXPECT_FALSE(IsUnlocked());
    EXPECT_TRUE(TakeLogged(LogLevel::Log, "s3cr3t").empty()) << "a link may carry anything";
    // The handler is subscribed all the same.
    AppsFlyerManager::instance()->OnDeepLink(
        DesktopAttributionClient::ReadLink("tarn://open?deep_link_value=episode_one"));
    // The setting keeps the client from delivering links. It does not stop the handler from acting
    // on one that reaches it.
    EXPECT_TRUE(IsUnlocked());
}

class AttributionRefusedTest : public DeepLinkTest {
protected:
    AttributionRefusedTest() : DeepLinkTest("tarn://open?deep_link_value=episode_one") {
        // Has to be queued here, because `SetUp` boots the game right after construction and the
        // question is asked then.
        library.AnswerNext("shouldEnablePlayerAttribution", false);
    }
};

TEST_F(AttributionRefusedTest, APlayerWhomThePublisherRefusesIsNotAttributed) {
    ExpectInfo("AppsFlyerManager initialized.");
    // The line expected above has no hyphen after the name, so this prefix matches just what the
    // manager says once it gets to work.
    EXPECT_TRUE(TakeLogged(LogLevel::Log, "AppsFlyerManager - ").empty());
    EXPECT_TRUE(TakeLogged(LogLevel::Log, "Attribution: ").empty());
    Step(3);
    EXPECT_FALSE(IsUnlocked());
}

TEST_F(DeepLinkTest, NeitherThePlayerIdNorTheAppIdIsLoggedByTheClient) {
    const std::optional<std::string> player = AppsFlyerManager::ActivePlayerId();
    ASSERT_TRUE(player && !player->empty());
    const std::vector<std::string> told = TakeLogged(LogLevel::Log, "Attribution: ");
    // Also guards the next check, since `Each` holds for an empty list and would pass if the
    // client had logged nothing.
    EXPECT_THAT(told, testing::Contains("Attribution: would name the player"));
    EXPECT_THAT(told, testing::Each(testing::Not(testing::HasSubstr(*player))));

    // Answers the next request for the profile with an error. The caller gets an empty optional,
    // and the code and the text both end up in the warning.
    library.AnswerNext("getCurrentProfile", Vantle::Java::Failure(7, "offline"));
    EXPECT_FALSE(AppsFlyerManager::CurrentProfile());
    ExpectWarning("AppsFlyerManager - Could not get current profile from Vantle SDK: 7 offline");
}

TEST(DeepLinkReadingTest, ALinkIsASchemeAndItsQuery) {
    // An empty string means a readable link without a value, and `nullopt` one that cannot be
    // read. In the second case `%20` and `+` both become spaces and the part from `#` on is
    // dropped, giving "ep two b". The unreadable ones lack a scheme or anything after it, or have
    // a bad escape, a bare space or a parameter without a name.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"tarn://open?deep_link_value=episode_one", "episode_one"},
        {"https://tarn.example/v?a=1&deep_link_value=ep%20two+b#top", "ep two b"},
        {"tarn://open", ""},
        {"tarn://open?deep_link_value", ""},
        {"episode_one", std::nullopt},
        {"tarn://", std::nullopt},
        {"://open?deep_link_value=x", std::nullopt},
        {"tarn://open?deep_link_value=%zz", std::nullopt},
        {"tarn://open?deep_link_value=a b", std::nullopt},
        {"tarn://open?=x", std::nullopt},
    };
    for (const auto& [url, value] : cases) {
        const DeepLinkEventsArgs args = DesktopAttributionClient::ReadLink(url);
        EXPECT_EQ(args.status, value ? DeepLinkStatus::Found : DeepLinkStatus::Error) << url;
        EXPECT_EQ(args.deepLinkValue, value.value_or("")) << url;
        EXPECT_EQ(args.deepLinkParamsDictionary.has_value(), value.has_value()) << url;
    }
}

} // namespace
} // namespace Testing
