#pragma once

#include "engine/math/Geometry.h"
#include "game/creatures/QuimbleCauseOfDeath.h"
#include "game/world/core/DesirePaths.h"
#include "game/world/core/GridClaims.h"
#include "game/world/core/IItemDataDraggable.h"
#include "game/world/utility/TarnManager.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Camera;
}

namespace BrindleTools {
class ObjectPool;
}

namespace Tarn {

class BuildingFootprintHelper;
class WorldConstructableCacheManager;
class WorldInteractable;
class WorldInteractableStateBase;
class WorldLocationCacheManager;
class WorldManagerConfig;
class WorldStructureFactory;
class WorldTool;
struct DraggableUIItemGroup;

/// Knows everything that is placed on the island: it brings a zone's items up, spawns, steps, removes and saves them,
/// keeps the claims on the grid, and moves the placement ghost.
class WorldManager final : public TarnManager, public ISaveable {
    REFLECTED(WorldManager, TarnManager, ISaveable);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = WorldManagerConfig;

    using Items = std::vector<Ref<WorldInteractable>>;
    /// Items and creatures.
    using Interactables = std::vector<Ref<IWorldInteractable>>;

    /// Once for each zone.
    Event<> onAllWorldInteractablesLoaded;
    /// It has been placed, spawned or restored, and set up. Not for those that a scene holds.
    Event<WorldInteractable&> onWorldInteractableCreated;
    Event<WorldInteractable&> onWorldInteractableCreatedOnSolidGround;
    /// It is no longer listed, but not yet torn down.
    Event<WorldInteractable&> onWorldInteractableDestroyed;
    Event<WorldTool&> onWorldToolCompletedSuccess;
    /// What a tool's ghost is held over.
    Event<const Interactables&> onItemsHoveredBegin;
    Event<const Interactables&> onItemsHoveredChanged;
    Event<> onItemsHoveredEnd;
    /// The ghost is removed without having been placed.
    Event<IItemDataDraggable&, Vector2> onGhostEnd;

    bool allWorldInteractablesLoaded() const { return _allWorldInteractablesLoaded; }
    bool isPaused() const { return _isPaused; }
    void PauseWorldItems(bool isPaused);

    Ref<WorldManagerConfig> config() const { return _config; }
    const std::vector<DraggableUIItemGroup>& itemGroups() const;
    Ref<WorldLocationCacheManager> locationCache() const { return _locationCache; }
    Ref<WorldConstructableCacheManager> constructableCache() const { return _constructableCache; }

    /// The list itself, in the order of registration: copy it before spawning or removing anything.
    const Items& GetAllWorldInteractables() const { return _activeItems; }

    template <class T>
    std::vector<Ref<T>> GetAllWorldInteractables() const {
        std::vector<Ref<T>> found;
        for (const Ref<WorldInteractable>& item : _activeItems) {
            if (T* match = item.As<T>())
                found.emplace_back(match);
        }
        return found;
    }

    /// That kind's list itself; null when there are none.
    const Items* TryGetWorldInteractablesByNameId(std::string_view nameId) const {
        return _itemsByNameId.TryGet(nameId);
    }
    int GetWorldInteractableCount(std::string_view nameId) const;
    Ref<WorldInteractable> GetWorldInteractableByUid(std::string_view uid) const;
    /// Appends the node's claimants, but for those that only obscure it. False when nobody claims it.
    bool GetWorldInteractablesAtLocation(const GridNode& node, Interactables& output) const;
    /// Appends each claimant within that many steps once for each node, then every globally visible item. False when
    /// `output` is still empty.
    bool GetWorldInteractablesInRange(Vector3 center, int tileDistance, Interactables& output) const;
    /// Up to `count` of those that have work.
    std::vector<Ref<WorldStructureFactory>> GetRandomFactories(int count) const;

    /// Both work on the nodes that it occupies now: remove its claims before it moves, and add them after.
    void AddBlockingNodes(IWorldInteractable& instance);
    void RemoveBlockingNodes(IWorldInteractable& instance);
    /// Sends the other creatures on its node away, if they can be spared.
    void ExpelDuplicateIdleQuimbles(Quimble& ownerQuimble);

    /// Both answer empty for a kind that is not in the catalogue.
    Ref<WorldInteractable> SpawnItem(std::string_view nameId, Vector3 worldPos,
                                     const Shared<WorldInteractableStateBase>& stateData = {});
    Ref<WorldInteractable> SpawnItemFromSaveData(const Shared<WorldInteractableStateBase>& state);
    /// Throws `InvalidArgument` for a template that is no item.
    Ref<WorldInteractable> SpawnItem(const SceneObject& original, Vector3 worldPos,
                                     const Shared<WorldInteractableStateBase>& stateData = {},
                                     bool deleteOverlappingItems = false);
    /// Some deaths leave none.
    void SpawnCorpse(Vector3 worldPos, QuimbleCauseOfDeath cause);
    void SpawnFire(Vector3 worldPos);
    /// Its object lasts until the end of the frame. A second removal does nothing.
    void RemoveItem(WorldInteractable& item);
    /// Those that an explosion would destroy.
    void RemoveItemsInRange(const Bounds& bounds);
    void ConfirmWorldInteractableWasCreatedOnSolidGround(const Ref<WorldInteractable>& interactable);

