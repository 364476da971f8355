/*
 * Takes an item between rest, dragging and motion under physics. BeginMotion, OnEndDrag, a kick, a
 * hop or a displacement can start a motion; DoFixedUpdate then steps it by `_moveType` until
 * ComeToRest makes the body kinematic and OnStopMoving claims the nodes. Contacts reported by
 * physics set `_hasTouchedGround`, which a fall needs before it can end. Nodes are released before
 * an item leaves its place and claimed again where it stops. The collision events may remove or
 * toss the item, so the order of calls around them matters and `_isRemoved` is tested again.
 */
#include "audio/runtime/AudioEvent.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/core/MathExtensions.h"
#include "framework/instancing/RunningGame.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleDefaultCharacteristics.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/sprites/FaceCamera.h"
#include "game/flow/sprites/SpriteShadow.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

using MathExtensions::WithY;
using MathExtensions::xz3;
using enum MovementStopCondition;

namespace {

/// How much of each drag step's speed goes into the estimate.
constexpr float CAMERA_VEL_DAMPING = 0.5F;
/// A drop keeps its level speed when the square of that is above the first, and keeps no more than the second.
constexpr float MIN_TOSS_SPEED = 2;
constexpr float MAX_TOSS_SPEED = 15;
/// The downward speed of every drop.
constexpr float DROP_FORCE = 1;
/// The seconds after which a fall counts as landed.
constexpr float MAX_PHYSICS_TIME = 5;
/// The speed at which a kicked item stops.
constexpr float HORIZONTAL_SPEED_CUTOFF = 0.4F;
// 0.16, to be compared with a squared speed, which saves a square root on each step.
constexpr float HORIZONTAL_SPEED_CUTOFF_SQR = HORIZONTAL_SPEED_CUTOFF * HORIZONTAL_SPEED_CUTOFF;

constexpr TweenSettings kLift{0.32F, Ease::OutQuad};
constexpr float kRestingVerticalSpeed = 0.001F;
constexpr float kHopSpeed = 1.2F;
constexpr float kBounceSpeed = 5;
constexpr float kBounceRayLength = 1000;
constexpr float kDisplacementSpeed = 3;
constexpr float kDisplacementScatter = 0.5F;

bool IsInLayer(const SceneObject& object, std::string_view layer) {
    return object.layer() == Layers::Find(layer);
}

/// Whether it is an item that takes no part in the world: a ghost, or one that has been removed.
bool IsAbsent(const IWorldInteractable& interactable) {
    // An interactable of another class fails the cast and counts as present.
    const auto* item = dynamic_cast<const WorldInteractable*>(&interactable);
    return item && (item->isGhost() || item->isRemoved());
}

} // namespace

// There are three cases: an item without a body rests where it is, one that touches the ground
// rests and then meets what shares its node, and any other falls.
void WorldInteractable::BeginMotion(bool wasGhost) {
    if (!_rigidBody) {
        _isMoving = false;
        _hasTouchedGround = true;
        OnStopMoving(Gravity);
    } else if (IsContactingGround()) {
        // Comes before the meeting, which may toss the item away. The other way round, this would
        // stop the toss that had just begun.
        ComeToRest(Gravity);
        OnGroundCollisionInternal();
    } else {
        _isMoving = true;
        _moveType = Gravity;
        SetFacesCamera(true);
        // Must come before AddDropMomentumForce, which ignores a kinematic body.
        if (wasGhost)
            _rigidBody->setIsKinematic(false);
        AddDropMomentumForce(_dragVelocity);
    }
}

void WorldInteractable::SetFacesCamera(bool facesCamera) const {
    for (const Ref<FaceCamera>& script : _faceCameraScripts) {
        if (script)
            script->SetEnabled(facesCamera);
    }
}

// Each call restarts the time limit and the one-step wait. A new motion starts with
// `_hasTouchedGround` false, so it has to meet the ground afresh. Node claims are not touched
// here: callers release them before a motion, and OnStopMoving makes them after it.
void WorldInteractable::EnablePhysics(bool enable, MovementStopCondition moveType) {
    if (!_rigidBody)
        return;
    _rigidBody->setIsKinematic(!enable);
    _isMoving = enable;
    _moveType = moveType;
    _physicsTimer = 0;
    _physicsWaitFrameCounter = 0;
    _hasTouchedGround = !enable;
    SetFacesCamera(enable);
    if (_shadow)
        _shadow->EnableUpdating(enable);
}

