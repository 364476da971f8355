#pragma once

#include "engine/scene/Scheduler.h"
#include "game/world/core/WorldInteractableTargetMatch.h"
#include "game/world/structures/WorldStructure.h"

#include <deque>

namespace Engine {
class ParticleSystem;
}

namespace Tarn {

class CurrencyData;
class GemOutputUI;
class OreCapacityUI;
class PollutionManager;
class StructureTimerUI;
class WorldInteractableItemData;

/// Kinds of item that a factory takes, and what it makes of one.
class FactoryInteraction : public WorldInteractableTargetMatch {
    REFLECTED(FactoryInteraction, WorldInteractableTargetMatch);

public:
    /// Without one the rule never matches.
    Ref<CurrencyData> currency;
    int amount = 0;
    /// Shown for each that waits.
    Ref<SceneObject> visualWorkPileTemplate;
    /// Given back for each that waits when the factory is removed.
    Ref<WorldInteractableItemData> data;
};

class WorldInteractableFactoryState final : public WorldInteractableStateBase {
    REFLECTED(WorldInteractableFactoryState, WorldInteractableStateBase);

public:
    /// The seconds of work done on the first item.
    float timer = 0;
    /// The queue: the rule of each item, the oldest first.
    std::vector<int> factoryInteractionIndices;
};

/// Turns a queue of delivered ore into currency, and is where pollution comes from.
class WorldStructureFactory final : public BaseWorldStructure<WorldInteractableFactoryState> {
    REFLECTED(WorldStructureFactory, BaseWorldStructure<WorldInteractableFactoryState>);

public:
    Event<> onQueueChanged;

    /// False when it is full or does not take that kind.
    bool TryGiveItem(std::string_view nameId);
    int GetWorkQueueCount() const { return static_cast<int>(_orePileObjects.size()); }
    int GetMaxQueueSize() const { return _maxQueueSize; }
    /// Appends the kinds that it takes.
    void GetAcceptedTargets(std::vector<std::string>& nameIds) const;

    /// Pollutes about `spreads` cells in rings round it, unless it is doing so already.
    void SpawnPollution(int spreads, int numLayers, float delayBetweenLayers);

    void SetPaused(bool doPause) override;
    bool CanQuimbleInteractWith(Quimble& quimble) override;
    float GetFullnessScore() const override;
    void SetupGhost() override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void Teardown() override;
    bool CanQuimbleDragDropInteract(Quimble& quimble) override;

private:
    void OnDestroy();
    void OnPollutedStateChanged(bool oldValue, bool newValue) override;

    bool isFull() const { return GetWorkQueueCount() >= _maxQueueSize; }
    /// The index of the rule.
    std::optional<int> TryGetFactoryInteraction(std::string_view nameId) const;
    void QueueWorkItem(int ruleIndex);
    const FactoryInteraction& DequeueWorkItem();
    void AddToOrePile(const FactoryInteraction& rule);
    void DequeueOrePile();
    void ClearOrePile();
    void ShiftOrePile() const;
    Vector3 OrePilePosition(std::size_t index) const;
    void GiveBackQueuedItems();

    bool CanCraft() const;
    void TryStartCrafting();
    Routine IESetCrafting();
    void PayForWorkItem();
    void SetCrafting(bool enable);
    Routine IEDoPollutionEffects(Color target);

    Routine IEPolluteMultipleLayers(int spreads, int numLayers, float delayBetweenLayers);
    void PolluteOneLayer(Vector3 size, int spreads);
    void SpawnPollutionHelper(std::vector<Vector3> candidates, int spreads);
    bool CanSpawnAtLocation(Vector3 point) const;

    std::vector<FactoryInteraction> _interactions;
    float _timeToProcessSeconds = 5;
    int _maxQueueSize = 2;
    Ref<StructureTimerUI> _structureTimerUI;
    Ref<OreCapacityUI> _capacityUI;
    Ref<GemOutputUI> _outputUI;
    Ref<ParticleSystem> _smokeStack;
    /// Where the piles lie. Further ones are stacked on them.
    std::vector<Ref<Transform>> _orePiles;
    /// It needs a spreader.
    Ref<SceneObject> _pollutionTemplate;
    GameEventReference _onPollutionSpawn;
    std::vector<Ref<ParticleSystem>> _pollutionSpewingParticles;

    RoutineHandle _coroutine;
    RoutineHandle _pollutionRoutine;
    /// One for each item of the record's queue.
    std::deque<Ref<SceneObject>> _orePileObjects;
    bool _isEmitting = false;
    bool _isPolluting = false;
    int _tilesPolluted = 0;
    Ref<PollutionManager> _pollutionManager;
};

} // namespace Tarn
