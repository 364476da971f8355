/*
 * Carries the placement ghost from its spawn to its placing or removal, and keeps the outlines of
 * what a tool hovers over. Input just stores a screen position; the update turns it into a ground
 * point, moves the ghost and stores whether the place is valid, which the next input call reads.
 * `_ghost`, `_ghostScreenPos` and `_ghostPositionValid` hold that state between calls. The ghost
 * camera has to exist before a ghost is spawned or removed.
 */
#include "engine/render/Camera.h"
#include "framework/core/ObjectPool.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/sprites/BuildingFootprintHelper.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/tools/WorldTool.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// Without a creature manager there is nothing to release, which lets `RemoveGhost` run when that
// service is gone.
void ReleaseMoveLockedQuimbles() {
    if (const Ref<QuimbleManager> quimbles = ServiceLocator::Get<QuimbleManager>())
        quimbles->ClearAllMoveLockedQuimbles();
}

} // namespace

void WorldManager::CreateGhostCamera() {
    Camera& mainCamera = *CameraUtility::mainCamera();
    _ghostCamera = SceneObject::Create("Ghost Camera", &mainCamera.transform()).AddComponent<Camera>();
    _ghostCamera->setIsOrthographic(true);
    _ghostCamera->setOrthographicSize(mainCamera.orthographicSize());
    _ghostCamera->setCullingMask(LayerMask::Named({"Ghost"}));
    _ghostCamera->setIsOverlay(true);
    _ghostCamera->setEnabled(false);
    // The main camera draws each layer but the ghost's, so a ghost is drawn once, by the overlay.
    // This replaces the mask that the main camera had, and needs the ghost camera's mask to be set
    // already.
    mainCamera.setCullingMask(~_ghostCamera->cullingMask());
    mainCamera.stack().push_back(_ghostCamera);
}

void WorldManager::DestroyGhostCamera() {
    if (!_ghostCamera)
        return;
    // The main camera may be gone first; if it is not, its stack must not keep the destroyed
    // camera.
    if (const Ref<Camera> mainCamera = CameraUtility::mainCamera())
        std::erase(mainCamera->stack(), _ghostCamera);
    Destroy(_ghostCamera->sceneObject());
}

Ref<IItemDataDraggable> WorldManager::SpawnGhost(const SceneObject& original, Vector2 screenPos) {
    if (!original.GetComponent<IItemDataDraggable>())
        throw InvalidArgument(Format("{0} is the template of neither an item nor a tool.", original));

    // Comes after the check, so a bad template leaves the held ghost alone, and before the camera
    // is enabled, as it disables it. Listeners of `onGhostEnd` get a zero position here.
    RemoveGhost(Vector2::zero);
    _ghostCamera->setEnabled(true);
    const Ref<IItemDataDraggable> ghost = CreateInstance(original).GetComponent<IItemDataDraggable>();
    ghost->SetupGhost();
    _ghost = ghost;
    _ghostScreenPos = screenPos;
    UpdateGhostWorldPosition();
    // A tool may have ended the ghost during that update, so the local reference is returned and
    // not `_ghost`.
    return ghost;
}

void WorldManager::UpdateGhostWorldPosition() {
    _ghostPositionValid = false;
    if (!_ghost)
        return;

    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    _ghostCamera->setOrthographicSize(input->GetRawZoomValue());
    if (const std::optional<Vector3> ground = input->TryGetGroundPositionFromInputPosition(_ghostScreenPos)) {
        const Vector3 point = SnapIfNeeded(*_ghost, *ground);
        // The lift height replaces the ground's: for a ghost that does not snap, ground at (3, 1,
        // 5) and a lift of 2 give (3, 2, 5).
        _ghost->transform().setPosition({point.x, _ghost->liftHeight(), point.z});
        if (_ghost->pauseNearbyQuimblesDuringSpawn())
            ServiceLocator::Get<QuimbleManager>()->UpdateMoveLockedQuimbles(
                point, _ghost->pauseNearbyQuimblesDuringSpawnRadius());
        if (auto* tool = _ghost.As<WorldTool>())
            tool->DoUpdateAction(_ghostScreenPos);
    }
    // What a tool does may end the ghost.
    _ghostPositionValid = _ghost && _ghost->UpdateGhostState(_ghostScreenPos);
}

bool WorldManager::UpdateGhost(Vector2 screenPos) {
    _ghostScreenPos = screenPos;
    return _ghostPositionValid;
}

