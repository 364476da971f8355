#pragma once

#include "engine/input/Devices.h"

#include <variant>

namespace Engine {

enum class DeviceChange { Added, Removed };

/// What a device reports. Positions are in screen pixels.
namespace InputEvents {

/// Pressing a key that is down already is a repeat.
struct Key {
    KeyCode code = KeyCode::None;
    bool isPressed = true;
};
struct Text {
    std::string text;
};
struct MouseMove {
    Vector2 position;
};
struct MouseLeave {};
struct MousePress {
    MouseButton button = MouseButton::Left;
    bool isPressed = true;
};
struct MouseScroll {
    Vector2 notches;
};
/// The first one adds the touch screen.
struct Finger {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};
struct GamepadPress {
    Ref<Gamepad> gamepad;
    GamepadButton button = GamepadButton::South;
    bool isPressed = true;
};
struct GamepadMove {
    Ref<Gamepad> gamepad;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
};
/// The window has lost the focus: keys and buttons are let go, and touches cancelled.
struct Reset {};

using Any =
    std::variant<Key, Text, MouseMove, MouseLeave, MousePress, MouseScroll, Finger, GamepadPress, GamepadMove, Reset>;

} // namespace InputEvents

/// The devices as they are in this frame.
namespace Input {

/// There is always a keyboard and a mouse.
Keyboard& keyboard();
Mouse& mouse();
/// Null until a finger has touched one.
Touchscreen* touchscreen();
/// The one that was used or added last, or null.
Gamepad* gamepad();
std::vector<Ref<Gamepad>> gamepads();
/// A removed device is destroyed after this has fired.
Event<InputDevice&, DeviceChange>& onDeviceChange();

/// What gestures and the UI work with: the fingers, and the mouse as one more while its left button is down.
std::span<const Touch> pointers();

/// Whether the key went down in this frame.
bool WasKeyPressed(KeyCode code);

/// Moving the mouse always shows the cursor again.
bool isCursorVisible();
void setIsCursorVisible(bool isVisible);

/// The way in for the window and for tests alike. Events take effect in order, from the next frame on; one that would
/// hide the beginning or the end of a touch waits for another frame.
void Post(InputEvents::Any event);
/// These take effect at once.
Gamepad& AddGamepad(std::string name, GamepadKind kind = GamepadKind::Generic, bool hasTriggerMotors = false);
void RemoveGamepad(Ref<Gamepad> gamepad);

/// Fired at the start of a frame, for whoever posts the events that it is to see.
Event<>& onCollect();
/// Fired once the devices have their state for the frame.
Event<>& onUpdated();

} // namespace Input
} // namespace Engine
