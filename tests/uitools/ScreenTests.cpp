/*
 * Drives menus and message boxes with keys, taps and direct calls, and checks what is shown,
 * selected and answered. A menu keeps a stack of screens ordered by priority, covers the lower
 * ones and gives a screen its selection back when it is uncovered. A message box is filled by
 * Prep, brought up by Show and closed by an answer that returns true. Input style matters
 * throughout, because a selection is made for keys and controllers but not for pointers. The last
 * cases cover scrolling, dropdowns and dragging.
 */
#include "UIToolsTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "support/TestUI.h"
#include "uitools/screens/UIMenu.h"
#include "uitools/screens/UIUtilityScreen.h"

namespace BT::Packages::UITools {
namespace {

using namespace Testing;

class MenuTest : public UIToolsTest {
protected:
    MenuTest() {
        // The first choice for the selection cannot be pressed, so a screen that opens has to pass
        // over Locked and select First. Second has an image and a larger area so that taps can hit
        // it.
        AddContent({{"test/Screen.template", R"({ "rect": {}, "group": {},
            "components": [ { "type": "UIScreen", "_firstSelectedOrder": ["./Locked", "./First"] } ],
            "children": [ { "name": "Locked", "rect": [9, 9], "button": { "interactable": false } },
                          { "name": "First", "rect": [9, 9], "button": {} },
                          { "name": "Second", "rect": [90, 90], "image": "#ffffff", "button": {} } ] })"}});
        Play();
        input().setInputStyle(InputStyle::Controller);
        // Leaving Open takes half a second, and the menu below is told that Gone is the state that
        // ends its hiding. That gives the hiding case a span in which the menu must still be
        // active.
        AddContent({{"test/Menu.animator", R"({ "parameters": { "Shown": "Bool" }, "states": {
            "Gone": { "transitions": [ { "to": "Open", "when": "Shown" } ] },
            "Open": { "transitions": [ { "to": "Gone", "when": "!Shown", "duration": 0.5 } ] } } })"}});
        // Main opens by itself. Slow and Alert differ from it in priority, 2 and 5, and Alert also
        // locks the exit. The two frames stepped afterwards let the menu start and select a
        // button.
        ShowUI(R"([ { "name": "Menu", "rect": {}, "components": [
            { "type": "UIMenu", "_startEnabled": true, "_defaultScreen": "./Main", "_hiddenDoneState": "Gone" },
            { "type": "Animator", "controller": "test/Menu.animator" } ],
          "children": [
            { "name": "Main", "extends": "test/Screen.template" },
            { "name": "Slow", "extends": "test/Screen.template",
              "components": [ { "type": "UIScreen", "_priority": 2, "_hideDuration": 0.5 } ] },
            { "name": "Alert", "extends": "test/Screen.template",
              "components": [ { "type": "UIScreen", "_priority": 5, "_lockMenuExit": true } ] } ] } ])");
        Step(2);
    }

    UIMenu& menu() const { return Get<UIMenu>("Menu"); }
    UIScreen& screen(const std::string& name) const { return Get<UIScreen>("Menu/" + name); }
};

TEST_F(MenuTest, ACoveredScreenReturnsWithItsSelection) {
    EXPECT_EQ(selectedName(), "First");
    Button& second = Get<Button>("Menu/Main/Second");
    // Choosing Second on the main screen makes the "First" expected after the push unambiguous: it
    // can only be the alert's.
    second.Select();

    menu().PushScreen(screen("Alert"));
    EXPECT_EQ(selectedName(), "First");
    EXPECT_FALSE(second.IsInteractable());

    menu().PopScreen();
    // The object itself is compared, not its name, because the screens share one template and have
    // children of the same names.
    EXPECT_EQ(EventSystem::current()->selectedObject(), &second.sceneObject());
}

