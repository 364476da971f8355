// An item's set-up, ghost, looks, sounds and offer to creatures. Its motion has a file of its own.

#include "game/world/items/WorldInteractable.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioEvent.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/assets/Serialization.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugShapes.h"
#include "engine/render/Renderer.h"
#include "framework/core/MathExtensions.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/flow/sprites/FaceCamera.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "game/flow/sprites/SpriteShadow.h"
#include "game/world/core/WorldLocationCacheManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/items/WorldInteractableSpawner.h"
#include "game/world/items/WorldInteractableSpreader.h"
#include "game/world/structures/StructureTooltipDisplayHelper.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"
#include "sdk/VantleGamesSdk.h"
#include "sdk/api/ITelemetryApi.h"
#include "sdk/api/ProjectTarnEvents.h"

namespace Tarn {

using MathExtensions::xz3;
using Murmel::AudioAsset;
using Murmel::AudioEvent;

namespace {

/// Of a point that counts as touching a collider.
constexpr float kTouchingSqrDistance = 0.01F;
constexpr Vector3 kGizmoCellSize{0.8F, 0.2F, 0.8F};

// The threshold is a squared distance, so a point less than 0.1 away counts: at 0.05 the square is
// 0.0025, which is below 0.01. A null collider touches nothing.
bool Touches(const Ref<Collider>& collider, Vector3 point) {
    return collider && (collider->ClosestPoint(point) - point).sqrMagnitude() < kTouchingSqrDistance;
}

// Without a collider the footprint is a unit box about the origin. A box or a sphere has a center
// of its own, which replaces that of the bounds once its height is dropped; other kinds keep the
// center of their bounds.
Bounds FootprintOf(const Ref<Collider>& collider) {
    if (!collider)
        return {Vector3::zero, Vector3::one};
    Bounds bounds = collider->bounds();
    if (collider.As<BoxCollider>() || collider.As<SphereCollider>())
        bounds.center = xz3(collider->center());
    return bounds;
}

// A null sound leaves `event` as it was, so a caller that wants silence must clear the event
// first.
void Prepare(Shared<AudioEvent>& event, const Ref<AudioAsset>& sound) {
    if (sound)
        event = MakeShared<AudioEvent>(sound.Get());
}

} // namespace

DESCRIBE_ENUM(MovementStopCondition, Gravity, Horizontal);

// Lists the settings only. What is found or made at run time, such as `_collider`, `_worldManager`
// and the audio events, is left out.
DESCRIBE(WorldInteractable) {
    using Self = WorldInteractable;
    type.Attribute(ComponentFamily{&TypeOf<Self>()});
    type.Field("_nameId", &Self::_nameId).Field("_dragForce", &Self::_dragForce);
    type.Field("_horizontalVelocityClamping", &Self::_horizontalVelocityClamping).Field("_shadow", &Self::_shadow);
    type.Field("_impactAudio", &Self::_impactAudio).Field("_liftAudio", &Self::_liftAudio);
    type.Field("_primaryInteractionAudio", &Self::_primaryInteractionAudio).Field("_destroySFX", &Self::_destroySFX);
    type.Field("_materialHelpers", &Self::_materialHelpers);
    type.Field("_impactParticlesLocator", &Self::_impactParticlesLocator);
    type.Field("_impactParticlesTemplate", &Self::_impactParticlesTemplate).Field("_tooltip", &Self::_tooltip);
    type.Field("_canDestroyWithHammer", &Self::_canDestroyWithHammer);
    type.Field("_canDestroyWithAxe", &Self::_canDestroyWithAxe);
    type.Field("_canDestroyWithExplosion", &Self::_canDestroyWithExplosion);
    type.Field("_holdTimeMultiplier", &Self::_holdTimeMultiplier).Field("_onBeginDragging", &Self::_onBeginDragging);
    type.Field("_decayOverTime", &Self::_decayOverTime).Field("_decayTime", &Self::_decayTime);
    type.Field("_maxQuimbleInteracting", &Self::_maxQuimbleInteracting);
    type.Field("_interactionState", &Self::_interactionState);
    type.Field("_interactionEvaluator", &Self::_interactionEvaluator);
    type.Field("_interactionPriority", &Self::_interactionPriority);
    type.Field("_announceInteractionOnStopMoving", &Self::_announceInteractionOnStopMoving);
    type.Field("_numberPlaced", &Self::_numberPlaced).Field("_onPlaceWorldObject", &Self::_onPlaceWorldObject);
    type.Field("_canLift", &Self::_canLift).Field("_onExplodedEffect", &Self::_onExplodedEffect);
    type.Field("_expireEffect", &Self::_expireEffect).Field("_scrubTicksToClean", &Self::_scrubTicksToClean);
}

void WorldInteractable::OnEnable() {
    Prepare(_primaryInteractionSFX, _primaryInteractionAudio);
    Prepare(_impactSFX, _impactAudio);
    Prepare(_liftSFX, _liftAudio);
}

// Start, Setup, SetupGhost and GetBounds all call this, and whichever comes first does the search.
// Later calls return at once, so parts added to the object afterwards are not picked up.
void WorldInteractable::InitCollider() {
    if (std::exchange(_hasInitCollider, true))
        return;
    _collider = GetComponent<Collider>();
    std::vector<Ref<Collider>> others = GetComponentsInChildren<Collider>();
    // With the item's own collider taken out, the first one left serves for physics. If none is
    // left, `_collider` and `_physicsCollider` are the same.
    std::erase(others, _collider);
    _physicsCollider = others.empty() ? _collider : others.front();
    _rigidBody = GetComponent<Rigidbody>();
    _renderers = GetComponentsInChildren<Renderer>();
    _faceCameraScripts = GetComponentsInChildren<FaceCamera>();
    // Measured once, from the collider as it is now. GetOffset and GetSize read this copy without
    // calling InitCollider, so they mean nothing before it has run.
    _cachedBounds = FootprintOf(_collider);
}

// Can be called before Setup, as it runs InitCollider itself. An item at (3, 2, 5) gets bounds
// centered on (3, 0, 5); the footprint's own offset has to be taken from GetOffset.
Bounds WorldInteractable::GetBounds() {
    InitCollider();
    return {xz3(transform().position()), GetSize()};
}

bool WorldInteractable::IsInCollider(Vector3 point) const {
    return Touches(_collider, point);
}

// Takes the ground to be at height zero and tests whether the physics collider reaches the point
// straight below the item. BeginMotion chooses between rest and a fall by the answer.
bool WorldInteractable::IsContactingGround() const {
    return Touches(_physicsCollider, xz3(transform().position()));
}

// The order matters. InitCollider finds the renderers that SetRendererLayer walks and the body
// that BeginMotion needs, and the world manager and the state must be in place before BeginMotion,
// which may claim nodes. `_hasInit` is set last, so physics contacts reported before then are
// ignored.
void WorldInteractable::Setup(WorldManager& worldManager, bool existingSceneObject,
                              const Shared<WorldInteractableStateBase>& stateData) {
    _poolManager = ServiceLocator::Get<PoolManager>();
    InitCollider();
    // Without an interaction state there is no coordinator, and CanQuimbleInteractWith then
    // refuses every creature.
    if (_interactionState)
        _activityCoodinator = Make<QuimbleGroupCoordinator>(*this, _maxQuimbleInteracting, false);

    // The flag is cleared here, but its old value is kept for BeginMotion, which has to release
    // the body that SetupGhost made kinematic.
    const bool wasGhost = std::exchange(_isGhost, false);
    if (wasGhost)
        ForEachMaterialHelper([](SpriteMaterialHelper& helper) { helper.SetDefaultColor(); });
    if (_tooltip)
        _tooltip->Setup(*this);
    if (_shadow)
        _shadow->EnableRendering(true);
    SetRendererLayer(layerName());

    _isExistingSceneObject = existingSceneObject;
    _worldManager = worldManager;
    SetOrCreateStateData(stateData);
    // An item that starts on the ground meets its neighbors inside this call, so overrides of the
    // collision events can run while `hasInit` is still false.
    BeginMotion(wasGhost);
    _hasInit = true;
}

void WorldInteractable::Teardown() {
    if (_tooltip)
        _tooltip->Hide();
    // Comes before the coordinator is dropped, because it also clears the coordinator's positions.
    RemoveBlockingNodes();
    _activityCoodinator = nullptr;
}

// Only for an item that has been through Setup, which fetches `_poolManager`. The sound does not
// depend on there being an effect.
void WorldInteractable::HandleForcedRemovalEffects() {
    if (_onExplodedEffect)
        _poolManager->ClaimInstanceForOneShotParticle(_onExplodedEffect, transform().position());
    PlayDestroySFX();
}

// The spawner and the spreader are components with an enabled state of their own, so each has to
// be switched along with the item.
void WorldInteractable::SetPaused(bool doPause) {
    setEnabled(!doPause);
    if (auto* spawner = GetComponent<WorldInteractableSpawner>())
        spawner->setEnabled(!doPause);
    if (auto* spreader = GetComponent<WorldInteractableSpreader>())
        spreader->setEnabled(!doPause);
    if (_tooltip)
        _tooltip->EnableRendering(!doPause);
}

// Walks the list that InitCollider made, so it does nothing before that. The layer is set on the
// object of each renderer, and references that have become null are skipped.
void WorldInteractable::SetRendererLayer(std::string_view layer) const {
    const int index = Layers::Find(layer);
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer)
            renderer->sceneObject().setLayer(index);
    }
}

