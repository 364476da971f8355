/*
 * Holds the state of the input devices and changes it by applying queued events. Each refresh
 * clears what lasts a single frame, lets collectors post, applies events in order until one has to
 * wait, and then tells the listeners. Waiting keeps a touch from beginning and ending within one
 * frame, where its beginning would go unseen. Fingers and the left mouse button share one list of
 * pointers, from which the touch screen gets its own touches. The functions in `Input` read and
 * change this same system.
 */
#include "engine/input/Input.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <deque>

namespace Engine {
namespace {

/// Whether it moves a caret, erases, or begins or ends the typing.
bool IsEditingKey(KeyCode code) {
    // Rests on the order of the enumerators: a key placed between these two counts as an editing
    // key.
    return code >= KeyCode::Enter && code <= KeyCode::DownArrow;
}

} // namespace

/// Holds the devices, and applies the posted events to them at the start of each frame.
class InputSystem final : public System {
    REFLECTED(InputSystem, System);

public:
    Own<Keyboard> keyboard = Make<Keyboard>();
    Own<Mouse> mouse = Make<Mouse>();
    Own<Touchscreen> touchscreen;
    std::vector<Own<Gamepad>> gamepads;
    Ref<Gamepad> lastGamepad;
    // In the order in which they came down. One that has ended stays until the next frame begins.
    std::vector<Touch> pointers;
    bool isCursorVisible = true;
    // May hold events over from earlier frames; they are applied before those posted later.
    std::deque<InputEvents::Any> queue;
    Event<InputDevice&, DeviceChange> onDeviceChange;
    Event<> onCollect;
    Event<> onUpdated;

    InputSystem() { RunIn(Phase::Input, {this, &InputSystem::Refresh}); }

    void Announce(InputDevice& device, DeviceChange change);

private:
    /// How far a stick must move for its gamepad to count as used.
    static constexpr float kStickNoise = 0.2F;

    void Refresh();
    void BeginFrame();
    void ForEachButton(const auto& visit);
    bool MustWait(const InputEvents::Any& event) const;
    void MovePointer(int id, TouchPhase phase, Vector2 position);
    void ListTouches();

