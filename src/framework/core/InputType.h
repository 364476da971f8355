#pragma once

#include "framework/Prelude.h"

#include <vector>

namespace Engine {

class InputDevice;

} // namespace Engine

namespace BrindleTools {

/// How the player is playing.
enum class InputStyle { Unknown, Controller, Mouse, Keyboard, Touch };

/// What the player is playing with. A whole thousand is a family, and the codes above it are its members.
enum class InputType {
    Unknown = -1,

    Standalone = 1000,
    Keyboard,
    Mouse,

    Touchscreen = 2000,
    iOSTouchscreen,
    AndroidTouchscreen,
    SwitchTouchscreen,

    DualShock = 3000,
    DualShock2,
    DualShock3,
    DualShock4,
    DualSense,

    Xbox = 4000,
    Xbox360,
    XboxOne,
    XboxSeriesX,

    Switch = 5000,
    SwitchHandheld,
    SwitchPro,
    SwitchDual,
    SwitchJoyLeft,
    SwitchJoyRight,

    GenericController = 6000,
};

namespace InputTypeMethods {

/// Whether it is that member, or a member of that family. A family is no member of itself.
bool IsType(InputType controlType, InputType otherControlType);
/// Whether the list has it, or its family.
bool IsListed(InputType controlType, const std::vector<InputType>& list);
/// Whether it is a family.
bool IsSuperType(InputType controlType);
/// Its family; `Unknown` has none and stays.
InputType GetSuperControlType(InputType controlType);

std::vector<InputType> GetSuperControlTypes();
/// The members of a family; none for anything else.
std::vector<InputType> GetControlTypesForSuperControlType(InputType controlType);

/// `Unknown` for null.
InputType GetInputType(const InputDevice* device);

} // namespace InputTypeMethods
} // namespace BrindleTools
