/*
 * Decides what becomes of a small item when it comes to rest or hits something. `OnStopMoving`
 * passes to `OnGroundCollisionEvent`, which looks up the node under the item. Water and void each
 * play their own effects and then share `BeLost`, which may give gems back and takes the item out
 * of the world; other nodes go to `LandOnSolidGround`. `OnGroundCollisionEvent` answers true when
 * the item was removed, lost or pushed away, and false when it can stay where it landed.
 */
#include "game/world/items/WorldObject.h"

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "game/creatures/Quimble.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/DooberManager.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/PoolManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

using namespace PathingUtility;

DESCRIBE(WorldObjectBase) {
    using Self = WorldObjectBase;
    type.Field("_liftHeight", &Self::_liftHeight).Field("_killQuimbleOnImpact", &Self::_killQuimbleOnImpact);
    type.Field("_crushQuimbleAudio", &Self::_crushQuimbleAudio);
    type.Field("_canQuimblePathThrough", &Self::_canQuimblePathThrough);
    type.Field("_incrementOnHasMoved", &Self::_incrementOnHasMoved)
        .Field("_dropInWaterAudio", &Self::_dropInWaterAudio);
    type.Field("_spawnDooberOnOutOfBounds", &Self::_spawnDooberOnOutOfBounds);
    type.Field("_spawnDooberAmountOnOutOfBounds", &Self::_spawnDooberAmountOnOutOfBounds);
    type.Field("_actionOnWaterImpact", &Self::_actionOnWaterImpact)
        .Field("_actionOnVoidImpact", &Self::_actionOnVoidImpact);
    type.Field("_waterImpactParticles", &Self::_waterImpactParticles);
    type.Field("_voidImpactParticles", &Self::_voidImpactParticles);
}

DESCRIBE(WorldObject) {}

int WorldObjectBase::primaryGridTag() const {
    return _canQuimblePathThrough ? TAG_PASSABLE_ITEM : TAG_BLOCKING_STRUCTURE;
}

void WorldObjectBase::GetOccupiedNodes(OccupiedNodes& output) {
    // With no node under the item the output stays as it was, so an item off the grid blocks
    // nothing.
    if (const GridNode node = WorldPosToGraphNode(transform().position()))
        output[node] = primaryGridTag();
}

void WorldObjectBase::OnStartDrag(const RaycastHit& hit, bool isGroupDrag) {
    // This has to come before the flag is set below. The flag sits in the record, so the counter
    // goes up on the first lift and not on later ones.
    if (!GetHasMoved())
        Feedback::Increment(_incrementOnHasMoved);
    _state->hasMoved.setValue(true);
    WorldInteractableStatefulBase::OnStartDrag(hit, isGroupDrag);
}

void WorldObjectBase::OnStopMoving(MovementStopCondition moveType) {
    // The ground check comes last and may remove the item, so an override that calls this one has
    // to test `isRemoved` before it goes on, as `WorldObjectEgg` does.
    WorldInteractableStatefulBase::OnStopMoving(moveType);
    OnGroundCollisionEvent();
}

bool WorldObjectBase::OnGroundCollisionEvent() {
    // An item that is already gone counts as dealt with. Without this test it could be lost twice
    // and pay out its gems twice.
    if (isRemoved())
        return true;
    const GridNode node = WorldPosToGraphNode(transform().position());
    // The empty node is tested before its tag is read. A place without a node is treated like the
    // void.
    if (!node || node.tag() == TAG_VOID)
        FallIntoVoid();
    else if (node.tag() == TAG_WATER)
        FallIntoWater();
    else
        return LandOnSolidGround(node);
    BeLost();
    return true;
}

bool WorldObjectBase::LandOnSolidGround(const GridNode& node) {
    // `exchange` gives back the old value, so the manager is told on the first landing only. The
    // flag belongs to this object and not to the record.
    if (!std::exchange(_placedOnGroundForFirstTime, true))
        _worldManager->ConfirmWorldInteractableWasCreatedOnSolidGround(this);
    // Only a draggable item is pushed off an empty tile that cannot be walked on; a fixed one
    // stays, and so does one that is not yet initialised.
    if (!hasInit() || node.tag() != TAG_UNWALKABLE_EMPTY_TILE || !canDrag())
        return false;
    DisplaceFromCollision(nullptr, true);
    return true;
}

void WorldObjectBase::FallIntoWater() {
    TriggerActionExtensions::Trigger(_actionOnWaterImpact);
    const Vector3 position = transform().position();
    if (_waterImpactParticles)
        _poolManager->ClaimInstanceForOneShotParticle(_waterImpactParticles, position,
                                                      _waterImpactParticles->transform().rotation());
    Murmel::AudioPlayHelper::Play(_dropInWaterAudio.Get(), position);
}

void WorldObjectBase::FallIntoVoid() {
    TriggerActionExtensions::Trigger(_actionOnVoidImpact);
    if (_voidImpactParticles)
        Instantiate(*_voidImpactParticles, transform().position(), _voidImpactParticles->transform().rotation());
}

void WorldObjectBase::BeLost() {
    // The gems appear where the item is, so they are spawned before it is removed.
    if (_spawnDooberOnOutOfBounds) {
        const Ref<CurrencyData> gems = ServiceLocator::Get<InventoryManager>()->gems()->config;
        ServiceLocator::Get<DooberManager>()->SpawnDoober(transform().position(), gems,
                                                          _spawnDooberAmountOnOutOfBounds);
    }
    _worldManager->RemoveItem(*this);
}

bool WorldObjectBase::OnWorldInteractableCollisionEvent(IWorldInteractable& other) {
    // A null `quimble` covers both cases: the item does not crush, or the other thing is no
    // creature.
    Quimble* quimble = _killQuimbleOnImpact ? dynamic_cast<Quimble*>(&other) : nullptr;
    if (quimble && IsFallingCollision() && quimble->CanKillByImpact()) {
        Murmel::AudioPlayHelper::Play(_crushQuimbleAudio.Get(), transform().position());
        quimble->Die(QuimbleCauseOfDeath::Crushed);
    }
    return false;
}

bool WorldObjectBase::IsFallingCollision() const {
    // Only the sign of the vertical part counts. A velocity of (3, -4, 0) becomes (0.6, -0.8, 0)
    // and is a fall, while a level push has 0 there and is not.
    return (isMoving() || isDragging()) && _rigidBody && _rigidBody->velocity().normalized().y < 0;
}

} // namespace Tarn
