/*
 * Runs a tool from ghost to use. While it is dragged as a ghost, its targets are found,
 * highlighted and shown by the sprite animation; held tools may also act on each move; on release
 * DoAction performs the use and reports success. Subclasses supply the targets and the action, and
 * the shared searches here look by hitbox or by grid node. The world manager fetched in SetupGhost
 * is needed by the later steps, including Complete.
 */
#include "game/world/tools/WorldTool.h"

#include "engine/math/Vector.h"
#include "engine/navigation/GridNode.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "framework/core/GameObjectExtensions.h"
#include "framework/runtime/ActionHelper.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/WorldStructureGapingMaw.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldTool) {
    type.Field("_nameId", &WorldTool::_nameId)
        .Field("_snapToGrid", &WorldTool::_snapToGrid)
        .Field("_pauseNearbyQuimblesDuringSpawn", &WorldTool::_pauseNearbyQuimblesDuringSpawn)
        .Field("_pauseNearbyQuimblesDuringSpawnRadius", &WorldTool::_pauseNearbyQuimblesDuringSpawnRadius)
        .Field("_handleUpdateAction", &WorldTool::_handleUpdateAction)
        .Field("_toolRadius", &WorldTool::_toolRadius)
        .Field("_eventOnToolUse", &WorldTool::_eventOnToolUse)
        .Field("_materialHelpers", &WorldTool::_materialHelpers)
        .Field("_incrementOnSuccess", &WorldTool::_incrementOnSuccess)
        .Field("_spriteAnimator", &WorldTool::_spriteAnimator)
        .Field("_animationName", &WorldTool::_animationName)
        .Field("_spriteRenderer", &WorldTool::_spriteRenderer)
        .Field("_defaultSprite", &WorldTool::_defaultSprite)
        .Field("_pointerPosition", &WorldTool::_pointerPosition)
        .Field("_updateHighlightsOnUpdate", &WorldTool::_updateHighlightsOnUpdate);
}

void WorldTool::SetupGhost() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    GameObjectExtensions::SetLayerRecursively(sceneObject(), Layers::Find("Ghost"));
}

void WorldTool::TeardownGhost() {
    _worldManager->ClearHighlightedItems();
}

bool WorldTool::UpdateGhostState(Vector2 screenPos) {
    _lastDragTouchPos = screenPos;
    const Vector2 pointer = GetPointerScreenPos(screenPos);
    ActionHelper::FireAction(onScreenUpdate, pointer);

    const bool isValid = !InputManager::IsOverUI(pointer) && CanSpawn(pointer);
    // Stays empty when the place is not valid, so the update below is also what clears old
    // highlights.
    Targets targets;
    if (isValid) {
        GetValidTargets(pointer, targets);
        if (targets.empty())
            TryTargetMaw(pointer, targets);
    }
    // The stop comes before the start, so that when both happen the animation is rewound and then
    // plays for the new targets.
    if (_worldManager->UpdateHighlightedItems(targets))
        StopAnimation();
    if (!targets.empty())
        StartAnimation();

    for (const Ref<SpriteMaterialHelper>& helper : _materialHelpers) {
        if (helper)
            isValid ? helper->SetGhostValid() : helper->SetGhostInvalid();
    }
    return isValid;
}

void WorldTool::DoUpdateInternal() {
    // Looks again without a new touch, as targets may move under a tool held still. Before
    // SetupGhost there is no world manager and nothing is done.
    if (_updateHighlightsOnUpdate && _worldManager)
        UpdateGhostState(_lastDragScreenPos);
}

void WorldTool::DoUpdateAction(Vector2 screenPos) {
    if (!_handleUpdateAction)
        return;

    _lastDragTouchPos = screenPos;
    const Vector2 pointer = GetPointerScreenPos(screenPos);
    Targets targets;
    GetValidTargets(pointer, targets);
    DoUpdateActionInternal(pointer, targets);
    // Stored last, because DoUpdateActionInternal measures its stroke from the previous position.
    _lastDragScreenPos = pointer;
}

