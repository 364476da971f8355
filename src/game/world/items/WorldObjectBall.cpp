/*
 * Counts down the kicks a ball has left and takes it out of the world when there are none. The
 * count lives in the record: a new one starts at `_numKicks`, `Kick` lowers it, and `Setup` checks
 * it too, so a ball that comes with a used-up record goes at once.
 */
#include "game/world/items/WorldObjectBall.h"

#include "audio/content/AudioAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/creatures/Quimble.h"
#include "game/flow/audio/OneShot.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldObjectBall) {
    type.Field("_numKicks", &WorldObjectBall::_numKicks).Field("_ballKickedAudio", &WorldObjectBall::_ballKickedAudio);
}

Shared<WorldInteractableBallState> WorldObjectBall::CreateStateData() {
    const auto record = MakeShared<WorldInteractableBallState>();
    record->kicksLeft = _numKicks;
    return record;
}

void WorldObjectBall::Setup(WorldManager& worldManager, bool existingSceneObject,
                            const Shared<WorldInteractableStateBase>& stateData) {
    // The base class fills `_state`, which `CanKick` reads, so it has to run first.
    BaseWorldObject::Setup(worldManager, existingSceneObject, stateData);
    if (!CanKick())
        OnNoKicksLeft();
}

bool WorldObjectBall::CanQuimbleInteractWith(Quimble& quimble) {
    return BaseWorldObject::CanQuimbleInteractWith(quimble) && CanKick();
}

bool WorldObjectBall::CanStartDrag() {
    return BaseWorldObject::CanStartDrag() && CanKick();
}

void WorldObjectBall::Kick(Vector3 direction, float force) {
    PlayOneShot(_ballKickedAudio, transform().position());
    BaseWorldObject::Kick(direction, force);
    // With the default of 4, the counts after each kick are 3, 2, 1 and 0, and the fourth kick
    // removes the ball.
    if (--state().kicksLeft <= 0)
        OnNoKicksLeft();
}

void WorldObjectBall::OnNoKicksLeft() {
    // The effect is claimed at the ball's position before the ball goes.
    if (_expireEffect)
        ServiceLocator::Get<PoolManager>()->ClaimInstance(_expireEffect, transform().position());
    _worldManager->RemoveItem(*this);
}

} // namespace Tarn
