/*
 * Gives buildings their hold on the grid, from the ghost that is being placed to the finished
 * structure, and their dealings with creatures and pollution. GetOccupiedNodes is the centre of
 * it: it maps each claimed cell to a tag, and the ghost's markers, the placement test and the
 * clearing of the ground all work from that map. While it is a ghost, markers show the state of
 * each cell. Once it stops moving, loose things are pushed out first and then the blocked cells
 * are cleared. Pollution bars creatures from using it and changes its sprites.
 */
#include "game/world/structures/WorldStructure.h"

#include "engine/navigation/GridGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/flow/sprites/BuildingFootprintHelper.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

using namespace PathingUtility;

namespace {

constexpr Vector3 kGizmoCellSize{1, 0.1F, 1};
constexpr float kGizmoOpacity = 0.6F;

void MoveAside(Quimble& quimble, Vector3 from) {
    if (quimble.IsInState(Quimble::STATE_POSSESSED))
        return;
    // The destination is looked up before the state changes, so a creature with nowhere to go is
    // left as it was.
    const GridNode node = GetNearestQuimbleWalkableNode(from);
    if (node && quimble.TryChangeToState(Quimble::STATE_IDLE))
        quimble.movementHelper().Teleport(node.position(), true);
}

} // namespace

DESCRIBE_ENUM(BuildingFootprintStatus, Valid, Invalid, Displace, Obscured);

DESCRIBE(WorldStructureBase) {
    using Self = WorldStructureBase;
    type.Field("_visibilityTileDistance", &Self::_visibilityTileDistance);
    type.Field("_attemptInteractionIfNoPath", &Self::_attemptInteractionIfNoPath);
    type.Field("_quimbleDragOntoActivityEvaluator", &Self::_quimbleDragOntoActivityEvaluator);
    type.Field("_canUpgradeFrom", &Self::_canUpgradeFrom).Field("_customFootprint", &Self::_customFootprint);
    type.Field("_canBePolluted", &Self::_canBePolluted).Field("_primarySpriteObjects", &Self::_primarySpriteObjects);
    type.Field("_primarySprites", &Self::_primarySprites).Field("_pollutedSprites", &Self::_pollutedSprites);
    type.Field("_activeSprites2", &Self::_activeSprites2);
    type.Method("InitCustomFootprintFromCollider", &Self::InitCustomFootprintFromCollider);
}

DESCRIBE(WorldStructure) {}

void WorldStructureBase::Teardown() {
    if (_activityCoodinator) {
        // Works on a copy, because a member that leaves its state may also leave the coordinator's
        // list during the loop.
        for (const Ref<Quimble>& member : std::vector(_activityCoodinator->members())) {
            if (member)
                member->ForceExitState();
        }
    }
    WorldInteractableStatefulBase::Teardown();
}

void WorldStructureBase::SetupGhost() {
    WorldInteractableStatefulBase::SetupGhost();
    // The footprint markers are created and removed through it.
    _worldManager = ServiceLocator::Get<WorldManager>();
}

void WorldStructureBase::TeardownGhost() {
    WorldInteractableStatefulBase::TeardownGhost();
    // The list is emptied as it is read, so a second teardown removes nothing twice and a new
    // ghost starts with fresh markers.
    for (const Ref<BuildingFootprintHelper>& marker : std::exchange(_footprintHelpers, {}))
        _worldManager->RemoveBuildingFootprint(marker);
}

bool WorldStructureBase::UpdateGhostState(Vector2 screenPos) {
    const bool isValid = WorldInteractableStatefulBase::UpdateGhostState(screenPos);
    _ghostNodes.clear();
    // Over the UI the map stays empty, which makes MarkFootprint hide all the markers.
    if (!InputManager::IsOverUI(screenPos))
        GetOccupiedNodes(_ghostNodes);
    MarkFootprint(_ghostNodes);
    return isValid;
}

