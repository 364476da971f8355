#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A rectangle in its object's xy plane. It has bounds, and takes no part in contacts or queries.
class Collider2D final : public Component {
    REFLECTED(Collider2D, Component);

public:
    Vector2 offset;
    Vector2 size = Vector2::one;

    /// In world space.
    Bounds bounds() const;
};

} // namespace Engine
