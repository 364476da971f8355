#pragma once

#include "engine/core/Describe.h"
#include "engine/math/Vector.h"

namespace Engine {

/// Where a query of a navigation mesh met it: the nearest point on it, or the edge that a ray along it ran into.
struct NavMeshHit {
    REFLECTED(NavMeshHit);

    Vector3 position;
    /// Of the surface, or of the edge that was hit.
    Vector3 normal = Vector3::up;
    float distance = 0;
    /// The area bit of the polygon: `1 << area`.
    int mask = 0;
    bool hit = false;

    bool operator==(const NavMeshHit&) const = default;
};

} // namespace Engine
