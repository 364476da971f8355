/*
 * Translates SDL events into the engine's input events, and sends cursor visibility and rumble the
 * other way. Handle posts keyboard, mouse and touch input directly and leaves the rest to
 * HandleGamepad, which also keeps the list of open controllers that ApplyOutputs walks for rumble.
 * Named keys and buttons are mapped by their position in tables that follow the engine's
 * enumerations. Mouse and finger positions become fractions of the window before they become
 * screen positions.
 */
#include "engine/platform/DesktopInput.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

/// Rumble is renewed in every frame, so that it ends by itself if the game hangs.
constexpr Uint32 kRumbleMilliseconds = 1000;

/// In the order of `KeyCode`, from `Space` on.
constexpr SDL_Keycode kNamedKeys[] = {
    SDLK_SPACE,     SDLK_RETURN, SDLK_ESCAPE,      SDLK_TAB,          SDLK_BACKSPACE, SDLK_DELETE,    SDLK_INSERT,
    SDLK_HOME,      SDLK_END,    SDLK_PAGEUP,      SDLK_PAGEDOWN,     SDLK_LEFT,      SDLK_RIGHT,     SDLK_UP,
    SDLK_DOWN,      SDLK_LSHIFT, SDLK_RSHIFT,      SDLK_LCTRL,        SDLK_RCTRL,     SDLK_LALT,      SDLK_RALT,
    SDLK_MINUS,     SDLK_EQUALS, SDLK_LEFTBRACKET, SDLK_RIGHTBRACKET, SDLK_BACKSLASH, SDLK_SEMICOLON, SDLK_QUOTE,
    SDLK_BACKQUOTE, SDLK_COMMA,  SDLK_PERIOD,      SDLK_SLASH,
};
// Catches a missing or surplus key, but not two in the wrong order, which would silently trade
// places.
static_assert(static_cast<int>(KeyCode::Space) + std::size(kNamedKeys) == kKeyCodeCount);

/// In the orders of `MouseButton` and `GamepadButton`.
constexpr int kMouseButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
constexpr int kGamepadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

template <class E>
E Advanced(E first, std::ptrdiff_t steps) {
    return static_cast<E>(static_cast<int>(first) + steps);
}

/// The enumerator that lies as far after `first` as `code` does in `table`.
template <class E>
std::optional<E> Translate(std::span<const int> table, int code, E first = {}) {
    // For example, SDL_BUTTON_RIGHT stands at index 1 of the mouse table and so becomes the
    // MouseButton with the value 1.
    const auto found = std::ranges::find(table, code);
    return found == table.end() ? std::nullopt : std::optional(Advanced(first, found - table.begin()));
}

KeyCode KeyCodeOf(SDL_Keycode key) {
    // SDL numbers the letters, the digits and F1 to F12 in unbroken runs, so an offset is enough:
    // SDLK_c is 2 past SDLK_a and gives the KeyCode 2 past A. KeyCode must keep the same runs.
    if (key >= SDLK_a && key <= SDLK_z)
        return Advanced(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9)
        return Advanced(KeyCode::Digit0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return Advanced(KeyCode::F1, key - SDLK_F1);
    // The keypad's Enter counts as Return, and a key found nowhere gives None.
    return Translate(kNamedKeys, key == SDLK_KP_ENTER ? SDLK_RETURN : key, KeyCode::Space).value_or(KeyCode::None);
}

GamepadKind KindOf(SDL_GameController& controller) {
    switch (SDL_GameControllerGetType(&controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return GamepadKind::XInput;
    case SDL_CONTROLLER_TYPE_PS4: return GamepadKind::DualShock4;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS5: return GamepadKind::DualShock;
    default: return GamepadKind::Generic;
    }
}

/// From fractions of the window, counted from its top left.
Vector2 FractionToScreen(Vector2 fraction) {
    // The y is turned over, because the fraction counts down from the top: 0.25 becomes 0.75 from
    // the bottom.
    return Screen::FromWindow(Vector2::Scale({fraction.x, 1 - fraction.y}, Vector2(Screen::display().windowSize)));
}

// SDL's finger ids have 64 bits. The mask keeps low bits that fit a non-negative int, and gives a
// finger the same number from touch to release.
void PostFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        Input::Post(InputEvents::Finger{static_cast<int>(finger.fingerId & Math::MaxInt), phase,
                                        FractionToScreen({finger.x, finger.y})});
}

Uint16 ToMotorSpeed(float fraction) {
    return Math::ToInteger<Uint16>(fraction * UINT16_MAX);
}

} // namespace

