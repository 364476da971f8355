/*
 * Polls the mouse or the first touch, casts a ray from that screen point through the camera onto
 * the object's own collider, and fires designer events. The base class takes the input style from
 * the input service, at awake and on later changes, and has the subclass enable or disable itself
 * to suit. The mouse goes through a small state machine, while touches are judged by their phase
 * alone.
 */
#include "framework/core/PointerBehaviours.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"

namespace BrindleTools {
namespace {

constexpr float kMaxRayDistance = 1000;

} // namespace

DESCRIBE(PointerBehaviour) {
    type.Field("_allowWhilePaused", &PointerBehaviour::_allowWhilePaused).Field("_camera", &PointerBehaviour::_camera);
}

DESCRIBE(MouseEvents) {
    type.PublicField("onHoverStart", &MouseEvents::onHoverStart)
        .PublicField("onHoverEnd", &MouseEvents::onHoverEnd)
        .PublicField("onClickDown", &MouseEvents::onClickDown)
        .PublicField("onClickUp", &MouseEvents::onClickUp);
}

DESCRIBE(TouchEvents) {
    type.Field("_onTouchDown", &TouchEvents::_onTouchDown).Field("_onTouchUp", &TouchEvents::_onTouchUp);
}

void PointerBehaviour::OnInputStyleChanged(InputStyle style) {
    // Stored first, because the overrides of `FollowInputStyle` read it through `inputStyle()`.
    _inputStyle = style;
    FollowInputStyle();
}

bool PointerBehaviour::isListening() const {
    return _camera && (_allowWhilePaused || Time::timeScale() > Math::Epsilon);
}

bool PointerBehaviour::IsHitAt(Vector2 screenPoint) const {
    // Callers test `isListening()` first, since `_camera` is used here unchecked. An object
    // without a collider is never hit.
    return _collider && _collider->Raycast(_camera->ScreenPointToRay(screenPoint), kMaxRayDistance);
}

void PointerBehaviour::BWAwake() {
    _collider = GetComponent<Collider>();
    _inputService = RunningGame::FindService<IInputService>();
    if (!_inputService)
        return;
    _inputService->onInputStyleChanged.Add(this, &PointerBehaviour::OnInputStyleChanged);
    OnInputStyleChanged(_inputService->inputStyle());
}

void PointerBehaviour::BWOnDestroy() {
    if (_inputService)
        _inputService->onInputStyleChanged.Remove(this, &PointerBehaviour::OnInputStyleChanged);
}

void PointerBehaviour::BWStart() {
    if (!_camera)
        _camera = Camera::main();
}

void MouseEvents::BWUpdate(float) {
    if (!isListening() || inputStyle() == InputStyle::Controller || inputStyle() == InputStyle::Keyboard)
        return;

    const ButtonState button = Input::mouse().button(MouseButton::Left);
    // Leaving the collider with the button down resets the state to `None`, so coming back starts
    // a new hover and a click needs a new press.
    if (!IsHitAt(Input::mouse().position())) {
        EndHover();
    } else if (_currentState == MouseState::None) {
        // An update makes one transition at most: a press in the very frame the pointer arrives
        // starts a hover, but no click.
        onHoverStart.Fire();
        _currentState = MouseState::Hovering;
    } else if (_currentState == MouseState::Hovering && button.wasPressedThisFrame) {
        onClickDown.Fire();
        _currentState = MouseState::Clicking;
    } else if (_currentState == MouseState::Clicking && button.wasReleasedThisFrame) {
        onClickUp.Fire();
        _currentState = MouseState::Hovering;
    }
}

void MouseEvents::FollowInputStyle() {
    // An unknown style leaves both the enabled state and a running hover as they are.
    if (inputStyle() == InputStyle::Unknown)
        return;
    setEnabled(inputStyle() == InputStyle::Mouse);
    // Closes a running hover, so that `onHoverStart` still gets its `onHoverEnd` when the player
    // changes to another input style.
    if (inputStyle() != InputStyle::Mouse)
        EndHover();
}

void MouseEvents::EndHover() {
    // The state is reset before the event fires, so a second call finds `None` and stays silent.
    if (std::exchange(_currentState, MouseState::None) != MouseState::None)
        onHoverEnd.Fire();
}

void TouchEvents::BWUpdate(float) {
    const Touchscreen* screen = Input::touchscreen();
    if (!isListening() || inputStyle() != InputStyle::Touch || !screen || screen->touches().empty())
        return;

    const Touch touch = screen->touches().front();
    if (touch.phase == TouchPhase::Began && IsHitAt(touch.position))
        _onTouchDown.Fire();
    else if (touch.phase == TouchPhase::Ended && IsHitAt(touch.position))
        _onTouchUp.Fire();
}

void TouchEvents::FollowInputStyle() {
    setEnabled(inputStyle() == InputStyle::Touch);
}

} // namespace BrindleTools