// Replaces the body's whole velocity. With `_horizontalVelocityClamping` at 0.5, a velocity of
// (20, 0, 0) is cut to 15 and halved, giving (7.5, -1, 0). One of (1, 0, 1) has a square of 2,
// which is not above the threshold, so the item drops straight down at 1.
void WorldInteractable::AddDropMomentumForce(Vector3 velocity) {
    if (!_rigidBody || _rigidBody->isKinematic())
        return;
    Vector3 start = Vector3::down * DROP_FORCE;
    if (velocity.sqrMagnitude() > MIN_TOSS_SPEED)
        start += xz3(Vector3::ClampMagnitude(velocity, MAX_TOSS_SPEED)) * _horizontalVelocityClamping;
    _rigidBody->setVelocity(start);
    // Spent, so that the next motion does not inherit this toss.
    _dragVelocity = Vector3::zero;
}

bool WorldInteractable::CanStartDrag() {
    if (_canLift.Not() || !canDrag() || _isRemoved)
        return false;
    // One creature that refuses is enough to keep the item in place. Null members are passed over.
    return !_activityCoodinator || std::ranges::all_of(_activityCoodinator->members(), [](const Ref<Quimble>& member) {
        return !member || member->CanDragInteractingWith();
    });
}

void WorldInteractable::OnStartDrag(const RaycastHit& hit, bool isGroupDrag) {
    _isDragging = true;
    EnablePhysics(false);
    // In a group drag the item keeps its level distance from the point that was hit: at x = 5 with
    // the hit at x = 3, it stays 2 to the side. Dragged alone, it goes to the ground point itself.
    _groupDragOffset = isGroupDrag ? xz3(transform().position() - hit.point) : Vector3::zero;
    RemoveBlockingNodes();
    // EnablePhysics(false) has just stopped the shadow's updates, but a dragged item still moves.
    if (_shadow)
        _shadow->EnableUpdating(true);
    if (liftHeight() > 0) {
        PlayLiftSFX();
        // An earlier lift still running would work on the same height.
        _liftTween.Stop();
        _liftTween = Tweens::PositionY(transform(), liftHeight(), kLift);
    }
    _onBeginDragging.FireEvent();
}

void WorldInteractable::OnDrag(Vector3 groundPoint) {
    if (_isRemoved)
        return;
    const Vector3 old = transform().position();
    // Keeps the present height, so that the lift tween can go on raising the item while the
    // pointer moves it sideways.
    Vector3 target = WithY(groundPoint + _groupDragOffset, old.y);
    if (snapToGrid())
        target = PathingUtility::SnapToGrid(GetOffset(), GetBounds(), target);
    // Blends half the old estimate with half the latest step: at an old speed of 4, a move of 0.2
    // in 0.02 seconds is 10, and the result is 7. A frame time of zero is skipped, as it would
    // divide by zero.
    if (Time::deltaTime() > 0)
        _dragVelocity = Vector3::Lerp(_dragVelocity, (target - old) / Time::deltaTime(), CAMERA_VEL_DAMPING);
    transform().setPosition(target);
}

void WorldInteractable::OnEndDrag(Vector3) {
    if (_isRemoved)
        return;
    _isDragging = false;
    // Otherwise the tween would go on setting the height against the fall.
    _liftTween.Stop();
    if (!_rigidBody) {
        OnStopMoving(Gravity);
        return;
    }
    // Comes first, because AddDropMomentumForce does nothing to a kinematic body.
    EnablePhysics(true, Gravity);
    AddDropMomentumForce(_dragVelocity);
}

void WorldInteractable::DoFixedUpdate(float fixedDeltaTime) {
    if (!_isMoving || _isRemoved)
        return;
    _physicsTimer += fixedDeltaTime;
    // The body has not moved yet.
    if (std::exchange(_physicsWaitFrameCounter, 1) == 0)
        return;

    // The resistance grows with the square of the speed: at a level speed of 3 and a `_dragForce`
    // of 1, the force is 9 against the motion. The magnitude includes the vertical speed, so a
    // fast fall also brakes the level flight more.
    if (const Vector3 velocity = _rigidBody->velocity(); _dragForce > 0)
        _rigidBody->AddForce(xz3(velocity) * (-velocity.magnitude() * _dragForce));
    if (_moveType == Horizontal)
        StepRolling();
    else
        StepFalling();
}

void WorldInteractable::StepRolling() {
    // Runs on every step, as a rolling item keeps reaching new ground. It may remove the item,
    // hence the test that follows.
    OnGroundCollisionEvent();
    if (!_isRemoved && _rigidBody->velocity().sqrMagnitude() < HORIZONTAL_SPEED_CUTOFF_SQR)
        ComeToRest(Horizontal);
}

