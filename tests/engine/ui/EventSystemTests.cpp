/*
 * Posts touches, mouse moves, keys and gamepad input, and checks which objects hear of them and
 * where the selection goes. The pointer tests put a Listener in the tree, which gathers event
 * names in one string, so the order of the events is checked along with their kind. Other tests
 * count clicks on a button, compare the hits of a raycast, or follow the name of the selected
 * object after each key. Posted input takes effect in a later step, which is why a Step follows
 * each Post that no helper steps for.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITest.h"

namespace Engine {
namespace {

using namespace Testing;

/// Writes down what it hears.
class Listener final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerMoveHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public ICancelHandler {
    REFLECTED(Listener, Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
              IPointerExitHandler, IPointerMoveHandler, IBeginDragHandler, IDragHandler, IEndDragHandler,
              ICancelHandler);

public:
    // Taking the string also empties it, so each expectation sees just the events since the one
    // before.
    std::string Take() { return std::exchange(_heard, {}); }

    void OnPointerDown(const PointerEventData&) override { _heard += "down "; }
    void OnPointerUp(const PointerEventData&) override { _heard += "up "; }
    void OnPointerClick(const PointerEventData&) override { _heard += "click "; }
    void OnPointerEnter(const PointerEventData&) override { _heard += "enter "; }
    void OnPointerExit(const PointerEventData&) override { _heard += "exit "; }
    void OnPointerMove(const PointerEventData&) override { _heard += "move "; }
    void OnBeginDrag(const PointerEventData&) override { _heard += "begin "; }
    void OnDrag(const PointerEventData&) override { _heard += "drag "; }
    void OnEndDrag(const PointerEventData&) override { _heard += "end "; }
    void OnCancel() override { _heard += "cancel "; }

private:
    std::string _heard;
};

DESCRIBE(Listener) {}

constexpr Vector2 kMiddle{640, 360};

class EventSystemTest : public UITest {
protected:
    /// It sits on the parent of a graphic in the middle of the screen.
    Listener& ShowListener() {
        // Only the child has a graphic to hit, so whatever the listener hears has come up from
        // Face. The rectangle spans x 540 to 740 and y 310 to 410.
        Show(R"({"name": "A", "rect": [200, 100], "children": [{"name": "Face", "image": {}}]})");
        return At("A").sceneObject().AddComponent<Listener>();
    }

    static std::string NamesAt(Vector2 point) {
        std::string names;
        for (const UIHit& hit : EventSystem::RaycastAll(point))
            names += hit.object->name() + " ";
        return names;
    }
};

TEST_F(EventSystemTest, APressIsAClickUntilItPassesTheThreshold) {
    Listener& listener = ShowListener();
    FingerDown(kMiddle);
    // Nine pixels still count as a click and eleven begin a drag, so the two halves of this test
    // hold the threshold between them.
    FingerMove(kMiddle + Vector2(9, 0));
    FingerUp(kMiddle + Vector2(9, 0));
    EXPECT_EQ(listener.Take(), "enter down move up click exit ");

    FingerDown(kMiddle);
    FingerMove(kMiddle + Vector2(11, 0));
    // This point is outside the rectangle. The listener hears the exit but goes on getting the
    // drag, because the drag belongs to the object where it began.
    FingerMove({10, 10});
    FingerUp({10, 10});
    // The up comes before the end of the drag, and no click follows once a drag has begun.
    EXPECT_EQ(listener.Take(), "enter down move begin drag exit drag up end ");
}

TEST_F(EventSystemTest, ACancelledTouchAndADisabledHandlerGiveNoClick) {
    Listener& listener = ShowListener();
    FingerDown(kMiddle);
    // The reset takes the finger away without lifting it. The listener still gets its up and exit,
    // so it isn't left pressed, but no click.
    Input::Post(InputEvents::Reset{});
    Step();
    EXPECT_EQ(listener.Take(), "enter down up exit ");

    listener.setEnabled(false);
    TapAt(kMiddle);
    EXPECT_EQ(listener.Take(), "");
}

TEST_F(EventSystemTest, TheMouseHoversBetweenItsPresses) {
    Listener& listener = ShowListener();
    Input::Post(InputEvents::MouseMove{kMiddle});
    Step(2);
    // How many moves follow the enter is left open.
    EXPECT_THAT(listener.Take(), testing::StartsWith("enter "));
    for (const bool isPressed : {true, false}) {
        Input::Post(InputEvents::MousePress{MouseButton::Left, isPressed});
        Step(2);
    }
    // Unlike a finger, the mouse is still there after its release, so no exit follows the click.
    EXPECT_EQ(listener.Take(), "down up click ");

    // The mouse doesn't move here. Hiding what lies under it is enough to bring the exit.
    _root->GetComponent<Canvas>()->setEnabled(false);
    Step();
    EXPECT_EQ(listener.Take(), "exit ");
}

TEST_F(EventSystemTest, RaysHitWhatIsShownAndTakesThemTopmostFirst) {
    Show(R"({"name": "Raised", "canvas": {"overridesSorting": true, "sortingOrder": 1}, "raycaster": {}, "image": {}},
            {"name": "Back", "image": {}, "children": [{"name": "Front", "image": "#00000000"}]},
            {"name": "NoTarget", "image": {"raycastTarget": false}},
            {"name": "NoRaycaster", "canvas": {}, "image": {}},
            {"name": "Hidden", "canvas": {"enabled": false}, "raycaster": {}, "image": {}, "children": [
              {"name": "InHidden", "canvas": {"overridesSorting": true}, "raycaster": {}, "image": {}}]},
            {"name": "Through", "group": {"blocksRaycasts": false}, "children": [
              {"name": "InThrough", "image": {}}, {"name": "Apart", "group": {"ignoresParentGroups": true}, "image": {}}]},
            {"name": "Mask", "rect": {"anchor": "BottomLeft", "size": [50, 50]}, "mask": {}, "children": [
              {"name": "Masked", "rect": [4000, 4000], "image": {}}]})");
    // Raised is first by its sorting order, and after it later siblings come before earlier ones
    // and children before parents. Front is hit although its colour is fully transparent. Apart is
    // hit because it ignores the group that lets rays through to what is behind InThrough.
    EXPECT_EQ(NamesAt(kMiddle), "Raised Apart Front Back ");
    // The mask covers just the 50 by 50 corner. Masked is far larger than that, yet it is hit here
    // and not in the middle.
    EXPECT_EQ(NamesAt({10, 10}), "Raised Masked Apart Front Back ");

    // This canvas has the same sorting order as Raised, and the one made later wins.
    const SceneObject& later = Spawn(R"({"canvas": {"sortingOrder": 1}, "raycaster": {}, "image": {}})");
    EXPECT_EQ(EventSystem::Raycast(kMiddle).value().object, &later);
}

TEST_F(EventSystemTest, AWorldCanvasIsHitThroughTheMainCamera) {
    Show("");
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})");
    // A scale of 0.01 makes the 100 by 100 rectangle one unit wide, centred at (2, 1). The camera
    // looks along the z axis, so the tap in the middle of the screen passes beside it and TapOn
    // alone clicks.
    Button& button = *Spawn(R"({"position": [2, 1, 0], "rotation": [0, 30, 0], "scale": 0.01, "rect": [100, 100],
                                "canvas": {"mode": "World"}, "raycaster": {}, "image": {}, "button": {}})")
                          .GetComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    TapAt(kMiddle);
    TapOn(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.transform().position(), Vector3(2, 1, 0));
}

TEST_F(EventSystemTest, AButtonMayGoInsideItsOwnClick) {
    // Each ending takes the button out of play while its click is still being handled. The last
    // two destroy it, so the button reference must not be used after the first tap.
    const std::function<void(Button&)> endings[] = {
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.sceneObject().SetActive(false); },
        [](Button& button) { button.transform().SetParent(nullptr); },
        [](Button& button) { DestroyNow(button.sceneObject()); },
        [](Button& button) { DestroyNow(button.transform().root().sceneObject()); },
    };
    for (const auto& end : endings) {
        Show(R"({"name": "A", "image": {}, "button": {}})");
        Button& button = At<Button>("A");
        int clicks = 0;
        button.onClick.Add([&] {
            ++clicks;
            end(button);
        });
        TapAt(kMiddle);
        // A second tap in the same place must find no button to click, so the count stays at one.
        TapAt(kMiddle);
        EXPECT_EQ(clicks, 1);
        DestroyNow(_root);
    }
}

TEST_F(EventSystemTest, KeysAndPadsMoveTheSelectionPastWhatIsLockedOrHidden) {
    Show(R"({"name": "Menu", "column": {}, "children": [
              {"name": "A", "rect": [100, 40], "button": {}},
              {"name": "Locked", "rect": [100, 40], "button": {}, "group": {"interactable": false}},
              {"name": "Hidden", "rect": [100, 40], "button": {}, "canvas": {"enabled": false}},
              {"name": "B", "rect": [100, 40], "button": {}},
              {"name": "C", "rect": [100, 40], "button": {"navigation": {"mode": "Explicit", "down": "../A"}}}]})");
    At<Button>("Menu/A").Select();
    // Locked is shut off by its group and Hidden by its disabled canvas, so one strike goes from A
    // past both to B.
    StrikeKey(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "B");
    EXPECT_EQ(At<Button>("Menu/B").state(), Selectable::State::Selected);

    // One event holds the stick down until another changes it. The first move comes at once and
    // the next one between 0.4 and 0.56 seconds, when the explicit link leads from C back to A.
    Input::Post(InputEvents::GamepadMove{Input::AddGamepad("Pad"), GamepadAxis::LeftY, -1});
    StepSeconds(0.4);
    EXPECT_EQ(SelectedName(), "C");
    StepSeconds(0.16);
    EXPECT_EQ(SelectedName(), "A");
}

TEST_F(EventSystemTest, TheTabKeyGoesRoundInTurnAndBackWithShift) {
    Show(R"({"name": "Row", "row": {}, "children": [
              {"name": "A", "rect": [100, 40], "button": {}},
              {"name": "Locked", "rect": [100, 40], "button": {"interactable": false}},
              {"name": "Field", "rect": [100, 40], "children": [{"name": "B", "rect": [80, 30], "button": {}}]},
              {"name": "Skipped", "rect": [100, 40], "button": {"navigation": {"mode": "None"}}},
              {"name": "C", "rect": [100, 40], "button": {}}]})");
    At<Button>("Row/A").Select();
    std::string visited;
    for (int i = 0; i < 4; ++i) {
        StrikeKey(KeyCode::Tab);
        visited += SelectedName();
    }
    // B is found although it sits one level deeper, in Field. Locked and the button with
    // navigation None are passed over, and after C the round starts again at A.
    EXPECT_EQ(visited, "BCAB");
    EXPECT_EQ(At<Button>("Row/Field/B").state(), Selectable::State::Selected);

    // Shift is never released in this test, so both Tabs go backwards: B to A, then round the end
    // to C.
    Input::Post(InputEvents::Key{KeyCode::LeftShift, true});
    StrikeKey(KeyCode::Tab);
    EXPECT_EQ(SelectedName(), "A");
    StrikeKey(KeyCode::Tab);
    EXPECT_EQ(SelectedName(), "C");
}

TEST_F(EventSystemTest, TheTabKeyBeginsInTheBoxInFrontAndStaysThere) {
    Show(R"({"name": "Menu", "column": {}, "children": [
              {"name": "Play", "rect": [200, 60], "image": {}, "button": {}},
              {"name": "Quit", "rect": [200, 60], "image": {}, "button": {}}]},
            {"name": "Shade", "rect": {}, "image": {}, "children": [
              {"name": "Box", "rect": [400, 200], "row": {}, "children": [
                {"name": "Yes", "rect": [100, 40], "image": {}, "button": {}},
                {"name": "No", "rect": [100, 40], "image": {}, "button": {}}]}]})");
    std::string visited;
    for (int i = 0; i < 3; ++i) {
        // Nothing is selected at first. Shade covers the menu, so the round begins at Yes and
        // never gets to Play or Quit.
        StrikeKey(KeyCode::Tab);
        visited += SelectedName() + " ";
    }
    EXPECT_EQ(visited, "Yes No Yes ");
    StrikeKey(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "Yes") << "The arrows reach behind the shade.";

    // The box closes on its selection.
    At("Shade").sceneObject().SetActive(false);
    // The selected button is now hidden along with the shade, so Tab starts afresh with the menu's
    // first button.
    StrikeKey(KeyCode::Tab);
    EXPECT_EQ(SelectedName(), "Play");
    Input::Post(InputEvents::Key{KeyCode::LeftShift, true});
    StrikeKey(KeyCode::Tab);
    EXPECT_EQ(SelectedName(), "Quit");
}

TEST_F(EventSystemTest, SubmitAndCancelReachOnlyAShownSelection) {
    Show(R"({"name": "Panel", "canvas": {}, "group": {}, "children": [{"name": "A", "button": {}}]})");
    Listener& panel = At("Panel").sceneObject().AddComponent<Listener>();
    int clicks = 0;
    At<Button>("Panel/A").onClick.Add([&clicks] { ++clicks; });
    At<Button>("Panel/A").Select();
    StrikeKey(KeyCode::Enter);
    StrikeKey(KeyCode::Escape);
    // The button has no use for the cancel, which goes up to the listener on its parent. Enter was
    // spent on the button's click.
    EXPECT_EQ(panel.Take(), "cancel ");

    At<CanvasGroup>("Panel").setInteractable(false);
    StrikeKey(KeyCode::Enter);
    // The group is opened again before the canvas is hidden, so the last Enter is stopped by the
    // canvas alone.
    At<CanvasGroup>("Panel").setInteractable(true);
    At<Canvas>("Panel").setEnabled(false);
    StrikeKey(KeyCode::Enter);
    EXPECT_EQ(clicks, 1);

    // A tap that hits nothing selectable clears the selection.
    TapAt(kMiddle);
    EXPECT_EQ(SelectedName(), "");
}

} // namespace
} // namespace Engine
