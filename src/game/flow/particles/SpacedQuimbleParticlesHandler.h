#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/GameEventReference.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Tarn {

class QuimbleManager;

/// Thickens three layers of particles as more creatures are sent into space. They never thin again.
class SpacedQuimbleParticlesHandler final : public BWBehaviour {
    REFLECTED(SpacedQuimbleParticlesHandler, BWBehaviour);

    void BWOnEnable();
    void BWUpdate(float deltaTime);
    void BWOnDestroy() { StopListening(); }

    void StopListening();
    void OnFirstQuimbleSpaced(Object* sender, const GameEventArgs& args);
    void OnStopEmission(Object* sender, const GameEventArgs& args);

    GameEventReference _spacedFirstQuimbleEvent;
    GameEventReference _stopEmissionEvent;
    Ref<ParticleSystem> _farParticles;
    Ref<ParticleSystem> _bottomParticles;
    Ref<ParticleSystem> _topParticles;
    float _maxEmissionFar = 1000;
    float _maxEmissionBottom = 50;
    float _maxEmissionTop = 5;
    /// The count at which the layers are thickest.
    float _maxCounterValueToTrack = 1'000'000;

    Ref<QuimbleManager> _quimbleManager;
    float _highestQuimbleCount = 0;
    bool _updatingParticles = false;
};

} // namespace Tarn
