/*
 * Sorts input devices and controls into families by arithmetic on the codes of `InputType`. A
 * device is first turned into a code by its class, and a gamepad also by its kind; the other
 * functions then compare codes with their families. The family lists are drawn from the reflected
 * enumeration, so a new enumerator must be described here as well as declared.
 */
#include "framework/core/InputType.h"

#include "engine/core/Describe.h"
#include "engine/input/Devices.h"
#include "engine/platform/Platform.h"
#include "framework/core/CollectionExtensions.h"

namespace BrindleTools {

DESCRIBE_ENUM(InputStyle, Unknown, Controller, Mouse, Keyboard, Touch);
DESCRIBE_ENUM(InputType, Unknown, Standalone, Keyboard, Mouse, Touchscreen, iOSTouchscreen, AndroidTouchscreen,
              SwitchTouchscreen, DualShock, DualShock2, DualShock3, DualShock4, DualSense, Xbox, Xbox360, XboxOne,
              XboxSeriesX, Switch, SwitchHandheld, SwitchPro, SwitchDual, SwitchJoyLeft, SwitchJoyRight,
              GenericController);

namespace InputTypeMethods {
namespace {

// Codes of one family share their thousands, so a family has room for 999 members.
constexpr int kSuperTypeMod = 1000;

template <class Predicate>
std::vector<InputType> TypesWhere(Predicate matches) {
    std::vector<InputType> types;
    for (const EnumEntry& entry : TypeOf<InputType>().enumEntries()) {
        if (const auto type = static_cast<InputType>(entry.value); matches(type))
            types.push_back(type);
    }
    return types;
}

InputType TypeOfGamepad(const Gamepad& gamepad) {
    switch (gamepad.kind()) {
    case GamepadKind::XInput: return InputType::XboxOne;
    case GamepadKind::DualShock4:
        return Platform::current() == RuntimePlatform::Android ? InputType::DualShock4 : InputType::DualShock;
    case GamepadKind::DualShock: return InputType::DualShock;
    default: return InputType::GenericController;
    }
}

} // namespace

bool IsType(InputType controlType, InputType otherControlType) {
    // `Unknown` is -1, whose remainder is -1, so it is no family and is matched by equality.
    if (!IsSuperType(otherControlType))
        return controlType == otherControlType;
    return controlType != otherControlType && GetSuperControlType(controlType) == otherControlType;
}

bool IsListed(InputType controlType, const std::vector<InputType>& list) {
    return ListExtensions::Contains(list, controlType) ||
           ListExtensions::Contains(list, GetSuperControlType(controlType));
}

bool IsSuperType(InputType controlType) {
    return static_cast<int>(controlType) % kSuperTypeMod == 0;
}

InputType GetSuperControlType(InputType controlType) {
    // Without this, -1 / 1000 * 1000 would give 0, which is no enumerator.
    if (controlType == InputType::Unknown)
        return controlType;
    // Integer division drops the member part: `DualSense` is 3004, and 3004 / 1000 * 1000 is 3000,
    // `DualShock`.
    return static_cast<InputType>(static_cast<int>(controlType) / kSuperTypeMod * kSuperTypeMod);
}

std::vector<InputType> GetSuperControlTypes() {
    return TypesWhere(IsSuperType);
}

std::vector<InputType> GetControlTypesForSuperControlType(InputType controlType) {
    // The family test is needed because `IsType` on a member matches that member itself, which
    // would then be listed as its own.
    return TypesWhere([=](InputType type) { return IsSuperType(controlType) && IsType(type, controlType); });
}

InputType GetInputType(const InputDevice* device) {
    if (const auto* gamepad = dynamic_cast<const Gamepad*>(device))
        return TypeOfGamepad(*gamepad);
    if (dynamic_cast<const Keyboard*>(device))
        return InputType::Keyboard;
    if (dynamic_cast<const Mouse*>(device))
        return InputType::Mouse;
    return dynamic_cast<const Touchscreen*>(device) ? InputType::AndroidTouchscreen : InputType::Unknown;
}

} // namespace InputTypeMethods
} // namespace BrindleTools
