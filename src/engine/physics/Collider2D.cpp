/*
 * Works out the world bounds of a flat rectangle by building a temporary box from half its size,
 * placed at the transformed offset.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Shape.h"
#include "engine/scene/Transform.h"

namespace Engine {

DESCRIBE(Collider2D) {
    type.PublicField("offset", &Collider2D::offset).PublicField("size", &Collider2D::size);
}

Bounds Collider2D::bounds() const {
    const Vector3 halfExtents = Vector3::Scale(Vector3(size / 2), transform().worldScale());
    return Shape::Box(transform().TransformPoint(Vector3(offset)), halfExtents, transform().rotation()).bounds();
}

} // namespace Engine
