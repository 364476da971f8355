/*
 * Accepts items by name into a bounded queue, works through them one at a time and credits
 * currency, while a separate routine can spread pollution in rings round the building. The queue
 * is held twice, as rule indices in the state record and as piles on display. Both must grow and
 * shrink together, because the count comes from the piles and the rule from the indices. Work runs
 * in one routine that ends when CanCraft fails between items, so whatever makes crafting possible
 * again must call TryStartCrafting.
 */
#include "game/world/structures/WorldStructureFactory.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/navigation/GridNode.h"
#include "engine/render/ParticleSystem.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/Quimble.h"
#include "game/ui/readouts/CapacityReadouts.h"
#include "game/ui/readouts/ProductionPopups.h"
#include "game/ui/readouts/ProgressReadouts.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableSpreader.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/items/WorldObjectPollution.h"
#include "game/world/structures/PollutionManager.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// How far above each other piles are stacked.
constexpr float kPileHeight = 0.5F;
/// The seconds for which the stack smokes as work on an item begins.
constexpr float kSmokeTime = 1;

/// The cells beside a box, and then those at its corners.
std::vector<Vector3> RingAround(Vector3 center, Vector3 size) {
    std::vector<Vector3> ring = PathingUtility::GetOrthogonallyAdjacentPositions({center, size});
    // The corners lie half a unit beyond the box on both axes: a 2 by 2 box ends 1 from its
    // centre, and its corner points are 0.5 * 3 = 1.5 away. Their height is 0, whatever the
    // centre's is.
    for (const float z : {-0.5F, 0.5F}) {
        for (const float x : {-0.5F, 0.5F})
            ring.emplace_back(center.x + x * (size.x + 1), 0, center.z + z * (size.z + 1));
    }
    return ring;
}

// A handle can outlast its routine, so being non-null is not enough; keepWaiting tells work under
// way from work that has ended.
bool IsRunning(const RoutineHandle& routine) {
    return routine && routine->keepWaiting();
}

} // namespace

DESCRIBE(FactoryInteraction) {
    type.PublicField("currency", &FactoryInteraction::currency)
        .PublicField("amount", &FactoryInteraction::amount)
        .PublicField("visualWorkPileTemplate", &FactoryInteraction::visualWorkPileTemplate)
        .PublicField("data", &FactoryInteraction::data);
}

DESCRIBE(WorldInteractableFactoryState) {
    type.PublicField("timer", &WorldInteractableFactoryState::timer)
        .PublicField("factoryInteractionIndices", &WorldInteractableFactoryState::factoryInteractionIndices);
}

DESCRIBE(WorldStructureFactory) {
    type.Field("_interactions", &WorldStructureFactory::_interactions)
        .Field("_timeToProcessSeconds", &WorldStructureFactory::_timeToProcessSeconds)
        .Field("_maxQueueSize", &WorldStructureFactory::_maxQueueSize)
        .Field("_structureTimerUI", &WorldStructureFactory::_structureTimerUI)
        .Field("_capacityUI", &WorldStructureFactory::_capacityUI)
        .Field("_outputUI", &WorldStructureFactory::_outputUI)
        .Field("_smokeStack", &WorldStructureFactory::_smokeStack)
        .Field("_orePiles", &WorldStructureFactory::_orePiles)
        .Field("_pollutionTemplate", &WorldStructureFactory::_pollutionTemplate)
        .Field("_onPollutionSpawn", &WorldStructureFactory::_onPollutionSpawn)
        .Field("_pollutionSpewingParticles", &WorldStructureFactory::_pollutionSpewingParticles);
}

void WorldStructureFactory::SetupGhost() {
    BaseWorldStructure::SetupGhost();
    if (_outputUI)
        _outputUI->sceneObject().SetActive(false);
    SetCrafting(false);
}

