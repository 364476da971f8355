#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// How a surface grips and bounces.
struct Surface {
    /// How two surfaces' values make one. Where they disagree, the later of these holds.
    enum class Combine { Average, Minimum, Multiply, Maximum };

    float friction = 0.6F;
    /// The share of its speed that a body keeps in a bounce.
    float bounciness = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;

    float FrictionWith(const Surface& other) const;
    float BouncinessWith(const Surface& other) const;

    bool operator==(const Surface&) const = default;
};

/// A surface that colliders share. Sound tells materials apart by their identity.
class PhysicsMaterial final : public Asset {
    REFLECTED(PhysicsMaterial, Asset);

public:
    Surface surface() const { return {_friction, _bounciness, _frictionCombine, _bounceCombine}; }

private:
    float _friction = Surface().friction;
    float _bounciness = 0;
    Surface::Combine _frictionCombine = Surface::Combine::Average;
    Surface::Combine _bounceCombine = Surface::Combine::Average;
};

} // namespace Engine
