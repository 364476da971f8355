#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Transform;

/// Where a ray met a collider. None of it is stored.
struct RaycastHit {
    REFLECTED(RaycastHit);

    /// Empty for a miss.
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    /// That of the collider's body if it has one, else its own. Null without a collider.
    Transform* transform() const;

    bool operator==(const RaycastHit&) const = default;
};

} // namespace Engine
