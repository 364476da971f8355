/*
 * Walks a creature to its place at the thing it has claimed, runs the interaction there, and gives
 * the claim up on exit. OnEnter starts the walk or the interaction, OnDestinationReached leads
 * from one to the other, and OnLogic updates or ends the run. Complete just records the reason and
 * asks for the idle state; cleaning up is left to OnExit. The group class splits the interaction
 * into a wait and an action, and OnAllReadyCallback switches between them.
 */
#include "game/creatures/activities/InteractionQuimbleState.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleGroupCoordinator.h"

namespace Tarn {

namespace {

/// Takes in the whole of a cell, from its centre.
constexpr float kInPositionSqrDistance = 0.5F;

} // namespace

DESCRIBE(InteractionQuimbleStateBase) {}
DESCRIBE(GroupInteractionQuimbleStateBase) {}

void InteractionQuimbleStateBase::OnEnter() {
    _isRunning = true;
    _isMovingIntoPosition = false;
    _destination.reset();
    // Holds unless Complete sets another, so an exit forced from outside counts as an
    // interruption.
    _endReason = EndReason::InterruptedExternally;
    if (!coordinator())
        Log::Error("Entered action state without registering interactable", _quimble.Get());
    else if (IsInInteractionPosition())
        BeginInteraction();
    else
        TryStartMovingIntoPosition();
}

void InteractionQuimbleStateBase::OnLogic() {
    // Asked first, so the hooks below can rely on a coordinator.
    if (ShouldCancel())
        return Complete(EndReason::InterruptedExternally);
    if (_isMovingIntoPosition)
        return;
    if (IsInteractionComplete())
        Complete(EndReason::Success);
    else
        OnUpdateInteraction();
}

void InteractionQuimbleStateBase::OnExit() {
    // Cleared first, so a report from the cancelled path is ignored. The claim is released last,
    // as the failed path is registered against it and OnComplete may still look at it.
    _isRunning = false;
    if (_endReason == EndReason::FailedToPath)
        _quimble->RegisterFailedToPath(_quimble->interactingWith());
    _quimble->movementHelper().CancelPath();
    OnComplete(_endReason);
    _quimble->ReleaseInteraction();
}

void InteractionQuimbleStateBase::OnSendToPool() {
    // After a normal exit this is already false, so OnComplete isn't run a second time.
    if (std::exchange(_isRunning, false))
        OnComplete(EndReason::InterruptedExternally);
}

void InteractionQuimbleStateBase::Complete(EndReason reason) {
    if (!isRunning())
        return;
    _endReason = reason;
    ChangeToIdleState();
}

void InteractionQuimbleStateBase::ChangeToDefaultState() {
    // A reaction without an evaluator is unconditional; one whose evaluator refuses falls through
    // to the base class.
    const QuimblePassiveAction& reaction = _config->onFailedToPathReaction;
    if (_endReason == EndReason::FailedToPath && reaction.action &&
        (!reaction.evaluator || reaction.evaluator->Evaluate(*_quimble)))
        _quimble->ChangeToState(*reaction.action);
    else if (_endReason == EndReason::Success && _config->moveAwayAfterSuccess)
        _quimble->MoveToRandomPosition();
    else
        ActivityQuimbleStateBase::ChangeToDefaultState();
}

bool InteractionQuimbleStateBase::CanRecordActivity() const {
    return _endReason == EndReason::Success || _endReason == EndReason::CanceledInternally;
}

IWorldInteractable* InteractionQuimbleStateBase::claimed() const {
    return _quimble->interactingWith().Get();
}

QuimbleGroupCoordinator* InteractionQuimbleStateBase::coordinator() const {
    const IWorldInteractable* source = claimed();
    return source ? source->activityCoodinator().Get() : nullptr;
}

bool InteractionQuimbleStateBase::ShouldCancel() const {
    // The coordinator is found through the claim, so past the first test claimed() isn't null.
    return !coordinator() || claimed()->isDragging();
}

std::optional<Vector3> InteractionQuimbleStateBase::TryGetInteractionPosition(const IWorldInteractable& source,
                                                                              const Quimble& quimble) {
    const Ref<QuimbleGroupCoordinator> group = source.activityCoodinator();
    return group ? group->TryGetInteractionPosition(quimble) : std::nullopt;
}

std::optional<Vector3> InteractionQuimbleStateBase::assignedPosition() const {
    const IWorldInteractable* source = claimed();
    return source ? TryGetInteractionPosition(*source, *_quimble) : std::nullopt;
}

bool InteractionQuimbleStateBase::IsInInteractionPosition() const {
    const std::optional<Vector3> position = assignedPosition();
    return position && (_quimble->transform().position() - *position).sqrMagnitude() <= kInPositionSqrDistance;
}

void InteractionQuimbleStateBase::TryStartMovingIntoPosition() {
    _destination = assignedPosition();
    if (!_destination)
        return Complete(EndReason::FailedToPath);
    // Set before StartPath, so that a callback from within that call could clear it for good.
    _isMovingIntoPosition = true;
    _quimble->movementHelper().StartPath(*_destination, {this, &InteractionQuimbleStateBase::OnDestinationReached});
}

void InteractionQuimbleStateBase::OnDestinationReached(PathResult result) {
    if (result == PathResult::Interupted || !isRunning())
        return;

    if (result == PathResult::Partial && _config->allowLerpToFinalPositions() && _destination) {
        // Only once: it may well stop short again.
        const Vector3 point = *std::exchange(_destination, std::nullopt);
        return _quimble->movementHelper().StartPathNoGridSnapping(
            point, {this, &InteractionQuimbleStateBase::OnDestinationReached});
    }
    if (result != PathResult::Success)
        return Complete(EndReason::FailedToPath);

    // Left to the next OnLogic, which makes the same test before it looks at the moving flag.
    if (ShouldCancel())
        return;
    if (DidReachDestination(result))
        BeginInteraction();
    else
        TryStartMovingIntoPosition();
}

void InteractionQuimbleStateBase::BeginInteraction() {
    _isMovingIntoPosition = false;
    // Held across the hook, which may end the run and release the claim, after which coordinator()
    // would be null. Ready is set after the hook, so the wait is prepared by then and a singer
    // choosing its part doesn't count itself.
    const Ref<QuimbleGroupCoordinator> group = coordinator();
    OnBeginInteraction();
    // Some are over as soon as they begin.
    if (group && group->IsInGroup(*_quimble))
        group->SetStatus(*_quimble, QuimbleGroupCoordinatorStatus::Ready);
}

void GroupInteractionQuimbleStateBase::OnBeginInteraction() {
    _destination.reset();
    _waitingTimer = 0;
    OnBeginWaitingToStart();
}

void GroupInteractionQuimbleStateBase::OnUpdateInteraction() {
    if (_readyToAction)
        return OnUpdateGroupAction();

    // The time stands still, but isn't reset, while someone is walking up. With a timeout of 5, 3
    // seconds of waiting leave 2 for after the newcomer's arrival.
    if (!AnyQuimblesOnTheWay()) {
        _waitingTimer += Time::deltaTime();
        if (_waitingTimer > groupConfig().timeoutDuration)
            return Complete(EndReason::NotEnoughGroupMembers);
    }
    OnUpdateWaitingToStart();
}

void GroupInteractionQuimbleStateBase::OnAllReadyCallback() {
    if (!hasEnoughMembers())
        return;
    // Set before the hook: if the start ends the run, OnComplete clears it, and setting it
    // afterwards would leave it on for the next run.
    _readyToAction = true;
    OnStartGroupAction();
}

// Before the start a loss just prolongs the wait. With a minimum of 2, a running group goes on
// from 3 to 2 but ends at 1.
void GroupInteractionQuimbleStateBase::OnQuimbleUnregistered() {
    if (_readyToAction && !hasEnoughMembers())
        Complete(EndReason::CanceledInternally);
}

bool GroupInteractionQuimbleStateBase::hasEnoughMembers() const {
    const QuimbleGroupCoordinator* group = coordinator();
    return group && group->GetMemberCount() >= groupConfig().minStartingCount;
}

bool GroupInteractionQuimbleStateBase::AnyQuimblesOnTheWay() const {
    const QuimbleGroupCoordinator* group = coordinator();
    // None stands for a member still walking, as BeginInteraction sets Ready on arrival.
    return group && group->IsAnyInStatus(QuimbleGroupCoordinatorStatus::None);
}

} // namespace Tarn