void WorldStructureFactory::Setup(WorldManager& worldManager, bool existingSceneObject,
                                  const Shared<WorldInteractableStateBase>& stateData) {
    BaseWorldStructure::Setup(worldManager, existingSceneObject, stateData);
    SetCrafting(false);
    if (_capacityUI)
        _capacityUI->Setup(*this);
    if (_outputUI)
        _outputUI->Setup();
    _pollutionManager = ServiceLocator::Get<PollutionManager>();

    // The stored indices are taken out and queued afresh, so that the piles are rebuilt along with
    // the record; leaving them in place would double the queue. An index outside the present rules
    // is dropped, as it would read past the array.
    for (const int index : std::exchange(state().factoryInteractionIndices, {})) {
        if (index >= 0 && index < std::ssize(_interactions))
            QueueWorkItem(index);
    }
    TryStartCrafting();
}

void WorldStructureFactory::SetPaused(bool doPause) {
    BaseWorldStructure::SetPaused(doPause);
    // The routine may have ended while CanCraft was false, and it cannot start itself again.
    if (!doPause)
        TryStartCrafting();
}

void WorldStructureFactory::Teardown() {
    // This reads the queue in the state record, not the piles, and needs a world manager to spawn
    // into.
    if (_worldManager)
        GiveBackQueuedItems();
    ClearOrePile();
    BaseWorldStructure::Teardown();
}

void WorldStructureFactory::OnDestroy() {
    // Does nothing after Teardown, because the first ClearOrePile leaves the list empty.
    ClearOrePile();
}

void WorldStructureFactory::GiveBackQueuedItems() {
    // The oldest items are served first, and a rule without data uses up none of the allowance.
    // With an allowance of 2 and four items, the first of them without data, the second and third
    // are spawned.
    int allowance = _worldManager->config()->oreLimitOnFactoryDestroy.GetRemainingCount(*_worldManager);
    for (const int index : state().factoryInteractionIndices) {
        const Ref<WorldInteractableItemData> data = _interactions[index].data;
        if (data && allowance-- > 0)
            _worldManager->SpawnItem(data->templateObject(),
                                     transform().position() + Vector3::up * data->worldTemplate->liftHeight());
    }
}

// Pollution halts work without touching the timer or the queue, so the item in hand later goes on
// from the same second. When the pollution clears, a spread still under way is stopped too, and
// clearing _isPolluting lets SpawnPollution run again.
void WorldStructureFactory::OnPollutedStateChanged(bool oldValue, bool newValue) {
    if (!newValue) {
        _isPolluting = false;
        StopRoutine(_pollutionRoutine);
        TryStartCrafting();
    } else if (IsRunning(_coroutine)) {
        SetCrafting(false);
        // Emptied as well as stopped, so that IsRunning sees no work and TryStartCrafting can
        // begin a new routine.
        StopRoutine(std::exchange(_coroutine, nullptr));
    }
    BaseWorldStructure::OnPollutedStateChanged(oldValue, newValue);
}

bool WorldStructureFactory::CanQuimbleInteractWith(Quimble& quimble) {
    return !isFull() && !IsPolluted() && BaseWorldStructure::CanQuimbleInteractWith(quimble);
}

bool WorldStructureFactory::CanQuimbleDragDropInteract(Quimble& quimble) {
    return !isFull() && !IsPolluted() && BaseWorldStructure::CanQuimbleDragDropInteract(quimble);
}

// Runs from 1 for an empty queue down to 0 for a full one: one item of two gives 1 - 0.5 = 0.5. A
// maximum of 0 gives 0, like a full queue, and so avoids a division by zero.
float WorldStructureFactory::GetFullnessScore() const {
    return _maxQueueSize == 0
               ? 0
               : 1 - Math::Clamp01(static_cast<float>(GetWorkQueueCount()) / static_cast<float>(_maxQueueSize));
}

void WorldStructureFactory::GetAcceptedTargets(std::vector<std::string>& nameIds) const {
    for (const FactoryInteraction& rule : _interactions)
        rule.AppendNameIds(nameIds);
}

bool WorldStructureFactory::TryGiveItem(std::string_view nameId) {
    const std::optional<int> rule = TryGetFactoryInteraction(nameId);
    if (nameId.empty() || !rule || isFull())
        return false;
    // Queued before crafting is tried, because CanCraft refuses an empty queue.
    QueueWorkItem(*rule);
    TryStartCrafting();
    return true;
}

// The first match wins, so the order of _interactions decides when two rules accept the same name.
std::optional<int> WorldStructureFactory::TryGetFactoryInteraction(std::string_view nameId) const {
    for (int i = 0; i < std::ssize(_interactions); ++i) {
        if (_interactions[i].currency && _interactions[i].HasTarget(nameId))
            return i;
    }
    return std::nullopt;
}