std::optional<Vector3> WorldManager::CanPlaceGhost(Vector2 screenPos) const {
    // A pointer over the UI rules out an item but not a tool, and `CanSpawn` is then not asked.
    if (!_ghost || (InputManager::IsOverUI(screenPos) && !_ghost.As<WorldTool>()) || !_ghost->CanSpawn(screenPos))
        return std::nullopt;
    return ServiceLocator::Get<InputManager>()->TryGetGroundPositionFromInputPosition(screenPos);
}

bool WorldManager::TryPlaceGhost(Vector2 screenPos) {
    const std::optional<Vector3> ground = CanPlaceGhost(screenPos);
    if (!ground) {
        RemoveGhost(screenPos);
        return false;
    }

    ReleaseMoveLockedQuimbles();
    // The ghost object itself becomes the item; no second copy is made. Its point is worked out
    // from this `screenPos`, not from where the last update left it.
    if (auto* item = _ghost.As<WorldInteractable>()) {
        const Vector3 point = SnapIfNeeded(*item, *ground);
        item->IncrementPlacedCount();
        SetupWorldInteractable(*item, {point.x, item->liftHeight(), point.z}, nullptr);
    } else if (auto* tool = _ghost.As<WorldTool>()) {
        tool->DoAction(screenPos);
    }

    // Setting up the item or running the tool may have ended the ghost already. The object is not
    // destroyed here: an item now stands in the world, and a tool's object goes in
    // `OnToolComplete` if asked.
    if (_ghost)
        _ghost->TeardownGhost();
    _ghostCamera->setEnabled(false);
    _ghost = nullptr;
    return true;
}

// Without a ghost this still releases the locked creatures and turns the camera off.
void WorldManager::RemoveGhost(Vector2 screenPos) {
    if (const Ref<IItemDataDraggable> ghost = _ghost) {
        // Listeners run before the teardown, while `_ghost` is still set.
        ActionHelper::FireAction(onGhostEnd, *ghost, screenPos);
        ghost->TeardownGhost();
        Destroy(ghost->sceneObject());
    }
    _ghost = nullptr;
    ReleaseMoveLockedQuimbles();
    _ghostCamera->setEnabled(false);
}

bool WorldManager::UpdateHighlightedItems(const Interactables& newItems) {
    const bool wasHovering = !_highlightedItems.empty();
    const bool itemsChanged = wasHovering && HaveHoveredItemsChanged(newItems);
    if (!wasHovering && !newItems.empty())
        ActionHelper::FireAction(onItemsHoveredBegin, newItems);
    else if (itemsChanged && newItems.empty())
        ActionHelper::FireAction(onItemsHoveredEnd);
    else if (itemsChanged)
        ActionHelper::FireAction(onItemsHoveredChanged, newItems);

    // Items that stay hovered are switched off and on again. The events above have fired by now,
    // so their listeners run before the outlines change.
    ClearHighlightedItems();
    for (const Ref<IWorldInteractable>& item : newItems) {
        if (item && std::ranges::find(_highlightedItems, item) == _highlightedItems.end()) {
            _highlightedItems.push_back(item);
            item->SetHovered(true);
        }
    }
    return itemsChanged;
}

bool WorldManager::HaveHoveredItemsChanged(const Interactables& newItems) const {
    // Order does not matter: {A, B} against {B, A} is unchanged, while {A, B} against {B, C} has
    // the same size but lacks A. An old item whose reference has become empty counts as a change.
    const auto isStillHovered = [&](const Ref<IWorldInteractable>& old) {
        return old && std::ranges::any_of(newItems, [&](const Ref<IWorldInteractable>& item) {
                   return item && item->uid() == old->uid();
               });
    };
    return newItems.size() != _highlightedItems.size() || !std::ranges::all_of(_highlightedItems, isStillHovered);
}

void WorldManager::ClearHighlightedItems() {
    for (const Ref<IWorldInteractable>& item : _highlightedItems) {
        if (item)
            item->SetHovered(false);
    }
    _highlightedItems.clear();
}

void WorldManager::OnToolComplete(WorldTool& tool, bool destroyToolOnComplete) {
    if (tool.success())
        ActionHelper::FireAction(onWorldToolCompletedSuccess, tool);
    if (destroyToolOnComplete)
        Destroy(tool.sceneObject());
}

// A marker claimed here has to go back through `RemoveBuildingFootprint` before the pool can hand
// it out again.
Ref<BuildingFootprintHelper> WorldManager::CreateBuildingFootprintObject() {
    return _buildingFootprint->Claim<BuildingFootprintHelper>();
}

void WorldManager::RemoveBuildingFootprint(const Ref<BuildingFootprintHelper>& obj) {
    if (obj)
        _buildingFootprint->Return(obj->sceneObject());
}

} // namespace Tarn
