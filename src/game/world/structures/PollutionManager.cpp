/*
 * Runs a timer that now and then makes a random factory pollute, and keeps count of the polluted
 * buildings. Update lets the time run up to a threshold, tests the conditions, and leaves it to
 * TrySpawnPollution to start the spread and draw the next threshold. Events of the world manager
 * renew the threshold and the count as objects come and go, while each followed building reports
 * its own changes. Setup has to fetch the managers first, since the waits and spreads are worked
 * out from numbers held by the world.
 */
#include "game/world/structures/PollutionManager.h"

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "framework/runtime/ActionHelper.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/PollutionWarningPanel.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/IWorldStructure.h"
#include "game/world/structures/WorldStructureFactory.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// In seconds: how much longer the first wait may be, and how far the others stray either way.
constexpr float kFirstTimerSpread = 60;
constexpr float kTimerJitter = 12;

/// How near the number of those kinds is to `ceiling`, from 0 to 1.
float ShareOf(const WorldInteractableTargetMatch& kinds, int ceiling, const WorldManager& worldManager) {
    return Math::InverseLerp(0, static_cast<float>(ceiling),
                             static_cast<float>(kinds.GetInstanceCountInWorld(worldManager)));
}

} // namespace

DESCRIBE(PollutionManagerConfig) {
    type.PublicField("factoryTier2Match", &PollutionManagerConfig::factoryTier2Match)
        .PublicField("interactablesToCountForBuildingCount",
                     &PollutionManagerConfig::interactablesToCountForBuildingCount)
        .PublicField("interactablesToCountForTreeCount", &PollutionManagerConfig::interactablesToCountForTreeCount)
        .PublicField("constantTreeCeiling", &PollutionManagerConfig::constantTreeCeiling)
        .PublicField("constantBuildingCeiling", &PollutionManagerConfig::constantBuildingCeiling)
        .PublicField("pollutionGemThreshold", &PollutionManagerConfig::pollutionGemThreshold)
        .PublicField("maxBuildingPollutionProductionRate", &PollutionManagerConfig::maxBuildingPollutionProductionRate)
        .PublicField("spawnPollutionCondition", &PollutionManagerConfig::spawnPollutionCondition)
        .PublicField("pollutedBuildings", &PollutionManagerConfig::pollutedBuildings)
        .PublicField("minNumSpreads", &PollutionManagerConfig::minNumSpreads)
        .PublicField("maxNumSpreads", &PollutionManagerConfig::maxNumSpreads)
        .PublicField("numLayers", &PollutionManagerConfig::numLayers)
        .PublicField("delayBetweenLayers", &PollutionManagerConfig::delayBetweenLayers)
        .PublicField("minPollutionTimer", &PollutionManagerConfig::minPollutionTimer)
        .PublicField("maxPollutionTimer", &PollutionManagerConfig::maxPollutionTimer);
}

DESCRIBE(PollutionManager) {}

void PollutionManager::SetupInternal() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    _uiManager = ServiceLocator::Get<UIManager>();
    _inventoryManager = ServiceLocator::Get<InventoryManager>();
    // This first wait, 120 to 180 seconds with the default rate, lasts only until the world has
    // loaded or an object comes or goes, as those handlers work it out anew.
    _pollutionSpawnTimerThreshold =
        _pollutionManagerConfig->maxBuildingPollutionProductionRate + Random::Range(0.0F, kFirstTimerSpread);
    if (const Shared<Condition>& condition = _pollutionManagerConfig->spawnPollutionCondition)
        condition->Setup();

    _worldManager->onWorldInteractableCreated.Add(this, &PollutionManager::OnWorldInteractableCreated);
    _worldManager->onWorldInteractableDestroyed.Add(this, &PollutionManager::OnWorldInteractableDestroyed);
    _worldManager->onAllWorldInteractablesLoaded.Add(this, &PollutionManager::InitBuildingCount);
    // Loading may have ended before this manager subscribed, and then the event would come too
    // late to start the count.
    if (_worldManager->allWorldInteractablesLoaded())
        InitBuildingCount();
}

void PollutionManager::TeardownInternal() {
    if (_pollutionManagerConfig && _pollutionManagerConfig->spawnPollutionCondition)
        _pollutionManagerConfig->spawnPollutionCondition->Teardown();
    if (!_worldManager)
        return;
    _worldManager->onWorldInteractableCreated.RemoveAll(this);
    _worldManager->onWorldInteractableDestroyed.RemoveAll(this);
    _worldManager->onAllWorldInteractablesLoaded.RemoveAll(this);
}

void PollutionManager::Update(float dt) {
    if (_isPaused)
        return;
    _pollutionTimer += dt;
    if (_pollutionTimer < _pollutionSpawnTimerThreshold)
        return;
    // The timer starts over even if the conditions fail, so a refused attempt costs another whole
    // wait at the same threshold instead of a new test every frame.
    _pollutionTimer = 0;
    if (CanSpawnPollution())
        TrySpawnPollution();
}

bool PollutionManager::CanSpawnPollution() const {
    // The comparison is strict: with the default threshold of 500, a rate of 500 is not enough and
    // 501 is.
    return ConditionExtensions::GetValue(_pollutionManagerConfig->spawnPollutionCondition, false) &&
           _inventoryManager->gemProductionRate() > _pollutionManagerConfig->pollutionGemThreshold;
}

