#pragma once

#include "engine/animation/Tween.h"
#include "engine/physics/Contacts.h"
#include "framework/scene/GameEventReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/world/core/IItemDataDraggable.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/input/InputTargets.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Renderer;
class Rigidbody;
} // namespace Engine

namespace Murmel {
class AudioAsset;
class AudioEvent;
} // namespace Murmel

namespace Tarn {

class FaceCamera;
class PoolManager;
class QuimbleBaseEvaluator;
class SpriteMaterialHelper;
class SpriteShadow;
class StructureTooltipDisplayHelper;
class WorldInteractableStateBase;
class WorldManager;

/// What ends an item's motion.
enum class MovementStopCondition {
    /// It was dropped, and stops when it lies on the ground.
    Gravity,
    /// It was kicked, and stops when it is slow.
    Horizontal,
};

/// The base of everything that lies or stands on the island. It can be tapped, lifted, tossed and kicked; it claims its
/// nodes while it rests; it offers creatures an activity; and before it is placed it serves as its own ghost.
///
/// The world manager sets it up, steps it and removes it. Concrete kinds derive from `BaseWorldObject` or
/// `BaseWorldStructure`.
class WorldInteractable : public Component,
                          public IWorldInteractable,
                          public IItemDataDraggable,
                          public ITappable,
                          public IDraggable,
                          public ICollisionHandler,
                          public ITriggerHandler {
    REFLECTED(WorldInteractable, Component, IWorldInteractable, IItemDataDraggable, ITappable, IDraggable,
              ICollisionHandler, ITriggerHandler);

public:
    SceneObject& sceneObject() const final { return Component::sceneObject(); }
    Transform& transform() const final { return Component::transform(); }
    const std::string& nameId() const final { return _nameId; }
    /// From the end of `Setup` on.
    bool hasInit() const { return _hasInit; }
    /// Whether it came with the scene.
    bool isExistingSceneObject() const { return _isExistingSceneObject; }
    bool isGhost() const { return _isGhost; }
    /// Whether the world manager has removed it. Its object then lasts until the end of the frame.
    bool isRemoved() const { return _isRemoved; }
    bool isMoving() const final { return _isMoving; }
    bool isDragging() const final { return _isDragging; }
    Ref<SpriteShadow> shadow() const { return _shadow; }

    /// The grid tag that it claims, and the layer that it is drawn in.
    virtual int primaryGridTag() const = 0;
    virtual std::string_view layerName() const = 0;
    /// Whether the player may lift its kind.
    virtual bool canDrag() const = 0;
    virtual bool CanDestroyWithHammer() const = 0;
    virtual bool CanHitWithAxe() const = 0;
    virtual bool CanDestroyWithExplosion() const { return _canDestroyWithExplosion; }
    float GetHoldTimeMultiplier() const override { return _holdTimeMultiplier; }

    /// Once it is registered and in its place. It restores itself from `stateData`, if there is one, and rests or
    /// falls.
    virtual void Setup(WorldManager& worldManager, bool existingSceneObject,
                       const Shared<WorldInteractableStateBase>& stateData);
    virtual void Teardown();
    /// It is about to be blown up or built over.
    virtual void HandleForcedRemovalEffects();
    virtual void SetPaused(bool doPause);
    /// The record itself; empty leaves it out of the save.
    virtual Shared<WorldInteractableStateBase> GetStateDataForSaving() = 0;

    void SetupGhost() override;
    void TeardownGhost() override {}
    bool UpdateGhostState(Vector2 screenPos) override;
    /// The player has placed it from the toolbar.
    void IncrementPlacedCount();

    /// On the ground round its position, without its offset.
    Bounds GetBounds() final;
    Vector3 GetOffset() const final { return _cachedBounds.center; }
    Vector3 GetSize() const { return _cachedBounds.size(); }
    bool IsInCollider(Vector3 point) const;

    Ref<QuimbleBaseAction> interactionState() const final { return _interactionState; }
    Ref<QuimbleGroupCoordinator> activityCoodinator() const final { return _activityCoodinator; }
    bool CanQuimbleInteractWith(Quimble& quimble) override;
    /// False without an evaluator.
    virtual bool MeetsInteractionEvaluateRequirements(Quimble& quimble);
    int GetInteractionPriority() const override { return _interactionPriority; }
    float GetFullnessScore() const override;

    bool CanTap() override { return static_cast<bool>(_tooltip); }
    void OnTap(const RaycastHit& hit) override;
    void SetHovered(bool isHovered) override;
    virtual void SetSelected(bool isSelected);
    virtual void SetColor(Color color);

    void PlayLiftSFX() const;
    void PlayImpactSFX() const;
    void PlayDestroySFX() const;
    /// Replaces the sound of its activity, and plays it.
    void SetPrimaryInteractionAudio(Ref<Murmel::AudioAsset> newAsset, bool playOnSet);

    bool CanStartDrag() override;
    void OnStartDrag(const RaycastHit& hit, bool isGroupDrag) override;
    void OnDrag(Vector3 groundPoint) final;
    void OnEndDrag(Vector3 groundPoint) override;

    virtual void DoFixedUpdate(float fixedDeltaTime);
    /// These three do nothing without a body. The last is a small hop.
    void EnablePhysics(bool enable, MovementStopCondition moveType = MovementStopCondition::Gravity);
    virtual void Kick(Vector3 direction, float force);
    void BounceAway();
    void Teleport(Vector3 position, bool updateBlockingNodes);
    /// Tosses it onto the node nearest to `collidingWith`, or else to itself, on which an item may lie.
    void DisplaceFromCollision(const Transform* collidingWith, bool updateOccupiedTiles);

    /// A creature has been dropped on its node. True when it takes over the landing.
    virtual bool OnQuimbleDroppedEvent(Quimble& quimble) = 0;
    /// It has met another. True when nothing more is to come of that.
    virtual bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) = 0;