// The piles and the record both change before the event fires, so that listeners find them in
// agreement.
void WorldStructureFactory::QueueWorkItem(int ruleIndex) {
    AddToOrePile(_interactions[ruleIndex]);
    state().factoryInteractionIndices.push_back(ruleIndex);
    ActionHelper::FireAction(onQueueChanged);
}

const FactoryInteraction& WorldStructureFactory::DequeueWorkItem() {
    std::vector<int>& queue = state().factoryInteractionIndices;
    // Refers to the rule itself and not to the queue entry, so it stays valid after the erase.
    const FactoryInteraction& rule = _interactions[queue.front()];
    queue.erase(queue.begin());
    DequeueOrePile();
    ActionHelper::FireAction(onQueueChanged);
    return rule;
}

void WorldStructureFactory::AddToOrePile(const FactoryInteraction& rule) {
    const Ref<SceneObject> original = rule.visualWorkPileTemplate;
    // A rule without a template still adds a null entry, since the length of this list is the
    // queue count.
    _orePileObjects.push_back(original ? _poolManager->ClaimInstance(original, OrePilePosition(0)) : nullptr);
    ShiftOrePile();
}

void WorldStructureFactory::DequeueOrePile() {
    if (_poolManager && _orePileObjects.front())
        _poolManager->ReturnInstance(_orePileObjects.front());
    _orePileObjects.pop_front();
    ShiftOrePile();
}

void WorldStructureFactory::ClearOrePile() {
    for (const Ref<SceneObject>& pile : std::exchange(_orePileObjects, {})) {
        if (_poolManager && pile)
            _poolManager->ReturnInstance(pile);
    }
}

// When the front pile leaves, the indices drop by one, so each remaining pile moves to the place
// of the one before it. A null entry still takes up its place.
void WorldStructureFactory::ShiftOrePile() const {
    for (std::size_t i = 0; i < _orePileObjects.size(); ++i) {
        if (_orePileObjects[i])
            _orePileObjects[i]->transform().setPosition(OrePilePosition(i));
    }
}

Vector3 WorldStructureFactory::OrePilePosition(std::size_t index) const {
    if (_orePiles.empty())
        return transform().position();
    // With two places, index 3 goes to the second (3 % 2 = 1) and one storey up (3 / 2 = 1), which
    // is 0.5 above it.
    const std::size_t storey = index / _orePiles.size();
    return _orePiles[index % _orePiles.size()]->position() + Vector3::up * (kPileHeight * static_cast<float>(storey));
}

bool WorldStructureFactory::CanCraft() const {
    return enabled() && GetWorkQueueCount() > 0 && !IsPolluted();
}

void WorldStructureFactory::TryStartCrafting() {
    // A second routine would advance the same timer and finish items too soon.
    if (!IsRunning(_coroutine) && CanCraft())
        _coroutine = StartRoutine(IESetCrafting());
}

Routine WorldStructureFactory::IESetCrafting() {
    while (CanCraft()) {
        SetCrafting(true);
        // The timer is not reset on entry, so an item interrupted at 3 of 5 seconds needs only 2
        // more.
        while (state().timer < _timeToProcessSeconds) {
            co_yield NextFrame{};
            if (_structureTimerUI)
                _structureTimerUI->SetFill(state().timer / _timeToProcessSeconds);
            // SetCrafting started the smoke, which covers just the beginning of an item. One
            // resumed later than kSmokeTime smokes for a single frame.
            if (state().timer > kSmokeTime)
                Feedback::SetPlaying(_smokeStack, false);
            state().timer += Time::deltaTime();
        }
        // Reset before paying, so that listeners to the queue change already find the next item at
        // zero.
        state().timer = 0;
        if (GetWorkQueueCount() > 0)
            PayForWorkItem();
        SetCrafting(false);
    }
}

