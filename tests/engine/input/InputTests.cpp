/*
 * Checks how queued device events turn into the state that a frame can read. Post() only queues; a
 * frame then takes events from the queue, and may leave some for later frames so that no press or
 * release goes unseen. State described as "this frame" holds until the next step, so the tests
 * read it between steps. The later tests cover choosing the current gamepad and the actions that
 * are bound to controls by path.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace InputEvents;

using InputTest = EngineTest;

// Runs no frame, so everything in the list is waiting when the next one starts.
void Post(std::initializer_list<Any> events) {
    for (const Any& event : events)
        Input::Post(event);
}

/// Runs a frame, and answers its pointers as "ID PHASE X".
std::string NextPointers() {
    // Steps first, so the answer describes the new frame, and calling it twice advances two
    // frames.
    TestEngine::Step();
    std::string text;
    for (const Touch& pointer : Input::pointers())
        text += Format("[{0} {1} {2}]", pointer.id, pointer.phase, pointer.position.x);
    return text;
}

TEST_F(InputTest, NoBeginningOrEndOfATouchIsLostHoweverFastItComes) {
    // Finger 0 taps and lands again before any frame has run. Its end has to wait for the second
    // frame and its new beginning for the third. Finger 7 ends without having begun and never
    // appears.
    Post({Finger{0, TouchPhase::Began, {1, 0}}, Finger{1, TouchPhase::Began, {50, 0}},
          Finger{0, TouchPhase::Moved, {2, 0}}, Finger{0, TouchPhase::Ended, {4, 0}},
          Finger{0, TouchPhase::Began, {9, 0}}, Finger{7, TouchPhase::Ended, {}}});

    EXPECT_EQ(NextPointers(), "[0 Began 1][1 Began 50]");
    EXPECT_EQ(NextPointers(), "[0 Ended 4][1 Stationary 50]");
    // The move to 2 and the end at 4 were merged into one frame, so the delta is 4 - 1 = 3.
    EXPECT_EQ(Input::pointers()[0].delta, Vector2(3, 0));
    EXPECT_EQ(Input::pointers()[0].startPosition, Vector2(1, 0));
    // True although finger 1 is still down.
    EXPECT_TRUE(Input::touchscreen()->press().wasReleasedThisFrame);
    EXPECT_EQ(NextPointers(), "[1 Stationary 50][0 Began 9]");
}

TEST_F(InputTest, TheMouseIsAFingerButNoTouchScreenAndShowsTheCursor) {
    Input::setIsCursorVisible(false);
    // The second move follows the press and is kept for the next frame, so the pointer begins at
    // 5, where the button went down, and not at 8.
    Post({MouseMove{{5, 5}}, MousePress{}, MouseMove{{8, 5}}, MouseScroll{{0, 1}}});

    EXPECT_EQ(NextPointers(), "[-1 Began 5]");
    EXPECT_TRUE(Input::isCursorVisible());
    EXPECT_TRUE(Input::mouse().button(MouseButton::Left).wasPressedThisFrame);
    EXPECT_EQ(NextPointers(), "[-1 Moved 8]");
    EXPECT_GT(Input::mouse().pinchRatio(), 1);
    EXPECT_EQ(Input::touchscreen(), nullptr);

    Post({MousePress{.isPressed = false}});
    EXPECT_EQ(NextPointers(), "[-1 Ended 8]");
    // The wheel counts for one frame only; without scrolling the ratio is back at 1.
    EXPECT_EQ(Input::mouse().pinchRatio(), 1);
    EXPECT_EQ(NextPointers(), "");
}

TEST_F(InputTest, AKeyGoesDownInOneFrameOnlyAndLosingTheFocusLetsEverythingGo) {
    // B goes down and up within the same batch and must still count as pressed in that frame.
    Post({Key{KeyCode::A}, Text{"a"}, Key{KeyCode::B}, Key{KeyCode::B, false}, MousePress{}});
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(KeyCode::A));
    EXPECT_TRUE(Input::WasKeyPressed(KeyCode::B));
    EXPECT_EQ(Input::keyboard().text(), "a");

    // A is already down, so this is a repeat: it is listed as a stroke but is not a new press.
    Post({Key{KeyCode::A}});
    Step();
    EXPECT_FALSE(Input::keyboard().anyKey().wasPressedThisFrame);
    EXPECT_THAT(Input::keyboard().strokes(), testing::ElementsAre(KeyCode::A));

    Post({Reset{}});
    // The mouse button was still held, so its pointer is cancelled rather than ended, and the held
    // key A is let go as well.
    EXPECT_EQ(NextPointers(), "[-1 Canceled 0]");
    EXPECT_FALSE(Input::keyboard().anyKey().isPressed);
}

TEST_F(InputTest, TheGamepadIsTheOneUsedLastAndChangesAreAnnounced) {
    std::string notices;
    Input::onDeviceChange().Add([&](InputDevice& device, DeviceChange change) {
        notices += (change == DeviceChange::Added ? "+" : "-") + device.name();
    });
    const Ref<Gamepad> first = Input::AddGamepad("A");
    const Ref<Gamepad> second = Input::AddGamepad("B", GamepadKind::XInput, true);
    // The second gamepad moves later, but a deflection of 0.05 is too slight to count as use, so
    // the first stays current.
    Post({GamepadPress{first, GamepadButton::South}, GamepadMove{second, GamepadAxis::LeftX, 0.05F}});
    Step();
    EXPECT_EQ(Input::gamepad(), first.Get());

    first->setMotorSpeeds({2, 0.5, 1, 1});
    // The first speed is limited to 1, and the last two read back as zero on this gamepad.
    EXPECT_EQ(first->motorSpeeds(), (MotorSpeeds{1, 0.5, 0, 0}));

    // The first gamepad is used once more just before it goes, yet a removed gamepad cannot remain
    // the current one.
    Post({GamepadPress{first, GamepadButton::East}});
    Input::RemoveGamepad(first);
    Step();
    EXPECT_EQ(Input::gamepad(), second.Get());
    EXPECT_EQ(notices, "+A+B-A");
}

// Turns whatever a binding reads into zero, so that the binding can never press its action. The
// action's JSON refers to it by the name "Mute".
class Mute final : public InputProcessor {
    REFLECTED(Mute, InputProcessor);

    float Process(float) const override { return 0; }
};

DESCRIBE(Mute) {}

TEST_F(InputTest, AnActionTriggersOnceForAPressOfAnyBindingWhileItIsEnabled) {
    AddContent({{"Skip.action", R"({ "bindings": ["<Keyboard>/z", "<Gamepad>/rightTrigger",
                                                  { "path": "<Keyboard>/x", "processors": ["Mute"] }] })"}});
    InputAction& action = *Assets::Load<InputAction>("Skip.action");
    // Each call runs exactly one frame, so an empty list asks whether the action triggers again
    // with nothing new.
    const auto triggers = [&](std::initializer_list<Any> events) {
        Post(events);
        Step();
        return action.triggered();
    };

    EXPECT_FALSE(triggers({Key{KeyCode::Z}}));
    action.Enable();
    // Z has been down since before the action was enabled, and a press that old does not trigger
    // it.
    EXPECT_FALSE(triggers({}));
    EXPECT_FALSE(triggers({Key{KeyCode::Z, false}, Key{KeyCode::X}}));
    // X is still held, but muted, so it does not hide this new press. Z is also released in the
    // same batch, and the press counts nevertheless.
    EXPECT_TRUE(triggers({Key{KeyCode::Z}, Key{KeyCode::Z, false}}));
    EXPECT_FALSE(triggers({}));
    // The gamepad is added while the list is being built, so it exists before its event is posted.
    EXPECT_TRUE(triggers({GamepadMove{Input::AddGamepad("Pad"), GamepadAxis::RightTrigger, 0.8F}}));
    EXPECT_FALSE(triggers({}));
    EXPECT_TRUE(action.isPressed());
    action.Disable();
    EXPECT_FALSE(action.isPressed());
}

TEST_F(InputTest, AnUnknownControlIsRefused) {
    EXPECT_THROW(InputBinding("<Keyboard>/any"), InvalidArgument);
    AddContent({{"Bad.action", R"({ "bindings": ["<Pedal>/left"] })"}});
    // A bad path in code throws, while the same mistake in an asset gives null and logs an error
    // that names the place in the JSON.
    EXPECT_EQ(Assets::Load<InputAction>("Bad.action"), nullptr);
    ExpectError("$.bindings[0]: there is no control");
}

} // namespace
} // namespace Testing
