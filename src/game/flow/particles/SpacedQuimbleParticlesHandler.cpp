/*
 * Raises the emission rates of three particle systems from a count that it polls in each update.
 * One event switches the polling on and fetches the manager to ask, and another switches it off.
 * Only a count above the highest seen so far writes new rates, which is why they never fall.
 */
#include "game/flow/particles/SpacedQuimbleParticlesHandler.h"

#include "engine/render/ParticleSystem.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(SpacedQuimbleParticlesHandler) {
    using C = SpacedQuimbleParticlesHandler;
    type.Field("_spacedFirstQuimbleEvent", &C::_spacedFirstQuimbleEvent);
    type.Field("_stopEmissionEvent", &C::_stopEmissionEvent).Field("_farParticles", &C::_farParticles);
    type.Field("_bottomParticles", &C::_bottomParticles).Field("_topParticles", &C::_topParticles);
    type.Field("_maxEmissionFar", &C::_maxEmissionFar).Field("_maxEmissionBottom", &C::_maxEmissionBottom);
    type.Field("_maxEmissionTop", &C::_maxEmissionTop).Field("_maxCounterValueToTrack", &C::_maxCounterValueToTrack);
}

void SpacedQuimbleParticlesHandler::BWOnEnable() {
    // Removing both handlers first keeps a repeated enable from registering them twice. Nothing
    // here removes them on a disable, so they stay until the object is destroyed.
    StopListening();
    _spacedFirstQuimbleEvent.StartListening({this, &SpacedQuimbleParticlesHandler::OnFirstQuimbleSpaced});
    _stopEmissionEvent.StartListening({this, &SpacedQuimbleParticlesHandler::OnStopEmission});
}

void SpacedQuimbleParticlesHandler::StopListening() {
    _spacedFirstQuimbleEvent.StopListening({this, &SpacedQuimbleParticlesHandler::OnFirstQuimbleSpaced});
    _stopEmissionEvent.StopListening({this, &SpacedQuimbleParticlesHandler::OnStopEmission});
}

void SpacedQuimbleParticlesHandler::OnFirstQuimbleSpaced(Object* /*sender*/, const GameEventArgs& /*args*/) {
    _updatingParticles = true;
    // The manager is fetched only now, so `BWUpdate` has to check for null as well as for the
    // flag.
    _quimbleManager = ServiceLocator::Get<QuimbleManager>();
}

void SpacedQuimbleParticlesHandler::OnStopEmission(Object* /*sender*/, const GameEventArgs& /*args*/) {
    // Only halts further changes: the layers keep the rates that they last got.
    _updatingParticles = false;
}

void SpacedQuimbleParticlesHandler::BWUpdate(float /*deltaTime*/) {
    if (!_updatingParticles || !_quimbleManager)
        return;
    const auto count = static_cast<float>(_quimbleManager->GetSpacedQuimbleCount());
    // The highest count starts at 0, so a count of 0 writes nothing and the systems keep their own
    // rates until the first creature.
    if (count <= _highestQuimbleCount)
        return;
    _highestQuimbleCount = count;
    // With the default limits, a count of 250,000 gives a share of 0.25, hence 1.25 for the top
    // layer and 250 for the far one.
    const float share = Math::InverseLerp(0, _maxCounterValueToTrack, count);
    // This layer runs from 1 instead of 0: a count of 1 already gives a rate of 1, where the other
    // two are still close to 0.
    _bottomParticles->emissionRate =
        Math::Lerp(1, _maxEmissionBottom, Math::InverseLerp(1, _maxCounterValueToTrack, count));
    _topParticles->emissionRate = share * _maxEmissionTop;
    _farParticles->emissionRate = share * _maxEmissionFar;
}

} // namespace Tarn