void WorldStructureBase::MarkFootprint(const OccupiedNodes& nodes) {
    // Markers are a pool that grows but does not shrink while the ghost lives. With 12 markers and
    // 9 cells, 9 are placed and 3 are switched off until needed.
    while (_footprintHelpers.size() < nodes.size())
        _footprintHelpers.push_back(_worldManager->CreateBuildingFootprintObject());

    auto cell = nodes.begin();
    for (const Ref<BuildingFootprintHelper>& marker : _footprintHelpers) {
        marker->sceneObject().SetActive(cell != nodes.end());
        if (cell == nodes.end())
            continue;
        const auto& [node, tag] = *cell++;
        marker->transform().setPosition(node.position());
        marker->SetStatus(GetBuildingFootprintStatus(tag, node));
    }
}

bool WorldStructureBase::CanSpawn(Vector2 screenPos) {
    const Bounds bounds = GetBounds();
    // Tests the place under the pointer, not the one where the object stands now, and snaps it as
    // the placing would.
    Vector3 point = ServiceLocator::Get<InputManager>()->GetGroundPositionFromInputPosition(screenPos, liftHeight());
    if (snapToGrid())
        point = SnapToGrid(GetOffset(), bounds, point);
    _ghostNodes.clear();
    GetOccupiedNodes(point, _ghostNodes);
    return std::ranges::all_of(_ghostNodes,
                               [this](const auto& cell) { return CanPlaceOnNode(cell.second, cell.first); });
}

void WorldStructureBase::GetOccupiedNodes(OccupiedNodes& output) {
    GetOccupiedNodes(GetBounds().center, output);
}

void WorldStructureBase::GetOccupiedNodes(Vector3 worldPos, OccupiedNodes& output) {
    InitCollider();
    const Vector3 center = worldPos + GetOffset();
    for (const GridNode& node : GetNodesInRange(Bounds(center, GetSize())))
        output[node] = primaryGridTag();
    // Comes second so that the custom tags win over the solid block, as for a doorway cut into it.
    GetNodesFromFootprint(center, output);
}

void WorldStructureBase::GetNodesFromFootprint(Vector3 center, OccupiedNodes& output) const {
    const GridNode middle = WorldPosToGraphNode(SnapToGrid(center));
    if (!middle)
        return;
    const Vector2Int size = _customFootprint.gridSize();
    // Rows run southwards from here, so y falls as the row rises. A footprint of 4 by 3 round (10,
    // 10) starts at (8, 11) and covers x from 8 to 11 and y from 11 down to 9. With an even size,
    // the extra cell lies to the west or north.
    const Vector2Int northWest = middle.coordinates() + Vector2Int(-size.x / 2, size.y / 2);
    for (int column = 0; column < size.x; ++column) {
        for (int row = 0; row < size.y; ++row) {
            const int tag = _customFootprint.GetCell(column, row);
            if (const GridNode node = GetGridNodeByCoordinates(northWest.x + column, northWest.y - row);
                node && tag != 0)
                output[node] = tag;
        }
    }
}

bool WorldStructureBase::CanPlaceOnNode(int claimedTag, const GridNode& node) {
    constexpr int kForbidden =
        CreateTagMask({TAG_BRIDGE, TAG_WATER, TAG_VOID, TAG_MOUNTAIN_NODE, TAG_DOORWAY, TAG_UNWALKABLE_EMPTY_TILE});
    const int tag = node.tag();
    // An obscured tile goes over anything. A doorway may share its cell with a passable item or
    // another doorway, though doorways are forbidden ground for other claims.
    if (claimedTag == TAG_OBSCURED_TILE ||
        (claimedTag == TAG_DOORWAY && (tag == TAG_PASSABLE_ITEM || tag == TAG_DOORWAY)))
        return true;
    if (tag != TAG_PASSABLE_ITEM && tag != TAG_BLOCKING_STRUCTURE)
        return !IsInMask(tag, kForbidden);

    // The tag only says that something stands here, so its items decide: a single one that cannot
    // give way refuses the cell.
    WorldManager::Interactables items;
    ServiceLocator::Get<WorldManager>()->GetWorldInteractablesAtLocation(node, items);
    return std::ranges::all_of(
        items, [this](const Ref<IWorldInteractable>& item) { return CanDisplaceItemWhenPlacingDown(*item); });
}

