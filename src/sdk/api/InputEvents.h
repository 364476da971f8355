#pragma once

#include "sdk/Prelude.h"

#include <linux/input-event-codes.h>

#include <cstdint>
#include <vector>

namespace Vantle {

/// These four hold the Linux kernel's input event codes, which go by the kernel's names: `InputEventType{EV_KEY}`,
/// `InputEventKey{BTN_SOUTH}`, `InputEventRel{REL_WHEEL}`, `InputEventAbs{ABS_X}`.
enum class InputEventType : std::uint32_t {};
enum class InputEventKey : std::uint32_t {};
enum class InputEventRel : std::uint32_t {};
enum class InputEventAbs : std::uint32_t {};

enum class DeviceType { Keyboard = 0, Mouse = 1, Gamepad = 2 };

/// One change of a key or an axis.
struct InputAction {
    /// `EV_KEY`, `EV_REL` or `EV_ABS`. It says which kind of code `code` is.
    InputEventType type{};
    std::uint32_t code = 0;
    int value = 0;
};

/// Input from a remote controller.
class IInputEvent {
public:
    virtual DeviceType device() const = 0;

protected:
    ~IInputEvent() = default;
};

struct GamepadInputEvent final : IInputEvent {
    DeviceType device() const override { return DeviceType::Gamepad; }

    std::uint64_t timestamp = 0;
    std::vector<InputAction> inputs;
};

struct KeyboardInputEvent final : IInputEvent {
    DeviceType device() const override { return DeviceType::Keyboard; }

    std::uint64_t timestamp = 0;
    InputEventKey key{};
    bool pressed = false;
};

struct MouseInputEvent final : IInputEvent {
    enum class MouseButton { None, ButtonLeft, ButtonMiddle, ButtonRight, ButtonForward, ButtonBack };

    DeviceType device() const override { return DeviceType::Mouse; }

    std::uint64_t timestamp = 0;
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    /// The movement since the last event.
    int rx = 0;
    int ry = 0;
    int wheel = 0;
    MouseButton button = MouseButton::None;
    bool buttonPressed = false;
};

/// Input as the device reported it.
struct RawInputEvent {
    DeviceType deviceType = DeviceType::Keyboard;
    std::uint64_t timestamp = 0;
    std::vector<InputAction> inputs;
};

} // namespace Vantle
