// The world manager's life, registry and save. Spawning and the placement ghost have files of their own.

#include "game/world/core/WorldManager.h"

#include "engine/math/Random.h"
#include "engine/navigation/GridGraph.h"
#include "engine/navigation/PathFinder.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMap.h"
#include "framework/core/ObjectPool.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/Quimble.h"
#include "game/debug/TarnDebugCheats.h"
#include "game/flow/CheckpointUtility.h"
#include "game/world/core/WorldConstructableCacheManager.h"
#include "game/world/core/WorldLocationCacheManager.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/structures/WorldStructureFactory.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "game/world/utility/PathTagTile.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

namespace {

constexpr int kInitialFootprintMarkers = 10;

// Changes the count while the path finder is disabled, then enables it and scans again.
// OnZoneLoaded calls this before it copies the tile tags, as a later scan could set the nodes
// anew.
void ApplyThreadCountOverride() {
    const PathfindingThreadCount threadCount = TarnDebugCheats::ASTAR_OVERRIDE_THREAD_COUNT;
    PathFinder* pathFinder = PathFinder::active();
    if (!pathFinder || !pathFinder->graph() || threadCount == PathfindingThreadCount::None)
        return;

    Log::Info("Stopping path finding to change its thread count");
    pathFinder->setEnabled(false);
    Log::Info(Format("Setting the path-finding thread count to {0}", threadCount));
    pathFinder->threadCount = threadCount;
    Log::Info("Re-initialising path finding");
    pathFinder->setEnabled(true);
    pathFinder->Scan();
    Log::Info("Path finding has been re-initialised");
}

// A missing tile makes the node void, and a tile that carries no path tag leaves the node as it
// was. Walkability is only taken away here, not given back.
void TagNode(const GridNode& node, const Tile* tile) {
    if (!tile) {
        node.setTag(PathingUtility::TAG_VOID);
    } else if (const auto* tagged = dynamic_cast<const IPathTagTile*>(tile)) {
        node.setTag(tagged->tag());
        if (tagged->unwalkable())
            node.setWalkable(false);
    }
}

void CopyTagsIntoGrid(const TileMap& tileMap) {
    const Vector3Int size = PathingUtility::GetBoundsInt(0).size;
    for (int x = 0; x < size.x; ++x) {
        for (int z = 0; z < size.z; ++z) {
            // The grid's z travels in the vector's y, and the mapping turns these coordinates,
            // counted from 0, into a cell of the tile map.
            const Vector3Int cell = PathingUtility::MapGridToTilemap({x, z, 0});
            const Tile* tile = tileMap.GetTile(cell);
            if (const GridNode node = PathingUtility::GetGridNodeByCoordinates(x, z))
                TagNode(node, tile);
            else if (!tile)
                Log::Warning(Format("The node at {0} is null. This shouldn't happen.", cell));
        }
    }
}

} // namespace

DESCRIBE(WorldManager) {}

// Creates the pool and the caches that zone loading and teardown use without checking for them.
// The base call comes last, so `onComplete` cannot run before they exist.
void WorldManager::InitializeInternal(Action<bool> onComplete) {
    _config = ManagerConfigRegistry::instance()->GetManagerConfiguration<Configuration>();
    _desirePaths.Configure(_config);
    _buildingFootprintParent = SceneObject::Create("BuildingFootprintPool");
    BWBaseBehaviour::DontDestroyObjectOnLoad(*_buildingFootprintParent, false);
    _buildingFootprint = Make<ObjectPool>(_config->buildingFootprintTemplate, _buildingFootprintParent->transform(),
                                          kInitialFootprintMarkers);
    _locationCache = Make<WorldLocationCacheManager>();
    _constructableCache = Make<WorldConstructableCacheManager>(*this);
    TarnManager::InitializeInternal(std::move(onComplete));
}

void WorldManager::SetupInternal() {
    CreateGhostCamera();
}