bool WorldStructureBase::CanDisplaceItemWhenPlacingDown(IWorldInteractable& item) {
    const auto* placed = dynamic_cast<const WorldInteractable*>(&item);
    // Without a kind to upgrade from, the optional is empty and equals no name, so the last test
    // fails.
    return !placed || placed->canDrag() || placed->primaryGridTag() == TAG_GROUND ||
           GetIsUpgradedFromNameId() == placed->nameId();
}

BuildingFootprintStatus WorldStructureBase::GetBuildingFootprintStatus(int claimedTag, const GridNode& node) {
    if (!CanPlaceOnNode(claimedTag, node))
        return BuildingFootprintStatus::Invalid;
    switch (claimedTag) {
    case TAG_DOORWAY: return BuildingFootprintStatus::Displace;
    case TAG_OBSCURED_TILE: return BuildingFootprintStatus::Obscured;
    default: return BuildingFootprintStatus::Valid;
    }
}

std::optional<std::string_view> WorldStructureBase::GetIsUpgradedFromNameId() {
    // The name is looked up until it is found and then kept. The returned view points into the
    // cached string, so it must not outlive this building.
    if (!_cachedCanUpgradeFromNameId && _canUpgradeFrom) {
        if (const auto* item = _canUpgradeFrom->GetComponent<WorldInteractable>())
            _cachedCanUpgradeFromNameId = item->nameId();
    }
    return _cachedCanUpgradeFromNameId;
}

void WorldStructureBase::OnStopMoving(MovementStopCondition moveType) {
    WorldInteractableStatefulBase::OnStopMoving(moveType);
    PushOutWhatOverlaps();
    ClearBlockedNodes();
}

void WorldStructureBase::PushOutWhatOverlaps() {
    const Bounds bounds = GetBounds();
    for (const Ref<Collider>& collider : Physics::OverlapBox(bounds.center, bounds.extents)) {
        // Only items still in motion are handled here. Those that have settled are found by their
        // cells in ClearBlockedNodes.
        if (auto* item = collider->GetComponent<WorldInteractable>(); item && item->hasInit() && item->isMoving())
            item->DisplaceFromCollision(&transform(), true);
        if (auto* quimble = collider->GetComponent<Quimble>())
            MoveAside(*quimble, transform().position());
    }
}

void WorldStructureBase::ClearBlockedNodes() {
    OccupiedNodes nodes;
    GetOccupiedNodes(nodes);
    WorldManager::Interactables claimants;
    for (const auto& [node, tag] : nodes) {
        // Doorways and obscured tiles evict nobody; only solid cells do.
        if (tag == TAG_BLOCKING_STRUCTURE)
            _worldManager->GetWorldInteractablesAtLocation(node, claimants);
    }

    // An item that covers four of the cells is found four times, and the set reduces it to one, so
    // that it is displaced or removed once.
    for (const Ref<IWorldInteractable>& claimant :
         OrderedSet<Ref<IWorldInteractable>>(claimants.begin(), claimants.end())) {
        auto* item = claimant.As<WorldInteractable>();
        // Dealing with an earlier claimant may already have removed this one.
        if (!item || item == this || item->isRemoved())
            continue;
        if (item->canDrag())
            item->DisplaceFromCollision(nullptr, true);
        else if (GetIsUpgradedFromNameId() == item->nameId())
            _worldManager->RemoveItem(*item);
        else
            item->OnWorldInteractableCollisionEvent(*this);
    }
}

bool WorldStructureBase::CanQuimbleInteractWith(Quimble& quimble) {
    return !IsPolluted() && WorldInteractableStatefulBase::CanQuimbleInteractWith(quimble);
}

bool WorldStructureBase::CanQuimbleDragDropInteract(Quimble& quimble) {
    const Ref<QuimbleBaseEvaluator> evaluator =
        _quimbleDragOntoActivityEvaluator ? _quimbleDragOntoActivityEvaluator : _interactionEvaluator;
    // Without an interaction state the drop is refused, and OnQuimbleDroppedEvent relies on that
    // when it later dereferences the state.
    return _interactionState && !IsPolluted() && evaluator && evaluator->Evaluate(quimble);
}

