/*
 * Carries out what creatures do with loose items: lifting, dropping, delivering, eating and
 * kicking them. Each action is a factory for a state, and the state does its work in callbacks. On
 * entry it starts an animation or a movement and passes on one of its own methods, which later
 * changes the world and moves the state towards its end. Such a callback can arrive after the
 * state has stopped, so it checks isRunning() or isActive() before it acts.
 */
#include "game/creatures/activities/ItemActivities.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleAudioHelper.h"
#include "game/creatures/activities/Diagonal.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldObjectFood.h"
#include "game/world/structures/WorldStructureConstructable.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// Slides the creature to the ground under `spot`, and reports at once when it stands there already.
void StepTo(Quimble& quimble, Vector3 spot, QuimbleMovementHelper::Callback onArrival) {
    spot.y = 0;
    // The callback may run before this function returns, so callers finish their own set-up first.
    // Height counts in the distance: a creature above y = 0 still moves, even when it is right
    // over the spot.
    if (Vector3::Distance(quimble.transform().position(), spot) > Math::Epsilon)
        quimble.movementHelper().Lerp(spot, true, std::move(onArrival));
    else
        onArrival(QuimbleMovementPathResult::Success);
}

// A vector of length 1, so that callers can scale it: from (1, 0, 1) to (4, 0, 5) it is (0.6, 0,
// 0.8).
Vector3 DirectionBetween(const IWorldInteractable& from, const IWorldInteractable& to) {
    return (to.transform().position() - from.transform().position()).normalized();
}

} // namespace

DESCRIBE(QuimblePickupItemAction) {}
DESCRIBE(QuimblePickupItemActionState) {}

Own<BaseQuimbleState> QuimblePickupItemAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimblePickupItemActionState>(*this, quimble);
}

void QuimblePickupItemActionState::OnBeginInteraction() {
    _quimble->animationHelper().PlayPickupAnim({this, &QuimblePickupItemActionState::OnLifted});
}

void QuimblePickupItemActionState::OnLifted() {
    if (!isRunning())
        return;
    // The item can go while the animation plays. Then nothing is lifted, yet the action still ends
    // as a success.
    if (auto* item = target<WorldInteractable>(); item && !item->isRemoved())
        _quimble->TryPickupItem(*item);
    Complete(EndReason::Success);
}

DESCRIBE(QuimbleDropCurrentItemAction) {}
DESCRIBE(QuimbleDropItemState) {}

Own<BaseQuimbleState> QuimbleDropCurrentItemAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleDropItemState>(*this, quimble);
}

void QuimbleDropItemState::OnEnter() {
    // Cleared on each entry, so that a run which gives up below earns and records nothing.
    _success = false;
    const GridNode node = PathingUtility::GetNearestValidWorldInteractableNodeStrict(_quimble->transform().position());
    if (!node || !_quimble->characteristics().isCarrying)
        return ChangeToIdleState();
    _dropPosition = node.position();
    _quimble->movementHelper().StartPath(_dropPosition, {this, &QuimbleDropItemState::OnArrived});
}

// Only an interruption stops the drop here; with any other result the animation goes ahead.
void QuimbleDropItemState::OnArrived(QuimbleMovementPathResult result) {
    if (result != QuimbleMovementPathResult::Interupted && isActive())
        _quimble->animationHelper().PlayDropoffAnim({this, &QuimbleDropItemState::OnPutDown});
}

void QuimbleDropItemState::OnPutDown() {
    if (!isActive())
        return;
    // Checked again, because the load may have gone since OnEnter. The item is spawned before the
    // load is cleared, since its id is read from the creature's own record.
    if (const QuimbleCharacteristics& record = _quimble->characteristics(); record.isCarrying) {
        ServiceLocator::Get<WorldManager>()->SpawnItem(record.isCarryingNameId.value(), _dropPosition);
        _quimble->ClearCarriedItem();
    }
    // Set before the state is left, because the rewards and the activity record depend on it.
    _success = true;
    ChangeToIdleState();
}

DESCRIBE(QuimbleDropoffItemAction) {}
DESCRIBE(QuimbleDropoffItemActionState) {}

Own<BaseQuimbleState> QuimbleDropoffItemAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleDropoffItemActionState>(*this, quimble);
}

void QuimbleDropoffItemActionState::OnBeginInteraction() {
    _quimble->animationHelper().PlayDropoffAnim({this, &QuimbleDropoffItemActionState::OnPutDown});
}

void QuimbleDropoffItemActionState::OnPutDown() {
    // The next update ends it, and the creature keeps its load.
    if (!isRunning() || !coordinator())
        return;
    const std::string carried = _quimble->characteristics().isCarryingNameId;
    // A target that is no building site takes the load without being asked. A site that refuses
    // leaves it with the creature.
    if (auto* site = target<WorldStructureConstructable>(); !site || site->TryIncrementProgress(carried))
        _quimble->ClearCarriedItem();
    Complete(EndReason::Success);
}

