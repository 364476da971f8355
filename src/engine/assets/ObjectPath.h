#pragma once

#include "engine/core/Ref.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

/// How content names an object or a component of a tree: "./Glow", "../Door:Animator", "/Base/Wheel:Collider[1]".
namespace ObjectPath {

struct Origin {
    /// What "." is.
    SceneObject* object = nullptr;
    /// What "/" is. Without one, "/" lies above `sceneRoots`.
    SceneObject* root = nullptr;
    std::span<const Ref<SceneObject>> sceneRoots;
};

/// The object at the end of `path`, or its component: the one that the path names, else the first `wanted`.
/// Throws `ContentError` when there is none.
Object& Follow(std::string_view path, const Origin& origin, const Type& wanted);

/// The root of the tree that `object`, a scene object or a component, is in. Null for anything else.
SceneObject* RootOf(const Object& object);
/// The path from that root to `object`; empty for the root itself.
std::string FromRoot(const Object& object);

} // namespace ObjectPath
} // namespace Engine
