/*
 * Implements the basic states of a creature: walking, waiting, jumping, being lifted, being
 * possessed and dying. The machine calls OnEnter, OnLogic and OnExit, and the walking, waiting and
 * jumping states end themselves by requesting idle. Walking and jumping rely on callbacks from the
 * movement and animation helpers, while waiting counts down by frame time.
 */
#include "game/creatures/CoreQuimbleStates.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleAudioHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(MovingQuimbleState) {}

void MovingQuimbleState::UpdateDestination(Vector3 pos) {
    _destination = pos;
    if (_isActiveState)
        StartPath();
}

void MovingQuimbleState::OnEnter() {
    _isActiveState = true;
    // OnExit clears the destination, so a run that was given no new one goes straight back to
    // idle.
    if (_destination)
        StartPath();
    else
        ChangeToIdleState();
}

void MovingQuimbleState::OnExit() {
    _destination.reset();
    _isActiveState = false;
    _quimble->movementHelper().CancelPath();
}

void MovingQuimbleState::StartPath() {
    _quimble->movementHelper().StartPathNoPartial(_destination.value(), {this, &MovingQuimbleState::OnPathComplete});
}

void MovingQuimbleState::OnPathComplete(QuimbleMovementPathResult result) {
    // An interrupted path requests nothing, so a walk whose path is replaced by a new one does not
    // turn idle.
    if (result != QuimbleMovementPathResult::Interupted)
        ChangeToIdleState();
}

DESCRIBE(WaitQuimbleState) {}

void WaitQuimbleState::OnLogic() {
    if (waitForever)
        return;
    // With 1 second left and frames of 0.4, the timer goes to 0.6, 0.2 and -0.2, and the third
    // frame ends the wait. A timer of 0 ends on the first frame.
    waitForTimer -= Time::deltaTime();
    if (waitForTimer <= 0)
        ChangeToIdleState();
}

DESCRIBE(JumpingQuimbleState) {}

void JumpingQuimbleState::OnEnter() {
    // The same state object serves many jumps, so the time of the last one must be cleared.
    _timeOutTimer = 0;
    if (const Ref<IWorldInteractable> target = _quimble->interactingWith())
        _quimble->animationHelper().SetStaticDirection(target->transform().position() -
                                                       _quimble->transform().position());
    // A carrying creature still turns to its target, but skips the sound and the jump.
    if (_quimble->characteristics().isCarrying)
        return ChangeToIdleState();

    _quimble->audioHelper().PlayJumping();
    _quimble->animationHelper().DoJump({this, &JumpingQuimbleState::OnComplete});
}

void JumpingQuimbleState::OnLogic() {
    _timeOutTimer += Time::deltaTime();
    // A way out if the animation never reports its end, which would otherwise leave the creature
    // in this state.
    if (_timeOutTimer > EXPECTED_DURATION) {
        Log::Warning("Quimble has been in jump state for too long, somehow missed animation callback", _quimble.Get());
        ChangeToIdleState();
    }
}

void JumpingQuimbleState::OnComplete() {
    // A state that plays no animation of its own lets the jump run to its end.
    if (_quimble->GetCurrentState() == this)
        ChangeToIdleState();
}

DESCRIBE(SuspendedQuimbleState) {}
DESCRIBE(LiftingQuimbleState) {}

void LiftingQuimbleState::OnEnter() {
    ServiceLocator::Get<WorldManager>()->RemoveBlockingNodes(*_quimble);
    _quimble->animationHelper().SetLifting();
}

void LiftingQuimbleState::OnExit() {
    // The creature may have been moved while lifted, so its cached position is refreshed before
    // its blocking nodes are put back.
    _quimble->RefreshCachedPosition();
    ServiceLocator::Get<WorldManager>()->AddBlockingNodes(*_quimble);
}

DESCRIBE(PossessedQuimbleState) {}

void PossessedQuimbleState::OnEnter() {
    // Gives up the claim, so that the idle state does not resume the old activity afterwards.
    _quimble->ReleaseInteraction();
    _quimble->SetCarriedItemVisible(false);
    _quimble->animationHelper().isPossessed = true;
    _quimble->movementHelper().CancelPath();
    _quimble->animationHelper().SetIdle();
}

void PossessedQuimbleState::OnExit() {
    _quimble->animationHelper().setIsDirty(_quimble->IsDirty());
    _quimble->SetCarriedItemVisible(true);
    _quimble->animationHelper().isPossessed = false;
}

DESCRIBE(DeathQuimbleState) {}

void DeathQuimbleState::OnEnter() {
    // Leaving the last state may have removed the creature already.
    if (!isQuimbleAlive())
        return;
    // The corpse comes first, as it needs the position and cause of death of a creature that the
    // next call removes.
    ServiceLocator::Get<WorldManager>()->SpawnCorpse(_quimble->transform().position(), _quimble->causeOfDeath());
    ServiceLocator::Get<QuimbleManager>()->DeleteQuimble(*_quimble, true);
}

} // namespace Tarn
