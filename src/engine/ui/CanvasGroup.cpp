/*
 * Passes the settings of a group on to what lies below it. Alpha and raycast blocking are merely
 * stored, for `CanvasWalk` to combine on its way down, while a change of `interactable` makes the
 * widgets below show their state anew. Groups and masks enter themselves in the parts of their
 * `RectTransform`, where the walk finds them.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

namespace Engine {

DESCRIBE(CanvasGroup) {
    type.Attribute(ObjectKey{"group"})
        .Attribute(RequiresComponent{&TypeOf<RectTransform>()})
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoresParentGroups", &CanvasGroup::_ignoresParentGroups)
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::setInteractable);
}

void CanvasGroup::setAlpha(float alpha) {
    _alpha = Math::Clamp01(alpha);
}

void CanvasGroup::setInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable)
        RefreshWidgets();
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) {
    for (const Transform* above = &object.transform(); above; above = above->parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        // Going upwards, the first enabled group that locks or that ignores its parents decides.
        // An unlocked group that ignores its parents thus answers true, even below a locked one.
        if (group && group->enabled() && (!group->_interactable || group->_ignoresParentGroups))
            return group->_interactable;
    }
    return true;
}

void CanvasGroup::Awake() {
    GetComponent<RectTransform>()->_parts.group = this;
}

void CanvasGroup::RefreshWidgets() const {
    for (const Ref<Selectable>& widget : GetComponentsInChildren<Selectable>())
        widget->ShowState();
}

DESCRIBE(RectMask) {
    type.Attribute(ObjectKey{"mask"}).Attribute(RequiresComponent{&TypeOf<RectTransform>()});
}

void RectMask::Awake() {
    GetComponent<RectTransform>()->_parts.mask = this;
}

} // namespace Engine