    /// Empty unless one is held.
    Ref<IItemDataDraggable> ghost() const { return _ghost; }
    Ref<Camera> ghostCamera() const { return _ghostCamera; }
    /// In place of one that is held. Throws `InvalidArgument` for a template that is neither an item nor a tool.
    Ref<IItemDataDraggable> SpawnGhost(const SceneObject& original, Vector2 screenPos);
    /// The ghost follows in the next update. Answers whether its place was valid in the last one.
    bool UpdateGhost(Vector2 screenPos);
    /// The point on the ground, if it can be let go there.
    std::optional<Vector3> CanPlaceGhost(Vector2 screenPos) const;
    /// Places the item or uses the tool; where it cannot, removes the ghost.
    bool TryPlaceGhost(Vector2 screenPos);
    void RemoveGhost(Vector2 screenPos);
    /// Outlines what a tool is held over. Answers whether that has changed, which a first hover does not count as.
    bool UpdateHighlightedItems(const Interactables& newItems);
    void ClearHighlightedItems();
    void OnToolComplete(WorldTool& tool, bool destroyToolOnComplete);

    /// A marker for one cell of a building's ghost, from a pool.
    Ref<BuildingFootprintHelper> CreateBuildingFootprintObject();
    void RemoveBuildingFootprint(const Ref<BuildingFootprintHelper>& obj);
    /// An effect that is destroyed with the island, if not before.
    void RegisterVFXObject(Ref<SceneObject> obj) { _vfxObjects.push_back(obj); }
    void DestroyVFXObject(Ref<SceneObject> obj);

    /// A creature has left the node.
    void RecordTileTraversed(const GridNode& node) { _desirePaths.RecordTileTraversed(node); }
    void RecordPollutionScar(const GridNode& node) { _desirePaths.RecordPollutionScar(node); }

    void Update(float dt) override;
    void FixedUpdate(float fdt) override;
    void OnZoneLoaded(Ref<Zone> zone) override;
    void TeardownForCheckpoint() override;

    const Type& saveableDataType() const override;
    std::string key() const override { return "WorldManager"; }
    Records ToData() override;
    /// The records take effect when the next zone is loaded.
    void SetData(const Records& data) override;
    void InjectData(const Shared<ISaveableData>& record) override;
    /// For each item that the records stand for, `kObjectsPerItem`.
    std::size_t CountObjectsToMake(const Records& data) const override;

    /// The most objects that an item of any kind takes, with all that it makes while it stands.
    static constexpr std::size_t kObjectsPerItem = 256;

private:
    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal() override;
    void TeardownInternal() override;

    void FindTileMaps();
    void FindExistingWorldInteractablesInScene();
    void AddWorldInteractableInternal(WorldInteractable& item);
    void SetupWorldInteractable(WorldInteractable& instance, Vector3 worldPos,
                                const Shared<WorldInteractableStateBase>& stateData);
    void Unlist(WorldInteractable& item);

    /// A copy of the template that lasts as long as the game instance.
    static SceneObject& CreateInstance(const SceneObject& original);
    static Vector3 SnapIfNeeded(IItemDataDraggable& item, Vector3 worldPos);
    void CreateGhostCamera();
    void DestroyGhostCamera();
    void UpdateGhostWorldPosition();
    bool HaveHoveredItemsChanged(const Interactables& newItems) const;

    bool _allWorldInteractablesLoaded = false;
    bool _isPaused = false;
    Ref<WorldManagerConfig> _config;
    Items _activeItems;
    /// The copy that a physics step walks.
    Items _steppedItems;
    OrderedMap<std::string, Items> _itemsByNameId;
    std::vector<Shared<WorldInteractableStateBase>> _dataToLoad;
    GridClaims _claims;
    DesirePaths _desirePaths{_claims};
    Own<WorldLocationCacheManager> _locationCache;
    Own<WorldConstructableCacheManager> _constructableCache;
    Ref<TileMap> _mainTileMap;
    Ref<TileMap> _pathTileMap;

    Ref<IItemDataDraggable> _ghost;
    Vector2 _ghostScreenPos;
    bool _ghostPositionValid = false;
    Ref<Camera> _ghostCamera;
    Interactables _highlightedItems;
    Own<ObjectPool> _buildingFootprint;
    Ref<SceneObject> _buildingFootprintParent;
    std::vector<Ref<SceneObject>> _vfxObjects;
};

} // namespace Tarn