bool WorldStructureBase::OnQuimbleDroppedEvent(Quimble& quimble) {
    if (!CanQuimbleDragDropInteract(quimble) || !quimble.TryForceInteractWith(*this))
        return false;
    // The callback holds its own reference to the state and does not touch the building, so it
    // enters the state that was set at the drop.
    quimble.animationHelper().SetDown(
        Bind(&quimble, [&quimble, action = _interactionState] { quimble.ChangeToState(*action); }));
    return true;
}

void WorldStructureBase::ApplyScrubAndRemoveIfClean() {
    // The tick is added before the comparison: with _scrubTicksToClean at 3, the third scrub
    // cleans it. IsPolluted also ensures that there is a record to write to.
    if (IsPolluted() && ++_state->scrubTicks >= _scrubTicksToClean)
        SetPolluted(false);
}

void WorldStructureBase::OnPollutedStateChanged(bool oldValue, bool newValue) {
    WorldInteractableStatefulBase::OnPollutedStateChanged(oldValue, newValue);
    // Fired for real changes only, because PollutionManager adds or subtracts one building for
    // each event.
    if (oldValue != newValue)
        ActionHelper::FireAction(onPollutionStateChanged, *this);
    // Also for one that is restored polluted.
    if (oldValue || newValue)
        UpdateSpriteState();
}

void WorldStructureBase::SetActiveState(bool isActive) {
    _isActiveState = isActive;
    UpdateSpriteState();
}

Sprite* WorldStructureBase::SpriteFor(std::size_t renderer) const {
    const std::vector<Ref<Sprite>>& special = IsPolluted() ? _pollutedSprites : _activeSprites2;
    // A list that is too short falls back to the primary sprite: with three renderers and two
    // polluted sprites, the third keeps its normal look. A polluted building in use does not fall
    // back to the active sprites.
    if ((IsPolluted() || _isActiveState) && renderer < special.size())
        return special[renderer].Get();
    return renderer < _primarySprites.size() ? _primarySprites[renderer].Get() : nullptr;
}

void WorldStructureBase::UpdateSpriteState() {
    for (std::size_t i = 0; i < _primarySpriteObjects.size(); ++i) {
        // An empty entry leaves the renderer with the sprite it has.
        if (Sprite* sprite = SpriteFor(i); sprite && _primarySpriteObjects[i])
            _primarySpriteObjects[i]->setSprite(sprite);
    }
}

void WorldStructureBase::InitCustomFootprintFromCollider() {
    const Collider* collider = GetComponent<Collider>();
    const Vector2Int solid = collider ? BoundsToGridSize(collider->bounds()) : Vector2Int::zero;
    if (solid.x == 0 || solid.y == 0) {
        Log::Error("The collider cannot be parsed unless the template is open in the editor.", this);
        return;
    }

    const Vector2Int least = solid + Vector2Int(2, 2);
    const Vector2Int current = _customFootprint.gridSize();
    // At least one free cell is kept on each side of the solid block. A solid of 3 by 2 needs 5 by
    // 4, and its block then fills columns 1 to 3 and rows 1 to 2. If either side of the current
    // grid is too small, both are replaced, so 9 by 3 becomes 5 by 4.
    const Vector2Int size = current.x < least.x || current.y < least.y ? least : current;
    const RectInt block((size - solid) / 2, solid);
    _customFootprint.Resize(size.x, size.y);
    for (int column = block.xMin(); column < block.xMax(); ++column) {
        for (int row = block.yMin(); row < block.yMax(); ++row)
            _customFootprint.SetCell(column, row, TAG_BLOCKING_STRUCTURE);
    }
}

void WorldStructureBase::OnDrawGizmos(bool isSelected) {
    // Draws the footprint only before the building is set up, round the box collider's centre or,
    // without one, the object's own position.
    if (!hasInit() && InitPathingForEditorMode()) {
        const BoxCollider* box = GetComponent<BoxCollider>();
        OccupiedNodes cells;
        GetNodesFromFootprint(transform().position() + (box ? box->center() : Vector3::zero), cells);
        for (const auto& [node, tag] : cells) {
            DebugShapes::setColor(GridGraph::TagColor(tag).WithAlpha(kGizmoOpacity));
            DebugShapes::DrawCube(node.position(), kGizmoCellSize);
        }
    }
    WorldInteractableStatefulBase::OnDrawGizmos(isSelected);
}

} // namespace Tarn
