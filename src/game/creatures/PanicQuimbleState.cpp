/*
 * Makes a creature freeze, hop and then run from point to point. OnEnter and DelayedEnter each
 * schedule the next step after a short random delay, and from then on every finished path starts
 * another. The state never requests idle itself, so something else has to end it, and OnExit then
 * restores the speed and stops the path and any waiting step.
 */
#include "game/creatures/PanicQuimbleState.h"

#include "engine/core/Describe.h"
#include "engine/math/Random.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

namespace {

/// Seconds. They differ, so that a crowd does not start as one.
constexpr float kShortestMoment = 0.1F;
constexpr float kLongestMoment = 0.3F;
/// How far the disc of destinations is pushed away from a death, in its radii.
constexpr float kRunAwayBias = 0.5F;

} // namespace

DESCRIBE_ENUM(PanicType, Normal, Death);
DESCRIBE(PanicQuimbleState) {}

void PanicQuimbleState::SetDeathPanic(Vector3 deathPosition) {
    _recentDeathPosition = deathPosition;
    _panicType = PanicType::Death;
}

void PanicQuimbleState::OnEnter() {
    if (!isQuimbleAlive())
        return;
    _quimble->animationHelper().PlayAnimationByName("Idle Look At Player");
    AfterAMoment(&PanicQuimbleState::DelayedEnter);
}

void PanicQuimbleState::OnExit() {
    // Puts back the speed from the creature's stat, since DelayedEnter replaced it with the panic
    // speed.
    if (const Ref<QuimbleStat> speed = _quimble->characteristics().speed())
        _quimble->movementHelper().SetSpeed(static_cast<float>(speed->value()));
    _quimble->movementHelper().CancelPath();
    _quimble->StopRoutine(std::exchange(_waitCoroutine, nullptr));
}

// Static and with parameters by value, so the coroutine keeps its own copies after AfterAMoment
// has returned.
Routine PanicQuimbleState::IESchedule(float delay, Action<> action) {
    co_yield Delay{delay};
    ActionHelper::FireAction(action);
}

void PanicQuimbleState::AfterAMoment(void (PanicQuimbleState::*step)()) {
    // One handle is enough, because each step is scheduled only by the one before it.
    _waitCoroutine = _quimble->StartRoutine(IESchedule(Random::Range(kShortestMoment, kLongestMoment), {this, step}));
}

void PanicQuimbleState::DelayedEnter() {
    _quimble->animationHelper().PlayAnimationByName("Jump Low");
    _quimble->movementHelper().SetSpeed(_quimble->defaults().panicSpeed);
    AfterAMoment(&PanicQuimbleState::UpdateDestination);
}

void PanicQuimbleState::UpdateDestination() {
    const Vector3 destination = _panicType == PanicType::Death ? PickRunAwayDestination() : PickRandomDestination();
    _quimble->movementHelper().StartPath(destination, {this, &PanicQuimbleState::OnPathComplete});
}

void PanicQuimbleState::OnPathComplete(QuimbleMovementPathResult result) {
    // An interrupted path starts no new one. Otherwise a path that is cut short could set the
    // creature running again.
    if (result != QuimbleMovementPathResult::Interupted)
        UpdateDestination();
}

Vector3 PanicQuimbleState::PickRandomDestination(Vector3 bias) const {
    const Vector3 position = _quimble->transform().position();
    const Vector2 random = Random::InsideUnitCircle();
    // The bias shifts the whole disc. With a distance of 10 and a bias of length 0.5, its centre
    // lies 5 units away from the death, so the creature may go up to 15 units away from it but
    // only 5 towards it.
    const Vector3 offset = (Vector3(random.x, 0, random.y) + bias) * _quimble->defaults().wanderMaxDistance;
    const GridNode node = PathingUtility::GetNearestQuimbleWalkableNode(position + offset);
    // With no walkable node near, the creature's own position is the destination.
    return node ? node.position() : position;
}

Vector3 PanicQuimbleState::PickRunAwayDestination() const {
    const Vector3 away = _quimble->transform().position() - _recentDeathPosition;
    // Height is dropped before normalizing, so a death above or below does not shorten the push
    // along the ground.
    return PickRandomDestination(Vector3(away.x, 0, away.z).normalized() * kRunAwayBias);
}

} // namespace Tarn