void WorldStructureFactory::PayForWorkItem() {
    const FactoryInteraction& rule = DequeueWorkItem();
    // TryGetFactoryInteraction passes over rules without a currency, but Setup restores indices by
    // range alone. Such an item leaves the queue unpaid.
    if (!rule.currency)
        return;
    ServiceLocator::Get<InventoryManager>()->GetCurrency(*rule.currency)->AddDelta(rule.amount);
    if (_outputUI)
        _outputUI->ShowFactoryProductionAmount(rule.amount);
}

void WorldStructureFactory::SetCrafting(bool enable) {
    SetActiveState(enable);
    if (_structureTimerUI)
        _structureTimerUI->SetVisible(enable);
    // The colour routine uses _smokeStack unchecked, hence the test here, and _isEmitting keeps
    // two of them from writing the same colour. The target is black only while pollution is being
    // spread.
    if (enable && _smokeStack && !_isEmitting)
        StartRoutine(IEDoPollutionEffects(_isPolluting ? Color::black : Color::gray));
    Feedback::SetPlaying(_smokeStack, enable);
}

Routine WorldStructureFactory::IEDoPollutionEffects(Color target) {
    _isEmitting = true;
    float t = 0;
    while (t < 1) {
        t += Time::deltaTime();
        _smokeStack->startColor = Color::Lerp(Color::gray, target, t);
        co_yield NextFrame{};
    }
    co_yield Delay{1};
    while (t > 0) {
        t -= Time::deltaTime();
        _smokeStack->startColor = Color::Lerp(target, Color::gray, t);
        co_yield NextFrame{};
    }
    _isEmitting = false;
}

void WorldStructureFactory::SpawnPollution(int spreads, int numLayers, float delayBetweenLayers) {
    // A call during a spread is ignored, whatever its arguments; the tile count of the running one
    // must not be reset.
    if (std::exchange(_isPolluting, true))
        return;
    _tilesPolluted = 0;
    _pollutionRoutine = StartRoutine(IEPolluteMultipleLayers(spreads, numLayers, delayBetweenLayers));
}

Routine WorldStructureFactory::IEPolluteMultipleLayers(int spreads, int numLayers, float delayBetweenLayers) {
    Vector3 size = GetSize();
    for (int layer = 0; layer < numLayers; ++layer) {
        size += Vector3(2 * layer, 0, 2 * layer);
        PolluteOneLayer(size, spreads);
        // Only unpaused time counts towards the delay. It is waited out after the last ring as
        // well, so _isPolluting stays set until then.
        for (float waited = 0; waited < delayBetweenLayers;) {
            co_yield NextFrame{};
            if (!_pollutionManager->isPaused())
                waited += Time::deltaTime();
        }
    }
    _isPolluting = false;
}

void WorldStructureFactory::PolluteOneLayer(Vector3 size, int spreads) {
    SpawnPollutionHelper(RingAround(transform().position(), size), spreads);
    for (const Ref<ParticleSystem>& particles : _pollutionSpewingParticles)
        Feedback::SetPlaying(particles, true);
}

// Each candidate is tried once in random order and then removed, so the loop ends even when no
// cell accepts. The tile count carries over between rings: if 3 spreads are met in the first ring,
// two later rings can add one each, making 5.
void WorldStructureFactory::SpawnPollutionHelper(std::vector<Vector3> candidates, int spreads) {
    while (!candidates.empty()) {
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        if (CanSpawnAtLocation(*pick)) {
            _worldManager->SpawnItem(*_pollutionTemplate, *pick);
            _onPollutionSpawn.FireEvent();
            ++_tilesPolluted;
        }
        candidates.erase(pick);
        // Tested after the attempt, so each later ring still makes one.
        if (_tilesPolluted >= spreads)
            return;
    }
}

// Refuses points off the grid and cells already polluted before the template's own spreader has
// its say. A template lacking either component never spawns.
bool WorldStructureFactory::CanSpawnAtLocation(Vector3 point) const {
    const GridNode node = PathingUtility::WorldPosToGraphNode(point);
    if (!node || !_pollutionTemplate || !WorldObjectPollution::FindOn(*_worldManager, node).empty())
        return false;
    const auto* spreader = _pollutionTemplate->GetComponent<WorldInteractableSpreader>();
    const auto* item = _pollutionTemplate->GetComponent<WorldInteractable>();
    return spreader && item && spreader->CanSpreadTo(node, item->nameId());
}

} // namespace Tarn
