/*
 * Turns the state of mouse, touches, keyboard and gamepad into UI events, once in each `UiEvents`
 * phase. Pointers come first: one lasting tracker follows the mouse, and each finger has its own
 * from its first touch until it is lifted or cancelled. Keys follow, as moves, then tab steps,
 * then submit or cancel. The selection is looked up anew for each of these, because a handler that
 * has just run may have changed or hidden it. Without a current event system the pointers are
 * dropped and no keys are handled.
 */
#include "engine/ui/UIInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

constexpr float kStickThreshold = 0.6f;
constexpr double kFirstRepeatSeconds = 0.5;
constexpr double kRepeatSeconds = 0.1;

struct MoveBinding {
    MoveDirection direction;
    KeyCode key;
    GamepadButton button;
};

// The order matters for the gamepad: when two directions are held at once, the earlier one here
// wins.
constexpr MoveBinding kMoveBindings[] = {
    {MoveDirection::Left, KeyCode::LeftArrow, GamepadButton::Left},
    {MoveDirection::Up, KeyCode::UpArrow, GamepadButton::Up},
    {MoveDirection::Right, KeyCode::RightArrow, GamepadButton::Right},
    {MoveDirection::Down, KeyCode::DownArrow, GamepadButton::Down},
};

std::optional<MoveDirection> DirectionHeldOn(const Gamepad& gamepad) {
    for (const MoveBinding& binding : kMoveBindings) {
        const ButtonState button = gamepad.button(binding.button);
        const float push = Vector2::Dot(gamepad.leftStick(), VectorOf(binding.direction));
        // `wasPressedThisFrame` also catches a button that was pressed and let go within one
        // frame.
        if (button.isPressed || button.wasPressedThisFrame || push > kStickThreshold)
            return binding.direction;
    }
    return std::nullopt;
}

bool WasPressed(GamepadButton button) {
    const Gamepad* gamepad = Input::gamepad();
    return gamepad && gamepad->button(button).wasPressedThisFrame;
}

/// The selection, unless it cannot be seen: a hidden panel's button must not answer the return key.
Ref<SceneObject> ShownSelection(const EventSystem& system) {
    SceneObject* selected = system.selectedObject();
    // Inactive parents are searched too. Otherwise the canvas of a deactivated panel would not be
    // found, and a selection without a canvas counts as shown.
    const Canvas* canvas = selected ? selected->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    return !canvas || canvas->isShown() ? selected : nullptr;
}

// Lets the object's enabled handler act on the keyboard, and answers whether it has taken it.
// `ProcessKeys` calls this once and keeps the answer.
bool TakesKeyboard(const SceneObject& object) {
    const Ref<IKeyboardHandler> handler = object.GetComponent<IKeyboardHandler>();
    return Handlers::IfEnabled(handler) && handler->OnKeyboard();
}

} // namespace

DESCRIBE(UIInput) {}

UIInput::UIInput() {
    RunIn(Phase::UiEvents, {this, &UIInput::Process});
}

void UIInput::Process() {
    EventSystem* system = EventSystem::current();
    if (!system)
        return DropPointers();
    ProcessPointers(*system);
    ProcessKeys(*system);
}

void UIInput::ProcessPointers(EventSystem& system) {
    bool isMouseDown = false;
    for (const Touch& touch : Input::pointers()) {
        isMouseDown |= touch.id == Touch::kMouseId;
        ProcessTouch(touch, system);
    }

    const Mouse& mouse = Input::mouse();
    // A mouse among the pointers has been moved by `ProcessTouch` already, and does not leave even
    // when it is off the screen.
    if (!isMouseDown && mouse.isOverScreen())
        _mouse.MoveTo(mouse.position(), mouse.delta());
    else if (!isMouseDown)
        _mouse.Leave();
    // Comes after the move, so that scrolling starts from this frame's position.
    if (mouse.scroll() != Vector2::zero)
        _mouse.Scroll(mouse.scroll());
}

