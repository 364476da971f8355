/*
 * Covers several small services one at a time: encrypted tokens, the device in use, claims on
 * pointer input, debug time keys, quality levels and integrations. The token tests use the
 * security service alone, while the others boot a game and post input or load settings, then step
 * frames so that the services can react. Events and callbacks collect into local variables, which
 * are compared once the steps are done.
 */
#include "engine/core/Pending.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "framework/core/IntegrationConfiguration.h"
#include "framework/core/PointerBehaviours.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/IGameSettings.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/QualityService.h"
#include "framework/instancing/SecurityService.h"
#include "support/framework/TestGame.h"

#include <cstdlib>

namespace BrindleTools::SmallServiceTests {

using namespace Testing;

TEST(SecurityServiceTest, ATokenOpensOnlyWithItsPassPhrase) {
    const auto security = Make<SecurityService>();
    // The sizes are those of the decoded token in bytes. An empty text already takes 96, the
    // second text is six bytes long because its accented letter takes two, and 32 bytes of text
    // bring the token to 128.
    const std::pair<std::string, std::size_t> cases[] = {{"", 96}, {"h\xC3\xA9llo", 96}, {std::string(32, 'x'), 128}};
    for (const auto& [text, tokenSize] : cases) {
        const std::string token = security->Encrypt(text, "open");
        EXPECT_EQ(Strings::FromBase64(token)->size(), tokenSize);
        // The same text and pass phrase give a different token each time, so tokens can't be
        // compared to find out whether their texts are equal.
        EXPECT_NE(token, security->Encrypt(text, "open"));
        EXPECT_EQ(security->Decrypt(token, "open"), text);
        // A wrong pass phrase may end in an exception or in some other text, and both pass. Only
        // getting the original text back is a failure.
        try {
            EXPECT_NE(security->Decrypt(token, "shut"), text);
        } catch (const InvalidArgument&) {
            // The usual outcome: the padding comes out wrong.
        }
    }
    EXPECT_THROW(security->Decrypt("not Base64!", "open"), InvalidArgument);
    // 10 and 64 are shorter than the token of an empty text, and 100 lies between the sizes 96 and
    // 128 seen above.
    for (const std::size_t size : {10, 64, 100})
        EXPECT_THROW(security->Decrypt(Strings::ToBase64(std::vector<std::uint8_t>(size)), "open"), InvalidArgument);
}

TEST(SecurityServiceTest, TheDefaultPassPhraseComesFromOutside) {
    const auto security = Make<SecurityService>();
    // The service already exists when the variable is removed and then set, so it must look the
    // pass phrase up when it is called and not when it is made.
    unsetenv(SecurityService::kPassPhraseSetting);
    EXPECT_THROW(security->Encrypt("text"), InvalidOperation);
    setenv(SecurityService::kPassPhraseSetting, "open", 1);
    EXPECT_EQ(security->Decrypt(security->Encrypt("text"), "open"), "text");
}

class InputServiceTest : public GameTest {
protected:
    InputServiceTest() {
        // Set before Boot, so that the game already starts as an Android one.
        Platform::setCurrent(RuntimePlatform::Android);
        Boot();
    }

    static InputService& input() { return *services().GetService<InputService>(); }

