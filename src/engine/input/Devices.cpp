/*
 * Describes the input enums and device classes for reflection, and derives answers from the state
 * that the devices store. `ButtonState::Set` turns changes of level into flags for the frame,
 * which `BeginFrame` clears while `isPressed` stays. The queries return copies, so a caller cannot
 * change a device through them.
 */
#include "engine/input/Devices.h"

#include "engine/core/Describe.h"

namespace Engine {
namespace {

constexpr float kPinchPerNotch = 1.12F;

} // namespace

// clang-format off
DESCRIBE_ENUM(KeyCode, None,
              A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
              Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
              F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
              Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
              LeftArrow, RightArrow, UpArrow, DownArrow,
              LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
              Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash);
// clang-format on
DESCRIBE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
DESCRIBE_ENUM(MouseButton, Left, Right, Middle);
DESCRIBE_ENUM(GamepadKind, Generic, XInput, DualShock, DualShock4);
DESCRIBE_ENUM(GamepadButton, South, East, West, North, Select, Start, LeftStick, RightStick, LeftShoulder,
              RightShoulder, Up, Down, Left, Right);
DESCRIBE_ENUM(GamepadAxis, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger);

DESCRIBE(InputDevice) {}
DESCRIBE(Keyboard) {}
DESCRIBE(Mouse) {}
DESCRIBE(Touchscreen) {}
DESCRIBE(Gamepad) {}

void ButtonState::Set(bool pressed) {
    // A repeated report of the same level raises no flag. Down and up within one frame leaves
    // `isPressed` false and both flags true.
    if (pressed == isPressed)
        return;
    isPressed = pressed;
    (pressed ? wasPressedThisFrame : wasReleasedThisFrame) = true;
}

ButtonState Keyboard::key(KeyCode code) const {
    const auto index = static_cast<std::size_t>(code);
    // A code outside the array, including a negative one that the cast makes huge, reads as a key
    // at rest.
    return index < _keys.size() ? _keys[index] : ButtonState();
}

// The flags are joined key by key: with A held while B is let go, the result is both pressed and
// released in this frame.
ButtonState Keyboard::anyKey() const {
    ButtonState any;
    for (const ButtonState& key : _keys) {
        any.isPressed |= key.isPressed;
        any.wasPressedThisFrame |= key.wasPressedThisFrame;
        any.wasReleasedThisFrame |= key.wasReleasedThisFrame;
    }
    return any;
}

float Mouse::pinchRatio() const {
    // No scrolling gives 1, two notches away give about 1.25, and one notch back gives about 0.89.
    return Math::Pow(kPinchPerNotch, _scroll.y);
}

ButtonState Touchscreen::press() const {
    if (_touches.empty())
        return {};
    // Only the first finger counts. While it stays in the list, a second one neither presses nor
    // releases.
    const Touch& first = _touches.front();
    return {!first.isOver(), first.phase == TouchPhase::Began, first.isOver()};
}

void Gamepad::setMotorSpeeds(MotorSpeeds speeds) {
    // A limit of 0 squeezes the range to 0..0, so a trigger speed of 0.7 is stored as 0 without
    // trigger motors.
    const float triggerLimit = _hasTriggerMotors ? 1 : 0;
    _motorSpeeds = {Math::Clamp01(speeds.low), Math::Clamp01(speeds.high),
                    Math::Clamp(speeds.leftTrigger, 0, triggerLimit),
                    Math::Clamp(speeds.rightTrigger, 0, triggerLimit)};
}

} // namespace Engine
