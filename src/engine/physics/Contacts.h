#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class SceneObject;

/// The beginning of a contact between two solid colliders, as one side sees it.
struct Collision {
    /// The other side's.
    Ref<Collider> collider;
    /// The object of the other side's body, or of its collider when it has no body.
    Ref<SceneObject> sceneObject;
    Vector3 point;
    /// Points away from the other side.
    Vector3 normal;
};

/// For a component, enabled or not, on the object of a body or of a collider without one. One of the two sides is
/// always a body that is not kinematic; a body that stops being kinematic begins its contacts anew.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;

    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

/// For a component, enabled or not, on the object of a trigger or of a collider that meets one. Neither needs a body.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}
    /// Also when either collider is switched off, but not when it is destroyed.
    virtual void OnTriggerExit([[maybe_unused]] Collider& other) {}
};

} // namespace Engine
