/*
 * Works out which input style and type the player uses, and settles who gets the pointer. Start-up
 * and changes of the override take the controls from the platform; after that each `Update` polls
 * the devices, and a check that finds activity passes its result to `SetControls`, which fires an
 * event only for a value that has changed. An override replaces the platform and silences the
 * polling. Pointer claims compete for a single slot, and `LateUpdate` runs the winner's action and
 * empties the slot.
 */
#include "framework/instancing/InputService.h"

#include "engine/input/Input.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"

namespace BrindleTools {
namespace {

// Compared with the stick's magnitude: a drift of 0.05 does not count as use, 0.1 does.
constexpr float kStickThreshold = 0.1F;

// Looks at the left stick and the four face buttons alone, so the right stick, the triggers and
// the shoulder buttons do not make a gamepad count as in use.
bool IsInUse(const Gamepad& gamepad) {
    using enum GamepadButton;
    const auto isPressed = [&](GamepadButton button) { return gamepad.button(button).isPressed; };
    return gamepad.leftStick().magnitude() >= kStickThreshold ||
           std::ranges::any_of(std::array{South, North, East, West}, isPressed);
}

// Any other kind of gamepad gives `Unknown`, although the style is still set to `Controller`.
InputType DesktopTypeOf(const Gamepad& gamepad) {
    switch (gamepad.kind()) {
    case GamepadKind::XInput: return InputType::XboxOne;
    case GamepadKind::DualShock:
    case GamepadKind::DualShock4: return InputType::DualShock;
    default: return InputType::Unknown;
    }
}

} // namespace

DESCRIBE(InputService) {
    type.Attribute(
        WidgetAttribute("Input", "Platform Override", "Displays information about the currently-set override."));
    type.Method("ClearPlatformOverride", &InputService::ClearPlatformOverride)
        .With(MenuButton("Input", "Clear Override", "Set the platform override back to the current platform."));
    // This button and those below run wrappers without parameters, each of which passes one fixed
    // platform to `SetPlatformOverride`.
    type.Method("OverrideAsSwitch", &InputService::OverrideAsSwitch)
        .With(MenuButton("Input", "Override as Switch", "Set the platform override override to Switch."));
    type.Method("OverrideAsPS4", &InputService::OverrideAsPS4)
        .With(MenuButton("Input", "Override as PS4", "Set the platform override override to PS4."));
    type.Method("OverrideAsPS5", &InputService::OverrideAsPS5)
        .With(MenuButton("Input", "Override as PS5", "Set the platform override override to PS5."));
    type.Method("OverrideAsXboxOne", &InputService::OverrideAsXboxOne)
        .With(MenuButton("Input", "Override as XBox", "Set the platform override override to XBox."));
    type.Method("OverrideAsiPhone", &InputService::OverrideAsiPhone)
        .With(MenuButton("Input", "Override as iPhone", "Set the platform override to iPhone."));
    type.Method("OverrideAsAndroid", &InputService::OverrideAsAndroid)
        .With(MenuButton("Input", "Override as Android", "Set the platform override to Android."));
    type.Property("activeOverride", &InputService::activeOverride)
        .With(WidgetLabelAttribute("Platform Override:"))
        .With(MenuLabel("Input", "Platform Override:", "Which platform override is currently active."));
    type.Property("activeInputType", &InputService::inputType)
        .With(WidgetLabelAttribute("Input Type:"))
        .With(MenuLabel("Input", "Input Type:", "Which input type is derived from the active platform."));
    type.Property("activeInputStyle", &InputService::inputStyle)
        .With(WidgetLabelAttribute("Input Style:"))
        .With(MenuLabel("Input", "Input Style:", "Which input style is derived from the active platform."));
}

bool InputService::areAnyKeyboardInputsPressed() {
    return Input::keyboard().anyKey().isPressed;
}

bool InputService::areAnyKeyboardInputsPressedThisFrame() {
    return Input::keyboard().anyKey().wasPressedThisFrame;
}

RuntimePlatform InputService::currentPlatform() const {
    return _platformIsOverridden ? _platformOverride : Platform::current();
}

void InputService::setInputStyle(InputStyle inputStyle) {
    // The new style is stored before the comparison, so a listener that asks `inputStyle()` gets
    // the new one, and a repeated style leaves the cursor and the event alone.
    if (std::exchange(_inputType, inputStyle) == inputStyle)
        return;
    Input::setIsCursorVisible(inputStyle == InputStyle::Mouse || inputStyle == InputStyle::Keyboard);
    ActionHelper::FireAction(onInputStyleChanged, inputStyle);
}

void InputService::setInputType(InputType inputType) {
    if (std::exchange(_controlType, inputType) != inputType)
        ActionHelper::FireAction(onInputTypeChanged, inputType);
}

void InputService::LateUpdate() {
    // With a delay of 2, two late updates count down to 0 and the third runs the action. The claim
    // keeps its priority meanwhile, so a higher one can still displace it.
    if (_pointerClaim.frameDelay > 0) {
        --_pointerClaim.frameDelay;
        return;
    }
    ActionHelper::FireAction(_pointerClaim.actionToPerform);
    // Back to the lowest priority, so that the next claim need not beat the one that has just run.
    _pointerClaim.Reset();
}

// The winner replaces the whole claim, so the loser's action is dropped and never runs. If 5 holds
// the pointer, another 5 is ignored and 6 takes it. The lowest `int` cannot win even the empty
// slot, because the comparison is strict.
void InputService::ClaimPointerInput(int priority, Action<> action, int frameDelay) {
    if (priority > _pointerClaim.priority)
        _pointerClaim = {priority, std::move(action), frameDelay};
}

void InputService::SetPlatformOverride(RuntimePlatform platform) {
    // Raised first, because `SetDefaultControlMode` asks `currentPlatform()`, which ignores the
    // override without this flag.
    _platformIsOverridden = true;
    // On Windows, overriding as PS4 differs from the stored platform and gives `Controller` with
    // `DualShock4`. A second PS4 finds the same value and leaves the controls alone.
    if (std::exchange(_platformOverride, platform) != platform)
        SetDefaultControlMode();
}

void InputService::ClearPlatformOverride() {
    // Without an override the controls that the polling has found must stay as they are.
    if (!std::exchange(_platformIsOverridden, false))
        return;
    // On a desktop, this makes PS4, clear, PS4 count as a change the second time too. With PS4
    // still stored, `SetPlatformOverride` would skip the controls.
    _platformOverride = Platform::current();
    SetDefaultControlMode();
}

std::string InputService::activeOverride() const {
    return _platformIsOverridden ? ToText(_platformOverride) : Format("None ({0})", Platform::current());
}

void InputService::InitializeInternal(Action<bool> onComplete) {
    SetDefaultControlMode();
    ActionHelper::FireAction(onComplete, true);
}

void InputService::SetupInternal(Action<bool> onComplete) {
    if (const Ref<IDebugService> debug = RunningGame::FindService<IDebugService>())
        debug->RegisterDebuggableObject(this);
    // The callback is handed on and not fired here as well, since a setup answers exactly once.
    Service::SetupInternal(std::move(onComplete));
}

void InputService::TeardownInternal() {
    if (const Ref<IDebugService> debug = RunningGame::FindService<IDebugService>())
        debug->UnregisterDebuggableObject(this);
}

// A platform that is not listed keeps the present style and type, which are `Unknown` at start-up.
void InputService::SetDefaultControlMode() {
    switch (currentPlatform()) {
    case RuntimePlatform::MacEditor:
    case RuntimePlatform::MacPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::LinuxPlayer: return SetDesktopControls();
    case RuntimePlatform::IOS: return SetControls(InputStyle::Touch, InputType::iOSTouchscreen);
    case RuntimePlatform::Android: return SetControls(InputStyle::Touch, InputType::AndroidTouchscreen);
    case RuntimePlatform::PS4: return SetControls(InputStyle::Controller, InputType::DualShock4);
    case RuntimePlatform::PS5: return SetControls(InputStyle::Controller, InputType::DualSense);
    case RuntimePlatform::XboxOne: return SetControls(InputStyle::Controller, InputType::XboxOne);
    case RuntimePlatform::Switch: return SetControls(InputStyle::Controller, InputType::Switch);
    default: return;
    }
}

// False for every style during an override, since activity on a real device would otherwise
// replace the chosen platform's controls.
bool InputService::ShouldCheckInputType(InputStyle style) const {
    return !_platformIsOverridden && (style == InputStyle::Controller || style == InputStyle::Touch);
}

void InputService::CheckControllerInput() {
    if (const Gamepad* gamepad = Input::gamepad(); gamepad && IsInUse(*gamepad))
        SetControls(InputStyle::Controller, InputTypeMethods::GetInputType(gamepad));
}

void InputService::CheckKeyboardInput() {
    // Asks for a key that went down in this frame, so that a held key does not keep taking the
    // controls back from another device.
    if (areAnyKeyboardInputsPressedThisFrame())
        SetControls(InputStyle::Keyboard, InputType::Keyboard);
}

void InputService::CheckMouseInput() {
    const auto isPressed = [](MouseButton button) { return Input::mouse().button(button).isPressed; };
    if (std::ranges::any_of(std::array{MouseButton::Left, MouseButton::Right, MouseButton::Middle}, isPressed))
        SetControls(InputStyle::Mouse, InputType::Mouse);
}

void InputService::CheckTouchInput() {
    const Touchscreen* screen = Input::touchscreen();
    // Only a first touch that has just begun counts, not a resting finger. The list must be tested
    // for emptiness before `front()`.
    if (screen && !screen->touches().empty() && screen->touches().front().phase == TouchPhase::Began)
        SetControls(InputStyle::Touch, InputType::AndroidTouchscreen);
}

// A later check overrules an earlier one: a gamepad button and a new touch in the same update end
// as `Touch`.
void InputService::UpdateInput() {
    if (ShouldCheckInputType(InputStyle::Controller))
        CheckControllerInput();
    if (ShouldCheckInputType(InputStyle::Keyboard))
        CheckKeyboardInput();
    if (ShouldCheckInputType(InputStyle::Mouse))
        CheckMouseInput();
    if (ShouldCheckInputType(InputStyle::Touch))
        CheckTouchInput();
}

void InputService::SetControls(InputStyle style, InputType type) {
    // The style goes first, so its event is fired while `inputType()` still holds the previous
    // type.
    setInputStyle(style);
    setInputType(type);
}

void InputService::SetDesktopControls() {
    // A connected gamepad is preferred even while idle, whereas `CheckControllerInput` waits until
    // it is used.
    if (const Gamepad* gamepad = Input::gamepad())
        SetControls(InputStyle::Controller, DesktopTypeOf(*gamepad));
    else
        SetControls(InputStyle::Keyboard, InputType::Keyboard);
}

} // namespace BrindleTools
