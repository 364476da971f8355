/*
 * Feeds mouse and finger events to the pointer components frame by frame and checks what they
 * report, then how the input service switches between them. The fixture puts a camera ten units
 * back from the origin and asks it where the origin falls on screen, which is where a box spawned
 * without a position can be hit. Tests post an event, step, and read the text, tag or name that
 * the callbacks left behind. The last test needs no scene and checks how input types group into
 * families.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/core/PointerBehaviours.h"
#include "framework/instancing/InputService.h"
#include "support/framework/TestFramework.h"
#include "support/framework/TestGame.h"

namespace BrindleTools {
namespace {

using namespace Testing;

class Pointers : public FrameworkTest {
protected:
    Pointers() {
        SceneObject& camera = Spawn(R"({ "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                                         "components": [ { "type": "Camera" } ] })");
        onBox = camera.GetComponent<Camera>()->WorldToScreenPoint(Vector3::zero).xy();
    }

    // Gives the event a frame of its own. Two events posted within one step would not show which
    // of them caused a callback.
    static void Send(InputEvents::Any event) {
        Input::Post(std::move(event));
        Step();
    }

    Vector2 onBox;
    const Vector2 elsewhere{1, 1};
};

TEST_F(Pointers, AMouseHoversAndClicksOneStepAFrame) {
    auto& events =
        *Spawn(R"({ "name": "Box", "components": [ { "type": "BoxCollider" }, { "type": "MouseEvents" } ] })")
             .GetComponent<MouseEvents>();
    std::string heard;
    events.onHoverStart.Add([&] { heard += "start "; });
    events.onHoverEnd.Add([&] { heard += "end "; });
    events.onClickDown.Add([&] { heard += "down "; });
    events.onClickUp.Add([&] { heard += "up "; });
    Step(2);

    Send(InputEvents::MouseMove{onBox});
    for (const bool isPressed : {true, false, true})
        Send(InputEvents::MousePress{MouseButton::Left, isPressed});
    Send(InputEvents::MouseMove{elsewhere});
    // The second press is released away from the box, so the text ends with "end" and has no
    // second "up".
    Send(InputEvents::MousePress{MouseButton::Left, false});
    EXPECT_EQ(std::exchange(heard, {}), "start down up down end ");

    Send(InputEvents::MouseMove{onBox});
    // The pointer still rests on the box when the style changes, so the component has to close the
    // hover itself. Without that "end", listeners would stay in their hovered state.
    events.OnInputStyleChanged(InputStyle::Touch);
    Step(2);
    EXPECT_EQ(heard, "start end ");
}

TEST_F(Pointers, ATouchCountsWhereItBeginsAndWhereItEnds) {
    // The actions write to the box itself, the touch down to its tag and the touch up to its name,
    // so the two can be told apart afterwards.
    SceneObject& box = Spawn(R"({ "name": "Box", "components": [ { "type": "BoxCollider" }, { "type": "TouchEvents",
        "_onTouchDown": [ { "target": ".", "method": "tag", "argument": "Down" } ],
        "_onTouchUp": [ { "target": ".", "method": "name", "argument": "Up" } ] } ] })");
    box.GetComponent<TouchEvents>()->OnInputStyleChanged(InputStyle::Touch);
    Step(2);
    Send(InputEvents::Finger{0, TouchPhase::Began, elsewhere});
    // The up counts by where the finger ends, even though this finger began elsewhere and caused
    // no down.
    Send(InputEvents::Finger{0, TouchPhase::Ended, onBox});
    EXPECT_EQ(box.name(), "Up");
    EXPECT_NE(box.tag(), "Down");
    Send(InputEvents::Finger{1, TouchPhase::Began, onBox});
    EXPECT_EQ(box.tag(), "Down");
}

using PointersInAGame = GameTest;

TEST_F(PointersInAGame, FollowTheInputServicesStyle) {
    Boot();
    InputService& input = *services().GetService<InputService>();
    input.setInputStyle(InputStyle::Mouse);
    // Both are created after the style was set, so a new component has to pick up the current
    // style and not just later changes.
    const auto& mouse = SceneObject::Create("Mouse").AddComponent<MouseEvents>();
    const auto& touch = SceneObject::Create("Touch").AddComponent<TouchEvents>();
    EXPECT_TRUE(mouse.enabled() && !touch.enabled());
    input.setInputStyle(InputStyle::Touch);
    EXPECT_TRUE(!mouse.enabled() && touch.enabled());
}

TEST(InputTypes, FormFamilies) {
    using namespace InputTypeMethods;
    using enum InputType;
    EXPECT_TRUE(IsType(DualShock4, DualShock) && IsType(DualShock4, DualShock4));
    // A family is not a type of itself, while a concrete type such as DualShock4 is.
    EXPECT_FALSE(IsType(DualShock, DualShock) || IsType(AndroidTouchscreen, DualShock) || IsSuperType(Unknown));
    EXPECT_EQ(GetSuperControlType(SwitchJoyRight), Switch);
    EXPECT_EQ(GetSuperControlType(Unknown), Unknown);
    EXPECT_EQ(GetSuperControlTypes().size(), 6U);
    EXPECT_EQ(GetControlTypesForSuperControlType(Standalone), (std::vector{Keyboard, Mouse}));
    EXPECT_TRUE(GetControlTypesForSuperControlType(DualShock4).empty());
}

} // namespace
} // namespace BrindleTools
