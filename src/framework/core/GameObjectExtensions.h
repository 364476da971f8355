#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/Prelude.h"

namespace BrindleTools {
namespace GameObjectExtensions {

/// The object's first component of that class, added now if it has none.
Component& GetOrAddComponent(SceneObject& go, const Type& type);
Component& GetOrAddComponent(const Component& component, const Type& type);

template <std::derived_from<Component> T>
T& GetOrAddComponent(SceneObject& go) {
    return static_cast<T&>(GetOrAddComponent(go, TypeOf<T>()));
}

template <std::derived_from<Component> T>
T& GetOrAddComponent(const Component& component) {
    return GetOrAddComponent<T>(component.sceneObject());
}

/// `flag` is one of `HideFlags`.
void EnableHideFlag(SceneObject& go, int flag);
void DisableHideFlag(SceneObject& go, int flag);
bool IsHideInHierarchy(const SceneObject& go);

bool IsInLayerMask(const SceneObject& go, LayerMask layerMask);
void SetLayerRecursively(SceneObject& go, int newLayer);

} // namespace GameObjectExtensions

namespace GameObjectHelper {

/// Whether it is a template, or part of one, rather than an object in a scene.
bool IsPrefab(const SceneObject& gameObject);

} // namespace GameObjectHelper

namespace LayerMaskExtensions {

/// `layer` counts modulo 32.
constexpr bool IsInLayer(LayerMask layerMask, int layer) {
    return layerMask.Contains(layer & (Layers::kCount - 1));
}

} // namespace LayerMaskExtensions
} // namespace BrindleTools
