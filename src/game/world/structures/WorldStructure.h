#pragma once

#include "game/world/items/WorldInteractableStateful.h"
#include "game/world/structures/BuildingFootprintStatus.h"
#include "game/world/structures/IWorldStructure.h"
#include "game/world/utility/Array2D.h"
#include "game/world/utility/GridTags.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Tarn {

class BuildingFootprintHelper;

/// A building, whatever its record: it stands on whole cells, never moves, and clears its ground when it is put down.
class WorldStructureBase : public WorldInteractableStatefulBase, public IWorldStructure {
    REFLECTED(WorldStructureBase, WorldInteractableStatefulBase, IWorldStructure);

public:
    int primaryGridTag() const override { return PathingUtility::TAG_BLOCKING_STRUCTURE; }
    std::string_view layerName() const override { return "Structure"; }
    bool isGloballyVisible() const override { return static_cast<bool>(_interactionState); }
    int globallyVisibleTileDistance() const override { return _visibilityTileDistance; }
    bool attemptInteractionIfNoPath() const override { return _attemptInteractionIfNoPath; }
    bool snapToGrid() const override { return true; }
    float liftHeight() const override { return 0; }
    bool pauseNearbyQuimblesDuringSpawn() const override { return false; }
    float pauseNearbyQuimblesDuringSpawnRadius() const override { return 0; }
    bool canDrag() const override { return false; }
    bool CanDestroyWithHammer() const override { return _canDestroyWithHammer; }
    bool CanHitWithAxe() const override { return _canDestroyWithAxe; }

    /// Sends its creatures away.
    void Teardown() override;

    void SetupGhost() override;
    void TeardownGhost() override;
    bool UpdateGhostState(Vector2 screenPos) override;
    bool CanSpawn(Vector2 screenPos) override;

    void GetOccupiedNodes(OccupiedNodes& output) override;
    /// Those that it would claim if it stood there.
    void GetOccupiedNodes(Vector3 worldPos, OccupiedNodes& output);
    virtual bool CanPlaceOnNode(int claimedTag, const GridNode& node);
    virtual bool CanDisplaceItemWhenPlacingDown(IWorldInteractable& item);
    BuildingFootprintStatus GetBuildingFootprintStatus(int claimedTag, const GridNode& node);
    /// The kind that it replaces when it is put down on it, if there is one.
    std::optional<std::string_view> GetIsUpgradedFromNameId();

    bool CanQuimbleInteractWith(Quimble& quimble) override;
    virtual bool CanQuimbleDragDropInteract(Quimble& quimble);
    bool OnQuimbleDroppedEvent(Quimble& quimble) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable&) override { return false; }

    void SetPolluted(bool isPolluted) final { WorldInteractableStatefulBase::SetPolluted(isPolluted); }
    bool CanBePolluted() const override { return _canBePolluted; }
    bool IsPolluted() const override { return _state && _state->isPolluted; }
    void ApplyScrubAndRemoveIfClean() override;
    /// Whether it shows the look of being in use. The polluted one comes first.
    void SetActiveState(bool isActive);

    void OnDrawGizmos(bool isSelected) override;

protected:
    void OnStopMoving(MovementStopCondition moveType) override;
    bool OnGroundCollisionEvent() override { return false; }
    void OnPollutedStateChanged(bool oldValue, bool newValue) override;

    int _visibilityTileDistance = 50;
    bool _attemptInteractionIfNoPath = false;
    /// Takes the place of the usual evaluator for a creature that is dropped on it.
    Ref<QuimbleBaseEvaluator> _quimbleDragOntoActivityEvaluator;
    Ref<SceneObject> _canUpgradeFrom;
    /// Tags to claim round its middle, from north to south; 0 leaves a cell as it is.
    Array2DPathfindingTag _customFootprint;
    bool _canBePolluted = true;
    /// The renderers whose sprites change, and for each its sprite in the three looks.
    std::vector<Ref<SpriteRenderer>> _primarySpriteObjects;
    std::vector<Ref<Sprite>> _primarySprites;
    std::vector<Ref<Sprite>> _pollutedSprites;
    std::vector<Ref<Sprite>> _activeSprites2;

private:
    void GetNodesFromFootprint(Vector3 center, OccupiedNodes& output) const;
    void MarkFootprint(const OccupiedNodes& nodes);
    void PushOutWhatOverlaps();
    void ClearBlockedNodes();
    Sprite* SpriteFor(std::size_t renderer) const;
    void UpdateSpriteState();
    void InitCustomFootprintFromCollider();

    bool _isActiveState = false;
    std::vector<Ref<BuildingFootprintHelper>> _footprintHelpers;
    /// Reused by the tests of every frame while it is a ghost.
    OccupiedNodes _ghostNodes;
    std::optional<std::string> _cachedCanUpgradeFromNameId;
};

/// The base of a building whose record is a `T`.
template <class T>
class BaseWorldStructure : public WorldInteractableStateful<T, WorldStructureBase> {
    REFLECTED_TEMPLATE(BaseWorldStructure, WorldInteractableStateful<T, WorldStructureBase>) {}
};

/// A building that saves nothing of its own.
class WorldStructure : public BaseWorldStructure<WorldInteractableStateBase> {
    REFLECTED(WorldStructure, BaseWorldStructure<WorldInteractableStateBase>);
};

} // namespace Tarn
