#pragma once

// Behaviours that turn a pointer on their object's collider into events that designers bind calls to.

#include "engine/scene/DesignerEvent.h"
#include "framework/core/InputType.h"
#include "framework/runtime/BWBehaviour.h"

namespace Engine {

class Camera;
class Collider;

} // namespace Engine

namespace BrindleTools {

class IInputService;

/// Follows the input style, and tests screen points against its object's collider.
class PointerBehaviour : public BWBehaviour {
    REFLECTED(PointerBehaviour, BWBehaviour);

public:
    /// Switches it on or off.
    void OnInputStyleChanged(InputStyle style);

protected:
    virtual void FollowInputStyle() = 0;

    InputStyle inputStyle() const { return _inputStyle; }
    /// False without a camera, and while time stands still unless it is allowed to work then.
    bool isListening() const;
    bool IsHitAt(Vector2 screenPoint) const;

private:
    void BWAwake();
    void BWOnDestroy();
    void BWStart();

    bool _allowWhilePaused = false;
    /// The main camera, unless content names another.
    Ref<Camera> _camera;
    Ref<Collider> _collider;
    Ref<IInputService> _inputService;
    InputStyle _inputStyle = InputStyle::Unknown;
};

class MouseEvents final : public PointerBehaviour {
    REFLECTED(MouseEvents, PointerBehaviour);

public:
    DesignerEvent<> onHoverStart;
    DesignerEvent<> onHoverEnd;
    DesignerEvent<> onClickDown;
    /// Not when the button is let go elsewhere.
    DesignerEvent<> onClickUp;

private:
    enum class MouseState { None, Hovering, Clicking };

    void BWUpdate(float deltaTime);
    void FollowInputStyle() override;
    void EndHover();

    MouseState _currentState = MouseState::None;
};

/// Only the first finger counts.
class TouchEvents final : public PointerBehaviour {
    REFLECTED(TouchEvents, PointerBehaviour);

public:
    bool requiresGameInstance() const override { return false; }

private:
    void BWUpdate(float deltaTime);
    void FollowInputStyle() override;

    DesignerEvent<> _onTouchDown;
    DesignerEvent<> _onTouchUp;
};

} // namespace BrindleTools
