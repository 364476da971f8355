/*
 * Supplies what creature states share: a guarded return to idle, and a default rule that only a
 * burning creature refuses interruption.
 */
#include "game/creatures/BaseQuimbleState.h"

#include "engine/core/Describe.h"
#include "game/creatures/Quimble.h"

namespace Tarn {

DESCRIBE_ENUM(QuimbleStateMachineEvent, None);
DESCRIBE(BaseQuimbleTransition) {}
DESCRIBE(BaseQuimbleState) {}

BaseQuimbleState::BaseQuimbleState(Quimble& mainObject) : _quimble(mainObject) {}

void BaseQuimbleState::ChangeToIdleState() {
    if (isQuimbleAlive())
        _quimble->RequestState(Quimble::STATE_IDLE);
}

bool BaseQuimbleState::CanInterrupt() const {
    return !_quimble->characteristics().onFire;
}

// The reference is tested first because the pool check goes through it.
bool BaseQuimbleState::isQuimbleAlive() const {
    // The next life drops this state's machine.
    return _quimble && !_quimble->isInPool() && Ref(machine());
}

} // namespace Tarn
