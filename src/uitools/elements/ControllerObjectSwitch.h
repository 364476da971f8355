#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"
#include "framework/core/InputType.h"
#include "uitools/Prelude.h"

namespace BrindleTools {
class IInputService;
}

namespace BT::Packages::UITools {

/// An object, and the ways of playing that it is for. `Unknown` and an empty list fit everything.
struct ControllerObjectConfig {
    Ref<SceneObject> controllerObject;
    InputStyle inputType = InputStyle::Unknown;
    std::vector<RuntimePlatform> platforms;
    std::vector<InputType> deviceStyles;

    bool Fits(InputStyle style, InputType type) const;
};

/// Keeps the first of its objects active that fits what the player plays with, and the others inactive.
class ControllerObjectSwitch final : public Component {
    REFLECTED(ControllerObjectSwitch, Component);

public:
    std::vector<ControllerObjectConfig> configs;

    void UpdateObjects(InputStyle style, InputType type);
    void OnInputStyleChanged(InputStyle style);
    void OnInputTypeChanged(InputType type);

private:
    void OnEnable();
    void OnDisable();

    /// For when none fits.
    Ref<SceneObject> _defaultGameObject;
    Ref<IInputService> _inputService;
};

} // namespace BT::Packages::UITools
