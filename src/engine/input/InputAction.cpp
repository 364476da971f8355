/*
 * Turns controls named by a path into buttons with a state for each frame. A binding looks up its
 * path once and keeps a function that reads the control. An enabled action polls its bindings
 * after each input update, takes them together as one button and fires when that goes down. The
 * function asks `Input` for its device on every read, so a binding goes on working when gamepads
 * come and go.
 */
#include "engine/input/InputAction.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {
namespace {

using Control = std::function<float()>;

// Compared with the size of the value, so an axis at -0.6 presses as 0.6 does, while 0.4 does not.
constexpr float kPressPoint = 0.5F;

/// A press that is over within its frame still counts.
float ValueOf(ButtonState button) {
    return button.isPressed || button.wasPressedThisFrame ? 1 : 0;
}

template <class E>
std::optional<E> FindEnumerator(std::string_view name) {
    // Paths in content depend on these names: renaming an enumerator breaks those that use it.
    for (const EnumEntry& entry : TypeOf<E>().enumEntries()) {
        if (Strings::EqualsIgnoreCase(entry.name, name))
            return static_cast<E>(entry.value);
    }
    return std::nullopt;
}

Control FindKeyboardControl(std::string_view name) {
    if (const std::optional code = FindEnumerator<KeyCode>(name))
        return [code] { return ValueOf(Input::keyboard().key(*code)); };
    if (Strings::EqualsIgnoreCase(name, "anyKey"))
        return [] { return ValueOf(Input::keyboard().anyKey()); };
    return {};
}

Control FindMouseControl(std::string_view name) {
    if (const std::optional button = FindEnumerator<MouseButton>(name))
        return [button] { return ValueOf(Input::mouse().button(*button)); };
    return {};
}

Control FindGamepadControl(std::string_view name) {
    // Without a gamepad the control exists but reads 0.
    if (const std::optional button = FindEnumerator<GamepadButton>(name))
        return [button] { return Input::gamepad() ? ValueOf(Input::gamepad()->button(*button)) : 0; };
    if (const std::optional axis = FindEnumerator<GamepadAxis>(name))
        return [axis] { return Input::gamepad() ? Input::gamepad()->axis(*axis) : 0; };
    return {};
}

Control FindTouchscreenControl(std::string_view name) {
    if (Strings::EqualsIgnoreCase(name, "press"))
        return [] { return Input::touchscreen() ? ValueOf(Input::touchscreen()->press()) : 0; };
    return {};
}

Control FindControl(std::string_view path) {
    constexpr std::pair<std::string_view, Control (*)(std::string_view)> kDevices[] = {
        {"<Keyboard>/", FindKeyboardControl},
        {"<Mouse>/", FindMouseControl},
        {"<Gamepad>/", FindGamepadControl},
        {"<Touchscreen>/", FindTouchscreenControl},
    };
    // For "<Gamepad>/south" the prefix is cut off and "south" is looked up. The prefix must match
    // in case, unlike the name. An empty function means that there is no such control.
    for (const auto& [prefix, find] : kDevices) {
        if (path.starts_with(prefix))
            return find(path.substr(prefix.size()));
    }
    return {};
}

void ReadBinding(InputBinding& binding, const Json& json, FieldReader& reader) {
    // A plain string is short for an object that has just a path.
    reader.ReadFields(json.isString() ? Json::Object({{"path", json}}) : json, Instance::Of(binding));
    if (!FindControl(binding.path()))
        reader.Fail(Format("there is no control \"{0}\"", binding.path()));
}

} // namespace

DESCRIBE(InputProcessor) {}

DESCRIBE(InputBinding) {
    type.Attribute(ShortForm(&ReadBinding))
        .Field("path", &InputBinding::_path)
        .Field("processors", &InputBinding::_processors);
}

// The lookup uses the member, since the parameter has been moved from. That works because `_path`
// is declared before `_readControl`.
InputBinding::InputBinding(std::string path) : _path(std::move(path)), _readControl(FindControl(_path)) {
    if (!_readControl)
        throw InvalidArgument(Format("There is no control \"{0}\".", _path));
}

void InputBinding::OnAfterDeserialize() {
    // Reading fills in the path and the processors, but not the function. With an unknown path it
    // stays empty, and the binding's control reads as 0.
    _readControl = FindControl(_path);
}

float InputBinding::ReadValue() const {
    float value = _readControl ? _readControl() : 0;
    // Each processor gets the result of the one before, so their order matters.
    for (const Shared<InputProcessor>& processor : _processors) {
        if (processor)
            value = processor->Process(value);
    }
    return value;
}

DESCRIBE(InputAction) {
    type.Attribute(FileEnding{".action"}).Field("bindings", &InputAction::_bindings);
}

InputAction::InputAction(std::string name, std::string bindingPath) {
    setName(std::move(name));
    _bindings.emplace_back(std::move(bindingPath));
}

void InputAction::Enable() {
    // A second call must not take the state anew, or it could swallow a press of this frame.
    if (std::exchange(_isEnabled, true))
        return;
    // What is held down already does not trigger it.
    _state = {.isPressed = isAnyBindingPressed()};
    Input::onUpdated().Add(this, &InputAction::Poll);
}

void InputAction::Disable() {
    if (!std::exchange(_isEnabled, false))
        return;
    // Without this, the action would seem pressed for as long as it is disabled.
    _state = {};
    Input::onUpdated().Remove(this, &InputAction::Poll);
}

bool InputAction::isAnyBindingPressed() const {
    // While one binding is held, pressing another does not trigger the action again, since the
    // whole has been down all along.
    return std::ranges::any_of(
        _bindings, [](const InputBinding& binding) { return Math::Abs(binding.ReadValue()) >= kPressPoint; });
}

void InputAction::Poll() {
    // Keeps a call that still arrives after `Disable` from filling the cleared state again.
    if (!_isEnabled)
        return;
    // Must come before `Set`: it ends the press of the last frame, so that a held control triggers
    // once.
    _state.BeginFrame();
    _state.Set(isAnyBindingPressed());
    if (triggered())
        Guarded(this, [this] { onTriggered.Fire(); });
}

} // namespace Engine
