#pragma once

#include "engine/assets/Asset.h"
#include "framework/scene/Condition.h"
#include "framework/state/SharedVariableReference.h"
#include "game/world/core/WorldInteractableTargetMatch.h"
#include "game/world/utility/ObservableData.h"
#include "game/world/utility/TarnManager.h"

namespace Tarn {

class IWorldStructure;
class InventoryManager;
class UIManager;
class WorldInteractable;

/// When the island's industry pollutes, and how much. Times are in seconds.
class PollutionManagerConfig final : public Asset {
    REFLECTED(PollutionManagerConfig, Asset);

public:
    /// After one of these has polluted, the next wait is halved.
    WorldInteractableTargetMatch factoryTier2Match;
    /// Buildings shorten the wait, and trees lessen the spread, each up to its ceiling.
    WorldInteractableTargetMatch interactablesToCountForBuildingCount;
    WorldInteractableTargetMatch interactablesToCountForTreeCount;
    int constantTreeCeiling = 350;
    int constantBuildingCeiling = 80;
    /// The rate of gem production that has to be exceeded.
    std::int64_t pollutionGemThreshold = 500;
    /// The wait on an island without buildings.
    float maxBuildingPollutionProductionRate = 120;
    /// Without one, nothing pollutes by itself.
    Shared<Condition> spawnPollutionCondition;
    SharedIntReference pollutedBuildings;
    int minNumSpreads = 32;
    int maxNumSpreads = 100;
    int numLayers = 2;
    float delayBetweenLayers = 2;
    float minPollutionTimer = 60;
    float maxPollutionTimer = 120;
};

/// Now and then has a working factory pollute its surroundings, and counts the polluted buildings.
class PollutionManager final : public TarnManager {
    REFLECTED(PollutionManager, TarnManager);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = PollutionManagerConfig;

    Event<> onSpawnPollution;
    IntData numBuildingsPolluted;

    explicit PollutionManager(Ref<Configuration> config) : _pollutionManagerConfig(config) {}

    /// Holds the timer, the factories' rings and all spreading.
    bool isPaused() const { return _isPaused; }
    void SetPaused(bool isPaused) { _isPaused = isPaused; }

    /// Now, whatever the conditions, if any factory has work.
    void TrySpawnPollution();

    void Update(float dt) override;

private:
    void SetupInternal() override;
    void TeardownInternal() override;

    bool CanSpawnPollution() const;
    float GetPollutionSpawnTimer() const;
    int GetPollutionNumSpreads() const;
    void SetWarningVisible(bool isVisible) const;

    void InitBuildingCount();
    void Follow(IWorldStructure& structure);
    void OnWorldInteractableCreated(WorldInteractable& item);
    void OnWorldInteractableDestroyed(WorldInteractable& item);
    void OnPollutionStateChanged(IWorldStructure& structure);
    void ChangeCount(int delta);

    Ref<WorldManager> _worldManager;
    Ref<UIManager> _uiManager;
    Ref<InventoryManager> _inventoryManager;
    Ref<PollutionManagerConfig> _pollutionManagerConfig;
    float _pollutionSpawnTimerThreshold = 0;
    float _pollutionTimer = 0;
    bool _isPaused = false;
};

} // namespace Tarn
