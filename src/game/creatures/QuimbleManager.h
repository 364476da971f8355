#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/math/Vector.h"
#include "framework/state/Saveable.h"
#include "game/creatures/SpacedQuimbleCounter.h"
#include "game/world/utility/TarnManager.h"

#include <span>
#include <string_view>
#include <vector>

namespace Tarn {

class PoolManager;
class Quimble;
class QuimbleCharacteristics;
class QuimbleManagerConfig;
struct QuimbleZoneSpecificConfig;

/// What scripts call their groups of possessed creatures.
enum class QuimbleGroupId { Group1, Group2, Group3, Group4, Group5, Group6 };

/// Creatures that a script moves together.
struct QuimblePossessedGroup {
    std::vector<Ref<Quimble>> members;

    bool AnyIsPathing() const;
};

/// A record that asks for that many new creatures, as in a scenario. The game never writes one.
class QuimbleCountData final : public Object, public ISaveableData {
    REFLECTED(QuimbleCountData, Object, ISaveableData);

public:
    int quimbleCount = 0;

    std::string key() const override { return "quimble_count"; }
    const Type& injectionType() const override;
};

/// Owns the island's creatures: it spawns, steps, counts, pools and saves them.
class QuimbleManager final : public TarnManager, public ISaveable {
    REFLECTED(QuimbleManager, TarnManager, ISaveable);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = QuimbleManagerConfig;

    using Quimbles = std::vector<Ref<Quimble>>;
    using CountsByNameId = OrderedMap<std::string, int>;

    Event<Quimble&> onQuimbleCreated;
    /// For every removal, not only a death. It still counts as active.
    Event<Quimble&> onQuimbleDeleted;
    /// The kind of item whose count has changed.
    Event<const std::string&> onItemsHeldByQuimblesChanged;
    Event<const std::string&> onInteractingWithQuimbleCountChanged;

    Ref<QuimbleManagerConfig> config() const { return _config; }
    /// Null until a zone that has one is loaded.
    const QuimbleZoneSpecificConfig* zoneConfig() const { return _zoneConfig; }
    /// In steps.
    int GetActivitySearchRange() const;
    std::string GenerateQuimbleName() const;

    bool isPaused() const { return _isPaused; }
    /// Possessed ones go on.
    void PauseQuimbles(bool doPause);
    bool doTickQuimbleStats() const { return _doTickQuimbleStats; }
    void EnableGlobalQuimbleStatTick(bool enable) { _doTickQuimbleStats = enable; }
    /// Whether walking creatures are moved in this frame, which happens fifteen times a second at most.
    bool isUpdatePositionFrame() const { return _isUpdatePositionFrame; }

    int GetActiveCount() const { return static_cast<int>(_activeQuimbles.size()); }
    /// The set itself, in the order of spawning: walk its `ToList()` when one may be spawned or die meanwhile.
    const OrderedSet<Ref<Quimble>>& GetAllActiveQuimbles() const { return _activeQuimbles; }
    /// Empty when there is none.
    Ref<Quimble> GetFirstActiveQuimble() const;
    /// Those that are splitting count twice.
    bool IsAtPopulationCapacity() const;
    int numQuimblesPlayingReproduceAnim() const { return _numQuimblesPlayingReproduceAnim; }
    void setNumQuimblesPlayingReproduceAnim(int count) { _numQuimblesPlayingReproduceAnim = count; }

    /// Without a template it is of the zone's kind. Throws `InvalidArgument` for a template that is no creature.
    Ref<Quimble> SpawnNew(Vector3 pos, Ref<SceneObject> original = {});
    /// Replaces `source` by a new one at each position.
    Quimbles Reproduce(Quimble& source, std::span<const Vector3> spawnPositions);
    /// With its death effect it counts as killed. Does nothing for one that is in its pool.
    void DeleteQuimble(Quimble& quimble, bool playDeathEffect);
    Ref<SceneObject> GetDefaultQuimbleTemplate() const;
    /// The default one, with a warning, for an unknown kind.
    Ref<SceneObject> GetQuimbleTemplateFromNameId(std::string_view nameId) const;
    /// A point of that disc, or the free node that is nearest to one.
    static Vector3 GetRandomSpawnPos(Vector3 pos, float radius, bool snapToGrid);

    /// How many carry each kind of item.
    const CountsByNameId& itemsHeldByQuimbleCount() const { return _itemsHeldByQuimbleCount; }
    int GetQuimbleCountCarryingItem(std::string_view itemId) const;
    void IncrementItemHeldGlobalTracker(const std::string& itemId);
    void DecrementItemHeldGlobalTracker(const std::string& itemId);
    /// How many have a place at each kind of item or creature.
    const CountsByNameId& interactingWithQuimbleCount() const { return _interactingWithQuimbleCount; }
    int GetQuimbleInteractingWithCount(std::string_view itemId) const;
    void IncrementQuimbleInteractionGlobalTracker(const std::string& itemId);
    void DecrementQuimbleInteractionGlobalTracker(const std::string& itemId);

