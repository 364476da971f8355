/*
 * Spreads an item over the grid, one generation at a time. When its timer comes due, it tries each
 * node one tile away, spawns a copy where the tag and the items there allow it, and then counts as
 * finished. Each copy that has a spreader is told its parent's generation, and the one that
 * reaches the limit is switched off at once. Progress is held in a shared record, which
 * InjectState must have set, or Start made, before the generation is read.
 */
#include "game/world/items/WorldInteractableSpreader.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/GridNode.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/SpawnTimer.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/PollutionManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldInteractableSpreader) {
    type.Field("_spawnableTemplate", &WorldInteractableSpreader::_spawnableTemplate)
        .Field("_validSpreadTiles", &WorldInteractableSpreader::_validSpreadTiles)
        .Field("_excludeSpreadingToObjectList", &WorldInteractableSpreader::_excludeSpreadingToObjectList)
        .Field("_spawnRateSeconds", &WorldInteractableSpreader::_spawnRateSeconds)
        .Field("_spawnTimerStartValue", &WorldInteractableSpreader::_spawnTimerStartValue)
        .Field("_numGenerations", &WorldInteractableSpreader::_numGenerations);
}

void WorldInteractableSpreader::Start() {
    _selfInteractable = GetComponent<IWorldInteractable>();
    if (!_state)
        InjectState(nullptr);
}

// A given record is taken as it is, with its own generation limit. The settings are used only for
// a new one, whose generation starts at 0.
void WorldInteractableSpreader::InjectState(const Shared<WorldInteractableSpreaderState>& state) {
    _state = state;
    if (_state)
        return;
    _state = MakeShared<WorldInteractableSpreaderState>();
    _state->spawnTimer = _spawnTimerStartValue;
    _state->numGenerations = _numGenerations;
}

// Sets both places: the setting serves a record that is yet to be made, the record one that
// already exists.
void WorldInteractableSpreader::SetNumTotalGenerations(int numGens) {
    _numGenerations = numGens;
    if (_state)
        _state->numGenerations = numGens;
}

// With a limit of 3, the first item is generation 0 and its descendants 1, 2 and 3. Generation 3
// still appears, but meets the limit here and does not spread.
void WorldInteractableSpreader::IncrementGeneration(int prevGeneration) {
    _state->generation = prevGeneration + 1;
    if (!IsDepleted())
        return;
    // Kept in the record besides the generation, so raising the limit later does not set this item
    // spreading again.
    _state->hasFinishedSpread = true;
    setEnabled(false);
}

bool WorldInteractableSpreader::CanSpreadTo(const GridNode& node) const {
    return CanSpreadTo(node, _selfInteractable ? std::string_view(_selfInteractable->nameId()) : "");
}

// Uses only the settings and its arguments, neither the record nor the item it sits on, so it
// needs no Start. One item of an excluded kind blocks the node; a node without items passes.
bool WorldInteractableSpreader::CanSpreadTo(const GridNode& node, std::string_view excludeNameId) const {
    if (!PathingUtility::IsInMask(node.tag(), PathingUtility::CreateTagMask(_validSpreadTiles)))
        return false;

    WorldManager::Interactables items;
    ServiceLocator::Get<WorldManager>()->GetWorldInteractablesAtLocation(node, items);
    return std::ranges::none_of(items, [&](const Ref<IWorldInteractable>& item) {
        return item && (item->nameId() == excludeNameId || _excludeSpreadingToObjectList.HasTarget(*item));
    });
}

void WorldInteractableSpreader::Update() {
    // The rate comes straight from the setting; unlike the spawner's, it is not part of the
    // record.
    if (AdvanceSpawnTimer(_state->spawnTimer, _spawnTimerStartValue, _spawnRateSeconds, _selfInteractable))
        TrySpawn();
}

bool WorldInteractableSpreader::CanSpawn() const {
    return !IsDepleted() && !_state->hasFinishedSpread && !ServiceLocator::Get<PollutionManager>()->isPaused();
}

void WorldInteractableSpreader::TrySpawn() {
    if (!CanSpawn()) {
        setEnabled(false);
        return;
    }
    for (const GridNode& node : PathingUtility::GetNodesAtExactTileDistance(transform().position(), 1)) {
        if (CanSpreadTo(node))
            Spawn(node.position());
    }
    // Set even if no neighbour could take a copy, so an item spreads once at most. The component
    // stays enabled until the timer next comes due, when CanSpawn fails and TrySpawn switches it
    // off.
    _state->hasFinishedSpread = true;
}

void WorldInteractableSpreader::Spawn(Vector3 position) const {
    if (!_spawnableTemplate)
        return;

    // Where a template names itself, each copy names the copy; the catalogue has the original.
    const Ref<WorldManager> world = ServiceLocator::Get<WorldManager>();
    const Ref<WorldInteractable> copy = _spawnableTemplate == _selfInteractable
                                            ? world->SpawnItem(_spawnableTemplate->nameId(), position)
                                            : world->SpawnItem(_spawnableTemplate->sceneObject(), position);
    // A copy's new record would start at generation 0, and without this step the spread would
    // never reach its limit.
    if (auto* spreader = copy ? copy->GetComponent<WorldInteractableSpreader>() : nullptr)
        spreader->IncrementGeneration(_state->generation);
}

} // namespace Tarn
