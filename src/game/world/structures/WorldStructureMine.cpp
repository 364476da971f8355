/*
 * Ties a mine to the mountain node beneath it and shows how many of its creatures are at work.
 * Before placement, the node under the snapped pointer position decides whether it can spawn; once
 * it stops moving, the node under its bounds is looked up again, remembered and notified. Teardown
 * notifies that node of the removal. Separately, changes in occupancy set the mining flag and
 * reveal miner visuals in proportion to the working creatures.
 */
#include "game/world/structures/WorldStructureMine.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/GridNode.h"
#include "engine/render/ParticleSystem.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/ui/readouts/CapacityReadouts.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/structures/WorldStructureMountainNode.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldStructureMine) {
    type.Field("_capacityUI", &WorldStructureMine::_capacityUI)
        .Field("_placedOnNodeEffect", &WorldStructureMine::_placedOnNodeEffect)
        .Field("_minerVisuals", &WorldStructureMine::_minerVisuals)
        .Field("_onFailMinePlacementEvent", &WorldStructureMine::_onFailMinePlacementEvent)
        .Field("_onSucceedMinePlacementEvent", &WorldStructureMine::_onSucceedMinePlacementEvent);
}

void WorldStructureMine::Setup(WorldManager& worldManager, bool existingSceneObject,
                               const Shared<WorldInteractableStateBase>& stateData) {
    OccupiableStructure::Setup(worldManager, existingSceneObject, stateData);
    if (_capacityUI)
        _capacityUI->Setup(*this);
}

void WorldStructureMine::Teardown() {
    if (_mountainNode)
        _mountainNode->OnStructureRemoved();
    // A mine torn down before loading has finished may still be waiting for this event, which
    // would otherwise call into it later.
    if (_worldManager)
        _worldManager->onAllWorldInteractablesLoaded.Remove(this, &WorldStructureMine::CheckForMountainNode);
    OccupiableStructure::Teardown();
}

void WorldStructureMine::TeardownGhost() {
    OccupiableStructure::TeardownGhost();
    // The failure event depends on its still being a ghost after the base class has finished its
    // own teardown.
    if (isGhost())
        _onFailMinePlacementEvent.FireEvent();
}

void WorldStructureMine::SetPaused(bool doPause) {
    OccupiableStructure::SetPaused(doPause);
    for (const Ref<SceneObject>& miner : _minerVisuals) {
        // Entries may be empty or lack an animator, and those are passed over.
        if (auto* animator = miner ? miner->GetComponent<SpriteAnimator>() : nullptr)
            animator->setEnabled(!doPause);
    }
}

bool WorldStructureMine::CanSpawn(Vector2 screenPos) {
    if (!OccupiableStructure::CanSpawn(screenPos))
        return false;
    const std::optional<Vector3> ground =
        ServiceLocator::Get<InputManager>()->TryGetGroundPositionFromInputPosition(screenPos, liftHeight());
    // The position is snapped first so that the test covers the very cells that the mine would
    // occupy, not those around the raw pointer position. Without a ground position there is no
    // spawning.
    return ground && GetOverlappingMountainNode(PathingUtility::SnapToGrid(GetOffset(), GetBounds(), *ground));
}

bool WorldStructureMine::CanPlaceOnNode(int claimedTag, const GridNode& node) {
    // This widens the base rule: mountain cells are accepted outright, and all others are judged
    // as for any occupiable structure.
    return node.tag() == PathingUtility::TAG_MOUNTAIN_NODE || OccupiableStructure::CanPlaceOnNode(claimedTag, node);
}

bool WorldStructureMine::CanDisplaceItemWhenPlacingDown(IWorldInteractable& item) {
    return dynamic_cast<WorldStructureMountainNode*>(&item) ||
           OccupiableStructure::CanDisplaceItemWhenPlacingDown(item);
}

WorldStructureMountainNode* WorldStructureMine::GetOverlappingMountainNode(Vector3 position) {
    OccupiedNodes nodes;
    GetOccupiedNodes(position, nodes);

    WorldManager::Interactables items;
    const Ref<WorldManager> world = ServiceLocator::Get<WorldManager>();
    for (const auto& [node, tag] : nodes) {
        // Doorway cells do not count, so a mountain node that lies under the doorway alone does
        // not make a valid site.
        if (tag != PathingUtility::TAG_DOORWAY)
            world->GetWorldInteractablesAtLocation(node, items);
    }
    for (const Ref<IWorldInteractable>& item : items) {
        if (auto* mountain = item.As<WorldStructureMountainNode>())
            return mountain;
    }
    return nullptr;
}

void WorldStructureMine::OnStopMoving(MovementStopCondition moveType) {
    OccupiableStructure::OnStopMoving(moveType);
    // During loading the mountain node may not be there yet, so the lookup is put off until
    // everything has been loaded. The same handler then runs, with its effect and success event.
    if (_worldManager->allWorldInteractablesLoaded())
        CheckForMountainNode();
    else
        _worldManager->onAllWorldInteractablesLoaded.Add(this, &WorldStructureMine::CheckForMountainNode);
}

void WorldStructureMine::CheckForMountainNode() {
    _mountainNode = GetOverlappingMountainNode(GetBounds().center);
    // With no node beneath, neither the effect nor the success event is set off.
    if (!_mountainNode)
        return;
    _mountainNode->OnStructureAdded();
    Feedback::SetPlaying(_placedOnNodeEffect, true);
    _onSucceedMinePlacementEvent.FireEvent();
}

void WorldStructureMine::ShowOccupied(bool isOccupied) {
    _isMining = isOccupied;
    SetActiveState(isOccupied);

    const float ratio = GetWorkingRatio();
    // Each visual has a threshold of its index over their number, and the comparison is strict, so
    // none shows at a ratio of 0. With four visuals and a ratio of 0.5, the thresholds 0 and 0.25
    // are passed but 0.5 is not, and two show. The casts keep the division from being cut to whole
    // numbers.
    for (std::size_t i = 0; i < _minerVisuals.size(); ++i)
        Feedback::SetActive(_minerVisuals[i], ratio > static_cast<float>(i) / static_cast<float>(_minerVisuals.size()));
}

float WorldStructureMine::GetWorkingRatio() const {
    // Without a coordinator or any places the ratio is 0, which also avoids dividing by zero.
    if (!_activityCoodinator || _activityCoodinator->maxMemberCount() <= 0)
        return 0;
    int working = 0;
    for (const Ref<Quimble>& member : _activityCoodinator->members())
        working += member && _activityCoodinator->GetStatus(*member) == QuimbleGroupCoordinatorStatus::Ready ? 1 : 0;
    return static_cast<float>(working) / static_cast<float>(_activityCoodinator->maxMemberCount());
}

} // namespace Tarn