TEST_F(MenuTest, KeepsScreensInOrderOfPriority) {
    menu().PushScreen(screen("Alert"));
    // Slow is pushed last but has the lower priority, so it goes in below Alert. It is shown and
    // covered at once, without ever having been the current screen.
    menu().PushScreen(screen("Slow"));
    EXPECT_EQ(menu().currentScreen(), &screen("Alert"));
    EXPECT_TRUE(screen("Slow").isShown() && screen("Slow").isCovered());

    // Taking out the lowest screen must leave the others in place, with Alert still on top and
    // uncovered.
    menu().PopScreen(screen("Main"));
    EXPECT_EQ(menu().screenStackSize(), 2);
    EXPECT_FALSE(screen("Alert").isCovered());

    // It has never been on top, and still has to take pointers now.
    menu().PopScreen();
    int clicks = 0;
    Get<Button>("Menu/Slow/Second").onClick.Add([&] { ++clicks; });
    TapOn(Get<Button>("Menu/Slow/Second"));
    EXPECT_EQ(clicks, 1);

    menu().PopScreen();
    // Main was covered when it was taken out of the stack. It must not bring that state along when
    // it comes back as the only screen.
    menu().PushScreen(screen("Main"));
    EXPECT_FALSE(screen("Main").isCovered());
}

TEST_F(MenuTest, ATransitionWaitsInRealTime) {
    // With the time scale at zero, a wait in game time would never end. The stack is still empty
    // after 0.4 seconds and holds the new screen by 0.6.
    Time::setTimeScale(0);
    menu().TransitionToScreen(screen("Slow"));
    StepSeconds(0.4);
    EXPECT_EQ(menu().screenStackSize(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(menu().currentScreen(), &screen("Slow"));
}

TEST_F(MenuTest, HidesWhenItsAnimationHasEnded) {
    int hides = 0;
    menu().PushScreen(screen("Alert"));
    menu().Hide([&] { ++hides; }, false);
    // The animation needs 0.5 seconds, so the menu's object is still active after 0.3. Once it has
    // ended, the object is switched off and the callback has run a single time.
    StepSeconds(0.3);
    EXPECT_TRUE(At("Menu").activeSelf());
    StepSeconds(1);
    EXPECT_FALSE(At("Menu").activeSelf());
    EXPECT_EQ(hides, 1);

    // Showing the menu again starts from its default screen; the alert that was open when it was
    // hidden does not return.
    menu().Show();
    EXPECT_TRUE(At("Menu/Main").activeInHierarchy());
    EXPECT_FALSE(At("Menu/Alert").activeInHierarchy());
}

TEST_F(MenuTest, OnlyALockingScreenKeepsTheExitBack) {
    int exits = 0;
    menu().Init([&] { ++exits; });
    menu().PushScreen(screen("Alert"));
    menu().Close();
    EXPECT_EQ(exits, 0);

    menu().ClearAllScreens();
    // With the locking screen gone the exit goes through. The second call finds the menu already
    // closed and must not report another exit.
    menu().Close();
    menu().Close();
    EXPECT_EQ(exits, 1);
}

TEST_F(MenuTest, SelectsNothingForAPointer) {
    input().setInputStyle(InputStyle::Touch);
    menu().PushScreen(screen("Alert"));
    Step();
    EXPECT_EQ(selectedName(), "");
    // The change of style alone, with no new push, has to give the open screen a selection.
    input().setInputStyle(InputStyle::Controller);
    Step();
    EXPECT_EQ(selectedName(), "First");
}

class MessageBoxTest : public UIToolsTest {
protected:
    // Each button passes its own index to ButtonPressed, so the order of the buttons has to match
    // the order of the answers given to Prep. The flag decides whether the scene gets an event
    // system along with the box.
    explicit MessageBoxTest(bool hasEventSystem = true) {
        Play();
        ShowUI(R"([ { "name": "Box", "rect": {}, "group": {}, "row": {},
            "components": [ { "type": "UIUtilityScreen", "_titleText": "./Title", "_messageText": "./Message",
                              "_buttons": ["./Yes", "./No"], "_firstSelectedOrder": ["./Yes"],
                              "_useMemory": false } ],
            "children": [
              { "name": "Title", "text": "Draft" }, { "name": "Message", "text": {} },
              { "name": "Yes", "extends": "ui/widgets/Button.template", "components": [ { "type": "CancelHandler" } ],
                "button": { "onClick": [
                    { "target": "../:UIUtilityScreen", "method": "ButtonPressed", "argument": 0 } ] } },
              { "name": "No", "extends": "ui/widgets/Button.template",
                "button": { "onClick": [
                    { "target": "../:UIUtilityScreen", "method": "ButtonPressed", "argument": 1 } ] } }
            ] } ])",
               hasEventSystem);
    }

    UIUtilityScreen& box() const { return Get<UIUtilityScreen>("Box"); }

    // Makes a callback that adds its letter to the answers, so that the string records which
    // answers ran and in what order. What it returns decides whether the box closes.
    UtilityCallback Answering(std::string answer, bool closes = true) {
        return [this, answer, closes] {
            answers += answer;
            return closes;
        };
    }

    std::string answers;
};

