/*
 * Makes items whenever its timer comes due, until a lifetime count runs out or without end. With
 * slots, it refills those whose item is gone or inactive; without them, it asks the spawn settings
 * for a batch round its own position. Count, timer and rate live in a shared record that is either
 * injected from a save or made from the settings, and must exist before the other methods run.
 * Saved items are linked back to their slots by uid once the world reports that all are loaded.
 */
#include "game/world/items/WorldInteractableSpawner.h"

#include "engine/core/Ref.h"
#include "framework/runtime/ActionHelper.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/SpawnTimer.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldInteractableSpawner) {
    type.Field("_spawnInfo", &WorldInteractableSpawner::_spawnInfo)
        .Field("_spawnRateSeconds", &WorldInteractableSpawner::_spawnRateSeconds)
        .Field("_spawnTimerStartingValue", &WorldInteractableSpawner::_spawnTimerStartingValue)
        .Field("_maxLifetimeSpawnCount", &WorldInteractableSpawner::_maxLifetimeSpawnCount)
        .Field("_spawnInfinite", &WorldInteractableSpawner::_spawnInfinite)
        .Field("_spawnSlots", &WorldInteractableSpawner::_spawnSlots);
}

// A record injected earlier is kept. The resize leaves alone what ResolveDataLinks may already
// have put into the slots, because the size is then the same.
void WorldInteractableSpawner::Start() {
    _selfInteractable = GetComponent<IWorldInteractable>();
    _currentSpawnedInstances.resize(_spawnSlots.size());
    if (!_state)
        _state = CreateState();
}

// Copies the settings, so later changes to count or rate touch the record only and the GetInit
// methods still return the configured values.
Shared<WorldInteractableSpawnerState> WorldInteractableSpawner::CreateState() const {
    const auto state = MakeShared<WorldInteractableSpawnerState>();
    state->spawnCountRemaining = _maxLifetimeSpawnCount;
    state->spawnTimer = _spawnTimerStartingValue;
    state->spawnRate = _spawnRateSeconds;
    return state;
}

void WorldInteractableSpawner::InjectState(const Shared<WorldInteractableSpawnerState>& state) {
    _state = state ? state : CreateState();
    // The saved uids may name items that are not in the world yet, so the lookup waits for this
    // event.
    ServiceLocator::Get<WorldManager>()->onAllWorldInteractablesLoaded.Add(this,
                                                                           &WorldInteractableSpawner::ResolveDataLinks);
}

void WorldInteractableSpawner::ResolveDataLinks() {
    if (!_state->spawnUids)
        return;

    const Ref<WorldManager> world = ServiceLocator::Get<WorldManager>();
    const auto& uids = *_state->spawnUids;
    _currentSpawnedInstances.resize(_spawnSlots.size());
    // The number of slots may differ from that in the save. With 3 slots and 5 saved uids, only
    // the first 3 are looked up; with 5 slots and 3 uids, the last 2 stay as they were.
    for (std::size_t i = 0; i < std::min(_spawnSlots.size(), uids.size()); ++i) {
        if (uids[i])
            _currentSpawnedInstances[i] = world->GetWorldInteractableByUid(*uids[i]);
    }
}

// Rebuilds the uid list from the current slots and returns the live record, not a copy. An empty
// slot is written as an empty entry, so that each uid keeps the index of its slot.
Shared<WorldInteractableSpawnerState> WorldInteractableSpawner::GetSaveableData() {
    _state->spawnUids.reset();
    if (!_currentSpawnedInstances.empty()) {
        auto& uids = _state->spawnUids.emplace();
        for (const Ref<WorldInteractable>& item : _currentSpawnedInstances)
            uids.push_back(item ? std::optional(item->uid()) : std::nullopt);
    }
    return _state;
}

// Fires only when the count crosses the limit: 0 to 5 rejuvenates, 5 to 3 is silent, 3 to 0
// depletes. An infinite spawner is never depleted and so stays silent.
void WorldInteractableSpawner::SetSpawnCount(int count) {
    const bool wasDepleted = IsDepleted();
    _state->spawnCountRemaining = count;
    if (IsDepleted() != wasDepleted)
        ActionHelper::FireAction(wasDepleted ? onRejuvinatedEvent : onDepletedEvent);
}

bool WorldInteractableSpawner::IsDepleted() const {
    return !_spawnInfinite && _state->spawnCountRemaining < 1;
}

void WorldInteractableSpawner::SetCurrSpawnRateSeconds(float seconds) {
    _state->spawnRate = seconds;
}

void WorldInteractableSpawner::Update() {
    if (AdvanceSpawnTimer(_state->spawnTimer, _spawnTimerStartingValue, _state->spawnRate, _selfInteractable))
        TrySpawn();
}

bool WorldInteractableSpawner::CanSpawn() const {
    return _spawnInfinite || (!IsDepleted() && _spawnInfo.numToSpawnAtATime() > 0);
}

void WorldInteractableSpawner::TrySpawn() {
    if (!CanSpawn())
        return;
    if (!_spawnSlots.empty()) {
        FillSlots();
        return;
    }
    for (const Ref<WorldInteractable>& item : _spawnInfo.Spawn(transform().position()))
        OnSpawn(item, -1);
}

void WorldInteractableSpawner::FillSlots() {
    const auto isFree = [](const Ref<WorldInteractable>& item) { return !item || !item->isActiveAndEnabled(); };
    for (int i = 0; i < _spawnInfo.numToSpawnAtATime(); ++i) {
        // Searched anew on each pass, since the one before may have filled a slot. With only slot
        // 1 free and two items to make, the first pass fills it and the second finds none and
        // stops.
        const auto slot = std::ranges::find_if(_currentSpawnedInstances, isFree);
        const auto index = static_cast<int>(slot - _currentSpawnedInstances.begin());
        // The end test must come first, as the index would otherwise run past the slots.
        if (slot == _currentSpawnedInstances.end() || !_spawnSlots[index])
            return;
        *slot = _spawnInfo.SpawnManual(_spawnSlots[index]->position());
        OnSpawn(*slot, index);
    }
}

void WorldInteractableSpawner::OnSpawn(const Ref<WorldInteractable>& item, int index) {
    if (!item)
        return;
    // An infinite spawner leaves the count alone. Otherwise the item that takes it from 1 to 0
    // fires the depleted event, which listeners hear before that item's spawned event.
    if (!_spawnInfinite && --_state->spawnCountRemaining < 1)
        ActionHelper::FireAction(onDepletedEvent);
    ActionHelper::FireAction(onSpawnedEvent, *item, index);
}

} // namespace Tarn
