#pragma once

#include "framework/scene/TriggerAction.h"
#include "game/world/items/WorldInteractableStateful.h"

namespace Tarn {

/// A small item, whatever its record: it takes one node, can be lifted, and is lost in water and in the void.
class WorldObjectBase : public WorldInteractableStatefulBase {
    REFLECTED(WorldObjectBase, WorldInteractableStatefulBase);

public:
    int primaryGridTag() const override;
    std::string_view layerName() const override { return "Interactable"; }
    bool isGloballyVisible() const override { return false; }
    int globallyVisibleTileDistance() const override { return 0; }
    bool attemptInteractionIfNoPath() const override { return false; }
    bool snapToGrid() const override { return false; }
    float liftHeight() const override { return _liftHeight; }
    bool pauseNearbyQuimblesDuringSpawn() const override { return false; }
    float pauseNearbyQuimblesDuringSpawnRadius() const override { return 0; }
    bool canDrag() const override { return true; }
    bool CanDestroyWithHammer() const override { return _canDestroyWithHammer && !isMoving() && !isDragging(); }
    bool CanHitWithAxe() const override { return false; }
    bool CanSpawn(Vector2) override { return true; }

    /// Whether the player has ever lifted it.
    bool GetHasMoved() const { return _state->hasMoved; }

    void GetOccupiedNodes(OccupiedNodes& output) override;
    void OnStartDrag(const RaycastHit& hit, bool isGroupDrag) override;
    bool OnQuimbleDroppedEvent(Quimble&) override { return false; }
    /// May crush a creature, and answers false.
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;

protected:
    void OnStopMoving(MovementStopCondition moveType) override;
    bool OnGroundCollisionEvent() override;
    bool IsFallingCollision() const;

    float _liftHeight = 2;
    bool _killQuimbleOnImpact = false;
    Ref<Murmel::AudioAsset> _crushQuimbleAudio;
    bool _canQuimblePathThrough = false;
    SharedIntReference _incrementOnHasMoved;
    Ref<Murmel::AudioAsset> _dropInWaterAudio;
    /// Whether losing it gives gems back, and how many.
    bool _spawnDooberOnOutOfBounds = false;
    int _spawnDooberAmountOnOutOfBounds = 2;
    TriggerActions _actionOnWaterImpact;
    TriggerActions _actionOnVoidImpact;
    Ref<SceneObject> _waterImpactParticles;
    Ref<SceneObject> _voidImpactParticles;

private:
    bool LandOnSolidGround(const GridNode& node);
    void FallIntoWater();
    void FallIntoVoid();
    void BeLost();

    bool _placedOnGroundForFirstTime = false;
};

/// The base of a small item whose record is a `T`.
template <class T>
class BaseWorldObject : public WorldInteractableStateful<T, WorldObjectBase> {
    REFLECTED_TEMPLATE(BaseWorldObject, WorldInteractableStateful<T, WorldObjectBase>) {}
};

/// A small item that saves nothing of its own.
class WorldObject : public BaseWorldObject<WorldInteractableStateBase> {
    REFLECTED(WorldObject, BaseWorldObject<WorldInteractableStateBase>);
};

} // namespace Tarn