    // Both ends of the touch are posted together. The steps then give the service time to notice
    // it.
    static void Touch() {
        Input::Post(InputEvents::Finger{0, TouchPhase::Began});
        Input::Post(InputEvents::Finger{0, TouchPhase::Ended});
        Step(3);
    }
};

TEST_F(InputServiceTest, FollowsTheDeviceInUseUnlessThePlatformIsOverridden) {
    const Component& touchEvents = SpawnComponent<TouchEvents>();
    std::vector<InputType> types;
    input().onInputTypeChanged.Add([&](InputType type) { types.push_back(type); });
    const Ref<Gamepad> gamepad = Input::AddGamepad("Pad", GamepadKind::XInput);

    // A stick this close to its center doesn't count as use, so the style stays Touch. The button
    // press below does switch, and it disables the touch events.
    Input::Post(InputEvents::GamepadMove{gamepad, GamepadAxis::LeftX, 0.05F});
    Step();
    EXPECT_EQ(input().inputStyle(), InputStyle::Touch);
    Input::Post(InputEvents::GamepadPress{gamepad, GamepadButton::South});
    Step(2);
    EXPECT_FALSE(touchEvents.enabled());
    Input::Post(InputEvents::GamepadPress{gamepad, GamepadButton::South, false});
    Touch();
    EXPECT_TRUE(touchEvents.enabled());

    input().OverrideAsPS5();
    // Under the override a touch must not switch the device back.
    Touch();
    EXPECT_EQ(input().inputStyle(), InputStyle::Controller);
    input().ClearPlatformOverride();
    // One entry per real change: the button, the touch, the override and its removal. The slight
    // stick movement and the touch under the override add none.
    EXPECT_EQ(types, (std::vector{InputType::XboxOne, InputType::AndroidTouchscreen, InputType::DualSense,
                                  InputType::AndroidTouchscreen}));
}

// "b" beats "a" by priority and "c" by being first, although its delay of two frames lets both of
// them wait with it. When it runs, the others are dropped and not run later. "d" then runs despite
// its negative priority, because nothing competes with it.
TEST_F(InputServiceTest, TheFirstOfTheHighestClaimsRunsAfterItsDelay) {
    std::string ran;
    const auto claim = [&](char name, int priority, int frameDelay) {
        input().ClaimPointerInput(priority, [&ran, name] { ran += name; }, frameDelay);
    };
    claim('a', 5, 0);
    claim('b', 10, 2);
    Step();
    claim('c', 10, 0);
    Step();
    EXPECT_EQ(ran, "");
    Step();
    claim('d', -1, 0);
    Step(2);
    EXPECT_EQ(ran, "bd");
}

TEST_F(GameTest, TheTimeKeysToggleOneEffectInDebugBuildsOnly) {
    Boot();
    // The second number is the time scale after the press. B first only ends the effect that Q
    // began, and it takes another press to start its own. Each key is released before the next, so
    // every entry is a new press.
    const std::pair<KeyCode, float> presses[] = {
        {KeyCode::Q, 5}, {KeyCode::B, 1}, {KeyCode::B, 0.05F}, {KeyCode::B, 1}, {KeyCode::P, 20}};
    for (const auto& [key, timeScale] : presses) {
        Input::Post(InputEvents::Key{key, true});
        Step();
        Input::Post(InputEvents::Key{key, false});
        Step();
        EXPECT_EQ(Time::timeScale(), Platform::isDebugBuild() ? timeScale : 1);
    }
    EXPECT_EQ(services().GetService<DebugService>()->fastForwardKey(), "Q");
}

TEST_F(GameTest, AStoredQualityLevelIsLeftToTheGameToApply) {
    // The stored level is 0 while the game runs at level 2, "High". Loading must neither change
    // the level nor raise the event.
    Boot({.settings = R"({ "_globalSettings": { "_intSettings": { "_settings": [
        { "_settingName": "quality_level", "_settingData": 0 } ] } } })"});
    IQualityService& quality = *services().GetQualityService();
    EXPECT_EQ(quality.currentQualityName(), "High");

    int changes = 0;
    const Action<int> count = [&changes](int) { ++changes; };
    quality.onQualityLevelChanged.Add(count);
    const Pending<bool> loaded;
    settings().LoadSettings(loaded.Callback());
    Await("the settings", [&] { return loaded.isDone(); });
    quality.onQualityLevelChanged.Remove(count);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(quality.currentQualityLevel(), 2);
}

class LoggingIntegration final : public IntegrationConfiguration {
    REFLECTED(LoggingIntegration, IntegrationConfiguration);

    void Initialize() override { Log::Info("integration up"); }
    void Teardown() override { Log::Info("integration down"); }
};

DESCRIBE(LoggingIntegration) {}

TEST_F(GameTest, IntegrationsStartAndEndWithTheGame) {
    AddContent({{"Logging", R"({ "type": "LoggingIntegration" })"}});
    // The empty entry must be passed over without keeping the integration after it from starting.
    Boot({.preferences = R"({ "_integrationConfigurations": [null, "Logging"] })"});
    ExpectInfo("integration up");
    Shutdown();
    ExpectInfo("integration down");
}

} // namespace BrindleTools::SmallServiceTests
