#pragma once

#include "engine/physics/Contacts.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/flow/triggers/GameTrigger.h"
#include "game/world/core/WorldInteractableTargetMatch.h"

namespace Tarn {
class WorldInteractable;
class WorldObjectBase;
} // namespace Tarn

// None of these saves how far it has come: each starts afresh with its scene.
namespace Tarn::Triggers {

/// Ticks off areas, each given by a collider's bounding box, as something happens in them.
class AllAreasTrigger : public GameTrigger {
    REFLECTED(AllAreasTrigger, GameTrigger);

protected:
    /// Ticks off those that hold the point, and answers whether none is left.
    bool MarkAreasAt(Vector3 point);

    Ref<WorldManager> _worldManager;

private:
    std::vector<Ref<Collider>> _areas;

    std::vector<bool> _isMarked;
};

/// Fires once, at a matching structure, when each area has had one built in it.
class BuiltStructuresInAllAreasTrigger final : public AllAreasTrigger {
    REFLECTED(BuiltStructuresInAllAreasTrigger, AllAreasTrigger);

    void BWDelayedStart();
    void BWOnDestroy();

    void OnItemCreated(WorldInteractable& item);
    bool IsMatch(WorldInteractable& item);

    WorldInteractableTargetMatch _structures;
};

/// A reminder: it fires at each of its events, until each area has lost a tree.
class ChoppedTreesInAllAreasTrigger final : public AllAreasTrigger {
    REFLECTED(ChoppedTreesInAllAreasTrigger, AllAreasTrigger);

    void BWDelayedStart();
    void BWOnDestroy();

    void OnItemDestroyed(WorldInteractable& item);
    void OnEvent(Object* sender, const GameEventArgs& args);

    GameEventReference _event;

    bool _treesChoppedInAllAreas = false;
};

/// Fires once, at its event, when a shared counter has reached a share of the rocks that were there at its start.
class OnMovedEverySingleRockTrigger final : public GameTrigger {
    REFLECTED(OnMovedEverySingleRockTrigger, GameTrigger);

public:
    /// As of the last event.
    bool enoughRocksMoved = false;
    float percentageMoved = 0;

private:
    void BWDelayedStart();
    void BWOnDestroy();

    void OnRockMoved(Object* sender, const GameEventArgs& args);

    std::string _rockId = "rock";
    GameEventReference _rockMovedEvent;
    SharedIntReference _numberRocksMoved;
    float _percentageOfRocksNeeded = 100;
    std::vector<Ref<WorldObjectBase>> _rocks;
    /// Those that have sent the event. They are only recorded.
    std::vector<Ref<WorldObjectBase>> _movedRocks;
};

/// Fires when an item of a kind has landed on solid ground.
class WorldInteractablePlacedOnSolidGroundTrigger final : public GameTrigger {
    REFLECTED(WorldInteractablePlacedOnSolidGroundTrigger, GameTrigger);

    void BWDelayedStart();
    void BWOnDestroy();

    void OnItemPlaced(WorldInteractable& item);

    Ref<WorldInteractable> _worldInteractablePrefab;

    Ref<WorldManager> _worldManager;
};

/// Runs actions as matching items enter and leave the trigger collider on its object.
class WorldInteractableInAreaTrigger final : public BWBehaviour, public ITriggerHandler {
    REFLECTED(WorldInteractableInAreaTrigger, BWBehaviour, ITriggerHandler);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsMatch(const Collider& other) const;

    /// An exit asks none.
    Shared<Condition> _enterCondition;
    BrindleTools::TriggerActions _actionsOnEnter;
    BrindleTools::TriggerActions _actionsOnExit;
    WorldInteractableTargetMatch _interactables;
};

} // namespace Tarn::Triggers