void WorldInteractable::StepFalling() {
    const float verticalSpeed = _rigidBody->velocity().y;
    // Contact alone does not end a fall; the vertical speed must also drop below the threshold.
    // Level speed is not considered.
    if (_hasTouchedGround) {
        if (Math::Abs(verticalSpeed) < kRestingVerticalSpeed)
            ComeToRest(Gravity);
    } else if (_physicsTimer > MAX_PHYSICS_TIME) {
        Log::Warning(Format("{0} {1} at {2} has been falling for more than MAX_PHYSICS_TIME. {3} {4}", _nameId,
                            sceneObject().instanceId(), transform().position(), _hasTouchedGround, verticalSpeed),
                     &sceneObject());
        // Treats the fall as landed but leaves ComeToRest to a later step. With the flag set, this
        // branch runs only once in a motion.
        _hasTouchedGround = true;
        OnGroundCollisionInternal();
    }
}

// Physics goes off first, so OnStopMoving and its overrides find `isMoving` already false.
void WorldInteractable::ComeToRest(MovementStopCondition moveType) {
    EnablePhysics(false);
    OnStopMoving(moveType);
}

// The claim comes first because it also gives the coordinator the positions for its guests. A
// kicked item stops with Horizontal and invites nobody.
void WorldInteractable::OnStopMoving(MovementStopCondition moveType) {
    AddBlockingNodes();
    if (moveType == Gravity && _announceInteractionOnStopMoving && _interactionState)
        InviteNearbyQuimbles();
}

void WorldInteractable::InviteNearbyQuimbles() {
    QuimbleManager& quimbles = *ServiceLocator::Get<QuimbleManager>();
    std::vector<Ref<Quimble>> nearby;
    quimbles.GetQuimblesInRange(transform().position(), static_cast<float>(quimbles.GetActivitySearchRange()), nearby,
                                true);
    for (const Ref<Quimble>& quimble : nearby) {
        // A creature's current activity is cancelled only once CanInvite agrees, and it jumps only
        // if it was accepted. CanInvite is asked anew for each creature, as the one before may
        // have taken the last place.
        if (CanInvite(*quimble) && quimble->TryCancelCurrentInteraction() && quimble->TryInteractWith(*this, -1))
            quimble->TryChangeToState(Quimble::STATE_JUMPING);
    }
}

// Leaves alone a creature that is already in this activity's state, or that is jumping with a
// valid interactable.
bool WorldInteractable::CanInvite(Quimble& quimble) {
    if (quimble.IsInState(_interactionState->stateId()) ||
        (quimble.CheckValidInteractable() && quimble.IsInState(Quimble::STATE_JUMPING)))
        return false;
    return quimble.defaults().interactsWithWorldInteractables && CanQuimbleInteractWith(quimble) &&
           quimble.CanInterruptCurrentState();
}

void WorldInteractable::AddBlockingNodes() {
    // A removed item must not claim nodes again, though a collision event may have removed it just
    // before it came to rest.
    if (_isRemoved || !_worldManager)
        return;
    _worldManager->AddBlockingNodes(*this);
    if (_activityCoodinator)
        _activityCoodinator->RegeneratePositions(GetBounds());
}

// May run when nothing is claimed, as when Kick hits an item in flight.
void WorldInteractable::RemoveBlockingNodes() {
    if (_activityCoodinator)
        _activityCoodinator->ClearPositions();
    if (_worldManager)
        _worldManager->RemoveBlockingNodes(*this);
}

void WorldInteractable::OnCollisionEnter(const Collision& collision) {
    if (!_hasInit || _isRemoved || !collision.sceneObject || !RunningGame::managers())
        return;
    const SceneObject& other = *collision.sceneObject;
    if (IsInLayer(other, "Ground")) {
        _hasTouchedGround = true;
        // A kicked item deals with the ground in StepRolling instead.
        if (_moveType == Gravity) {
            TryPlayImpactFx();
            OnGroundCollisionInternal();
        }
        return;
    }

    IWorldInteractable* interactable = other.GetComponent<IWorldInteractable>();
    // An absent object ends the matter, as does an event that answers true. Only what is left can
    // lead to a bounce.
    if (interactable && (IsAbsent(*interactable) || OnWorldInteractableCollisionEvent(*interactable)))
        return;
    if (_isMoving && !_hasTouchedGround && IsInLayer(other, "Structure-Physics"))
        BounceAway(collision);
}

void WorldInteractable::OnTriggerEnter(Collider& other) {
    // One that was never set up is a scene's own, about to make way for the saved ones.
    if (!_hasInit || _isRemoved || _isDragging)
        return;
    IWorldInteractable* interactable = other.GetComponent<IWorldInteractable>();
    if (interactable && !interactable->isDragging() && !IsAbsent(*interactable))
        OnWorldInteractableCollisionEvent(*interactable);
}