    /// Appends those nearer than `radius`. False when `list` is still empty.
    bool GetQuimblesInRange(Vector3 pos, float radius, Quimbles& list, bool sortByDistance = false) const;
    /// Has just those in range stand still. Without a radius nothing changes.
    void UpdateMoveLockedQuimbles(Vector3 worldPos, float radius);
    void ClearAllMoveLockedQuimbles();

    /// Of those that a script may possess: the oldest, the nearest, or up to `count` with the nearest first.
    Ref<Quimble> GetUnpossessedQuimble() const;
    Ref<Quimble> GetClosestUnpossessedQuimble(Vector3 pos) const;
    Quimbles GetClosestUnpossessedQuimble(Vector3 pos, int count) const;
    /// Possesses them, in place of the group that had the id.
    bool AssignQuimblePossessedGroup(QuimbleGroupId id, Quimbles quimbles);
    /// False when there is no such group.
    bool ClearQuimblePossessedGroup(QuimbleGroupId id);
    /// Null when there is none. Good until the groups next change.
    const QuimblePossessedGroup* GetQuimblePossessedGroup(QuimbleGroupId id) const;

    /// The cannon has shot it into space.
    void SpaceQuimble(Quimble& quimble, WorldStructureOrbitalCannon& cannon);
    /// On the island and in space together; -1 when that is beyond counting.
    std::int64_t GetSpacedQuimbleCount() const { return _spacedCounter.GetCount(GetActiveCount()); }
    bool haveFiredCannonMaxCountEvent() const { return _haveFiredCannonMaxCountEvent; }
    void setHaveFiredCannonMaxCountEvent(bool haveFired) { _haveFiredCannonMaxCountEvent = haveFired; }

    void Update(float dt) override;
    void OnZoneLoaded(Ref<Zone> zone) override;
    void TeardownForCheckpoint() override;

    const Type& saveableDataType() const override;
    std::string key() const override { return "QuimbleManager"; }
    Records ToData() override;
    /// The records take effect when the next zone is loaded.
    void SetData(const Records& data) override;
    void InjectData(const Shared<ISaveableData>& record) override;
    /// For each creature that the records stand for, `kObjectsPerCreature`.
    std::size_t CountObjectsToMake(const Records& data) const override;

    /// The most objects that a creature takes, with all that it makes while it lives.
    static constexpr std::size_t kObjectsPerCreature = 64;

private:
    /// Seconds.
    static constexpr float QUIMBLE_TICK_RATE = 1;
    static constexpr float UPDATE_POSITION_INTERVAL = 1.0F / 15;

    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal() override;
    /// At the end of a game, whose shutdown has already destroyed the creatures with the rest of its objects.
    void TeardownInternal() override { TeardownQuimbles(false); }

    void UpdatePositioningInterval(float dt);
    void UpdateQuimbleCharacteristics(float dt);
    void UpdateQuimbles(float dt);
    const Quimbles& TakeSnapshot();

    void SpawnSavedQuimbles();
    Quimble& SpawnInternal(const SceneObject& original, Vector3 pos, Shared<QuimbleCharacteristics> characteristics);
    Quimble& TryGetPooledOrCreateNew(const SceneObject& original);
    void CountBirths(int count);
    void SendToPool(Quimble& quimble);
    /// `stillAlive` when nothing but this may have destroyed the creatures.
    void TeardownQuimbles(bool stillAlive);
    void DestroyPooledQuimbles(bool stillAlive);

    Ref<QuimbleManagerConfig> _config;
    const QuimbleZoneSpecificConfig* _zoneConfig = nullptr;
    Ref<PoolManager> _poolManager;
    bool _doTickQuimbleStats = true;
    bool _isPaused = false;
    int _numQuimblesPlayingReproduceAnim = 0;
    bool _haveFiredCannonMaxCountEvent = false;

    OrderedSet<Ref<Quimble>> _activeQuimbles;
    /// A stack for each kind.
    OrderedMap<std::string, Quimbles> _inactiveQuimbles;
    /// The copy that the update walks.
    Quimbles _snapshot;
    CountsByNameId _itemsHeldByQuimbleCount;
    CountsByNameId _interactingWithQuimbleCount;
    Quimbles _moveLockedQuimbles;
    OrderedMap<QuimbleGroupId, QuimblePossessedGroup> _quimblePossessedGroups;
    std::vector<Shared<QuimbleCharacteristics>> _quimblesToLoad;
    int _debugQuimblesToLoad = 0;

    float _quimbleCharacteristicsTickTimer = 0;
    bool _isUpdatePositionFrame = true;
    float _updatePositionTimer = 0;
    SpacedQuimbleCounter _spacedCounter;
};

} // namespace Tarn