    /// For tools: draws its creatures' places and, when it is selected, from where they can be reached.
    virtual void OnDrawGizmos(bool isSelected);

protected:
    virtual void OnEnable();
    virtual void Start() { InitCollider(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    /// Adopts the saved record, or makes one.
    virtual void SetOrCreateStateData(const Shared<WorldInteractableStateBase>& stateData) = 0;
    /// It has reached the ground. True when that has moved or removed it.
    virtual bool OnGroundCollisionEvent() = 0;
    virtual void OnStopMoving(MovementStopCondition moveType);
    virtual void AddBlockingNodes();
    virtual void RemoveBlockingNodes();

    /// Finds its parts, once.
    void InitCollider();
    /// Calls `visit` with each of its material helpers.
    template <class Visit>
    void ForEachMaterialHelper(Visit visit) const {
        for (const Ref<SpriteMaterialHelper>& helper : _materialHelpers) {
            if (SpriteMaterialHelper* found = helper.Get())
                visit(*found);
        }
    }

    std::string _nameId;
    /// The air's resistance to its level flight.
    float _dragForce = 1;
    /// How much of a toss's level speed it keeps.
    float _horizontalVelocityClamping = 0;
    Ref<SpriteShadow> _shadow;
    Ref<Murmel::AudioAsset> _impactAudio;
    Ref<Murmel::AudioAsset> _liftAudio;
    Ref<Murmel::AudioAsset> _primaryInteractionAudio;
    Ref<Murmel::AudioAsset> _destroySFX;
    std::vector<Ref<SpriteMaterialHelper>> _materialHelpers;
    Ref<SceneObject> _impactParticlesLocator;
    Ref<SceneObject> _impactParticlesTemplate;
    Ref<StructureTooltipDisplayHelper> _tooltip;
    bool _canDestroyWithHammer = false;
    bool _canDestroyWithAxe = false;
    bool _canDestroyWithExplosion = true;
    float _holdTimeMultiplier = 1;
    GameEventReference _onBeginDragging;
    /// Whether it expires, and after how many seconds of rest.
    bool _decayOverTime = false;
    float _decayTime = 0;
    int _maxQuimbleInteracting = 1;
    Ref<QuimbleBaseAction> _interactionState;
    Ref<QuimbleBaseEvaluator> _interactionEvaluator;
    int _interactionPriority = 0;
    /// Whether it invites the creatures nearby when it has been dropped.
    bool _announceInteractionOnStopMoving = false;
    SharedIntReference _numberPlaced;
    GameEventReference _onPlaceWorldObject;
    SharedBoolReference _canLift;
    Ref<SceneObject> _onExplodedEffect;
    Ref<SceneObject> _expireEffect;
    int _scrubTicksToClean = 15;

    /// The first on its own object, and the first other one.
    Ref<Collider> _collider;
    Ref<Collider> _physicsCollider;
    Ref<Rigidbody> _rigidBody;
    Ref<WorldManager> _worldManager;
    Ref<PoolManager> _poolManager;
    Own<QuimbleGroupCoordinator> _activityCoodinator;
    std::vector<Ref<Renderer>> _renderers;
    Shared<Murmel::AudioEvent> _primaryInteractionSFX;

private:
    friend class WorldManager;

    void SetRendererLayer(std::string_view layer) const;
    void BeginMotion(bool wasGhost);
    bool IsContactingGround() const;
    void SetFacesCamera(bool facesCamera) const;
    void AddDropMomentumForce(Vector3 velocity);
    void StepRolling();
    void StepFalling();
    void ComeToRest(MovementStopCondition moveType);
    void InviteNearbyQuimbles();
    bool CanInvite(Quimble& quimble);
    void OnGroundCollisionInternal();
    void TryPlayImpactFx() const;
    void BounceAway(const Collision& collision);

    bool _hasInit = false;
    bool _hasInitCollider = false;
    bool _isExistingSceneObject = false;
    bool _isGhost = false;
    bool _isRemoved = false;
    /// Its footprint, relative to its position.
    Bounds _cachedBounds;
    std::vector<Ref<FaceCamera>> _faceCameraScripts;
    Shared<Murmel::AudioEvent> _impactSFX;
    Shared<Murmel::AudioEvent> _liftSFX;

    bool _isMoving = false;
    bool _isDragging = false;
    MovementStopCondition _moveType = MovementStopCondition::Gravity;
    /// These three are of the present motion.
    float _physicsTimer = 0;
    int _physicsWaitFrameCounter = 0;
    bool _hasTouchedGround = false;
    Vector3 _dragVelocity;
    Vector3 _groupDragOffset;
    Tween _liftTween;
};

} // namespace Tarn