// Setup undoes this: it clears the flag and restores color and layer, and BeginMotion releases the
// body if the item has to fall. Until then the kinematic body keeps physics from moving the
// preview.
void WorldInteractable::SetupGhost() {
    InitCollider();
    SetRendererLayer("Ghost");
    _isGhost = true;
    _isMoving = false;
    if (_rigidBody)
        _rigidBody->setIsKinematic(true);
}

// The UI test comes first, so CanSpawn is not asked while the pointer is over the UI. One answer
// drives the tint, the shadow and the result, which keeps them in agreement.
bool WorldInteractable::UpdateGhostState(Vector2 screenPos) {
    const bool isValid = !InputManager::IsOverUI(screenPos) && CanSpawn(screenPos);
    ForEachMaterialHelper(
        [=](SpriteMaterialHelper& helper) { isValid ? helper.SetGhostValid() : helper.SetGhostInvalid(); });
    if (_shadow)
        _shadow->EnableRendering(isValid);
    return isValid;
}

void WorldInteractable::IncrementPlacedCount() {
    Feedback::Increment(_numberPlaced);
    _onPlaceWorldObject.FireEvent();

    Vantle::ProjectTarn::ItemPlaced event;
    event.itemName = _nameId;
    Vantle::VantleGamesSdk::instance()->telemetryApi().LogEvent(event);
}

