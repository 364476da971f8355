/*
 * Seats creatures on a fixed set of attach points and keeps their animation in step with the ride.
 * Setup makes one slot for each seat, AttachQuimble fills the first empty slot and parents the
 * creature to that seat, and DetachQuimble undoes both. A rider arrives at once or by a jump, and
 * both ways end in OnJumpEnterAnimationComplete. Slots and seats share an index, so the two lists
 * must stay equally long.
 */
#include "game/world/structures/WorldStructureRoundabout.h"

#include "audio/runtime/AudioEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/QuimbleStat.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

/// A creature nearer to its seat than this need not jump.
constexpr float kSeatedDistance = 0.25F;
constexpr float kJumpSpeed = 5;

DESCRIBE(WorldStructureRoundabout) {
    type.PublicField("quimbleAttachPoints", &WorldStructureRoundabout::quimbleAttachPoints);
}

void WorldStructureRoundabout::Setup(WorldManager& worldManager, bool existingSceneObject,
                                     const Shared<WorldInteractableStateBase>& stateData) {
    OccupiableStructure::Setup(worldManager, existingSceneObject, stateData);
    // Before this there are no slots, and AttachQuimble would return without seating anyone.
    _attachedQuimbles.resize(quimbleAttachPoints.size());
}

int WorldStructureRoundabout::GetCurrentAnimationFrame() const {
    return _animator ? _animator->GetCurrentFrame() : 0;
}

void WorldStructureRoundabout::AttachQuimble(Quimble& quimble) {
    const auto place = std::ranges::find_if(_attachedQuimbles, [](const Ref<Quimble>& rider) { return !rider; });
    if (place == _attachedQuimbles.end())
        return;

    *place = quimble;
    Transform& seat = *quimbleAttachPoints[place - _attachedQuimbles.begin()];
    quimble.transform().SetParent(&seat);
    // The creature is already a child of the seat, so its local position is its offset from it. At
    // 0.2 it sits down directly; at 0.3 it jumps.
    if (quimble.transform().localPosition().magnitude() < kSeatedDistance) {
        OnJumpEnterAnimationComplete();
        return;
    }

    quimble.movementHelper().SetSpeed(kJumpSpeed);
    quimble.movementHelper().JumpLerp(
        seat.position(), Bind(this, [this](QuimbleMovementPathResult) { OnJumpEnterAnimationComplete(); }));
    // A ride that is already spinning does not start its sound again for a further rider.
    if (!_isSpinning && _primaryInteractionSFX)
        _primaryInteractionSFX->Play(transform().position());
}

void WorldStructureRoundabout::OnJumpEnterAnimationComplete() {
    for (int seat = 0; seat < std::ssize(_attachedQuimbles); ++seat) {
        if (Quimble* rider = _attachedQuimbles[seat].Get()) {
            rider->transform().setLocalPosition(Vector3::zero);
            rider->animationHelper().DoRoundabout(seat, GetCurrentAnimationFrame());
        }
    }
}

void WorldStructureRoundabout::DetachQuimble(Quimble& quimble) {
    const auto place = std::ranges::find(_attachedQuimbles, Ref(quimble));
    if (place == _attachedQuimbles.end())
        return;

    *place = nullptr;
    quimble.transform().SetParent(nullptr);
    quimble.transform().setRotation(Quaternion::identity);
    if (!quimble.hasInit())
        return;
    quimble.animationHelper().setIsDirty(quimble.IsDirty());
    // Puts back the creature's own speed, which boarding by a jump had replaced with kJumpSpeed.
    quimble.movementHelper().SetSpeed(static_cast<float>(quimble.characteristics().speed()->value()));
}

void WorldStructureRoundabout::Teardown() {
    OccupiableStructure::Teardown();
    // A rider that stayed its child would be destroyed with it.
    for (const Ref<Quimble>& rider : _attachedQuimbles) {
        // Detaching blanks the slot but does not erase it, so the loop over the list stays valid.
        if (rider)
            DetachQuimble(*rider);
    }
}

} // namespace Tarn