// Meets the others on the node one by one, and the ground last. An event can answer false and
// still have removed this item, so that is tested before each meeting. A true answer ends the
// landing, and OnGroundCollisionEvent is not reached.
void WorldInteractable::OnGroundCollisionInternal() {
    WorldManager::Interactables others;
    _worldManager->GetWorldInteractablesAtLocation(PathingUtility::WorldPosToGraphNode(transform().position()), others);
    for (const Ref<IWorldInteractable>& other : others) {
        if (_isRemoved || (other != this && !IsAbsent(*other) && OnWorldInteractableCollisionEvent(*other)))
            return;
    }
    OnGroundCollisionEvent();
}

void WorldInteractable::TryPlayImpactFx() const {
    const GridNode node = PathingUtility::WorldPosToGraphNode(transform().position());
    if (!node || node.tag() == PathingUtility::TAG_WATER || node.tag() == PathingUtility::TAG_VOID)
        return;
    // Repeated contacts do not restart a sound that is still playing.
    if (_impactSFX && !_impactSFX->isPlaying())
        PlayImpactSFX();
    if (!_impactParticlesTemplate)
        return;

    const Transform& place = _impactParticlesLocator ? _impactParticlesLocator->transform() : transform();
    // With a locator, both place and rotation come from it. Without one, the effect appears at the
    // item but keeps the template's rotation.
    const Transform& facing = _impactParticlesLocator ? place : _impactParticlesTemplate->transform();
    _poolManager->ClaimInstanceForOneShotParticle(_impactParticlesTemplate, place.position(), facing.rotation());
}

// It comes out in front of the building, where the player can still see it.
void WorldInteractable::BounceAway(const Collision& collision) {
    const Camera& camera = *CameraUtility::mainCamera();
    const Ray sight = camera.ScreenPointToRay(camera.WorldToScreenPoint(transform().position()).xy());
    Vector3 away = transform().position() - collision.sceneObject->transform().position();
    // The ray runs from the camera through the item, so its hit is on the side of the building
    // that the player sees. The item is put there and sent towards the camera; if the ray misses,
    // it is pushed away from the building's position.
    if (const std::optional<RaycastHit> hit = collision.collider->Raycast(sight, kBounceRayLength)) {
        transform().setPosition(hit->point);
        away = -camera.transform().forward();
    }
    _rigidBody->setVelocity(WithY(xz3(away).normalized() * kBounceSpeed, _rigidBody->velocity().y));
}

void WorldInteractable::BounceAway() {
    if (!_rigidBody)
        return;
    // An item already in motion keeps its move type and timer, and only its velocity is replaced.
    if (!_isMoving) {
        RemoveBlockingNodes();
        EnablePhysics(true, Gravity);
    }
    _rigidBody->setVelocity(Vector3::up * kHopSpeed);
}

void WorldInteractable::Kick(Vector3 direction, float force) {
    if (!_rigidBody)
        return;
    RemoveBlockingNodes();
    // Horizontal makes the motion end by low speed in StepRolling, not by contact with the ground.
    EnablePhysics(true, Horizontal);
    _rigidBody->setVelocity(direction * force);
}

void WorldInteractable::Teleport(Vector3 position, bool updateBlockingNodes) {
    // A moving or dragged item has already released its nodes and will claim new ones where it
    // stops, so only a resting one has claims to move.
    const bool movesClaims = updateBlockingNodes && !_isMoving && !_isDragging;
    if (movesClaims)
        RemoveBlockingNodes();
    transform().setPosition(position);
    if (movesClaims)
        AddBlockingNodes();
}

void WorldInteractable::DisplaceFromCollision(const Transform* collidingWith, bool updateOccupiedTiles) {
    if (_isRemoved) {
        Log::Warning("cannot displace - is destroyed");
        return;
    }
    const bool isByOther = collidingWith && collidingWith != &transform();
    const Vector3 from = (isByOther ? *collidingWith : transform()).position();
    const GridNode node = PathingUtility::GetNearestValidWorldInteractableNodeFuzzy(from);
    if (!node)
        return;

    const Vector3 to = WithY(node.position(), isByOther ? transform().position().y : liftHeight());
    Teleport(to, updateOccupiedTiles);
    // With a lift height of 0, a resting item stays kinematic, so the toss below leaves it where
    // Teleport put it.
    if (liftHeight() > 0 && !_isMoving) {
        RemoveBlockingNodes();
        EnablePhysics(true, Gravity);
    }
    const Vector2 scatter = Random::InsideUnitCircle() * kDisplacementScatter;
    // The scatter is at most 0.5 against a direction of length 1, so the speed lies between 1.5
    // and 4.5, and even 1.5 squared, 2.25, passes MIN_TOSS_SPEED. If both points coincide, only
    // the scatter counts, and a weak one gives a straight drop.
    AddDropMomentumForce(((to - from).normalized() + Vector3(scatter.x, 0, scatter.y)) * kDisplacementSpeed);
}

} // namespace Tarn