void PollutionManager::TrySpawnPollution() {
    const PollutionManagerConfig& config = *_pollutionManagerConfig;
    bool wasTier2 = false;
    // If no factory is found, there is no warning and no event, but the next wait is still drawn
    // below.
    for (const Ref<WorldStructureFactory>& factory : _worldManager->GetRandomFactories(1)) {
        factory->SpawnPollution(GetPollutionNumSpreads(), config.numLayers, config.delayBetweenLayers);
        SetWarningVisible(true);
        wasTier2 = config.factoryTier2Match.HasTarget(*factory);
        ActionHelper::FireAction(onSpawnPollution);
    }
    // The halving comes after the clamp in GetPollutionSpawnTimer, so a wait of 60 becomes 30,
    // which is below minPollutionTimer.
    _pollutionSpawnTimerThreshold = GetPollutionSpawnTimer() / (wasTier2 ? 2.0F : 1.0F);
    // A caller other than Update may arrive with the timer part way, and the new wait has to count
    // from zero.
    _pollutionTimer = 0;
}

float PollutionManager::GetPollutionSpawnTimer() const {
    const PollutionManagerConfig& config = *_pollutionManagerConfig;
    const float buildings =
        ShareOf(config.interactablesToCountForBuildingCount, config.constantBuildingCeiling, *_worldManager);
    const float length = config.maxBuildingPollutionProductionRate + Random::Range(-kTimerJitter, kTimerJitter);
    // With the defaults, 20 of 80 buildings and a jitter of 8 give 128 * 0.75 = 96 seconds. At 80
    // buildings the product is 0, and only the lower bound keeps the wait at 60.
    return Math::Clamp(length * (1 - buildings), config.minPollutionTimer, config.maxPollutionTimer);
}

int PollutionManager::GetPollutionNumSpreads() const {
    const PollutionManagerConfig& config = *_pollutionManagerConfig;
    const float trees = ShareOf(config.interactablesToCountForTreeCount, config.constantTreeCeiling, *_worldManager);
    // The maximum stands first because more trees mean fewer spreads. With the defaults, no trees
    // give 100, 35 of 350 give 93.2, rounded up to 94, and 350 give 32.
    const float spreads =
        Math::Lerp(static_cast<float>(config.maxNumSpreads), static_cast<float>(config.minNumSpreads), trees);
    return Math::Clamp(Math::CeilToInt(spreads), config.minNumSpreads, config.maxNumSpreads);
}

void PollutionManager::SetWarningVisible(bool isVisible) const {
    if (const Ref<PollutionWarningPanel> panel = _uiManager ? _uiManager->GetPanel<PollutionWarningPanel>() : nullptr)
        panel->SetVisible(isVisible);
}

void PollutionManager::InitBuildingCount() {
    _pollutionSpawnTimerThreshold = GetPollutionSpawnTimer();
    int count = 0;
    for (const Ref<IWorldStructure>& structure : _worldManager->GetAllWorldInteractables<IWorldStructure>()) {
        Follow(*structure);
        count += structure->IsPolluted() ? 1 : 0;
    }
    // Overwrites the old number instead of adding to it, so buildings already counted on their
    // creation are not counted twice.
    numBuildingsPolluted.setValue(count);
}

void PollutionManager::Follow(IWorldStructure& structure) {
    // A building can be followed on its creation and again by InitBuildingCount. Removing the old
    // handler first keeps one change from counting double.
    structure.onPollutionStateChanged.RemoveAll(this);
    structure.onPollutionStateChanged.Add(this, &PollutionManager::OnPollutionStateChanged);
}

void PollutionManager::OnWorldInteractableCreated(WorldInteractable& item) {
    // Comes before the cast because the configuration decides which kinds count as buildings, and
    // they need not be structures.
    _pollutionSpawnTimerThreshold = GetPollutionSpawnTimer();
    auto* structure = dynamic_cast<IWorldStructure*>(&item);
    if (!structure)
        return;
    Follow(*structure);
    if (structure->IsPolluted())
        ChangeCount(1);
}

void PollutionManager::OnWorldInteractableDestroyed(WorldInteractable& item) {
    _pollutionSpawnTimerThreshold = GetPollutionSpawnTimer();
    auto* structure = dynamic_cast<IWorldStructure*>(&item);
    if (!structure)
        return;
    // Unfollowed before the count is corrected, so that a later cleaning of the same building
    // cannot subtract it a second time.
    structure->onPollutionStateChanged.RemoveAll(this);
    if (structure->IsPolluted())
        ChangeCount(-1);
}

void PollutionManager::OnPollutionStateChanged(IWorldStructure& structure) {
    // The building already has its new state here and reports only real changes, so each call is
    // one step up or down.
    ChangeCount(structure.IsPolluted() ? 1 : -1);
    if (numBuildingsPolluted < 1)
        SetWarningVisible(false);
}

void PollutionManager::ChangeCount(int delta) {
    numBuildingsPolluted.setValue(numBuildingsPolluted + delta);
    if (_pollutionManagerConfig->pollutedBuildings.isValid())
        _pollutionManagerConfig->pollutedBuildings.setValue(numBuildingsPolluted);
}

} // namespace Tarn