void WorldTool::DoAction(Vector2 screenPos) {
    _lastDragTouchPos = screenPos;
    const Vector2 pointer = GetPointerScreenPos(screenPos);
    GameObjectExtensions::SetLayerRecursively(sceneObject(), Layers::Find("Tool"));
    for (const Ref<SpriteMaterialHelper>& helper : _materialHelpers) {
        if (helper)
            helper->SetDefaultColor();
    }

    Targets targets;
    GetValidTargets(pointer, targets);
    _success = DoActionInternal(pointer, targets);
    // The maw gets the tool only if the list is still empty after the action, and this counts as
    // success even when the action itself returned false. TryTargetMaw returns a point only after
    // adding the maw, so the front entry is one.
    if (const std::optional<Vector3> toolPoint = targets.empty() ? TryTargetMaw(pointer, targets) : std::nullopt) {
        targets.front().As<WorldStructureGapingMaw>()->OnToolUsed(*this, *toolPoint);
        _success = true;
    }

    if (_success) {
        Feedback::Increment(_incrementOnSuccess);
        _eventOnToolUse.FireEvent();
    }
    // Fired on failure too, since listeners such as the radius ring use it to clean up.
    ActionHelper::FireAction(onDoAction);
}

void WorldTool::Complete(bool destroyToolOnComplete) {
    _worldManager->OnToolComplete(*this, destroyToolOnComplete);
}

// Must be started as a routine on the tool, which has to last through the wait; the axe and the
// hammer use this to let their effects play.
Routine WorldTool::IEDelayKill(float seconds) {
    co_yield Delay{seconds};
    Complete(true);
}

Vector2 WorldTool::GetPointerScreenPos(Vector2 touchScreenPos) const {
    // A tool with its own pointer ignores the touch and works from where that pointer appears on
    // screen, so the tool must already have been moved into place.
    return _pointerPosition ? CameraUtility::mainCamera()->WorldToScreenPoint(_pointerPosition->position()).xy()
                            : touchScreenPos;
}

Vector3 WorldTool::workingPoint() const {
    return (_pointerPosition ? *_pointerPosition : transform()).position();
}

WorldTool::Targets WorldTool::GetObjectsInReach(Vector2 screenPos) const {
    Targets found;
    for (const Ref<IWorldInteractable>& hit :
         ServiceLocator::Get<InputManager>()->GetWorldInteractablesByHitbox(screenPos, _toolRadius)) {
        const auto* item = hit.As<WorldInteractable>();
        // Leaves out items already marked as removed and repeated hits, keeping the order in which
        // they were found.
        if (!(item && item->isRemoved()) && std::ranges::find(found, hit) == found.end())
            found.push_back(hit);
    }
    return found;
}

WorldTool::Targets WorldTool::GetObjectsByGroundLoc(Vector2 screenPos) const {
    Targets found;
    const std::optional<Vector3> ground =
        ServiceLocator::Get<InputManager>()->TryGetGroundPositionFromInputPosition(screenPos);
    // The list stays empty when the point gives no usable node.
    if (const GridNode node = ground ? PathingUtility::WorldPosToGraphNode(*ground) : GridNode())
        _worldManager->GetWorldInteractablesAtLocation(node, found);
    return found;
}

// Adds the maw to the targets and returns the touching point, or does neither. Only the first maw
// in reach is considered.
std::optional<Vector3> WorldTool::TryTargetMaw(Vector2 screenPos, Targets& targets) const {
    for (const Ref<IWorldInteractable>& candidate : GetObjectsInReach(screenPos)) {
        const auto* maw = candidate.As<WorldStructureGapingMaw>();
        if (!maw)
            continue;

        const Vector3 ground = ServiceLocator::Get<InputManager>()->GetGroundPositionFromInputPosition(screenPos);
        // The point in the tool's circle that is nearest the maw's centre. With radius 2 and the
        // centre 5 away it lies 3 short of it; with the centre 1 away it is the centre itself.
        const Vector3 toolPoint = Vector3::MoveTowards(ground, maw->GetMawCenter(), _toolRadius);
        if (!maw->PointIsTouchingMaw(toolPoint))
            break;
        targets.push_back(candidate);
        return toolPoint;
    }
    return std::nullopt;
}

void WorldTool::StartAnimation() {
    if (!_spriteAnimator || _animationName.empty())
        return;
    // Runs on every ghost update that has targets, so a playing animation must not restart. Resume
    // undoes the pause from StopAnimation.
    _spriteAnimator->PlayIfNotPlaying(_animationName, 0);
    _spriteAnimator->Resume();
}

void WorldTool::StopAnimation() {
    if (!_spriteAnimator || !_defaultSprite)
        return;
    _spriteAnimator->Pause();
    _spriteAnimator->SetCurrentAnimationTime(0);
    // The default sprite is put back after the rewind, so that it is what shows while the animator
    // is paused.
    _spriteRenderer->setSprite(_defaultSprite);
}

} // namespace Tarn
