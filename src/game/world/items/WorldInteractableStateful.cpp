/*
 * Ties an item in the world to its saved record, and keeps the two in step. The record is taken
 * from a save or newly made, handed on in part to the spawner and spreader on the same object, and
 * gathered again for saving. While the item lives, its decay and boost timers run in the record
 * itself, and changes of pollution reach the sprites through the record's change events.
 */
#include "game/world/items/WorldInteractableStateful.h"

#include "engine/core/Guid.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableSpawner.h"
#include "game/world/items/WorldInteractableSpreader.h"
#include "game/world/utility/PoolManager.h"

namespace Tarn {

DESCRIBE(WorldInteractableStatefulBase) {}

// Returns a reference, so the fallback for an item without a record has to be static to outlive
// the call.
const std::string& WorldInteractableStatefulBase::uid() const {
    static const std::string none;
    return _state ? _state->uid : none;
}

void WorldInteractableStatefulBase::Setup(WorldManager& worldManager, bool existingSceneObject,
                                          const Shared<WorldInteractableStateBase>& stateData) {
    // Has to come first, as the lines below read the record without a check.
    WorldInteractable::Setup(worldManager, existingSceneObject, stateData);
    _state->isPolluted.onChanged.Add(this, &WorldInteractableStatefulBase::OnPollutedStateChanged);
    _state->isJuiced.onChanged.Add(this, &WorldInteractableStatefulBase::OnJuicedStateChanged);
    // A loaded boost was set before the listener was added, so no event starts its countdown.
    if (_state->isJuiced)
        StartJuicedCountdown();
    // Called by hand for the same reason, to bring the sprites in line with the record. The
    // handler ignores the old value.
    OnPollutedStateChanged(_state->isPolluted, _state->isPolluted);
}

Shared<WorldInteractableStateBase> WorldInteractableStatefulBase::InitNewState() {
    const Shared<WorldInteractableStateBase> record = CreateRecord();
    record->cachedPosition = transform().position();
    record->nameId = nameId();
    record->uid = Guid::New().ToString();
    return record;
}

void WorldInteractableStatefulBase::SetOrCreateStateData(const Shared<WorldInteractableStateBase>& stateData) {
    const Shared<WorldInteractableStateBase> given = stateData ? stateData : InitNewState();
    if (given->runtimeType().IsA(recordType())) {
        _state = given;
    } else {
        Log::Warning(Format("saved state {0} does not match expected type {1}", given->runtimeType().name(),
                            recordType().name()),
                     this);
        // A record of the wrong kind is replaced, but position and uid are carried over, so that a
        // spawner slot that names the uid can still find the item. The other fields start afresh.
        _state = InitNewState();
        _state->cachedPosition = given->cachedPosition;
        _state->uid = given->uid;
    }

    // Read from the given record, not from _state, so the component data survives even when the
    // record was replaced. A new item passes an empty one, and the component makes its own.
    if (auto* spawner = GetComponent<WorldInteractableSpawner>())
        spawner->InjectState(given->spawnerComponentData);
    if (auto* spreader = GetComponent<WorldInteractableSpreader>())
        spreader->InjectState(given->spreaderComponentData);
}

Shared<WorldInteractableStateBase> WorldInteractableStatefulBase::GetStateDataForSaving() {
    if (!_state)
        return nullptr;
    if (auto* spawner = GetComponent<WorldInteractableSpawner>())
        _state->spawnerComponentData = spawner->GetSaveableData();
    if (auto* spreader = GetComponent<WorldInteractableSpreader>())
        _state->spreaderComponentData = spreader->GetSaveableData();
    return _state;
}

void WorldInteractableStatefulBase::AddBlockingNodes() {
    WorldInteractable::AddBlockingNodes();
    if (!_state)
        _state = InitNewState();
    _state->cachedPosition = transform().position();
}

void WorldInteractableStatefulBase::DoFixedUpdate(float fixedDeltaTime) {
    WorldInteractable::DoFixedUpdate(fixedDeltaTime);
    if (!_decayOverTime || isRemoved())
        return;
    // The timer pauses while the item is held or moving, but is not reset. With a decay time of
    // 10, resting for 6 seconds, being dragged for 5 and resting for 4 more makes it expire.
    if (!isDragging() && !isMoving() && !isGhost() && enabled())
        _state->killTimer += fixedDeltaTime;
    if (_state->killTimer < _decayTime)
        return;

    if (_expireEffect)
        _poolManager->ClaimInstance(_expireEffect, transform().position());
    _worldManager->RemoveItem(*this);
}

void WorldInteractableStatefulBase::SetPolluted(bool isPolluted) {
    _state->isPolluted.setValue(isPolluted);
    if (isPolluted)
        _state->scrubTicks = 0;
}

void WorldInteractableStatefulBase::OnPollutedStateChanged(bool, bool newValue) {
    ForEachMaterialHelper([=](SpriteMaterialHelper& helper) { helper.SetPolluted(newValue); });
}

void WorldInteractableStatefulBase::SetJuiced(float duration) {
    _state->isJuiced.setValue(true);
    // Replaces the time left rather than adding to it: 3 seconds left and a new boost of 10 give
    // 10. It is set before the countdown starts, which subtracts from it.
    _state->juicedTimer = duration;
    StartJuicedCountdown();
}

void WorldInteractableStatefulBase::SetUnjuiced() {
    // Cleared before the flag, so that listeners to the change already see 0.
    _state->juicedTimer = 0;
    _state->isJuiced.setValue(false);
}

void WorldInteractableStatefulBase::StartJuicedCountdown() {
    // A countdown that still runs is reused, because two at once would each subtract the frame
    // time and halve the boost.
    if (!_juicedCountdown || !_juicedCountdown->keepWaiting())
        _juicedCountdown = StartRoutine(IEJuicedCountdown());
}

// With 0.05 seconds left and frames of 0.02, the timer goes to 0.03, 0.01 and -0.01, and the third
// frame ends the boost. The loop notices on the frame after, so a boost given in between is
// carried on by the same routine.
Routine WorldInteractableStatefulBase::IEJuicedCountdown() {
    while (_state->isJuiced) {
        _state->juicedTimer -= Time::deltaTime();
        if (_state->juicedTimer <= 0)
            SetUnjuiced();
        co_yield NextFrame{};
    }
}

} // namespace Tarn
