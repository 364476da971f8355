#pragma once

#include "engine/assets/Asset.h"
#include "engine/input/Devices.h"

#include <functional>

namespace Engine {

/// Changes the value of a binding before its action sees it.
class InputProcessor : public Object {
    REFLECTED(InputProcessor, Object);

public:
    virtual float Process(float value) const = 0;
};

/// A control that works an action: "<Keyboard>/z", "<Keyboard>/anyKey", "<Mouse>/left", "<Gamepad>/south",
/// "<Gamepad>/leftTrigger" or "<Touchscreen>/press". Controls are named as their enumerators, in any case.
class InputBinding {
    REFLECTED(InputBinding);

public:
    InputBinding() = default;
    /// Throws `InvalidArgument` when there is no such control.
    explicit InputBinding(std::string path);

    const std::string& path() const { return _path; }

    /// After the processors; a button is 0 or 1.
    float ReadValue() const;

private:
    void OnAfterDeserialize();

    std::string _path;
    std::vector<Shared<InputProcessor>> _processors;
    std::function<float()> _readControl;
};

/// A named button that any of its bindings presses. Content has them as ".action" files. It starts disabled.
class InputAction final : public Asset {
    REFLECTED(InputAction, Asset);

public:
    /// Fired at the start of the frame in which it is pressed.
    Event<> onTriggered;

    InputAction() = default;
    InputAction(std::string name, std::string bindingPath);

    const std::vector<InputBinding>& bindings() const { return _bindings; }
    void AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

    bool isEnabled() const { return _isEnabled; }
    void Enable();
    void Disable();

    /// All false while it is disabled.
    ButtonState state() const { return _state; }
    bool isPressed() const { return _state.isPressed; }
    /// Whether it was pressed in this frame.
    bool triggered() const { return _state.wasPressedThisFrame; }

private:
    bool isAnyBindingPressed() const;
    void Poll();

    std::vector<InputBinding> _bindings;
    bool _isEnabled = false;
    ButtonState _state;
};

} // namespace Engine
