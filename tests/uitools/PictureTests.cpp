/*
 * Draws whole screens of the package, steps to a telling moment and hands each frame to
 * KeepPicture under a fixed name. Each case also checks a value or an object's state, so it can
 * fail even when nobody looks at the pictures. The fixture starts drawing and play before a case
 * builds its scene. Time is stepped before each picture, so fades, selections and layouts have
 * been given frames to act.
 */
#include "UIToolsTest.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestDrawing.h"
#include "support/TestUI.h"
#include "uitools/credits/Credits.h"
#include "uitools/screens/UIMenu.h"
#include "uitools/screens/UIUtilityScreen.h"
#include "uitools/subtitles/SubtitleUI.h"
#include "uitools/util/ColorCard.h"
#include "uitools/util/SplashScreen.h"

namespace BT::Packages::UITools {
namespace {

using namespace Testing;

// What the player sees of the package on the game's own widgets, kept as pictures when they are asked for.
class PictureTest : public UIToolsTest {
protected:
    PictureTest() {
        // Drawing is set up before play begins, at the size that the layouts below are written
        // for, such as the credits view that is 720 high.
        StartDrawing({1280, 720});
        Play();
    }
};

TEST_F(PictureTest, TheMessageBoxOverTheGame) {
    ShowUI(R"([ { "name": "Game", "image": "#4E8A5C" },
        { "name": "Box", "extends": "ui/menus/UtilityScreen.template" } ])");
    UIUtilityScreen& box = Get<UIUtilityScreen>("Box");
    // Each button is a label followed by the callback that answers it. Giving two pairs is what
    // makes the second button active; with a single pair it would be switched off. Neither
    // callback runs here, as nothing is pressed.
    box.Prep(
        "Saving failed", "The island could not be saved. Check that there is room on this device and try again.",
        "Retry", [] { return true; }, "Quit", [] { return true; });
    box.Show();
    StepSeconds(1);
    KeepPicture("message-box");
    EXPECT_TRUE(At("Box/Window/Buttons/Second").activeInHierarchy());
    EXPECT_EQ(TextAt("Box/Window/Ribbon/Title"), "Saving failed");
}

TEST_F(PictureTest, AScreenCoveredByAMessage) {
    // The controller style has to be set for a button to be selected at all, because pointer
    // styles leave the selection empty. The selection is what this case follows through the
    // covering and uncovering.
    input().setInputStyle(InputStyle::Controller);
    ShowUI(R"([ { "name": "Game", "rect": {}, "image": "#4E8A5C" },
        { "name": "Menu", "rect": {}, "components": [ { "type": "UIMenu", "_startEnabled": true, "_defaultScreen": "./Harbour" } ],
          "children": [
            { "name": "Harbour", "rect": {}, "group": {},
              "components": [ { "type": "UIScreen", "_firstSelectedOrder": ["./Window/Buttons/Sail"] } ],
              "children": [ { "name": "Window", "extends": "ui/menus/Window.template", "children": [
                { "name": "Ribbon", "children": [ { "name": "Title", "text": { "text": "Harbour" } } ] },
                { "name": "Buttons", "rect": [560, 200], "column": { "spacing": 20, "align": "Center" },
                  "children": [
                    { "name": "Sail", "extends": "ui/widgets/Button.template", "rect": [320, 72] },
                    { "name": "Rest", "extends": "ui/widgets/Button.template", "rect": [320, 72] } ] } ] } ] },
            { "name": "Alert", "extends": "ui/menus/UtilityScreen.template" } ] } ])");
    // The labels belong to the button template, so they are set by path once the scene exists.
    Get<Text>("Menu/Harbour/Window/Buttons/Sail/Label").setText("Set sail");
    Get<Text>("Menu/Harbour/Window/Buttons/Rest/Label").setText("Rest a while");
    UIMenu& menu = Get<UIMenu>("Menu");
    StepSeconds(0.5);
    KeepPicture("screen-stack-top");
    EXPECT_EQ(selectedName(), "Sail");

    UIUtilityScreen& alert = Get<UIUtilityScreen>("Menu/Alert");
    // The answer takes the alert off the menu's stack itself and returns false, which tells the
    // box not to close on its own as well. The menu is captured by reference and outlives the
    // press below.
    alert.Prep("Storm ahead", "The boats stay in until the wind drops.", "OK", [&menu] {
        menu.PopScreen();
        return false;
    });
    menu.PushScreen(alert);
    StepSeconds(0.5);
    KeepPicture("screen-stack-covered");
    // The selection has moved to the box's own first button, while the window of the covered
    // screen stays active and can be seen behind it.
    EXPECT_EQ(selectedName(), "First");
    EXPECT_TRUE(At("Menu/Harbour/Window").activeInHierarchy());

    // Pressing by index runs the callback, which pops the alert. The harbour screen then gets back
    // the button that was selected before it was covered.
    alert.ButtonPressed(0);
    StepSeconds(0.5);
    KeepPicture("screen-stack-uncovered");
    EXPECT_EQ(selectedName(), "Sail");
}

TEST_F(PictureTest, TheSettingsWidgets) {
    // The slider writes its value into a text beside it, found through "../Value", and adds the
    // postfix. A setting of 1 with " m" therefore reads "1 m". Toggle and dropdown are there for
    // the picture only.
    ShowUI(R"([ { "name": "Column", "rect": [520, 360], "column": { "spacing": 24 }, "children": [
        { "name": "Value", "text": { "size": 32 } },
        { "name": "Level", "extends": "ui/widgets/Slider.template", "slider": { "max": 10 }, "components": [
            { "type": "SettingSlider", "_setting": "level", "_valueText": "../Value", "_valuePostfix": " m" } ] },
        { "name": "Hints", "extends": "ui/widgets/Toggle.template", "components": [
            { "type": "SettingToggle", "_setting": "hints" } ] },
        { "name": "Language", "extends": "ui/widgets/Dropdown.template", "components": [
            { "type": "LanguageDropdown", "_settingType": "User", "_settingKey": "language_text" } ] } ] } ])");
    StepSeconds(0.5);
    KeepPicture("settings-widgets");
    EXPECT_EQ(TextAt("Column/Value"), "1 m");
}