// The order matters: the tile maps have to be found before their tags are copied and before the
// desire paths receive theirs. The flag is set before the event is fired, so that listeners
// already find the world loaded.
void WorldManager::OnZoneLoaded(Ref<Zone>) {
    ApplyThreadCountOverride();
    FindTileMaps();
    if (_mainTileMap)
        CopyTagsIntoGrid(*_mainTileMap);
    _desirePaths.InitPathTileMap(_pathTileMap);
    FindExistingWorldInteractablesInScene();
    _constructableCache->Setup();
    _allWorldInteractablesLoaded = true;
    ActionHelper::FireAction(onAllWorldInteractablesLoaded);
}

void WorldManager::FindTileMaps() {
    const std::vector<Ref<TileMap>> maps = FindAllInScenes<TileMap>();
    // Cleared first, so that a zone without a path map does not keep the one from the zone before.
    _pathTileMap = nullptr;
    // A single map is the main one, whatever its name.
    if (maps.size() == 1) {
        _mainTileMap = maps.front();
        return;
    }

    const auto pathMap = std::ranges::find_if(maps, [](const Ref<TileMap>& map) { return map->name() == "PathMap"; });
    if (pathMap == maps.end()) {
        Log::Warning("No Path Tilemap found");
        return;
    }
    _pathTileMap = *pathMap;
    // There are at least two maps here, so index 1 exists. The main map is the first that is not
    // the path map: [PathMap, A, B] gives A through index 1, and [A, PathMap] gives A through
    // index 0.
    _mainTileMap = maps[pathMap == maps.begin() ? 1 : 0];
}

// Takes either the scene's items or the saved ones, not a mixture: as soon as one saved state is
// waiting, the items found in the scene are destroyed and the saved ones spawned instead.
void WorldManager::FindExistingWorldInteractablesInScene() {
    Items found = FindAllInScenes<WorldInteractable>();
    // Neither the held ghost nor an item that is registered already has come with the zone.
    std::erase_if(found, [](const Ref<WorldInteractable>& item) { return item->isGhost() || item->hasInit(); });

    // One bad item must not cost the island all the others.
    if (_dataToLoad.empty()) {
        // Registers and sets up one item at a time, so during an item's Setup the later ones of
        // this list are not registered yet.
        for (const Ref<WorldInteractable>& item : found) {
            AddWorldInteractableInternal(*item);
            Guarded(item.Get(), [&] { item->Setup(*this, true, nullptr); });
        }
        return;
    }
    for (const Ref<WorldInteractable>& item : found)
        Destroy(item->sceneObject());
    // The list is emptied before the spawning, so a save is used once and a later zone load falls
    // back on the scene's items unless new data has come in.
    for (const Shared<WorldInteractableStateBase>& state : std::exchange(_dataToLoad, {}))
        Guarded(this, [&] { SpawnItemFromSaveData(state); });
}

void WorldManager::TeardownForCheckpoint() {
    // This list and the next are moved out before their objects are destroyed, so that anything
    // which changes them during the destruction does not disturb the loop.
    for (const Ref<SceneObject>& effect : std::exchange(_vfxObjects, {}))
        Destroy(effect);
    for (const Ref<WorldInteractable>& item : std::exchange(_activeItems, {})) {
        if (!item)
            continue;
        // Marked before it is destroyed, because `_steppedItems` may still hold the item and
        // FixedUpdate skips those that are marked.
        item->_isRemoved = true;
        Destroy(item->sceneObject());
    }
    _itemsByNameId.clear();
    _desirePaths.Clear();
    _claims.Clear();
    _highlightedItems.clear();
    _locationCache->TeardownForCheckpoint();
    _constructableCache->Teardown();
    // Stops Update from advancing the desire paths until the next zone has loaded.
    _allWorldInteractablesLoaded = false;
    if (PathFinder* pathFinder = PathFinder::active())
        pathFinder->setEnabled(false);
}

// The footprint pool and its parent go only here. They are created once in InitializeInternal, and
// a teardown for a checkpoint has to leave them for the next zone.
void WorldManager::TeardownInternal() {
    TeardownForCheckpoint();
    DestroyGhostCamera();
    _buildingFootprint->Destroy();
    Destroy(_buildingFootprintParent);
}

