/*
 * Makes the physics settings loadable as described data and expands their exemptions into the
 * table that says which layers collide.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Describe.h"

namespace Engine {

void LayerMatrix::Set(int first, int second, bool collide) {
    // Both rows are written, so `Collide` answers the same whichever layer is named first.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& ignored = _ignored.at(layer);
        ignored = collide ? ignored & ~LayerMask::Of(other) : ignored | LayerMask::Of(other);
    }
}

DESCRIBE_VALUE(PhysicsSettings::Exemption) {
    type.PublicField("layers", &PhysicsSettings::Exemption::layers)
        .PublicField("ignore", &PhysicsSettings::Exemption::ignore);
}

DESCRIBE(PhysicsSettings) {
    type.PublicField("gravity", &PhysicsSettings::gravity).PublicField("exemptions", &PhysicsSettings::exemptions);
}

LayerMatrix PhysicsSettings::layerMatrix() const {
    LayerMatrix matrix;
    for (const Exemption& exemption : exemptions) {
        for (int first = 0; first < Layers::kCount; ++first) {
            for (int second = 0; second < Layers::kCount; ++second) {
                // Pairs are only ever switched off here, so the order and overlap of exemptions do
                // not matter. With layers {1} and ignore {2, 3}, the pairs 1-2 and 1-3 stop
                // colliding while 2-3 still does.
                if (exemption.layers.Contains(first) && exemption.ignore.Contains(second))
                    matrix.Set(first, second, false);
            }
        }
    }
    return matrix;
}

} // namespace Engine
