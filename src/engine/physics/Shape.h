#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"

namespace Engine {

/// How to move one shape out of another by the shortest way.
struct Penetration {
    /// Of unit length.
    Vector3 direction;
    float distance = 0;
};

/// Where a ray enters a shape.
struct SurfacePoint {
    float distance = 0;
    Vector3 normal;
};

/// A solid in space: every point within `radius` of a box, its core. A box has no radius, a sphere's core is a point,
/// and a capsule's is a segment along its y axis.
struct Shape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
    float radius = 0;

    static Shape Box(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity);
    static Shape Sphere(Vector3 center, float radius);
    /// `height` includes the caps.
    static Shape Capsule(Vector3 center, float radius, float height, Quaternion rotation = Quaternion::identity);

    bool isBox() const { return radius == 0; }
    bool isSphere() const { return !isBox() && halfExtents.y == 0; }

    Bounds bounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// None for a ray that starts inside.
    std::optional<SurfacePoint> Raycast(const Ray& ray, float maxDistance) const;
    /// None when the two are apart or merely touch.
    std::optional<Penetration> PenetrationInto(const Shape& other) const;
    /// Whether `PenetrationInto` finds one, to the same rounding; quicker for two spheres.
    bool Overlaps(const Shape& other) const;
};

} // namespace Engine
