/*
 * Keeps the zone's creatures in two places: an ordered set of active ones, and stacks of inactive
 * ones by kind, which are reused before a new one is instantiated. Saved records are queued by
 * SetData or InjectData and become creatures in OnZoneLoaded. Spawning passes through
 * SpawnInternal and removal through SendToPool, which move a creature between set and stacks;
 * walks that may change the set use a copy. Update settles the movement flag before it steps the
 * creatures. The configuration must be fetched in InitializeInternal before a zone loads, as
 * spawning and pooling dereference it.
 */
#include "game/creatures/QuimbleManager.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Instantiate.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/runtime/BWBaseBehaviour.h"
#include "framework/scene/Zone.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleManagerConfig.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/CheckpointUtility.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"

#include <algorithm>

namespace Tarn {

namespace {

/// Where pooled creatures wait.
constexpr Vector3 kOutOfSight{0, -100, 0};
/// How far from the origin a `QuimbleCountData` puts its creatures.
constexpr float kDebugSpawnRadius = 10;

// A plain sum of two ints could overflow, which is undefined, so a counter that is full stays at
// its limit.
void Add(const SharedIntReference& counter, int amount) {
    counter.setValue(Math::SaturatingAdd(counter.value(), amount));
}

/// False when there was nothing to count down.
bool CountDown(QuimbleManager::CountsByNameId& counts, const std::string& nameId) {
    int* count = counts.TryGet(nameId);
    if (!count)
        return false;
    // A count that reaches zero loses its entry, so a missing name stands for zero. From 2 the
    // first call leaves 1, the second erases the entry, and a third finds nothing and returns
    // false.
    if (--*count <= 0)
        counts.erase(nameId);
    return true;
}

// The position is captured by value, so the returned function stays valid after this call ends.
// Squared distances sort in the same order as real ones and need no square root.
auto SqrDistanceFrom(Vector3 pos) {
    return [pos](const Ref<Quimble>& quimble) { return (quimble->transform().position() - pos).sqrMagnitude(); };
}

} // namespace

DESCRIBE_ENUM(QuimbleGroupId, Group1, Group2, Group3, Group4, Group5, Group6);

// Members may have been destroyed or not yet initialised since the group was formed; both count as
// not moving, and an empty group gives false.
bool QuimblePossessedGroup::AnyIsPathing() const {
    return std::ranges::any_of(
        members, [](const Ref<Quimble>& member) { return member && member->hasInit() && member->isMoving(); });
}

DESCRIBE(QuimbleCountData) {
    type.PublicField("quimbleCount", &QuimbleCountData::quimbleCount);
}

const Type& QuimbleCountData::injectionType() const {
    return TypeOf<QuimbleManager>();
}

DESCRIBE(QuimbleManager) {}

void QuimbleManager::InitializeInternal(Action<bool> onComplete) {
    _config = ManagerConfigRegistry::instance()->GetManagerConfiguration<Configuration>();
    // Needs the configuration from the line above, and both come before the base call, which takes
    // over the completion callback.
    _spacedCounter.Init(*_config);
    TarnManager::InitializeInternal(std::move(onComplete));
}

void QuimbleManager::SetupInternal() {
    _poolManager = ServiceLocator::Get<PoolManager>();
}

void QuimbleManager::OnZoneLoaded(Ref<Zone> zone) {
    // A zone without an entry, or no zone at all, leaves the previous zone's settings in force
    // rather than clearing them. This comes before the spawning below, which takes the default
    // template from these settings.
    if (const QuimbleZoneSpecificConfig* zoneConfig = zone ? _config->GetZoneConfig(*zone) : nullptr)
        _zoneConfig = zoneConfig;
    _numQuimblesPlayingReproduceAnim = 0;
    _quimbleCharacteristicsTickTimer = 0;
    SpawnSavedQuimbles();
}

void QuimbleManager::TeardownForCheckpoint() {
    TeardownQuimbles(true);
}

void QuimbleManager::TeardownQuimbles(bool stillAlive) {
    // Walks a copy because SendToPool erases from the active set. Pooling everything first leaves
    // a single place to destroy from. DeleteQuimble is bypassed, so this loop itself neither
    // raises onQuimbleDeleted nor adds to the killed count.
    for (const Ref<Quimble>& quimble : _activeQuimbles.ToList()) {
        if (quimble && !quimble->isInPool())
            SendToPool(*quimble);
    }
    DestroyPooledQuimbles(stillAlive);
    // Drops what the loop passed over, such as references to creatures that were already
    // destroyed.
    _activeQuimbles.clear();
    _moveLockedQuimbles.clear();
    _quimblePossessedGroups.clear();
    _interactingWithQuimbleCount.clear();
}

void QuimbleManager::DestroyPooledQuimbles(bool stillAlive) {
    for (const auto& [nameId, pool] : _inactiveQuimbles) {
        for (const Ref<Quimble>& quimble : pool) {
            if (quimble)
                Destroy(quimble->sceneObject());
            else if (stillAlive)
                Log::Warning("on teardown - pooled quimble has already been destroyed");
        }
    }
    _inactiveQuimbles.clear();
}

void QuimbleManager::Update(float dt) {
    // Comes first so that the creatures stepped below see this frame's value of the flag.
    UpdatePositioningInterval(dt);
    UpdateQuimbleCharacteristics(dt);
    _spacedCounter.Update(dt, GetActiveCount());
    UpdateQuimbles(dt);
}

void QuimbleManager::UpdatePositioningInterval(float dt) {
    if (TarnDebugCheats::DISABLE_THROTTLE_QUIMBLE_MOVEMENT) {
        _isUpdatePositionFrame = true;
        return;
    }
    // Clears the flag the frame after it was set, so without the debug switch it is never up for
    // two frames running. The dt of that frame is not added to the timer.
    if (std::exchange(_isUpdatePositionFrame, false))
        return;

    _updatePositionTimer += dt;
    if (_updatePositionTimer >= UPDATE_POSITION_INTERVAL) {
        // Subtracting keeps the remainder for the next interval. With frames of 0.03 s the timer
        // reads 0.03, 0.06, 0.09, so the third frame raises the flag and about 0.023 carries over.
        _updatePositionTimer -= UPDATE_POSITION_INTERVAL;
        _isUpdatePositionFrame = true;
    }
}

void QuimbleManager::UpdateQuimbleCharacteristics(float dt) {
    // No time is gathered while paused, switched off or without creatures, so they do not get a
    // large step afterwards.
    if (_isPaused || !_doTickQuimbleStats || _activeQuimbles.empty())
        return;
    _quimbleCharacteristicsTickTimer += dt;
    if (_quimbleCharacteristicsTickTimer <= QUIMBLE_TICK_RATE)
        return;

    // Creatures get the time that really passed, not a fixed second. Frames of 0.4 s give 0.4,
    // 0.8, 1.2: the third passes the limit, 1.2 is handed on and the timer restarts from zero.
    const float elapsed = std::exchange(_quimbleCharacteristicsTickTimer, 0);
    for (const Ref<Quimble>& entry : TakeSnapshot()) {
        if (Quimble* quimble = entry.Get())
            Guarded(quimble, [&] { quimble->UpdateCharacteristics(elapsed); });
    }
}

void QuimbleManager::UpdateQuimbles(float dt) {
    for (const Ref<Quimble>& entry : TakeSnapshot()) {
        // An earlier creature's step may have destroyed or pooled this one since the copy was
        // made. A destroyed one yields null, and a pooled one has an inactive scene object.
        if (Quimble* quimble = entry.Get(); quimble && quimble->isActiveAndEnabled())
            Guarded(quimble, [&] { quimble->DoUpdate(dt); });
    }
}

// Refills one shared vector, which saves an allocation per frame. The result holds only until the
// next call, so two walks must follow each other, never nest.
const QuimbleManager::Quimbles& QuimbleManager::TakeSnapshot() {
    _snapshot.clear();
    std::ranges::copy(_activeQuimbles, std::back_inserter(_snapshot));
    return _snapshot;
}

void QuimbleManager::PauseQuimbles(bool doPause) {
    _isPaused = doPause;
    for (const Ref<Quimble>& quimble : _activeQuimbles.ToList()) {
        if (!quimble->IsInState(Quimble::STATE_POSSESSED))
            quimble->SetPaused(doPause);
    }
}

int QuimbleManager::GetActivitySearchRange() const {
    if (!_zoneConfig)
        return 0;
    // The large population range applies only above the threshold: with a threshold of 20, the
    // 20th creature still leaves the normal range and the 21st switches it.
    return GetActiveCount() > _zoneConfig->quimbleLargePopCount ? _zoneConfig->quimbleActivityLargePopSearchRange
                                                                : _zoneConfig->quimbleActivitySearchRange;
}

std::string QuimbleManager::GenerateQuimbleName() const {
    return _config->GenerateQuimbleName();
}

Ref<Quimble> QuimbleManager::GetFirstActiveQuimble() const {
    return _activeQuimbles.empty() ? nullptr : *_activeQuimbles.begin();
}

bool QuimbleManager::IsAtPopulationCapacity() const {
    // Each creature in its reproduce animation reserves one more place. With a maximum of 10, 8
    // active and 2 animating already count as full. Before any zone settings exist there is no
    // limit.
    return _zoneConfig && !TarnDebugCheats::DISABLE_QUIMBLE_MAX_POP &&
           GetActiveCount() + _numQuimblesPlayingReproduceAnim >= _zoneConfig->maxActiveQuimbles;
}

Ref<Quimble> QuimbleManager::SpawnNew(Vector3 pos, Ref<SceneObject> original) {
    Quimble& quimble = SpawnInternal(original ? *original : *GetDefaultQuimbleTemplate(), pos, nullptr);
    CountBirths(1);
    return quimble;
}

QuimbleManager::Quimbles QuimbleManager::Reproduce(Quimble& source, std::span<const Vector3> spawnPositions) {
    Quimbles newborns;
    // The newborns are made before the source is removed. The other way round, the source would
    // lie on top of its kind's stack and could be handed out again as its own offspring. From 5
    // active, two positions give 7, then 6.
    for (const Vector3 position : spawnPositions)
        newborns.emplace_back(SpawnInternal(*GetDefaultQuimbleTemplate(), position, nullptr));
    DeleteQuimble(source, false);
    CountBirths(static_cast<int>(newborns.size()));
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(Vantle::ProjectTarn::QuimbleCreated());
    return newborns;
}

// Call it after the creatures have joined the active set, because the current count is read from
// there. Creatures restored from saved records do not pass through here, so loading them leaves
// the lifetime count alone.
void QuimbleManager::CountBirths(int count) {
    Add(_config->quimbleLifetimeCountVariable, count);
    _config->quimbleCurrentCountVariable.setValue(GetActiveCount());
}

// Null characteristics mean a new creature, otherwise those of a saved one. The event goes out
// last, so listeners meet a creature that is initialised, in place and already part of the active
// count.
Quimble& QuimbleManager::SpawnInternal(const SceneObject& original, Vector3 pos,
                                       Shared<QuimbleCharacteristics> characteristics) {
    Quimble& quimble = TryGetPooledOrCreateNew(original);
    quimble.transform().setPosition(pos);
    quimble.Init(std::move(characteristics));
    _activeQuimbles.insert(quimble);
    quimble.Teleport(pos);
    ActionHelper::FireAction(onQuimbleCreated, quimble);
    return quimble;
}

Quimble& QuimbleManager::TryGetPooledOrCreateNew(const SceneObject& original) {
    const auto* kind = original.GetComponent<Quimble>();
    if (!kind)
        throw InvalidArgument(Format("The template {0} is not a creature.", original.name()));

    Quimble* quimble = nullptr;
    // Pops from the top of the stack until a live creature turns up. The pop also runs after a
    // hit, so the creature returned is no longer in the pool; references to destroyed ones are
    // discarded on the way.
    for (Quimbles& pool = _inactiveQuimbles[kind->nameId()]; !quimble && !pool.empty(); pool.pop_back())
        quimble = pool.back().Get();
    if (!quimble) {
        quimble = &Instantiate(*kind);
        BWBaseBehaviour::DontDestroyObjectOnLoad(quimble->sceneObject(), true);
        quimble->sceneObject().setName(original.name());
    }
    quimble->sceneObject().SetActive(true);
    return *quimble;
}

void QuimbleManager::DeleteQuimble(Quimble& quimble, bool playDeathEffect) {
    quimble.ReleaseInteraction();
    if (quimble.isInPool())
        return;

    if (playDeathEffect) {
        if (const Ref<SceneObject> effect = quimble.defaults().deathVfxTemplate)
            _poolManager->ClaimInstanceForOneShotParticle(effect, quimble.transform().position());
        if (_config->quimblesKilledCountVariable.isValid())
            Add(_config->quimblesKilledCountVariable, 1);
    }
    // Blocking nodes are released and listeners told while the creature still stands where it was,
    // since SendToPool moves it out of sight.
    ServiceLocator::Get<WorldManager>()->RemoveBlockingNodes(quimble);
    ActionHelper::FireAction(onQuimbleDeleted, quimble);
    // A listener may have pooled the creature during the event. Pooling it again would put it on
    // the stack twice, and two later spawns would share one object.
    if (!quimble.isInPool())
        SendToPool(quimble);
}

void QuimbleManager::SendToPool(Quimble& quimble) {
    quimble.OnSendToPool();
    quimble.movementHelper().Teleport(kOutOfSight, false);
    quimble.sceneObject().SetActive(false);
    // The stack is chosen by the same name id that TryGetPooledOrCreateNew looks up, so a creature
    // is reused only for its own kind. The count is published after the erase, so that it no
    // longer includes this one.
    _inactiveQuimbles[quimble.nameId()].emplace_back(quimble);
    _activeQuimbles.erase(quimble);
    _config->quimbleCurrentCountVariable.setValue(GetActiveCount());
}

void QuimbleManager::SpaceQuimble(Quimble& quimble, WorldStructureOrbitalCannon& cannon) {
    // The counter gets the active count with this creature still in it, so this must precede the
    // deletion. Being shot off plays no death effect and is not counted as a kill.
    _spacedCounter.BeginShot(cannon, GetActiveCount());
    DeleteQuimble(quimble, false);
    _spacedCounter.CountShot();
}

Ref<SceneObject> QuimbleManager::GetDefaultQuimbleTemplate() const {
    if (_zoneConfig && _zoneConfig->defaultQuimbleTemplate)
        return _zoneConfig->defaultQuimbleTemplate;
    Log::Warning("no quimble configured for zone " + (_zoneConfig ? _zoneConfig->zone.zoneId() : ""), this);
    return _config->quimbleTemplateFallback;
}

Ref<SceneObject> QuimbleManager::GetQuimbleTemplateFromNameId(std::string_view nameId) const {
    // The first template with a matching name id wins, in the order in which the configuration
    // lists them.
    for (const Ref<SceneObject>& original : _config->GetQuimbleTemplateOptions()) {
        if (const auto* kind = original->GetComponent<Quimble>(); kind && kind->nameId() == nameId)
            return original;
    }
    Log::Warning(Format("no quimble template found for nameId {0}", nameId), this);
    return GetDefaultQuimbleTemplate();
}

Vector3 QuimbleManager::GetRandomSpawnPos(Vector3 pos, float radius, bool snapToGrid) {
    const Vector2 offset = Random::InsideUnitCircle() * radius;
    // The disc lies flat, so its y becomes the world's z. With radius 10, an offset of (0.5, -0.2)
    // moves the point by 5 in x and -2 in z. If no free node is found, the random point itself is
    // used.
    const Vector3 point = pos + Vector3(offset.x, 0, offset.y);
    const GridNode node = snapToGrid ? PathingUtility::GetNearestQuimbleWalkableUnoccupiedNode(point) : GridNode();
    return node ? node.position() : point;
}

int QuimbleManager::GetQuimbleCountCarryingItem(std::string_view itemId) const {
    return _itemsHeldByQuimbleCount.GetOr(itemId);
}

void QuimbleManager::IncrementItemHeldGlobalTracker(const std::string& itemId) {
    ++_itemsHeldByQuimbleCount[itemId];
    ActionHelper::FireAction(onItemsHeldByQuimblesChanged, itemId);
}

void QuimbleManager::DecrementItemHeldGlobalTracker(const std::string& itemId) {
    if (CountDown(_itemsHeldByQuimbleCount, itemId))
        ActionHelper::FireAction(onItemsHeldByQuimblesChanged, itemId);
}

int QuimbleManager::GetQuimbleInteractingWithCount(std::string_view itemId) const {
    return _interactingWithQuimbleCount.GetOr(itemId);
}

void QuimbleManager::IncrementQuimbleInteractionGlobalTracker(const std::string& itemId) {
    ++_interactingWithQuimbleCount[itemId];
    ActionHelper::FireAction(onInteractingWithQuimbleCountChanged, itemId);
}

void QuimbleManager::DecrementQuimbleInteractionGlobalTracker(const std::string& itemId) {
    // Unlike the tracker for held items, the event is sent here whether or not there was a count
    // to lower.
    CountDown(_interactingWithQuimbleCount, itemId);
    ActionHelper::FireAction(onInteractingWithQuimbleCountChanged, itemId);
}

bool QuimbleManager::GetQuimblesInRange(Vector3 pos, float radius, Quimbles& list, bool sortByDistance) const {
    const auto sqrDistance = [pos](const Ref<Quimble>& quimble) {
        return (quimble->cachedPosition() - pos).sqrMagnitude();
    };
    for (const Ref<Quimble>& quimble : _activeQuimbles) {
        if (sqrDistance(quimble) < radius * radius)
            list.push_back(quimble);
    }
    // Sorts the whole list, including entries the caller had put there before. Those also count
    // for the result.
    if (sortByDistance)
        std::ranges::stable_sort(list, {}, sqrDistance);
    return !list.empty();
}

void QuimbleManager::UpdateMoveLockedQuimbles(Vector3 worldPos, float radius) {
    if (radius <= 0)
        return;
    Quimbles inRange;
    GetQuimblesInRange(worldPos, radius, inRange);
    // Creatures that stay in range are taken off the old list, so the clearing below does not
    // release them. With A and B locked and B and C now in range, B and C are locked, only A is
    // released, and the list becomes B, C.
    for (const Ref<Quimble>& quimble : inRange) {
        quimble->SetMoveLocked(true);
        std::erase(_moveLockedQuimbles, quimble);
    }
    ClearAllMoveLockedQuimbles();
    _moveLockedQuimbles = std::move(inRange);
}

void QuimbleManager::ClearAllMoveLockedQuimbles() {
    // The member is emptied before the walk, so the loop does not depend on it while creatures are
    // being released.
    for (const Ref<Quimble>& quimble : std::exchange(_moveLockedQuimbles, {})) {
        if (quimble)
            quimble->SetMoveLocked(false);
    }
}

Ref<Quimble> QuimbleManager::GetUnpossessedQuimble() const {
    const auto found = std::ranges::find_if(_activeQuimbles, &Quimble::CanPossessQuimble);
    return found == _activeQuimbles.end() ? nullptr : *found;
}

Ref<Quimble> QuimbleManager::GetClosestUnpossessedQuimble(Vector3 pos) const {
    const Quimbles closest = GetClosestUnpossessedQuimble(pos, 1);
    return closest.empty() ? nullptr : closest.front();
}

QuimbleManager::Quimbles QuimbleManager::GetClosestUnpossessedQuimble(Vector3 pos, int count) const {
    Quimbles free;
    std::ranges::copy_if(_activeQuimbles, std::back_inserter(free), &Quimble::CanPossessQuimble);
    std::ranges::stable_sort(free, {}, SqrDistanceFrom(pos));
    // The clamp makes a negative count an empty result and keeps resize from padding the list with
    // null references: asking for 8 of 5 gives 5. Equal distances keep their spawning order.
    free.resize(Math::Clamp(count, 0, static_cast<int>(free.size())));
    return free;
}

bool QuimbleManager::AssignQuimblePossessedGroup(QuimbleGroupId id, Quimbles quimbles) {
    // The old group is released first. A creature in both groups is thus let go and then possessed
    // again; in the reverse order it would end up free inside its new group.
    ClearQuimblePossessedGroup(id);
    for (const Ref<Quimble>& quimble : quimbles)
        quimble->Possess();
    _quimblePossessedGroups[id].members = std::move(quimbles);
    return true;
}

bool QuimbleManager::ClearQuimblePossessedGroup(QuimbleGroupId id) {
    QuimblePossessedGroup* group = _quimblePossessedGroups.TryGet(id);
    if (!group)
        return false;
    // Members are moved out and the entry erased before anyone is released, so a lookup of this id
    // meanwhile finds no group. The pointer is dead after the erase.
    const Quimbles members = std::move(group->members);
    _quimblePossessedGroups.erase(id);
    for (const Ref<Quimble>& member : members) {
        if (member)
            member->Unpossess();
    }
    return true;
}

const QuimblePossessedGroup* QuimbleManager::GetQuimblePossessedGroup(QuimbleGroupId id) const {
    return _quimblePossessedGroups.TryGet(id);
}

const Type& QuimbleManager::saveableDataType() const {
    return TypeOf<QuimbleManager>();
}

ISaveable::Records QuimbleManager::ToData() {
    Records records;
    for (const Ref<Quimble>& quimble : _activeQuimbles)
        records.emplace_back(Shared(&quimble->characteristics()));
    return records;
}

void QuimbleManager::SetData(const Records& data) {
    // Nothing is queued on a mismatch, so the whole set of records is dropped rather than a part
    // of it.
    if (CheckpointUtility::IsCheckpointMismatch())
        return Log::Error("checkpoint does not match between save data and opened scenes - ignoring quimble save data");
    for (const Shared<ISaveableData>& record : data)
        InjectData(record);
}

void QuimbleManager::InjectData(const Shared<ISaveableData>& record) {
    // Creature records pile up in order, whereas a count record replaces the number from an
    // earlier one.
    if (auto* characteristics = record.As<QuimbleCharacteristics>())
        _quimblesToLoad.emplace_back(characteristics);
    else if (const auto* count = record.As<QuimbleCountData>())
        _debugQuimblesToLoad = count->quimbleCount;
}

std::size_t QuimbleManager::CountObjectsToMake(const Records& data) const {
    std::size_t creatures = 0;
    for (const Shared<ISaveableData>& record : data) {
        if (record.As<QuimbleCharacteristics>())
            ++creatures;
        else if (const auto* count = record.As<QuimbleCountData>())
            creatures += static_cast<std::size_t>(std::max(count->quimbleCount, 0));
    }
    return creatures * kObjectsPerCreature;
}

void QuimbleManager::SpawnSavedQuimbles() {
    // Saved creatures take precedence: the requested number is used only when no creature record
    // is waiting.
    if (_quimblesToLoad.empty()) {
        for (int i = 0; i < _debugQuimblesToLoad; ++i)
            SpawnNew(GetRandomSpawnPos(Vector3::zero, kDebugSpawnRadius, true));
        return;
    }
    // Taking the queue out empties it, so the next zone load does not spawn the same creatures
    // again. An unknown name id still spawns, from the default template but with its saved
    // characteristics.
    for (const Shared<QuimbleCharacteristics>& record : std::exchange(_quimblesToLoad, {}))
        SpawnInternal(*GetQuimbleTemplateFromNameId(record->nameId()), record->cachedPosition, record);
}

} // namespace Tarn
