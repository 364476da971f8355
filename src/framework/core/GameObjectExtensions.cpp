/*
 * Helpers for scene objects: finding or adding components, hiding, layers and telling templates
 * from placed objects. Hide flags are bits in a `HideFlags` component, which is added when a flag
 * is first enabled; an object without one counts as having no flags.
 */
#include "framework/core/GameObjectExtensions.h"

#include "engine/scene/HideFlags.h"
#include "engine/scene/Transform.h"

namespace BrindleTools {

Component& GameObjectExtensions::GetOrAddComponent(SceneObject& go, const Type& type) {
    Component* found = go.GetComponent(type);
    return found ? *found : go.AddComponent(type);
}

Component& GameObjectExtensions::GetOrAddComponent(const Component& component, const Type& type) {
    return GetOrAddComponent(component.sceneObject(), type);
}

void GameObjectExtensions::EnableHideFlag(SceneObject& go, int flag) {
    GetOrAddComponent<HideFlags>(go).bits |= flag;
}

void GameObjectExtensions::DisableHideFlag(SceneObject& go, int flag) {
    // Nothing is added just to clear a bit. With bits 5, disabling 4 leaves 1.
    if (HideFlags* flags = go.GetComponent<HideFlags>())
        flags->bits &= ~flag;
}

bool GameObjectExtensions::IsHideInHierarchy(const SceneObject& go) {
    const HideFlags* flags = go.GetComponent<HideFlags>();
    return flags && (flags->bits & HideFlags::kHideInHierarchy) != 0;
}

bool GameObjectExtensions::IsInLayerMask(const SceneObject& go, LayerMask layerMask) {
    return layerMask.Contains(go.layer());
}

void GameObjectExtensions::SetLayerRecursively(SceneObject& go, int newLayer) {
    // The object itself changes before its descendants, and inactive or not makes no difference
    // here.
    go.setLayer(newLayer);
    for (const Ref<Transform>& child : go.transform().children())
        SetLayerRecursively(child->sceneObject(), newLayer);
}

bool GameObjectHelper::IsPrefab(const SceneObject& gameObject) {
    // An object placed in a scene has a valid one, a template has none.
    return !gameObject.scene().IsValid();
}

} // namespace BrindleTools
