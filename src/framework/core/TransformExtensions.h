#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/Prelude.h"

#include <initializer_list>
#include <vector>

namespace BrindleTools::TransformExtensions {

using TransformList = std::vector<Ref<Transform>>;
using ComponentTypes = std::initializer_list<const Type*>;

/// Every descendant, depth first. The forms that take a list append to it.
TransformList GetAllChildren(const Transform& t);
TransformList& GetAllChildren(const Transform& t, TransformList& allChildren);
TransformList GetAllDirectChildren(const Transform& t);
TransformList& GetAllDirectChildren(const Transform& t, TransformList& allDirectChildren);

/// Every `T` on the direct children, active or not.
template <class T>
std::vector<Ref<T>> GetComponentsInDirectChildren(const Transform& t) {
    std::vector<Ref<T>> components;
    for (const Ref<Transform>& child : t.children()) {
        for (const Ref<T>& component : child->GetComponents<T>())
            components.push_back(component);
    }
    return components;
}

/// Appends only the first `T` of each direct child.
template <class T>
std::vector<Ref<T>>& GetComponentsInDirectChildren(const Transform& t, std::vector<Ref<T>>& components) {
    for (const Ref<Transform>& child : t.children()) {
        if (T* component = child->GetComponent<T>())
            components.emplace_back(component);
    }
    return components;
}

/// How many ancestors it has.
int ChildDepth(const Transform& t);

/// The part of a character that is named "Head"; the character itself when it has none.
Transform& FindHeadBone(Transform& character);

/// A child that exists gets those of the components that it lacks.
Transform& FindOrCreateChild(Transform& t, std::string_view childName, ComponentTypes components = {});
Transform& CreateChild(Transform& t, std::string_view childName, ComponentTypes components = {});

/// Re-parents, and tells the behaviour registry when that takes the object to another scene. Use this, not the
/// engine's, for anything that has behaviours.
void SetParent(Transform& thisTransform, Transform* targetTransform, Keep keep = Keep::WorldPose);
/// Makes `t` a root of the scene that `object` is in.
void SetSameSceneAs(Transform& t, Transform& object);

} // namespace BrindleTools::TransformExtensions