// The evaluator is asked last, and only when there is a coordinator that can still be claimed.
bool WorldInteractable::CanQuimbleInteractWith(Quimble& quimble) {
    return _activityCoodinator && _activityCoodinator->IsClaimable() && MeetsInteractionEvaluateRequirements(quimble);
}

bool WorldInteractable::MeetsInteractionEvaluateRequirements(Quimble& quimble) {
    return _interactionEvaluator && _interactionEvaluator->Evaluate(quimble);
}

// Despite its name, this is the share of places still free: 1 with no members, 0 when full. With 1
// member of 4 it is 1 - 1/4 = 0.75. A maximum of zero is answered early to avoid dividing by it,
// and the clamp holds the score at 0 if members outnumber places.
float WorldInteractable::GetFullnessScore() const {
    if (!_activityCoodinator || _activityCoodinator->maxMemberCount() == 0)
        return 0;
    return Math::Clamp01(1 - static_cast<float>(_activityCoodinator->GetMemberCount()) /
                                 static_cast<float>(_activityCoodinator->maxMemberCount()));
}

void WorldInteractable::OnTap(const RaycastHit&) {
    if (_tooltip)
        _tooltip->OnTap();
}

void WorldInteractable::SetHovered(bool isHovered) {
    ForEachMaterialHelper([=](SpriteMaterialHelper& helper) { helper.EnableHovered(isHovered); });
}

void WorldInteractable::SetSelected(bool isSelected) {
    ForEachMaterialHelper([=](SpriteMaterialHelper& helper) { helper.EnableSelected(isSelected); });
}

void WorldInteractable::SetColor(Color color) {
    ForEachMaterialHelper([=](SpriteMaterialHelper& helper) { helper.SetTintColor(color); });
}

void WorldInteractable::PlayLiftSFX() const {
    if (_liftSFX)
        _liftSFX->Play(transform().position());
}

void WorldInteractable::PlayImpactSFX() const {
    if (_impactSFX)
        _impactSFX->Play(transform().position());
}

// Plays straight from the asset through the helper, so unlike the lift and impact sounds it needs
// no event prepared in OnEnable.
void WorldInteractable::PlayDestroySFX() const {
    Murmel::AudioPlayHelper::Play(_destroySFX.Get(), transform().position());
}

void WorldInteractable::SetPrimaryInteractionAudio(Ref<AudioAsset> newAsset, bool playOnSet) {
    _primaryInteractionAudio = newAsset;
    // Dropped first because Prepare leaves the event alone when the asset is null. Setting a null
    // asset therefore clears the sound and ends at the check below.
    _primaryInteractionSFX = nullptr;
    Prepare(_primaryInteractionSFX, newAsset);
    if (!_primaryInteractionSFX)
        return;

    const auto play = [this] {
        _primaryInteractionSFX->Play(transform().position(), {.owner = this, .followTransform = transform()});
    };
    play();
    if (playOnSet && !_primaryInteractionSFX->isPlaying())
        play();
}

void WorldInteractable::OnDrawGizmos(bool isSelected) {
    // Setup makes the coordinator and stores the world manager in the same call, so this check
    // also keeps `_worldManager` from being used before then.
    if (!_activityCoodinator)
        return;
    _activityCoodinator->OnDrawGizmos();
    if (!isSelected)
        return;
    DebugShapes::setColor(Color::cyan);
    // For each creature's place, marks the nodes that the cache lists as reachable. Where the
    // cache has no entry, the empty list draws nothing.
    for (const Vector3 position : _activityCoodinator->positions()) {
        const GridNode place = PathingUtility::WorldPosToGraphNode(position);
        for (const GridNode& node :
             _worldManager->locationCache()->GetCachedReachableNodes(place, this).value_or(std::vector<GridNode>()))
            DebugShapes::DrawWireCube(node.position(), kGizmoCellSize);
    }
}

} // namespace Tarn
