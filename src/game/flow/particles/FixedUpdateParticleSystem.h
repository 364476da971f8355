#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Tarn {

/// Moves the particle system of its object at the rate of the physics steps, and carries out its stop action.
class FixedUpdateParticleSystem final : public Component {
    REFLECTED(FixedUpdateParticleSystem, Component);

    void Awake();
    void FixedUpdate();

    Ref<ParticleSystem> _particleSystem;
};

} // namespace Tarn