TEST_F(MessageBoxTest, AnswersItsCallerOnce) {
    EXPECT_EQ(TextAt("Box/Title"), "Draft");
    // An empty title or label is replaced by a placeholder, which also clears the "Draft" left in
    // the scene. The second button still appears, since it has a callback even without a label.
    box().Prep("", "Sure?", "Yes", Answering("y"), "", Answering("n", false));
    box().Show();
    Step();
    EXPECT_EQ(TextAt("Box/Title"), "[no text]");
    EXPECT_EQ(TextAt("Box/Yes/Label"), "Yes");
    EXPECT_EQ(TextAt("Box/No/Label"), "[no text]");

    // No returns false, so the box stays and Yes can still be tapped. Yes closes it, and the
    // further tap and the direct press add nothing: the answers stay at "ny".
    TapOn(Get<Button>("Box/No"));
    TapOn(Get<Button>("Box/Yes"));
    TapOn(Get<Button>("Box/Yes"));
    box().ButtonPressed(0);
    EXPECT_EQ(answers, "ny");
    EXPECT_FALSE(At("Box").activeSelf());
    EXPECT_EQ(TextAt("Box/Message"), "");
}

TEST_F(MessageBoxTest, StaysForAMessageThatAnAnswerBringsUp) {
    // The answer fills and shows the same box again and then returns true. That true belongs to
    // the old message, so it must not close the box or wipe out the new text.
    box().Prep("Error", "Try again?", "Retry", [this] {
        box().Prep("Error", "It failed again.", "Oh", Answering("o"));
        box().Show();
        return true;
    });
    box().Show();
    EXPECT_FALSE(At("Box/No").activeSelf());
    box().ButtonPressed(0);
    EXPECT_EQ(TextAt("Box/Message"), "It failed again.");
    box().ButtonPressed(0);
    EXPECT_EQ(answers, "o");
}

TEST_F(MessageBoxTest, CancelPressesTheChosenButtonAfterAMoment) {
    // The last argument is the index of the answer that cancel stands for, here 1 for No. It holds
    // even while Yes is selected.
    box().Prep("Quit", "Sure?", "Yes", Answering("y"), "No", Answering("n"), 1);
    box().Show();
    Get<Button>("Box/Yes").Select();
    // A cancel in the moment after the box appears is ignored, so a key meant for what was there
    // before does not answer the question. A tenth of a second later it counts.
    StrikeKey(KeyCode::Escape);
    EXPECT_EQ(answers, "");
    StepSeconds(0.1);
    StrikeKey(KeyCode::Escape);
    EXPECT_EQ(answers, "n");
}

/// A box that comes before any scene with an event system, as a question at the start does.
class LoneMessageBoxTest : public MessageBoxTest {
protected:
    LoneMessageBoxTest() : MessageBoxTest(false) {}

    // Can be called again after each answer, as Prep fills the same box anew. The frame at the end
    // gives the box time to have an event system and a selection before keys are struck.
    void Ask() {
        box().Prep("Damaged", "Reset?", "Retry", Answering("r"), "Reset", Answering("d"));
        box().Show();
        Step();
    }
};

TEST_F(LoneMessageBoxTest, BringsAnEventSystemThatMakesWayForTheScenesOne) {
    input().setInputStyle(InputStyle::Keyboard);
    ASSERT_EQ(EventSystem::current(), nullptr);
    Ask();
    EXPECT_EQ(selectedName(), "Yes");
    StrikeKey(KeyCode::Enter);
    Ask();
    TapOn(Get<Button>("Box/No"));
    EXPECT_EQ(answers, "rd");

    // The arrow key below needs a selected button to start from, which a pointer style would not
    // provide.
    input().setInputStyle(InputStyle::Keyboard);
    Ask();
    const EventSystem& scenes = *Spawn(R"({ "eventSystem": {} })").GetComponent<EventSystem>();
    EXPECT_NE(EventSystem::current(), &scenes) << "The box's goes on answering while it is shown.";
    // The buttons stand in a row, so the arrow moves from Yes to No and the space bar presses it,
    // adding "d". The box's event system handles both keys and gives way once the box has closed.
    StrikeKey(KeyCode::RightArrow);
    StrikeKey(KeyCode::Space);
    EXPECT_EQ(answers, "rdd");
    EXPECT_EQ(EventSystem::current(), &scenes);

    Ask();
    EXPECT_EQ(EventSystem::current(), &scenes) << "The box's waits behind the scene's.";
    EXPECT_EQ(selectedName(), "Yes");
    StrikeKey(KeyCode::Enter);
    EXPECT_EQ(answers, "rddr");
}

