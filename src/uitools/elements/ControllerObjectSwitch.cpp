/*
 * Picks one object to show for the player's input style, input type and platform, and switches the
 * others off. While enabled, the component listens to both events of the input service; each
 * handler takes the changed half from the event and the other half from the service, and both end
 * in UpdateObjects. The order of the configs matters, since the first that fits wins.
 */
#include "uitools/elements/ControllerObjectSwitch.h"

#include "framework/core/CollectionExtensions.h"
#include "framework/instancing/InputService.h"
#include "framework/instancing/RunningGame.h"

#include <algorithm>

namespace BT::Packages::UITools {
namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace

DESCRIBE_VALUE(ControllerObjectConfig) {
    type.PublicField("controllerObject", &ControllerObjectConfig::controllerObject)
        .PublicField("inputType", &ControllerObjectConfig::inputType)
        .PublicField("platforms", &ControllerObjectConfig::platforms)
        .PublicField("deviceStyles", &ControllerObjectConfig::deviceStyles);
}

bool ControllerObjectConfig::Fits(InputStyle style, InputType type) const {
    // All three tests must pass. Unknown on either side passes the first: a Mouse config fits
    // Mouse and Unknown but not Touch. An empty list passes its test.
    return (style == InputStyle::Unknown || inputType == InputStyle::Unknown || style == inputType) &&
           (platforms.empty() || ListExtensions::Contains(platforms, Platform::current())) &&
           (deviceStyles.empty() || ListExtensions::Contains(deviceStyles, type));
}

DESCRIBE(ControllerObjectSwitch) {
    type.Field("_defaultGameObject", &ControllerObjectSwitch::_defaultGameObject)
        .PublicField("configs", &ControllerObjectSwitch::configs);
}

void ControllerObjectSwitch::UpdateObjects(InputStyle style, InputType type) {
    const auto fitting = std::ranges::find_if(configs, [&](const auto& config) { return config.Fits(style, type); });
    // A config that fits wins even when its object is null; the default is then not used and
    // nothing is shown.
    const Ref<SceneObject> chosen = fitting != configs.end() ? fitting->controllerObject : _defaultGameObject;
    // Everything goes off before the chosen object goes on, because one object may stand in
    // several configs or also be the default, and a later switch-off would hide it again.
    SetActive(_defaultGameObject, false);
    for (const ControllerObjectConfig& config : configs)
        SetActive(config.controllerObject, false);
    SetActive(chosen, true);
}

void ControllerObjectSwitch::OnInputStyleChanged(InputStyle style) {
    UpdateObjects(style, _inputService->inputType());
}

void ControllerObjectSwitch::OnInputTypeChanged(InputType type) {
    UpdateObjects(_inputService->inputStyle(), type);
}

void ControllerObjectSwitch::OnEnable() {
    _inputService = RunningGame::FindService<IInputService>();
    // Without the service the objects keep the state they had.
    if (!_inputService)
        return;
    _inputService->onInputStyleChanged.Add(this, &ControllerObjectSwitch::OnInputStyleChanged);
    _inputService->onInputTypeChanged.Add(this, &ControllerObjectSwitch::OnInputTypeChanged);
    // The events report changes only, so the present state is applied once here.
    UpdateObjects(_inputService->inputStyle(), _inputService->inputType());
}

void ControllerObjectSwitch::OnDisable() {
    if (!_inputService)
        return;
    _inputService->onInputStyleChanged.RemoveAll(this);
    _inputService->onInputTypeChanged.RemoveAll(this);
}

} // namespace BT::Packages::UITools
