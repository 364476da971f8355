/*
 * Follows building, felling, moving and placing in the world, and runs actions when a goal or a
 * match is met. Four triggers subscribe in BWDelayedStart to a WorldManager event or a game event
 * and unsubscribe in BWOnDestroy; WorldInteractableInAreaTrigger gets physics callbacks instead.
 * The two area triggers share MarkAreasAt, whose ticks pile up and are not cleared. Goals are
 * tested when news arrives, not on a timer, so progress made without an event is noticed at the
 * next one.
 */
#include "game/flow/triggers/WorldTriggers.h"

#include "engine/physics/Collider.h"
#include "framework/core/CollectionExtensions.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldObject.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Triggers {

DESCRIBE(AllAreasTrigger) {
    type.Field("_areas", &AllAreasTrigger::_areas);
}

DESCRIBE(BuiltStructuresInAllAreasTrigger) {
    type.Field("_structures", &BuiltStructuresInAllAreasTrigger::_structures);
}

DESCRIBE(ChoppedTreesInAllAreasTrigger) {
    type.Field("_event", &ChoppedTreesInAllAreasTrigger::_event);
}

DESCRIBE(OnMovedEverySingleRockTrigger) {
    type.Field("_rockId", &OnMovedEverySingleRockTrigger::_rockId)
        .Field("_rockMovedEvent", &OnMovedEverySingleRockTrigger::_rockMovedEvent)
        .Field("_numberRocksMoved", &OnMovedEverySingleRockTrigger::_numberRocksMoved)
        .Field("_percentageOfRocksNeeded", &OnMovedEverySingleRockTrigger::_percentageOfRocksNeeded)
        .Field("_rocks", &OnMovedEverySingleRockTrigger::_rocks)
        .Field("_movedRocks", &OnMovedEverySingleRockTrigger::_movedRocks);
}

DESCRIBE(WorldInteractablePlacedOnSolidGroundTrigger) {
    type.Field("_worldInteractablePrefab", &WorldInteractablePlacedOnSolidGroundTrigger::_worldInteractablePrefab);
}

DESCRIBE(WorldInteractableInAreaTrigger) {
    type.Field("_enterCondition", &WorldInteractableInAreaTrigger::_enterCondition)
        .Field("_actionsOnEnter", &WorldInteractableInAreaTrigger::_actionsOnEnter)
        .Field("_actionsOnExit", &WorldInteractableInAreaTrigger::_actionsOnExit)
        .Field("_interactables", &WorldInteractableInAreaTrigger::_interactables);
}

bool AllAreasTrigger::MarkAreasAt(Vector3 point) {
    // Growing keeps the ticks already made and adds new slots as false, so calling this each time
    // loses no progress.
    _isMarked.resize(_areas.size());
    for (std::size_t i = 0; i < _areas.size(); ++i) {
        // Areas may overlap, and then one point ticks several of them.
        if (_areas[i] && _areas[i]->bounds().Contains(point))
            _isMarked[i] = true;
    }
    // With three areas, ticks of true, true, false answer false until a point falls in the third.
    // No areas at all answers true at once, and an empty slot is never ticked, so it keeps the
    // answer false.
    return !ListExtensions::Contains(_isMarked, false);
}

void BuiltStructuresInAllAreasTrigger::BWDelayedStart() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    _worldManager->onWorldInteractableCreated.Add(this, &BuiltStructuresInAllAreasTrigger::OnItemCreated);
}

void BuiltStructuresInAllAreasTrigger::BWOnDestroy() {
    if (_worldManager)
        _worldManager->onWorldInteractableCreated.Remove(this, &BuiltStructuresInAllAreasTrigger::OnItemCreated);
}

void BuiltStructuresInAllAreasTrigger::OnItemCreated(WorldInteractable& item) {
    // After the last area is ticked, IsMatch holds for any further matching structure, so a
    // condition that refused is asked again at the next one.
    if (IsMatch(item))
        TryRunActionsOnce();
}

bool BuiltStructuresInAllAreasTrigger::IsMatch(WorldInteractable& item) {
    // The match must be tested first, since MarkAreasAt changes state and would tick areas for
    // other items.
    return _structures.HasTarget(item) && MarkAreasAt(item.transform().position());
}

