#include "framework/core/GameObjectExtensions.h"

#include "engine/scene/Transform.h"

namespace BrindleTools {

Component& GameObjectExtensions::GetOrAddComponent(SceneObject& go, const Type& type) {
    Component* found = go.GetComponent(type);
    return found ? *found : go.AddComponent(type);
}

Component& GameObjectExtensions::GetOrAddComponent(const Component& component, const Type& type) {
    return GetOrAddComponent(component.sceneObject(), type);
}

bool GameObjectExtensions::IsInLayerMask(const SceneObject& go, LayerMask layerMask) {
    return layerMask.Contains(go.layer());
}

void GameObjectExtensions::SetLayerRecursively(SceneObject& go, int newLayer) {
    go.setLayer(newLayer);
    for (const Ref<Transform>& child : go.transform().children())
        SetLayerRecursively(child->sceneObject(), newLayer);
}

bool GameObjectHelper::IsPrefab(const SceneObject& gameObject) {
    return !gameObject.scene().IsValid();
}

} // namespace BrindleTools
