/*
 * Awake finds the particle system that every physics step then advances by the fixed time step;
 * once its time reaches its duration, the stop action runs.
 */
#include "game/flow/particles/FixedUpdateParticleSystem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace Tarn {

DESCRIBE(FixedUpdateParticleSystem) {}

void FixedUpdateParticleSystem::Awake() {
    _particleSystem = GetComponent<ParticleSystem>();
}

void FixedUpdateParticleSystem::FixedUpdate() {
    _particleSystem->Simulate(Time::fixedDeltaTime());
    if (_particleSystem->time() >= _particleSystem->duration)
        _particleSystem->PerformStopAction();
}

} // namespace Tarn