void ChoppedTreesInAllAreasTrigger::BWDelayedStart() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    _worldManager->onWorldInteractableDestroyed.Add(this, &ChoppedTreesInAllAreasTrigger::OnItemDestroyed);
    _event.StartListening({this, &ChoppedTreesInAllAreasTrigger::OnEvent});
}

void ChoppedTreesInAllAreasTrigger::BWOnDestroy() {
    if (_worldManager)
        _worldManager->onWorldInteractableDestroyed.Remove(this, &ChoppedTreesInAllAreasTrigger::OnItemDestroyed);
    _event.StopListening({this, &ChoppedTreesInAllAreasTrigger::OnEvent});
}

void ChoppedTreesInAllAreasTrigger::OnItemDestroyed(WorldInteractable& item) {
    // Plain assignment is enough, because ticks are not cleared and so a true answer stays true.
    if (item.nameId() == "tree")
        _treesChoppedInAllAreas = MarkAreasAt(item.transform().position());
}

void ChoppedTreesInAllAreasTrigger::OnEvent(Object*, const GameEventArgs&) {
    if (!_treesChoppedInAllAreas)
        TryRunActions();
}

void OnMovedEverySingleRockTrigger::BWDelayedStart() {
    // The total is settled here: rocks created later add nothing to it. Items that are not a
    // WorldObjectBase are left out.
    if (const auto* items = ServiceLocator::Get<WorldManager>()->TryGetWorldInteractablesByNameId(_rockId)) {
        for (const Ref<WorldInteractable>& item : *items) {
            if (auto* rock = item.As<WorldObjectBase>())
                _rocks.emplace_back(rock);
        }
    }
    _rockMovedEvent.StartListening({this, &OnMovedEverySingleRockTrigger::OnRockMoved});
}

void OnMovedEverySingleRockTrigger::BWOnDestroy() {
    _rockMovedEvent.StopListening({this, &OnMovedEverySingleRockTrigger::OnRockMoved});
}

void OnMovedEverySingleRockTrigger::OnRockMoved(Object* sender, const GameEventArgs&) {
    // Also keeps the division below from having a zero divisor.
    if (_rocks.empty())
        return;
    const Ref<WorldObjectBase> rock = dynamic_cast<WorldObjectBase*>(sender);
    if (rock && !ListExtensions::Contains(_movedRocks, rock))
        _movedRocks.push_back(rock);

    // The shared counter gives the share, not _movedRocks: 3 moved out of 4 is 75, short of the
    // default 100. The counter is read here, so a sender that raises it after the event is counted
    // one event late.
    percentageMoved = static_cast<float>(_numberRocksMoved.value()) * 100 / static_cast<float>(_rocks.size());
    enoughRocksMoved = percentageMoved >= _percentageOfRocksNeeded;
    if (enoughRocksMoved)
        TryRunActionsOnce();
}

void WorldInteractablePlacedOnSolidGroundTrigger::BWDelayedStart() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    _worldManager->onWorldInteractableCreatedOnSolidGround.Add(
        this, &WorldInteractablePlacedOnSolidGroundTrigger::OnItemPlaced);
}

void WorldInteractablePlacedOnSolidGroundTrigger::BWOnDestroy() {
    if (_worldManager) {
        _worldManager->onWorldInteractableCreatedOnSolidGround.Remove(
            this, &WorldInteractablePlacedOnSolidGroundTrigger::OnItemPlaced);
    }
}

void WorldInteractablePlacedOnSolidGroundTrigger::OnItemPlaced(WorldInteractable& item) {
    if (_worldInteractablePrefab && item.nameId() == _worldInteractablePrefab->nameId())
        TryRunActions();
}

void WorldInteractableInAreaTrigger::OnTriggerEnter(Collider& other) {
    if (IsMatch(other) && ConditionExtensions::Evaluate(_enterCondition, true))
        TriggerActionExtensions::Trigger(_actionsOnEnter);
}

void WorldInteractableInAreaTrigger::OnTriggerExit(Collider& other) {
    // An exit runs its actions even if the condition refused the entry, so the two lists need not
    // run in pairs.
    if (IsMatch(other))
        TriggerActionExtensions::Trigger(_actionsOnExit);
}

bool WorldInteractableInAreaTrigger::IsMatch(const Collider& other) const {
    const auto* item = other.GetComponent<WorldInteractable>();
    return item && _interactables.HasTarget(*item);
}

} // namespace Tarn::Triggers