void WorldManager::Update(float dt) {
    // The ghost follows along even while the world is paused; the pause holds back only the desire
    // paths below.
    if (_ghostCamera && _ghostCamera->enabled())
        UpdateGhostWorldPosition();
    if (!_isPaused && _allWorldInteractablesLoaded)
        _desirePaths.Update(dt);
}

void WorldManager::FixedUpdate(float fdt) {
    // Walks a copy, since an item's step may add or remove items and so upset a loop over
    // `_activeItems`. Items that are added meanwhile wait for the next step. As a member the copy
    // can reuse its memory.
    _steppedItems = _activeItems;
    for (const Ref<WorldInteractable>& entry : _steppedItems) {
        WorldInteractable* item = entry.Get();
        // Asked again for each entry, because an item stepped earlier in this loop may have
        // destroyed, disabled or removed this one.
        if (item && item->isActiveAndEnabled() && !item->isRemoved())
            item->DoFixedUpdate(fdt);
    }
}

// The flag is for this manager's own Update. FixedUpdate does not look at it, so each item has to
// act on SetPaused itself.
void WorldManager::PauseWorldItems(bool isPaused) {
    _isPaused = isPaused;
    for (const Ref<WorldInteractable>& item : GetAllWorldInteractables<WorldInteractable>())
        item->SetPaused(isPaused);
}

const std::vector<DraggableUIItemGroup>& WorldManager::itemGroups() const {
    return _config->itemGroups();
}

int WorldManager::GetWorldInteractableCount(std::string_view nameId) const {
    const Items* items = TryGetWorldInteractablesByNameId(nameId);
    // A name id that is not registered counts as 0.
    return items ? static_cast<int>(items->size()) : 0;
}

// Goes through the active items one by one, so its cost grows with their number. Null when none
// has the uid.
Ref<WorldInteractable> WorldManager::GetWorldInteractableByUid(std::string_view uid) const {
    const auto found = std::ranges::find_if(
        _activeItems, [&](const Ref<WorldInteractable>& item) { return item && item->uid() == uid; });
    return found == _activeItems.end() ? nullptr : *found;
}

// Answers whether the node is claimed, not whether something was appended: a node whose only claim
// has the obscured tag gives true and leaves `output` as it was.
bool WorldManager::GetWorldInteractablesAtLocation(const GridNode& node, Interactables& output) const {
    const std::span<const GridClaims::Claim> claims = _claims.ClaimsOn(node);
    for (const auto& [claimant, tag] : claims) {
        if (claimant && tag != PathingUtility::TAG_OBSCURED_TILE)
            output.push_back(claimant);
    }
    return !claims.empty();
}

// Does not weed out duplicates: an item with claims on three nodes in range is appended three
// times. Unlike the query for a single node, it also takes claims with the obscured tag.
bool WorldManager::GetWorldInteractablesInRange(Vector3 center, int tileDistance, Interactables& output) const {
    for (const GridNode& node : PathingUtility::GetNodesInRange(center, tileDistance, kEveryTag)) {
        for (const GridClaims::Claim& claim : _claims.ClaimsOn(node)) {
            if (claim.claimant)
                output.push_back(claim.claimant);
        }
    }
    // These are appended at any distance, once more if a claim has brought them in already.
    for (const auto& [item, nodes] : _locationCache->itemsGlobalyVisible())
        output.push_back(item);
    // Looks at the whole list, so entries that the caller had put in beforehand make it true as
    // well.
    return !output.empty();
}

// Draws among the factories with work queued and takes each drawn one out of the candidates, so
// none comes up twice. If 3 are asked for and 2 have work, 2 are returned.
std::vector<Ref<WorldStructureFactory>> WorldManager::GetRandomFactories(int count) const {
    std::vector<Ref<WorldStructureFactory>> candidates = GetAllWorldInteractables<WorldStructureFactory>();
    std::erase_if(candidates,
                  [](const Ref<WorldStructureFactory>& factory) { return factory->GetWorkQueueCount() < 1; });

    std::vector<Ref<WorldStructureFactory>> picked;
    while (std::ssize(picked) < count && !candidates.empty()) {
        // Relies on the range leaving out its upper end; an index equal to the size would point
        // past the last candidate.
        const auto pick = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        picked.push_back(*pick);
        candidates.erase(pick);
    }
    return picked;
}

