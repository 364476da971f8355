/*
 * Checks in each frame whether the selection is lost or sits on an object named as the blocker,
 * and if so selects the child that matches the dropdown's value.
 */
#include "uitools/screens/KeepDropdownButtonActive.h"

#include "engine/core/Strings.h"
#include "engine/ui/Dropdown.h"
#include "uitools/screens/Selection.h"

namespace BT::Packages::UITools {
namespace {

bool NeedsSelection() {
    const SceneObject* selected = Selection::current();
    return selected ? Strings::EqualsIgnoreCase(selected->name(), "BLOCKER") : Selection::canChange();
}

} // namespace

DESCRIBE(KeepDropdownButtonActive) {
    type.Field("_dropdown", &KeepDropdownButtonActive::_dropdown);
}

void KeepDropdownButtonActive::Update() {
    if (!_dropdown || !NeedsSelection())
        return;
    int itemsToPass = _dropdown->value();
    for (const Ref<Transform>& child : transform().children()) {
        // Unusable children do not lower the count, so a value of 2 selects the third usable one.
        if (Selection::IsUsable(child->GetComponent<Selectable>()) && itemsToPass-- == 0)
            return Selection::Set(&child->sceneObject());
    }
}

} // namespace BT::Packages::UITools
