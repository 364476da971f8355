#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

#include <array>

namespace Engine {

/// Which layers meet which. All do at first.
class LayerMatrix {
public:
    bool Collide(int first, int second) const { return !_ignored.at(first).Contains(second); }
    void Set(int first, int second, bool collide);

private:
    std::array<LayerMask, Layers::kCount> _ignored;
};

/// The content's "Physics" asset.
class PhysicsSettings final : public Asset {
    REFLECTED(PhysicsSettings, Asset);

public:
    static constexpr Vector3 kDefaultGravity{0, -9.81F, 0};

    /// The colliders of `layers` pass through those of `ignore`, and the other way round.
    struct Exemption {
        LayerMask layers;
        LayerMask ignore;
    };

    Vector3 gravity = kDefaultGravity;
    std::vector<Exemption> exemptions;

    LayerMatrix layerMatrix() const;
};

} // namespace Engine