DESCRIBE(QuimbleEatAction) {
    type.PublicField("eatAnimTime", &QuimbleEatAction::eatAnimTime);
}

DESCRIBE(QuimbleEatActionState) {}

// The state receives this action as its configuration, and reads eatAnimTime from it through
// config().
Own<BaseQuimbleState> QuimbleEatAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleEatActionState>(*this, quimble);
}

void QuimbleEatActionState::OnBeginInteraction() {
    // With no timer, updates take no bites while the creature is still on its way.
    _timer.reset();
    _food = target<WorldObjectFood>();
    if (!_food)
        return;

    const Vector3 here = _quimble->transform().position();
    // Two spots on opposite sides of the food, of which the creature takes the nearer. At equal
    // distances it takes the minus side.
    const Vector3 plus = _food->transform().position() + Diagonal(_food->actionDistance());
    const Vector3 minus = _food->transform().position() - Diagonal(_food->actionDistance());
    const bool isPlusNearer = Vector3::Distance(here, plus) < Vector3::Distance(here, minus);
    StepTo(*_quimble, isPlusNearer ? plus : minus, {this, &QuimbleEatActionState::OnAtFood});
}

void QuimbleEatActionState::OnAtFood(PathResult result) {
    if (result == PathResult::Interupted || !isRunning())
        return;
    if (ShouldCancel())
        return Complete(EndReason::InterruptedExternally);
    // This sets the optional to a value of zero, which is not the same as empty: from here on
    // updates count time.
    _timer = 0;
    _quimble->audioHelper().PlayEatingLoop();
    _quimble->animationHelper().SetStaticDirection(DirectionBetween(*_quimble, *target()));
    _quimble->animationHelper().SetEating();
}

void QuimbleEatActionState::OnUpdateInteraction() {
    if (!_timer)
        return;
    *_timer += Time::deltaTime();
    // At 0.5 seconds a bite and 0.2 a frame, the timer reads 0.2, 0.4, 0.6, and the third frame
    // bites. The 0.1 left over is dropped, not carried into the next bite.
    if (*_timer <= config().eatAnimTime)
        return;
    _timer = 0;
    ++_bitesTaken;
    _food->TakeBite();
}

// Also true without food, which is how an interaction ends whose target was not food to begin
// with.
bool QuimbleEatActionState::IsInteractionComplete() const {
    return !_food || !_food->CanEat();
}

void QuimbleEatActionState::OnComplete(EndReason) {
    // OnBeginInteraction does not reset this count, so it has to happen here. From now on the
    // reward checks, which need at least one bite, answer no.
    _bitesTaken = 0;
    _quimble->audioHelper().Stop();
}

DESCRIBE(QuimbleKickAction) {
    type.PublicField("actionDistance", &QuimbleKickAction::actionDistance);
}

DESCRIBE(QuimbleKickActionState) {}

Own<BaseQuimbleState> QuimbleKickAction::CreateQuimbleState(Quimble& quimble) {
    return Make<QuimbleKickActionState>(*this, quimble);
}

void QuimbleKickActionState::OnBeginInteraction() {
    const IWorldInteractable& item = *target();
    // The spot lies on the creature's own side of the item, so it need not walk around it. For an
    // item at the origin, a creature at (3, 0, 4) and a distance of 0.4, it is (0.24, 0, 0.32).
    const Vector3 spot = item.transform().position() + DirectionBetween(item, *_quimble) * config().actionDistance;
    StepTo(*_quimble, spot, {this, &QuimbleKickActionState::OnAtItem});
}

void QuimbleKickActionState::OnAtItem(PathResult result) {
    if (result == PathResult::Interupted || !isRunning())
        return;
    // Looked up only after the walk, during which the item may have gone.
    auto* item = target<WorldInteractable>();
    if (ShouldCancel() || !item)
        return Complete(EndReason::InterruptedExternally);
    ApplyForce(*item);
    Complete(EndReason::Success);
}

void QuimbleKickActionState::ApplyForce(WorldInteractable& item) {
    const Ref<QuimbleStat> power = _quimble->characteristics().GetStat("kickPower");
    if (!power)
        return Log::Error("A creature without the stat kickPower cannot kick.", _quimble.Get());
    const Vector3 direction = DirectionBetween(*_quimble, item);
    _quimble->animationHelper().SetStaticDirection(direction);
    // The height is dropped without normalizing again, so a difference in height weakens the kick:
    // (0.6, 0.8, 0) becomes (0.6, 0, 0).
    item.Kick({direction.x, 0, direction.z}, static_cast<float>(power->value()));
}

} // namespace Tarn
