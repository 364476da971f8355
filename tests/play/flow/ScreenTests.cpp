/*
 * Shows the game's panels at two screen sizes and in two languages, and measures whether they fit.
 * `SetUp` starts drawing at the size, brings up the game or the start screen and then sets the
 * language; the tests open one panel at a time, wait for it to settle, keep a picture and check
 * its rectangle. Rectangles are compared in screen coordinates, against the screen's edges or
 * against the parts of the HUD that must stay in sight. Panels share one running game within a
 * test, so each must be gone before the next is measured.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/instancing/IGameSettings.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/ui/hud/NextGoalUI.h"
#include "game/ui/menus/GameOverPanels.h"
#include "game/ui/pip/PipPanels.h"
#include "game/ui/story/Act3Panels.h"
#include "game/world/tutorials/PlayerGoalObject.h"
#include "play/story/StoryPlayer.h"

#include <tuple>

namespace Testing {
namespace {

using namespace Tarn;

/// A screen the game is shown on, and the language of its texts.
struct Look {
    Vector2Int size;
    // The value stored under `language_text`: 0 for English, 1 for French.
    int language;
    // Begins the kept pictures' names and also names the test's instance, so it must be unique and
    // made of letters, digits and underscores, as GoogleTest requires.
    std::string name;
};

// GoogleTest finds this by the argument's type and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Look& look, std::ostream* stream) {
    *stream << look.name;
}

/// The part's rectangle on the screen: left, bottom, right and top.
Vector4 RectOf(const Component& part) {
    // The points (0, 0) and (1, 1) are the part's lower left and upper right corners, given as
    // fractions of its size.
    const Vector2 low = ScreenPointOf(part, {0, 0});
    const Vector2 high = ScreenPointOf(part, {1, 1});
    return {low.x, low.y, high.x, high.y};
}

// The comparisons are strict, so parts that merely touch do not overlap: {0, 0, 10, 10} and {10,
// 0, 20, 10} share an edge, and `b.x < a.z` is 10 < 10, which is false.
bool Overlap(const Vector4& a, const Vector4& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

class Screens : public testing::TestWithParam<Look>, public Story::Player {
protected:
    void SetUp() override {
        StartDrawing(GetParam().size);
        // The test's name decides where it starts: one beginning with `TheStart` gets the start
        // screen, any other a game on the island. Keep this in mind when naming or renaming a
        // test.
        if (std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name()).starts_with("TheStart"))
            Boot();
        else
            BeginGameIn({"scenes/TestIsland.scene"});
        // Comes after the start, once there is a controller to ask for its settings. If it fails,
        // GoogleTest does not run the test's body.
        ASSERT_TRUE(controller().settings()->TrySetInt(SettingType::User, "language_text", GetParam().language));
        StepSeconds(0.1);
    }

    static void Keep(std::string_view what) {
        // Draws afresh before the picture is taken, so that it shows the latest state.
        Step(2);
        KeepPicture(Format("{0}_{1}", GetParam().name, what));
    }

    /// The part lies wholly on the screen.
    static void ExpectOnScreen(const Component& owner, std::string_view path) {
        // An empty path means the owner itself; otherwise the path is looked up below it. A
        // missing part ends this helper with a failure, but the calling test goes on.
        const Transform* part = path.empty() ? &owner.transform() : owner.transform().Find(path);
        ASSERT_TRUE(part) << path;
        const Vector4 rect = RectOf(*part);
        const Vector2 size(Screen::size());
        // Allows one unit beyond each edge for rounding: on a screen 1280 wide a right edge at
        // 1281 passes and one at 1282 fails.
        EXPECT_TRUE(rect.x >= -1 && rect.y >= -1 && rect.z <= size.x + 1 && rect.w <= size.y + 1)
            << owner.sceneObject().name() << "/" << path << " leaves the screen: " << rect.ToString();
    }
};

// A picture in picture may open while a goal is shown, and a choice's flag may pop up over both: none of them may
// hide another, nor the counters and the pause button in the corners.
TEST_P(Screens, ThePicturesInPictureAndTheFlagsLeaveTheGoalAndTheCornersInSight) {
    NextGoalUI& goals = *toolbar().transform().parent()->GetComponentInChildren<NextGoalUI>();
    goals.Set(Assets::Load<PlayerGoalObject>("story/goals/two/mine"));
    StepSeconds(0.5);
    // A goal that is not shown could not be covered, and the comparisons below would prove
    // nothing.
    ASSERT_TRUE(IsOnHud("Currencies/Goal"));
    // Measured once, before any picture opens, so each picture is compared with where these parts
    // stand undisturbed.
    const std::pair<std::string_view, Vector4> kept[] = {{"goal", RectOf(*Hud("Currencies/Goal"))},
                                                         {"gems", RectOf(*Hud("Currencies/Counters/Gems"))},
                                                         {"pause", RectOf(*Hud("Pause/Button"))},
                                                         {"colony", RectOf(*Hud("Colony/Dial"))},
                                                         {"smoke", RectOf(*Hud("Pollution/Badge"))}};

    // The wasted island's loading bar stands where the pictures open, and a flag may come while it is shown.
    const std::tuple<BaseUIPanel*, std::string_view, std::string_view> pictures[] = {
        {&panel<PipCameraUIPanel>(), "pip", "Window"},
        {&panel<GlitchyPipPanel>(), "glitchy_pip", "Window"},
        {&panel<ConsolePipPanel>(), "console_pip", "Window"},
        {&panel<LoadingBarAct3>(), "loading_bar", "Box"}};
    auto& notice = panel<EmergentAugmentationNotif>();
    const auto& flag = *Assets::Load<LocalizedEmaugBoolConfig>("story/flags/one/one_sang.emaug");
    for (const auto& [picture, name, part] : pictures) {
        SCOPED_TRACE(name);
        picture->SetVisible(true);
        // Announced again for each picture, since the flag of the turn before has gone by then.
        ASSERT_TRUE(EmergentAugmentationNotif::Announce(flag));
        // Long enough for both the picture and the flag to have come in, so that their resting
        // places are what is measured.
        StepSeconds(2.5);
        Keep(name);
        const Vector4 window = RectOf(*picture->transform().Find(part));
        const Vector4 card = RectOf(*notice.transform().Find("Card"));
        EXPECT_FALSE(Overlap(window, card)) << "the flag";
        for (const auto& [what, rect] : kept) {
            EXPECT_FALSE(Overlap(window, rect)) << what;
            EXPECT_FALSE(Overlap(card, rect)) << "the flag over the " << what;
        }
        ExpectOnScreen(*picture, part);
        picture->SetVisible(false);
        // The picture is hidden by the line above, but the flag has to leave by itself; without
        // this wait it would still be up when the next turn announces another.
        StepSeconds(6);
    }
}

// The story's panels and the menus, each on its own, as the story and the player show them.
TEST_P(Screens, EveryStoryPanelAndMenuFitsTheScreen) {
    UIManager& ui = manager<UIManager>();
    SystemMessagePanel& message = *ui.systemMessagePanel();
    message.Prep(TextLocalizationReference("STORY.PANELS1", "forecast").GetValue());
    message.SetVisible(true);
    StepSeconds(0.8);
    Keep("message");
    ExpectOnScreen(message, "Window");
    message.SetVisible(false);
    StepSeconds(0.8);

    for (const char* item : {"hammer", "dwelling", "bridge", "mine", "factory"}) {
        SCOPED_TRACE(item);
        ItemUnlockPanel& card = *ui.itemUnlockPanel();
        card.Prep(*Assets::Load<BaseWorldItemData>(Format("world/toolbar/{0}", item)));
        card.SetVisible(true);
        StepSeconds(0.8);
        Keep(Format("unlock_{0}", item));
        ExpectOnScreen(card, "Card");
        // Dismisses the card as its button would, so that the same panel can be prepared with the
        // next item.
        card.OnButtonClicked();
        StepSeconds(0.8);
    }

    ASSERT_TRUE(
        EmergentAugmentationNotif::Announce(*Assets::Load<LocalizedEmaugBoolConfig>("story/flags/one/one_sang.emaug")));
    StepSeconds(2.5);
    Keep("choice_flag");
    ExpectOnScreen(panel<EmergentAugmentationNotif>(), "Card");
    // Nothing here hides the flag, so the test waits for it to go before the news comes up.
    StepSeconds(6);

    FakeNewsPopup& news = panel<FakeNewsPopup>();
    news.ShowPopup(TextLocalizationReference("CH02.PANELS", "welcome_title").GetValue(),
                   TextLocalizationReference("CH02.PANELS", "welcome_header").GetValue(),
                   TextLocalizationReference("CH02.PANELS", "welcome_body").GetValue(),
                   Assets::Load<Sprite>("art/ui/icons.sheet#trophy"));
    StepSeconds(1.2);
    Keep("news");
    ExpectOnScreen(news, "Android");
    // The popup is not closed by the test either; the wait gives it time to leave before the game
    // over panel opens.
    StepSeconds(8);

    GameOverPanel& over = panel<GameOverPanel>();
    over.SetVisible(true);
    StepSeconds(1.5);
    Keep("game_over");
    ExpectOnScreen(over, "Window");
    over.SetVisible(false);
    StepSeconds(1);

    // Comes last and is left open at the end, as no later panel needs the screen. The window is
    // measured on each tab, because the pages differ in content.
    panel<SettingsMenuPanel>().SetVisible(true);
    StepSeconds(0.5);
    for (const char* tab : {"Sound", "Display", "Extras"}) {
        Tap(Format("PauseMenu(Clone)/Window/Tabs/{0}", tab));
        StepSeconds(0.3);
        Keep(Format("pause_{0}", tab));
        ExpectOnScreen(panel<SettingsMenuPanel>(), "Window");
    }
}

// The start screen's own settings, before any game.
TEST_P(Screens, TheStartScreensSettingsFitTheScreen) {
    Keep("start");
    Tap("Start Screen/Menu/Settings");
    StepSeconds(0.5);
    const SceneObject& settings = *SceneObject::Find("Start Screen/Settings");
    for (const char* tab : {"Sound", "Display", "Extras"}) {
        Tap(Format("Start Screen/Settings/Window/Tabs/{0}", tab));
        StepSeconds(0.3);
        Keep(Format("settings_{0}", tab));
        ExpectOnScreen(settings.transform(), "Window");
    }
}

// Two sizes in two languages make four looks, so each test above runs four times. The lambda puts
// the look's name at the end of the test's name, as in
// `TheStartScreensSettingsFitTheScreen/fr_2400x1080`, which allows one look to be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(PhoneAndWidePhone, Screens,
                         testing::Values(Look{{1280, 720}, 0, "en_1280x720"}, Look{{1280, 720}, 1, "fr_1280x720"},
                                         Look{{2400, 1080}, 0, "en_2400x1080"}, Look{{2400, 1080}, 1, "fr_2400x1080"}),
                         [](const testing::TestParamInfo<Look>& info) { return info.param.name; });

} // namespace
} // namespace Testing
