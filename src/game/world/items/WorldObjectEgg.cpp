/*
 * Hatches one creature from an egg, either after enough taps or, with `_autoHatch`, when the egg
 * stops moving. Taps count down in the record; the last one plays the opening animation, whose end
 * leads through `HatchWithStinger` to `OnHatch`. That marks the egg, spawns the creature and
 * starts `IERemove`, which takes the shell away a little later. Two marks prevent a second
 * hatching: `_hasHatched` for this object, and `kHatched` in the record for a shell that is set up
 * again.
 */
#include "game/world/items/WorldObjectEgg.h"

#include "audio/content/AudioAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/navigation/GridNode.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleCharacteristics.h"
#include "game/creatures/QuimbleDefaultCharacteristics.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/QuimbleStat.h"
#include "game/flow/audio/OneShot.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/QuimbleLife.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// In seconds: the hatchling's jump, and how long the shell stays.
constexpr float kJumpDuration = 0.5F;
constexpr float kRemovalDelay = 0.8F;
/// The taps that a hatched shell keeps, so that a game saved before the shell is gone does not hatch it again.
constexpr int kHatched = -1;

void JumpTo(Quimble& quimble, Vector3 target) {
    // The speed is fitted to the distance so that the jump takes the same time whatever its
    // length: 1 unit in 0.5 seconds gives a speed of 2.
    quimble.movementHelper().SetSpeed(Vector3::Distance(quimble.transform().position(), target) / kJumpDuration);
    // The creature may be gone before it lands, so the callback holds a `QuimbleLife` and asks it
    // first. On landing, the speed goes back to the creature's own stat.
    quimble.movementHelper().JumpLerp(target, [life = QuimbleLife(&quimble)](QuimbleMovementPathResult) {
        if (Quimble* landed = life.Get())
            landed->movementHelper().SetSpeed(static_cast<float>(landed->characteristics().speed()->value()));
    });
}

} // namespace

DESCRIBE(WorldObjectEgg) {
    type.Field("_numTapsToHatch", &WorldObjectEgg::_numTapsToHatch)
        .Field("_autoHatch", &WorldObjectEgg::_autoHatch)
        .Field("_animator", &WorldObjectEgg::_animator)
        .Field("_eggTapAudio", &WorldObjectEgg::_eggTapAudio)
        .Field("_eggHatchAudio", &WorldObjectEgg::_eggHatchAudio)
        .Field("_eggHatchStingerAudio", &WorldObjectEgg::_eggHatchStingerAudio)
        .Field("_eggHatchedGlobalEvent", &WorldObjectEgg::_eggHatchedGlobalEvent)
        .Field("_tapParticles", &WorldObjectEgg::_tapParticles);
}

Shared<WorldInteractableEggState> WorldObjectEgg::CreateStateData() {
    const auto record = MakeShared<WorldInteractableEggState>();
    record->tapsLeft = _numTapsToHatch;
    return record;
}

void WorldObjectEgg::Setup(WorldManager& worldManager, bool existingSceneObject,
                           const Shared<WorldInteractableStateBase>& stateData) {
    BaseWorldObject::Setup(worldManager, existingSceneObject, stateData);
    // The test for a hatched shell comes first, so that it also catches an egg with `_autoHatch`.
    // An unhatched egg of that kind waits for `OnStopMoving`.
    if (RemoveIfHatched() || _autoHatch)
        return;
    // A count of 0 means that the last tap was made but the egg had not hatched yet, as when a
    // game is saved during the opening animation. It hatches now, without the stinger.
    if (tapsLeft() < 1)
        OnHatch();
    else
        UpdateAnimationState();
}

bool WorldObjectEgg::CanStartDrag() {
    return BaseWorldObject::CanStartDrag() && tapsLeft() > 0;
}

void WorldObjectEgg::OnStopMoving(MovementStopCondition moveType) {
    BaseWorldObject::OnStopMoving(moveType);
    // The base call may have lost the egg in water or the void, and an egg that has hatched must
    // not start over.
    if (isRemoved() || _hasHatched || RemoveIfHatched())
        return;

    if (_autoHatch) {
        if (_animator)
            _animator->Play("Empty", 0);
        HatchWithStinger();
    } else if (tapsLeft() > 0) {
        // One that is opening must not be interrupted: it hatches when that animation ends.
        PlayThen("Egg Sparkle", {this, &WorldObjectEgg::UpdateAnimationState});
    }
}

