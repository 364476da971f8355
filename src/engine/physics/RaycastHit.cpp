/*
 * Resolves a ray hit to the transform of the body or collider it struck, and describes the type
 * without fields.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

DESCRIBE(RaycastHit) {}

Transform* RaycastHit::transform() const {
    if (!collider)
        return nullptr;
    const Rigidbody* body = collider->attachedRigidbody();
    return body ? &body->transform() : &collider->transform();
}

} // namespace Engine
