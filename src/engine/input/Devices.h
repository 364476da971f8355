#pragma once

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A key or button in this frame. A short press can go down and up within one.
struct ButtonState {
    bool isPressed = false;
    bool wasPressedThisFrame = false;
    bool wasReleasedThisFrame = false;

    void Set(bool pressed);
    void BeginFrame() { wasPressedThisFrame = wasReleasedThisFrame = false; }
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. Every touch is seen as `Began` in one frame, and as `Ended` or `Canceled` in a later one.
struct Touch {
    /// The `id` of the mouse when it acts as a finger.
    static constexpr int kMouseId = -1;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In screen pixels.
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 startPosition;
    /// In unscaled seconds.
    double startTime = 0;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Something that the player plays with. Its state changes at the start of a frame, and holds for the frame.
class InputDevice : public Object {
    REFLECTED(InputDevice, Object);

public:
    const std::string& name() const { return _name; }
    std::string ToString() const override { return _name; }

protected:
    explicit InputDevice(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

class Keyboard final : public InputDevice {
    REFLECTED(Keyboard, InputDevice);

public:
    Keyboard() : InputDevice("Keyboard") {}

    ButtonState key(KeyCode code) const;
    /// Pressed while any key is, and pressed or released in this frame when any key was.
    ButtonState anyKey() const;
    /// The keys that went down in this frame or, being held, repeated; in order.
    std::span<const KeyCode> strokes() const { return _strokes; }
    /// What was typed in this frame.
    const std::string& text() const { return _text; }

private:
    friend class InputSystem;

    std::array<ButtonState, kKeyCodeCount> _keys;
    std::vector<KeyCode> _strokes;
    std::string _text;
};

enum class MouseButton { Left, Right, Middle };

class Mouse final : public InputDevice {
    REFLECTED(Mouse, InputDevice);

public:
    Mouse() : InputDevice("Mouse") {}

    ButtonState button(MouseButton button) const { return _buttons.at(static_cast<std::size_t>(button)); }
    /// In screen pixels.
    Vector2 position() const { return _position; }
    /// Since the last frame.
    Vector2 delta() const { return _delta; }
    /// The wheel's notches in this frame; y is positive away from the player.
    Vector2 scroll() const { return _scroll; }
    /// The same as a pinch at `position`: the factor by which the distance of two fingers would have grown.
    float pinchRatio() const;
    /// False until it has first moved, and once it has left the window.
    bool isOverScreen() const { return _isOverScreen; }

private:
    friend class InputSystem;

    std::array<ButtonState, 3> _buttons;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _scroll;
    bool _isOverScreen = false;
};

/// Real fingers only: the mouse is never among them.
class Touchscreen final : public InputDevice {
    REFLECTED(Touchscreen, InputDevice);

public:
    Touchscreen() : InputDevice("Touchscreen") {}

    /// In the order in which they began.
    std::span<const Touch> touches() const { return _touches; }
    /// The first of `touches` as a button.
    ButtonState press() const;

private:
    friend class InputSystem;

    std::vector<Touch> _touches;
};

enum class GamepadKind { Generic, XInput, DualShock, DualShock4 };

// clang-format off
enum class GamepadButton {
    South, East, West, North, Select, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right,
};
// clang-format on

/// Sticks are -1..1 with y up, triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// The speeds of a gamepad's motors, 0..1.
struct MotorSpeeds {
    float low = 0;
    float high = 0;
    float leftTrigger = 0;
    float rightTrigger = 0;

    bool operator==(const MotorSpeeds&) const = default;
};

class Gamepad final : public InputDevice {
    REFLECTED(Gamepad, InputDevice);

public:
    Gamepad(std::string name, GamepadKind kind, bool hasTriggerMotors)
        : InputDevice(std::move(name)), _kind(kind), _hasTriggerMotors(hasTriggerMotors) {}

    GamepadKind kind() const { return _kind; }
    ButtonState button(GamepadButton button) const { return _buttons.at(static_cast<std::size_t>(button)); }
    /// Without a dead zone.
    float axis(GamepadAxis axis) const { return _axes.at(static_cast<std::size_t>(axis)); }
    Vector2 leftStick() const { return {axis(GamepadAxis::LeftX), axis(GamepadAxis::LeftY)}; }

    bool hasTriggerMotors() const { return _hasTriggerMotors; }
    MotorSpeeds motorSpeeds() const { return _motorSpeeds; }
    /// They hold until they are set again. Each is clamped, and is 0 for a motor that it lacks.
    void setMotorSpeeds(MotorSpeeds speeds);

private:
    friend class InputSystem;

    GamepadKind _kind;
    bool _hasTriggerMotors;
    std::array<ButtonState, static_cast<std::size_t>(GamepadButton::Right) + 1> _buttons;
    std::array<float, static_cast<std::size_t>(GamepadAxis::RightTrigger) + 1> _axes{};
    MotorSpeeds _motorSpeeds;
};

} // namespace Engine