TEST_F(MessageBoxTest, ClosesWhenItIsNoLongerRelevant) {
    int polls = 0;
    int hides = 0;
    box().onHidden = [&] { ++hides; };
    // With no labels, no callbacks and -1 for cancel, only the condition can close the box. It
    // turns true on the third poll. Ten frames are stepped to see that polling then stops at 3 and
    // that hiding is reported once.
    box().Prep("Wait", "Connecting", {}, std::vector<UtilityCallback>{}, -1, [&] { return ++polls == 3; });
    box().Show();
    Step(10);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(hides, 1);
}

TEST_F(UIToolsTest, ScrollsTheSelectionIntoView) {
    Play();
    input().setInputStyle(InputStyle::Touch);
    ShowUI(R"([ { "name": "View", "rect": [200, 100], "scroll": { "content": "./Page" },
        "components": [ { "type": "ScrollToActive", "_scrollRect": ".", "_topBuffer": 5, "_bottomBuffer": 30 } ],
        "children": [ { "name": "Page", "rect": { "anchor": "Top", "height": 400 }, "children": [
            { "name": "High", "rect": { "anchor": "Top", "height": 40, "position": [0, -50] }, "button": {} },
            { "name": "Last", "rect": { "anchor": "Bottom", "height": 40 }, "button": {} } ] } ] } ])");
    const RectTransform& page = Get<RectTransform>("View/Page");
    Get<Button>("View/Page/Last").Select();
    Step(2);
    // The page is 400 high in a view of 100, so it can scroll by 300 at most. The bottom buffer
    // would ask for 330, and the limit holds it at 300.
    EXPECT_NEAR(page.anchoredPosition().y, 300, 0.01);

    Get<Button>("View/Page/High").Select();
    Step(5);
    // With touch the page stays where it is although the selection has moved, so it does not pull
    // against a finger.
    EXPECT_NEAR(page.anchoredPosition().y, 300, 0.01);
    input().setInputStyle(InputStyle::Controller);
    Step();
    // High begins 50 below the top of the page, and the buffer of 5 makes the goal 45. That is 255
    // away from 300, and one frame covers 0.3 of the distance.
    EXPECT_NEAR(page.anchoredPosition().y, 300 - 255 * 0.3, 0.01);
    StepSeconds(2);
    EXPECT_NEAR(page.anchoredPosition().y, 45, 0.01);
}

TEST_F(UIToolsTest, KeepsADropdownsChosenItemSelected) {
    ShowUI(
        R"([ { "name": "Choice", "extends": "ui/widgets/Dropdown.template", "dropdown": { "options": ["a", "b"],
            "value": 1 } },
        { "name": "Blocker" },
        { "components": [ { "type": "KeepDropdownButtonActive", "_dropdown": "../Choice" } ], "children": [
            { "name": "Pattern", "active": false, "button": {} }, { "name": "A", "button": {} }, { "name": "B",
                "button": {} } ] } ])");
    // The selection starts elsewhere and has to be pulled back to the chosen item. Value 1 means
    // the second item, and the inactive Pattern is not counted, so that is B and not A.
    EventSystem::current()->SetSelectedObject(&At("Blocker"));
    Step();
    EXPECT_EQ(selectedName(), "B");
}

TEST_F(UIToolsTest, TheDragThresholdFollowsTheDensity) {
    for (const auto& [dpi, threshold] : {std::pair{420.0F, 30}, {0.0F, 5}}) {
        // The display is set before the object is spawned, so the adapter finds the density when
        // it starts. A density of 0 still gives a usable threshold of 5.
        Screen::setDisplay({.dpi = dpi});
        const SceneObject& object =
            Spawn(R"({ "eventSystem": {}, "components": [ { "type": "EngineInputModuleAdapter" } ] })");
        EXPECT_EQ(object.GetComponent<EventSystem>()->dragThreshold, threshold);
    }
}

} // namespace
} // namespace BT::Packages::UITools