void WorldObjectEgg::OnTap(const RaycastHit&) {
    if (_autoHatch)
        return;

    if (_tapParticles) {
        _tapParticles->Play();
        PlayOneShot(_eggTapAudio, transform().position());
    }

    // The old value decides what happens. With the default of 2, the first tap sees 2 and cracks
    // the egg, and the second sees 1 and opens it, leaving 0. From 3 upwards a tap only lowers the
    // count, apart from its particles and sound.
    const int tapsBefore = state().tapsLeft--;
    if (tapsBefore == 1) {
        PlayOneShot(_eggHatchAudio, transform().position());
        PlayThen("Become Open", {this, &WorldObjectEgg::HatchWithStinger});
    } else if (tapsBefore == 2) {
        PlayThen("Become Cracked", {this, &WorldObjectEgg::UpdateAnimationState});
    }
}

void WorldObjectEgg::PlayThen(std::string_view animation, Action<> then) {
    if (!_animator) {
        then();
        return;
    }
    _animator->Play(animation, 0);
    _animator->OnComplete(std::move(then));
}

void WorldObjectEgg::UpdateAnimationState() {
    std::string_view animation = "Egg Wiggle";
    // Movement wins over the cracks. For a resting egg that takes 2 taps, 2 left gives the plain
    // wiggle, 1 the cracked one, and 0 or `kHatched` the empty shell.
    if (isMoving() || isDragging())
        animation = "Idle";
    else if (tapsLeft() < _numTapsToHatch)
        animation = tapsLeft() == 1 ? "Egg Wiggle Cracked" : "Empty";

    if (_animator && _animator->HasAnimation(animation))
        _animator->Play(animation, 0);
}

bool WorldObjectEgg::RemoveIfHatched() {
    // An egg that hatched as this object already has its removal running. A second `IERemove`
    // would fire the global event again.
    if (_hasHatched || tapsLeft() != kHatched)
        return false;
    _hasHatched = true;
    StartRoutine(IERemove());
    return true;
}

void WorldObjectEgg::HatchWithStinger() {
    // Not the egg's own: the shell goes before the stinger ends, and would take it along.
    PlayOneShot(_eggHatchStingerAudio);
    OnHatch();
}

void WorldObjectEgg::OnHatch() {
    // Several paths lead here, and the opening animation may end after the egg was lost.
    // `isRemoved` stops that case, and `exchange` lets only the first call through.
    if (isRemoved() || std::exchange(_hasHatched, true))
        return;
    // Written before the shell is gone, because a save can fall into the delay of `IERemove`.
    // Being below 1, the value also refuses taps and drags.
    state().tapsLeft = kHatched;
    if (!_autoHatch)
        UpdateAnimationState();

    // If no creature comes back, the rest is skipped, but the shell is still removed.
    if (const Ref<Quimble> quimble = ServiceLocator::Get<QuimbleManager>()->SpawnNew(transform().position())) {
        QuimbleCharacteristics& stats = quimble->characteristics();
        stats.mitosisPoints()->SetValue(quimble->defaults().eggHatchQuimblePointsUntilMitosis);
        stats.cleanPoints()->SetValue(quimble->defaults().eggHatchQuimbleCleanPoints);
        quimble->SetPaused(false);
        quimble->animationHelper().SetStaticDirection(Vector2::right);
        // Without a cell to jump to, the creature stays where the egg was.
        if (const std::optional<Vector3> target = GetJumpPosition())
            JumpTo(*quimble, *target);
    }
    StartRoutine(IERemove());
}

std::optional<Vector3> WorldObjectEgg::GetJumpPosition() const {
    const GridNode node = PathingUtility::WorldPosToGraphNode(transform().position());
    if (!node)
        return std::nullopt;
    // From the cell (3, 5) this asks for (4, 5), which may not exist at the edge of the grid.
    const GridNode next = PathingUtility::GetGridNodeByCoordinates(node.coordinates().x + 1, node.coordinates().y);
    return next ? std::optional(next.position()) : std::nullopt;
}

Routine WorldObjectEgg::IERemove() {
    // Leaves the empty shell in view for a moment. A shell that was set up as already hatched
    // takes this way too, so the event fires for it as well.
    co_yield Delay{kRemovalDelay};
    _worldManager->RemoveItem(*this);
    _eggHatchedGlobalEvent.FireEvent();
}

} // namespace Tarn