// Owns the open controller and closes it when erased. SDL's later events name the controller by
// the instance id.
struct DesktopInput::Pad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
    int instanceId = 0;
    Ref<Gamepad> gamepad;
};

// Starting the subsystem makes SDL report controllers that are already plugged in as added, so
// they come in through Handle like later ones.
DesktopInput::DesktopInput(SDL_Window& window) : _window(window) {
    // The game can be played without gamepads, so a failure here is none.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DesktopInput::~DesktopInput() {
    // The controllers must be closed while their subsystem still runs.
    _pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopInput::Handle(const SDL_Event& event) {
    using namespace InputEvents;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Input::Post(Key{KeyCodeOf(event.key.keysym.sym), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT: return Input::Post(Text{event.text.text});
    case SDL_MOUSEMOTION: return Input::Post(MouseMove{ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL: return Input::Post(MouseScroll{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The move goes first, so that the press follows the pointer's arrival at the place of the
        // click. A button missing from the table still moves the pointer.
        Input::Post(MouseMove{ToScreen(event.button.x, event.button.y)});
        if (const std::optional button = Translate<MouseButton>(kMouseButtons, event.button.button))
            Input::Post(MousePress{*button, event.type == SDL_MOUSEBUTTONDOWN});
        return;
    case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended);
    default: return HandleGamepad(event);
    }
}

void DesktopInput::HandleGamepad(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: return AddPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        // The pad is erased by its empty reference and not by its id, so the engine has to let go
        // of the gamepad first.
        Input::RemoveGamepad(FindGamepad(event.cdevice.which));
        std::erase_if(_pads, [](const Pad& pad) { return !pad.gamepad; });
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional button = Translate<GamepadButton>(kGamepadButtons, event.cbutton.button))
            Input::Post(InputEvents::GamepadPress{FindGamepad(event.cbutton.which), *button, event.cbutton.state != 0});
        return;
    case SDL_CONTROLLERAXISMOTION: {
        // The axes have the engine's order, but their y points down.
        const auto axis = static_cast<GamepadAxis>(event.caxis.axis);
        // With a stick pushed fully up SDL reports a negative y, which becomes about 1 here. The x
        // axes and the triggers keep their sign.
        const float sign = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -1 : 1;
        const float value = sign * static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
        return Input::Post(InputEvents::GamepadMove{FindGamepad(event.caxis.which), axis, value});
    }
    default: return;
    }
}

void DesktopInput::AddPad(int deviceIndex) {
    // An added event carries a device index, which can shift as devices come and go. The other
    // events carry the instance id, so that is what gets stored. A controller already listed with
    // its gamepad is not opened again.
    const int instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    SDL_GameController* controller = FindGamepad(instanceId) ? nullptr : SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    Pad& pad = _pads.emplace_back(Pad{{controller, &SDL_GameControllerClose}, instanceId});
    pad.gamepad = Input::AddGamepad(ToText(SDL_GameControllerName(controller)), KindOf(*controller),
                                    SDL_GameControllerHasRumbleTriggers(controller));
}

// Null for an id that is not in the list, which is how AddPad tells a new controller from a known
// one.
Ref<Gamepad> DesktopInput::FindGamepad(int instanceId) const {
    const auto found = std::ranges::find(_pads, instanceId, &Pad::instanceId);
    return found == _pads.end() ? nullptr : found->gamepad;
}

void DesktopInput::ApplyOutputs() {
    SDL_ShowCursor(Input::isCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    for (const Pad& pad : _pads) {
        // The speeds are sent even when they have not changed, since each call lasts only for
        // kRumbleMilliseconds.
        const MotorSpeeds speeds = pad.gamepad ? pad.gamepad->motorSpeeds() : MotorSpeeds();
        SDL_GameControllerRumble(pad.controller.get(), ToMotorSpeed(speeds.low), ToMotorSpeed(speeds.high),
                                 kRumbleMilliseconds);
        SDL_GameControllerRumbleTriggers(pad.controller.get(), ToMotorSpeed(speeds.leftTrigger),
                                         ToMotorSpeed(speeds.rightTrigger), kRumbleMilliseconds);
    }
}

Vector2 DesktopInput::ToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(&_window, &size.x, &size.y);
    // The half aims at the middle of a unit: in a window 800 wide, x = 0 gives 0.000625 and x =
    // 799 gives 0.999375, so neither edge is reached.
    return FractionToScreen({(x + 0.5) / size.x, (y + 0.5) / size.y});
}

} // namespace Engine