void UIInput::ProcessTouch(const Touch& touch, EventSystem& system) {
    const bool isFinger = touch.id != Touch::kMouseId;
    auto finger = std::ranges::find(_fingers, touch.id, &PointerTracker::id);
    // Adding may move the trackers in memory, so the iterator is taken anew and `pointer` is bound
    // only afterwards.
    if (isFinger && finger == _fingers.end())
        finger = _fingers.emplace(finger, touch.id);
    PointerTracker& pointer = isFinger ? *finger : _mouse;

    // Before the press, so that it happens at the touch's new place.
    pointer.MoveTo(touch.position, touch.delta);
    if (touch.phase == TouchPhase::Began)
        pointer.Press(system);
    else if (touch.phase != TouchPhase::Canceled)
        pointer.Drag(system.dragThreshold);

    if (touch.phase == TouchPhase::Ended)
        pointer.Release();
    else if (touch.phase == TouchPhase::Canceled)
        pointer.Cancel();

    if (isFinger && touch.isOver()) {
        // Must precede the erasing, since `pointer` refers to the erased element. The mouse's
        // tracker stays.
        pointer.Leave();
        _fingers.erase(finger);
    }
}

void UIInput::DropPointers() {
    const auto drop = [](PointerTracker& pointer) {
        // A press under way ends as cancelled, not as released.
        pointer.Cancel();
        pointer.Leave();
    };
    drop(_mouse);
    std::ranges::for_each(_fingers, drop);
    _fingers.clear();
}

void UIInput::ProcessKeys(const EventSystem& system) {
    // Asked even when nothing is selected, so that a direction held since before does not count as
    // new once something is.
    const std::optional<MoveDirection> gamepadMove = NextGamepadMove();
    const Ref<SceneObject> selected = ShownSelection(system);
    if (!selected)
        return StepInTurn(system, std::ranges::count(Input::keyboard().strokes(), KeyCode::Tab));
    // When the selected object has taken the keyboard, the keys below are ignored and the gamepad
    // still works.
    const bool hasKeys = !TakesKeyboard(*selected);
    const auto wasPressed = [hasKeys](KeyCode key) { return hasKeys && Input::WasKeyPressed(key); };

    for (const MoveBinding& binding : kMoveBindings) {
        if (gamepadMove == binding.direction ||
            (hasKeys && std::ranges::count(Input::keyboard().strokes(), binding.key)))
            Handlers::Send(ShownSelection(system), &IMoveHandler::OnMove, binding.direction);
    }
    if (hasKeys)
        StepInTurn(system, std::ranges::count(Input::keyboard().strokes(), KeyCode::Tab));
    // Submit wins when both are pressed in one frame.
    if (wasPressed(KeyCode::Enter) || wasPressed(KeyCode::Space) || WasPressed(GamepadButton::South))
        Handlers::Send(ShownSelection(system), &ISubmitHandler::OnSubmit);
    else if (wasPressed(KeyCode::Escape) || WasPressed(GamepadButton::East))
        Handlers::Send(Handlers::FindAbove<ICancelHandler>(ShownSelection(system)), &ICancelHandler::OnCancel);
}

void UIInput::StepInTurn(const EventSystem& system, std::ptrdiff_t steps) {
    const Keyboard& keyboard = Input::keyboard();
    const bool isShifted = keyboard.key(KeyCode::LeftShift).isPressed || keyboard.key(KeyCode::RightShift).isPressed;
    // Each step starts from what the step before has selected, so two strokes of the tab key in
    // one frame move on by two.
    for (; steps > 0; --steps) {
        // With nothing to start from, such as a button of a box that has closed, the tab key begins on the topmost
        // canvas, where a player looks first.
        const Ref<SceneObject> from = ShownSelection(system);
        const Ref<Selectable> selectable = from ? from->GetComponent<Selectable>() : nullptr;
        Selectable* next = selectable && selectable->isActiveAndEnabled() ? selectable->FindNextInTurn(isShifted)
                                                                          : Selectable::FindFirstInTurn(isShifted);
        if (next)
            next->Select();
    }
}

std::optional<MoveDirection> UIInput::NextGamepadMove() {
    const Gamepad* gamepad = Input::gamepad();
    const std::optional<MoveDirection> direction = gamepad ? DirectionHeldOn(*gamepad) : std::nullopt;
    // Stores the new direction and compares the old one with it. Letting go counts as a change
    // too, but answers nothing.
    const bool isNew = std::exchange(_heldDirection, direction) != direction;
    const double now = Time::unscaledTimeAsDouble();
    // A direction pushed at second 10 steps at once, then from 10.5, then every 0.1 seconds, as
    // far as the frames allow. Unscaled time keeps this pace whatever the time scale is.
    if (!isNew && now < _nextRepeatAt)
        return std::nullopt;
    _nextRepeatAt = now + (isNew ? kFirstRepeatSeconds : kRepeatSeconds);
    return direction;
}

} // namespace Engine