// Blocked nodes change which ways are open, so the searches have to be redone, but only if
// `_claims` answers true. The cache gathers the requests of one frame, so adding many items
// together stays cheap.
void WorldManager::AddBlockingNodes(IWorldInteractable& instance) {
    if (_claims.Add(instance))
        _locationCache->RequestRecalculateAll();
}

void WorldManager::RemoveBlockingNodes(IWorldInteractable& instance) {
    if (_claims.Remove(instance))
        _locationCache->RequestRecalculateAll();
}

void WorldManager::ExpelDuplicateIdleQuimbles(Quimble& ownerQuimble) {
    // Collected first and moved afterwards, since sending a creature off may change the claims
    // that the loop is reading.
    std::vector<Quimble*> others;
    for (const GridClaims::Claim& claim :
         _claims.ClaimsOn(PathingUtility::WorldPosToGraphNode(ownerQuimble.transform().position()))) {
        if (Quimble* quimble = claim.claimant.As<Quimble>(); quimble && quimble != &ownerQuimble)
            others.push_back(quimble);
    }
    for (Quimble* quimble : others) {
        // Cancelling comes last because it changes the creature, while the two checks before it
        // only ask. One that is jumping or cannot be interrupted stays where it is.
        if (!quimble->IsInState(Quimble::STATE_JUMPING) && quimble->CanInterruptCurrentState() &&
            quimble->TryCancelCurrentInteraction())
            quimble->MoveToRandomPosition();
    }
}

void WorldManager::DestroyVFXObject(Ref<SceneObject> obj) {
    // Taken off the list first, so that a later teardown does not destroy it again.
    std::erase(_vfxObjects, obj);
    Destroy(obj);
}

const Type& WorldManager::saveableDataType() const {
    return TypeOf<WorldManager>();
}

ISaveable::Records WorldManager::ToData() {
    Records records;
    for (const Ref<WorldInteractable>& item : _activeItems) {
        // Emptied references and items that give no state are left out of the save.
        if (Shared<WorldInteractableStateBase> state = item ? item->GetStateDataForSaving() : nullptr)
            records.emplace_back(std::move(state));
    }
    // One record holds all the desire paths. Its place in the list does not matter, since
    // InjectData goes by the type of each record.
    records.emplace_back(_desirePaths.ToData());
    return records;
}

// Has to run before the zone is loaded: item states are only put aside here, and
// FindExistingWorldInteractablesInScene spawns them later. The desire paths receive their data at
// once.
void WorldManager::SetData(const Records& data) {
    // On a mismatch the whole record set is dropped, so with no states put aside the items of the
    // opened scene are kept.
    if (CheckpointUtility::IsCheckpointMismatch()) {
        Log::Error("checkpoint does not match between save data and opened scenes - ignoring world save data");
        return;
    }
    for (const Shared<ISaveableData>& record : data)
        InjectData(record);
}

// Counts item states alone, as the desire paths add nothing to the number. Three item states and
// one path record give 3 * `kObjectsPerItem`.
std::size_t WorldManager::CountObjectsToMake(const Records& data) const {
    return kObjectsPerItem *
           static_cast<std::size_t>(std::ranges::count_if(data, [](const Shared<ISaveableData>& record) {
               return record.As<WorldInteractableStateBase>() != nullptr;
           }));
}

// Sorts a record by its type. One of an unknown type is logged and skipped, and the rest still
// load.
void WorldManager::InjectData(const Shared<ISaveableData>& record) {
    if (auto* state = record.As<WorldInteractableStateBase>())
        _dataToLoad.emplace_back(state);
    else if (const auto* paths = record.As<TileMapSaveData>())
        _desirePaths.SetData(*paths);
    else
        Log::Error("dont recognize data type " + record.ToString());
}

} // namespace Tarn
