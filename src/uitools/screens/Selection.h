#pragma once

#include "framework/core/InputType.h"
#include "uitools/Prelude.h"

namespace Engine {
class SceneObject;
class Selectable;
} // namespace Engine

/// The element that a controller or the keyboard is on. All of this works without an event system too.
namespace BT::Packages::UITools::Selection {

/// Null when nothing is selected.
SceneObject* current();
/// Null clears the selection.
void Set(SceneObject* object);
/// Whether there is an event system, and it is not in the middle of changing the selection.
bool canChange();

/// Whether it exists, and is enabled, active and interactable.
bool IsUsable(const Selectable* element);

/// Whether a player with that style points at things, and so needs no selection.
constexpr bool IsPointerStyle(InputStyle style) {
    return style == InputStyle::Mouse || style == InputStyle::Touch;
}

} // namespace BT::Packages::UITools::Selection