    void Apply(const InputEvents::Key& event);
    void Apply(const InputEvents::Text& event) { keyboard->_text += event.text; }
    void Apply(const InputEvents::MouseMove& event);
    void Apply(const InputEvents::MouseLeave&) { mouse->_isOverScreen = false; }
    void Apply(const InputEvents::MousePress& event);
    void Apply(const InputEvents::MouseScroll& event) { mouse->_scroll += event.notches; }
    void Apply(const InputEvents::Finger& event);
    void Apply(const InputEvents::GamepadPress& event);
    void Apply(const InputEvents::GamepadMove& event);
    void Apply(const InputEvents::Reset&);
};

DESCRIBE(InputSystem) {}

// Guarded, so that a listener that throws does not keep the caller from finishing, such as a
// finger's event from reaching its pointer.
void InputSystem::Announce(InputDevice& device, DeviceChange change) {
    Guarded(&device, [&] { onDeviceChange.Fire(device, change); });
}

void InputSystem::Refresh() {
    BeginFrame();
    // Comes after the clearing and before the loop, so that what is posted here counts in this
    // frame, behind the events that were waiting.
    onCollect.Fire();
    // Stops at the first event that must wait, which keeps the order. When a finger's press and
    // release are posted together, this frame shows `Began` and the next `Ended`. An event is
    // popped after it is applied; a listener may post meanwhile, as adding to the end of a deque
    // leaves references to its elements valid.
    for (; !queue.empty() && !MustWait(queue.front()); queue.pop_front())
        std::visit([this](const auto& event) { Apply(event); }, queue.front());
    // Must come before the listeners run, or they would find the touches of the last frame on the
    // touch screen.
    ListTouches();
    onUpdated.Fire();
}

void InputSystem::ForEachButton(const auto& visit) {
    std::ranges::for_each(keyboard->_keys, visit);
    std::ranges::for_each(mouse->_buttons, visit);
    for (const Own<Gamepad>& gamepad : gamepads)
        std::ranges::for_each(gamepad->_buttons, visit);
}

void InputSystem::BeginFrame() {
    ForEachButton(&ButtonState::BeginFrame);
    keyboard->_strokes.clear();
    keyboard->_text.clear();
    mouse->_delta = mouse->_scroll = {};

    // Those that ended have been shown for a frame. The rest start as stationary until an event
    // moves them, so `Began` lasts one frame as well.
    std::erase_if(pointers, [](const Touch& pointer) { return pointer.isOver(); });
    for (Touch& pointer : pointers) {
        pointer.phase = TouchPhase::Stationary;
        pointer.delta = {};
    }
}

// An event that waits also holds back all that are behind it, of whatever kind.
bool InputSystem::MustWait(const InputEvents::Any& event) const {
    using namespace InputEvents;
    // A frame's text counts as typed before its keys, so text that follows a backspace belongs to the next.
    if (std::holds_alternative<InputEvents::Text>(event))
        return std::ranges::any_of(keyboard->_strokes, IsEditingKey);

    const auto* finger = std::get_if<Finger>(&event);
    // Any button counts here, not just the left one that makes the pointer.
    const bool isMouse = std::holds_alternative<MouseMove>(event) || std::holds_alternative<MousePress>(event);
    return std::ranges::any_of(pointers, [&](const Touch& pointer) {
        // A reset leaves pointers that have ended as they are, so it waits just for those that
        // have begun.
        if (std::holds_alternative<Reset>(event))
            return pointer.phase == TouchPhase::Began;
        const bool isConcerned = finger ? pointer.id == finger->id : isMouse && pointer.id == Touch::kMouseId;
        // A move would turn `Began` into `Moved`, and a new press would find the ended pointer
        // with its id and be lost.
        return isConcerned && (pointer.phase == TouchPhase::Began || pointer.isOver());
    });
}

void InputSystem::MovePointer(int id, TouchPhase phase, Vector2 position) {
    const auto pointer = std::ranges::find(pointers, id, &Touch::id);
    // Only a beginning makes a pointer. Moves of the mouse with its left button up end here, as
    // does a release whose press was not seen.
    if (pointer == pointers.end()) {
        if (phase == TouchPhase::Began)
            pointers.push_back({id, phase, position, {}, position, Time::unscaledTimeAsDouble()});
        return;
    }

    // An end keeps its phase even when the position changes with it. This has to compare before
    // the position is replaced below.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        pointer->phase = phase;
    else if (position != pointer->position)
        pointer->phase = TouchPhase::Moved;
    // Adds up within a frame: moves from x = 10 to 14 and on to 20 give 4 + 6 = 10.
    pointer->delta += position - std::exchange(pointer->position, position);
}

void InputSystem::ListTouches() {
    if (!touchscreen)
        return;
    touchscreen->_touches = pointers;
    // The mouse is a pointer for gestures, but not a finger on the screen.
    std::erase_if(touchscreen->_touches, [](const Touch& touch) { return touch.id == Touch::kMouseId; });
}

void InputSystem::Apply(const InputEvents::Key& event) {
    if (event.code == KeyCode::None)
        return;
    keyboard->_keys.at(static_cast<std::size_t>(event.code)).Set(event.isPressed);
    // Takes the repeats of a key that is held down too; releases add nothing.
    if (event.isPressed)
        keyboard->_strokes.push_back(event.code);
}

void InputSystem::Apply(const InputEvents::MouseMove& event) {
    const Vector2 movement = event.position - std::exchange(mouse->_position, event.position);
    // The first move after the mouse has left sets the position but adds no movement. If it left
    // at x = 0 and returns at 500, the delta stays 0 instead of jumping by 500.
    if (std::exchange(mouse->_isOverScreen, true))
        mouse->_delta += movement;
    isCursorVisible = true;
    MovePointer(Touch::kMouseId, TouchPhase::Moved, event.position);
}

void InputSystem::Apply(const InputEvents::MousePress& event) {
    mouse->_buttons.at(static_cast<std::size_t>(event.button)).Set(event.isPressed);
    // The event has no place of its own, so the pointer begins or ends where the last move put the
    // mouse.
    if (event.button == MouseButton::Left)
        MovePointer(Touch::kMouseId, event.isPressed ? TouchPhase::Began : TouchPhase::Ended, mouse->_position);
}

void InputSystem::Apply(const InputEvents::Finger& event) {
    if (!touchscreen) {
        touchscreen = Make<Touchscreen>();
        // Announced while the touch screen is still empty: its touches are listed when all events
        // of the frame have been applied.
        Announce(*touchscreen, DeviceChange::Added);
    }
    MovePointer(event.id, event.phase, event.position);
}

void InputSystem::Apply(const InputEvents::GamepadPress& event) {
    // Removing a gamepad takes effect at once, while its events may still be in the queue.
    if (!event.gamepad)
        return;
    event.gamepad->_buttons.at(static_cast<std::size_t>(event.button)).Set(event.isPressed);
    // Letting a button go counts as use as well.
    lastGamepad = event.gamepad;
}

void InputSystem::Apply(const InputEvents::GamepadMove& event) {
    if (!event.gamepad)
        return;
    event.gamepad->_axes.at(static_cast<std::size_t>(event.axis)) = Math::Clamp(event.value, -1, 1);
    // The axis takes on small values too, but they do not make its gamepad the current one: 0.1
    // does not, while 0.3 and -0.3 do.
    if (Math::Abs(event.value) > kStickNoise)
        lastGamepad = event.gamepad;
}

void InputSystem::Apply(const InputEvents::Reset&) {
    ForEachButton([](ButtonState& button) { button.Set(false); });
    for (const Own<Gamepad>& gamepad : gamepads)
        gamepad->_axes = {};
    for (Touch& pointer : pointers) {
        // A finger lifted in this frame stays `Ended`, so that the reset does not undo a gesture
        // it has just finished.
        if (!pointer.isOver())
            pointer.phase = TouchPhase::Canceled;
    }
}

namespace Input {

Keyboard& keyboard() {
    return *GetSystem<InputSystem>().keyboard;
}

Mouse& mouse() {
    return *GetSystem<InputSystem>().mouse;
}

Touchscreen* touchscreen() {
    return GetSystem<InputSystem>().touchscreen.Get();
}

Gamepad* gamepad() {
    const InputSystem& input = GetSystem<InputSystem>();
    // After the last used one has been removed, this falls back to the newest of those that
    // remain.
    return input.lastGamepad || input.gamepads.empty() ? input.lastGamepad.Get() : input.gamepads.back().Get();
}

std::vector<Ref<Gamepad>> gamepads() {
    const InputSystem& input = GetSystem<InputSystem>();
    return {input.gamepads.begin(), input.gamepads.end()};
}

Event<InputDevice&, DeviceChange>& onDeviceChange() {
    return GetSystem<InputSystem>().onDeviceChange;
}

std::span<const Touch> pointers() {
    // Points into the system's own list, which the next refresh changes, so it must not be kept
    // beyond the frame.
    return GetSystem<InputSystem>().pointers;
}

bool WasKeyPressed(KeyCode code) {
    return keyboard().key(code).wasPressedThisFrame;
}

bool isCursorVisible() {
    return GetSystem<InputSystem>().isCursorVisible;
}

void setIsCursorVisible(bool isVisible) {
    GetSystem<InputSystem>().isCursorVisible = isVisible;
}

void Post(InputEvents::Any event) {
    GetSystem<InputSystem>().queue.push_back(std::move(event));
}

Gamepad& AddGamepad(std::string name, GamepadKind kind, bool hasTriggerMotors) {
    InputSystem& input = GetSystem<InputSystem>();
    Gamepad& gamepad = *input.gamepads.emplace_back(Make<Gamepad>(std::move(name), kind, hasTriggerMotors));
    // Set before the announcement, so that listeners who ask for the current gamepad get this one.
    input.lastGamepad = gamepad;
    input.Announce(gamepad, DeviceChange::Added);
    return gamepad;
}

void RemoveGamepad(Ref<Gamepad> gamepad) {
    InputSystem& input = GetSystem<InputSystem>();
    const auto found = std::find(input.gamepads.begin(), input.gamepads.end(), gamepad);
    if (found == input.gamepads.end())
        return;
    // Keeps the gamepad alive until its listeners have been told. By then it is out of the list
    // and no longer the current one. A gamepad that is not in the list changes nothing.
    const Own<Gamepad> removed = std::move(*found);
    input.gamepads.erase(found);
    if (input.lastGamepad == removed)
        input.lastGamepad = nullptr;
    input.Announce(*removed, DeviceChange::Removed);
}

Event<>& onCollect() {
    return GetSystem<InputSystem>().onCollect;
}

Event<>& onUpdated() {
    return GetSystem<InputSystem>().onUpdated;
}

} // namespace Input
} // namespace Engine