TEST_F(PictureTest, SubtitlesOverTheGame) {
    AddContent({{"test/Bar.template", R"({ "rect": { "anchor": "Bottom", "size": [900, 64] }, "image": "#1D1830C0",
        "components": [ { "type": "Subtitle", "_characterNameText": "./Name", "_dialogueLineText": "./Line" } ],
        "children": [ { "name": "Name", "rect": { "anchor": "Left", "size": [180, 64] }, "text": { "size": 26 } },
                      { "name": "Line", "rect": { "anchor": "Right", "size": [700, 64] }, "text": { "size": 26 } } ] })"},
                {"test/StandIn.template", R"({ "rect": { "anchor": "Bottom", "size": [900, 64] } })"}});
    ShowUI(R"([ { "name": "Game", "image": "#4E8A5C" },
        { "name": "Panel", "rect": {}, "components": [ { "type": "SubtitleUI", "_subtitleParent": ".",
            "_dummySubtitleTemplate": "test/StandIn.template", "_subtitleTemplate": "test/Bar.template" } ] } ])");
    Dialogue::SubtitleUI& panel = Get<Dialogue::SubtitleUI>("Panel");
    panel.ShowSubtitle("Fern", "The tide is turning. Bring the boats in.", Color(0.55F, 0.9F, 0.55F));
    panel.ShowSubtitle("Moss", "Not before the nets are up.", Color(0.95F, 0.75F, 0.4F));
    StepSeconds(1);
    KeepPicture("subtitles");
    EXPECT_TRUE(panel.areSubtitlesShowing());
}

TEST_F(PictureTest, TheCreditsRiseIntoView) {
    AddContent({{"test/Roll.timeline", R"({ "tracks": [
        { "type": "ScrollingCreditsTrack", "name": "Roll", "clips": [ { "duration": 10 } ] } ] })"}});
    // The page's top edge is pinned to the bottom edge of the view, so it starts just out of sight
    // and a positive y means that it has risen. The director binds the track to the page by the
    // track's name, "Roll", so the two names have to agree.
    ShowUI(R"([ { "name": "Back", "image": "#1D1830" },
        { "name": "View", "rect": [640, 720], "children": [
          { "name": "Page", "rect": { "anchor": [0.5, 0], "pivot": [0.5, 1], "size": [640, 1400] },
            "column": { "spacing": 40, "align": "Top" }, "children": [
            { "name": "Title", "text": { "text": "Tarn", "size": 64 } },
            { "name": "Role", "text": { "text": "Design", "size": 28 } },
            { "name": "Who", "text": { "text": "Fern Aldous", "size": 40 } },
            { "name": "Role2", "text": { "text": "Music", "size": 28 } },
            { "name": "Who2", "text": { "text": "Moss Varley", "size": 40 } } ] } ],
        "components": [
            { "type": "BT.Packages.UITools.Credits.Credits", "_creditsDirector": "." },
            { "type": "PlayableDirector", "bindings": { "Roll": "./Page" }, "timeline": "test/Roll.timeline" } ] } ])");
    // The clip lasts 10 seconds. The pictures are taken 1.5 and 4.5 seconds in, so the roll is
    // still moving in both.
    Get<Credits::Credits>("View").RollCredits({});
    StepSeconds(1.5);
    KeepPicture("credits-begin");
    StepSeconds(3);
    KeepPicture("credits-middle");
    EXPECT_GT(Get<RectTransform>("View/Page").anchoredPosition().y, 0);
}

TEST_F(PictureTest, TheCardHalfWayToThePicture) {
    ShowUI(R"([ { "name": "Game", "image": "#4E8A5C" }, { "name": "Word", "text": { "text": "Tarn", "size": 96 } } ])");
    Util::ColorCard::FadeToPicture(1);
    // The fade takes one second, so after half of it the card's alpha is about 0.5. The tolerance
    // of 0.05 allows for a few hundredths of a second of difference in when the fade starts.
    StepSeconds(0.5);
    KeepPicture("colour-card-half");
    EXPECT_NEAR(Util::ColorCard::instance()->currentColor().a, 0.5F, 0.05F);
}

TEST_F(PictureTest, TheSplashScreenShowsItsLogo) {
    // The logo's object starts inactive and its group drives the fade, so only the sequence can
    // bring it up. The background is a separate object and stays behind it throughout.
    ShowUI(R"([ { "name": "Background", "image": "#1D1830" },
        { "name": "Studio", "active": false, "group": {}, "rect": [352, 224], "image": "art/ui/logos.sheet#brindle" },
        { "name": "Splash", "components": [ { "type": "SplashScreen", "_splashImages": [
            { "type": "SplashImageFade", "parent": "../Studio", "group": "../Studio", "duration": 0.9,
              "fadeInDuration": 0.3, "fadeOutDuration": 0.3, "postScreenDelay": 0.1 } ] } ] } ])");
    Get<Util::SplashScreen>("Splash").PlaySequence();
    // At 0.7 seconds the fade in of 0.3 is over and the duration of 0.9 has not run out, so the
    // logo must still be active.
    StepSeconds(0.7);
    KeepPicture("splash");
    EXPECT_TRUE(At("Studio").activeSelf());
}

} // namespace
} // namespace BT::Packages::UITools
