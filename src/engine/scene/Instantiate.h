#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Copies a template or a live object with all below it: the stored fields, with references to anything inside the
/// original turned to the copy's. The copy is named "Original(Clone)", and is awake and enabled on return if active.
/// Without a parent it is a root of the active scene.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, Keep keep = Keep::LocalPose);

/// The same at a world pose, which the copy has before it wakes.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

namespace Detail {

Component& InstantiateOwnerOf(const Component& original, Transform* parent, Keep keep);
Component& InstantiateOwnerOf(const Component& original, Vector3 position, Quaternion rotation, Transform* parent);

} // namespace Detail

/// Copies the object that `original` is on, and answers the copy of `original`.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr, Keep keep = Keep::LocalPose) {
    return static_cast<T&>(Detail::InstantiateOwnerOf(original, parent, keep));
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return static_cast<T&>(Detail::InstantiateOwnerOf(original, position, rotation, parent));
}

/// Builds a tree that is in no scene, so that nothing in it wakes. For importers and `Instantiate`.
namespace Detached {

/// Add children with `SceneObject::Create` and components with `AddComponent`.
Own<SceneObject> Create(std::string name);
/// A copy that keeps the original's name.
Own<SceneObject> Copy(const SceneObject& original);
/// Hands the tree to `parent`, or to the active scene, where it wakes. Throws `InvalidArgument` for a destroyed parent.
SceneObject& Place(Own<SceneObject> root, Transform* parent, Keep keep = Keep::LocalPose);

} // namespace Detached
} // namespace Engine
