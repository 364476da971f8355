// What ties a creature to the rest of the island: its place at something, what it carries, and the player's hand.

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/creatures/QuimbleBaseEvaluator.h"
#include "game/creatures/QuimbleCarriedItemHelper.h"
#include "game/creatures/QuimbleGroupCoordinator.h"
#include "game/creatures/QuimbleInfoDisplayHelper.h"
#include "game/creatures/QuimbleManager.h"
#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/QuimbleSwarmManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// From where a carried item falls.
constexpr float kDropHeight = 2;

} // namespace

// A claim is recorded in several places: the coordinator, the target with its name id, the cached
// uid and the manager's count. ReleaseInteraction undoes each of them, so whatever is added here
// needs its counterpart there.
bool Quimble::TryInteractWith(IWorldInteractable& interactable, int positionIndex) {
    const Ref<QuimbleGroupCoordinator> coordinator = interactable.activityCoodinator();
    if (isInPool() || !coordinator || !coordinator->IsClaimable())
        return false;
    if (_interactingWith) {
        const std::string& target = _interactingWith->transform().name();
        Log::Warning(Format("already have interaction with {0} cannot assign new one", target), this);
        return false;
    }
    // A target that has been destroyed is still counted.
    ReleaseInteraction();

    coordinator->RegisterClaimed(*this, positionIndex);
    _interactingWith = interactable;
    // The name id is kept apart from the target, so that the manager's count can still be lowered
    // after the target has been destroyed.
    _interactingWithNameId = interactable.nameId();
    _characteristics->cachedInteractingWithUid.setValue(interactable.uid());
    _quimbleManager->IncrementQuimbleInteractionGlobalTracker(interactable.nameId());
    return true;
}

bool Quimble::TryForceInteractWith(IWorldInteractable& interactable) {
    const Ref<QuimbleGroupCoordinator> coordinator = interactable.activityCoodinator();
    // Just a target that takes no more claims loses a member, and it is the first one that can be
    // interrupted. If there is none, nobody is sent away and TryInteractWith refuses below.
    if (coordinator && !coordinator->IsClaimable()) {
        const auto& members = coordinator->members();
        const auto spare = std::ranges::find_if(
            members, [](const Ref<Quimble>& member) { return member && member->CanInterruptCurrentState(); });
        if (spare != members.end())
            (*spare)->ReleaseInteraction();
    }
    return TryInteractWith(interactable, -1);
}

void Quimble::ReleaseInteraction() {
    // Let go first: those who hear of it may well ask it to do so again.
    const Ref<IWorldInteractable> target = std::exchange(_interactingWith, nullptr);
    if (!target.IsSet())
        return;
    _characteristics->cachedInteractingWithUid.setValue({});
    _quimbleManager->DecrementQuimbleInteractionGlobalTracker(std::exchange(_interactingWithNameId, {}));

    // A target that has been destroyed can no longer be asked for its coordinator, so there is
    // nothing to unregister from. The count and the uid have been dealt with above in either case.
    if (const Ref<QuimbleGroupCoordinator> coordinator = target ? target->activityCoodinator() : nullptr)
        coordinator->UnregisterClaimed(*this);
    // A host holds a place in its own activity, so giving up that place ends the activity itself.
    if (target == this)
        StopHosting();
}

bool Quimble::TryCancelCurrentInteraction() {
    if (!_interactingWith.IsSet())
        return true;
    // An idle creature has no state to leave, so the claim is released directly. Otherwise it
    // counts on the change to idle to release it, and the last check reports whether that
    // happened.
    if (IsInState(STATE_IDLE)) {
        ReleaseInteraction();
        return true;
    }
    return TryChangeToState(STATE_IDLE) && !_interactingWith.IsSet();
}

void Quimble::RegisterFailedToPath(Ref<IWorldInteractable> interactable) {
    // What is stored is the time at which the memory runs out, so another failure with the same
    // target starts the full period again.
    _failedToInteractMemory[interactable] = Time::time() + FAILED_INTERACTION_MEMORY_DURATION;
}

bool Quimble::HasFailedToInteractWithRecently(Ref<IWorldInteractable> item) {
    const float* until = _failedToInteractMemory.TryGet(item);
    if (!until)
        return false;
    if (Time::time() < *until)
        return true;
    // Entries that have run out are removed when somebody asks about them, so this question may
    // change the map.
    _failedToInteractMemory.erase(item);
    return false;
}

void Quimble::HostActivity(int hostedActivityMaxParticipantCount, Ref<QuimbleBaseEvaluator> evaluator,
                           QuimbleBaseAction& activity, int priority, const Bounds& bounds) {
    _hostedAction = activity;
    _hostedActionPriority = priority;
    _hostedActivityCoordinator = Make<QuimbleGroupCoordinator>(*this, hostedActivityMaxParticipantCount, true);
    _hostedActivityCoordinator->RegeneratePositions(bounds);
    _hostedActionJoinRequirements = evaluator;
    // The host joins its own activity like a guest, which is why the coordinator and its positions
    // have to be ready first. It must not hold another interaction at this point, because
    // TryInteractWith refuses a second one.
    TryInteractWith(*this, -1);
}

void Quimble::StopHosting() {
    if (!_hostedActivityCoordinator)
        return;
    // The swarm manager is told while _hostedAction is still set, since it is given that action.
    // The fields are cleared afterwards.
    if (const Ref<QuimbleSwarmManager> swarms = ServiceLocator::Get<QuimbleSwarmManager>())
        swarms->OnHostEnded(*this, *_hostedAction);
    _hostedActivityCoordinator->ClearPositions();
    _hostedActivityCoordinator = nullptr;
    _hostedAction = nullptr;
    _hostedActionPriority = 0;
    _hostedActionJoinRequirements = nullptr;
}

bool Quimble::CanQuimbleInteractWith(Quimble& other) {
    if (&other == this || !_hostedAction || !_hostedActivityCoordinator || !_hostedActivityCoordinator->IsClaimable())
        return false;
    // An activity without an evaluator takes any other creature as long as its coordinator can be
    // claimed.
    return !_hostedActionJoinRequirements || _hostedActionJoinRequirements->Evaluate(other);
}

void Quimble::OnGroupActivityReadyCallback(QuimbleGroupCoordinator&) {
    // The call may arrive when the creature is in a state that has no part in group activities;
    // the lookup then gives null and the call is dropped. The same goes for the one below.
    if (auto* state = GetCurrentState<IGroupInteractionQuimbleState>())
        state->OnAllReadyCallback();
}

void Quimble::OnGroupActivityQuimbleUnregistered(QuimbleGroupCoordinator&) {
    if (auto* state = GetCurrentState<IGroupInteractionQuimbleState>())
        state->OnQuimbleUnregistered();
}

void Quimble::GetOccupiedNodes(OccupiedNodes& output) {
    if (isInPool())
        return;
    if (const GridNode node = PathingUtility::WorldPosToGraphNode(transform().position()))
        output[node] = PathingUtility::TAG_QUIMBLE;
}

bool Quimble::TrySetCarryingItem(std::string nameId) {
    if (isInPool() || _characteristics->isCarrying)
        return false;
    _isCarryingPickupTimestamp = Time::time();
    _quimbleManager->IncrementItemHeldGlobalTracker(nameId);
    // The tracker and the helper come before the characteristic, because the name is moved into it
    // and is not to be read after that. The flag follows last, so that the name is in place once
    // isCarrying is true.
    if (_carriedItemHelper)
        _carriedItemHelper->OnItemChanged(nameId);
    _characteristics->isCarryingNameId.setValue(std::move(nameId));
    _characteristics->isCarrying.setValue(true);
    return true;
}

bool Quimble::TryPickupItem(WorldInteractable& item) {
    // The creature has to accept the item first. If it is pooled or already carries something, the
    // item stays in the world.
    if (!TrySetCarryingItem(item.nameId()))
        return false;
    _worldManager->RemoveItem(item);
    item.PlayLiftSFX();
    return true;
}

bool Quimble::TryDropCarriedItem() {
    if (!_characteristics->isCarrying)
        return false;
    const Vector3 position = transform().position();
    // The name is copied because ClearCarriedItem empties the characteristic it comes from.
    const std::string carried = _characteristics->isCarryingNameId;
    _worldManager->SpawnItem(carried, {position.x, kDropHeight, position.z});
    ClearCarriedItem();
    return true;
}

void Quimble::ClearCarriedItem() {
    _isCarryingPickupTimestamp = 0;
    const std::string carried = _characteristics->isCarryingNameId;
    _characteristics->isCarryingNameId.setValue({});
    // The count was raised under this name, so it is lowered under the copy taken before the
    // reset. Without a name there is nothing to lower.
    if (!carried.empty())
        _quimbleManager->DecrementItemHeldGlobalTracker(carried);
    if (_carriedItemHelper)
        _carriedItemHelper->OnItemChanged({});
    _characteristics->isCarrying.setValue(false);
}

void Quimble::SetCarriedItemVisible(bool enable) {
    if (_carriedItemHelper)
        _carriedItemHelper->SetCarriedItemVisible(enable);
}

void Quimble::OnTap(const RaycastHit&) {
    if (_infoDisplayHelper)
        _infoDisplayHelper->OnTap();
    _onTapQuimble.FireEvent();
}

bool Quimble::isLiftingForbidden() const {
    // A switch that is not set forbids nothing; it takes a valid one that says false.
    return _canLift.isValid() && !_canLift.value();
}

bool Quimble::CanStartDrag() {
    // A panicking creature can be picked up even when its state may not be interrupted otherwise,
    // provided it is initialised.
    return CanInterruptCurrentState() || (hasInit() && IsInState(STATE_PANIC));
}

void Quimble::OnStartDrag(const RaycastHit&, bool) {
    if (isInPool() || isLiftingForbidden())
        return;
    _isHeld = true;
    _characteristics->isPaniced.setValue(false);
    RequestState(STATE_LIFTING);
    // The item is dropped before any drag moves the creature, so it falls where the creature was
    // picked up.
    TryDropCarriedItem();
    CloseDisplays();
}

void Quimble::OnDrag(Vector3 groundPoint) {
    if (_isHeld && !isLiftingForbidden())
        _quimbleMovementHelper->Teleport(groundPoint, false);
}

void Quimble::OnEndDrag(Vector3 groundPoint) {
    // Nothing else would take it out of the hand, so the switch does not count while it is there.
    if (!std::exchange(_isHeld, false) || (isLiftingForbidden() && !isDragging()))
        return;

    const GridNode node = PathingUtility::WorldPosToGraphNode(groundPoint);
    // The ground has the first say, then the items on the node. As soon as one of them takes the
    // creature, the steps below are skipped, so it is neither moved nor set down here. A point off
    // the graph counts as void.
    if (OnGroundCollisionEvent(node ? node.tag() : PathingUtility::TAG_VOID) || OfferToItemsOn(node))
        return;
    // If there is no free node, the creature is set down at the place where it is.
    if (const GridNode free = PathingUtility::GetNearestQuimbleWalkableUnoccupiedNode(groundPoint))
        Teleport(free.position());
    _animationHelper->SetDown({this, &Quimble::ForceExitState});
}

bool Quimble::OfferToItemsOn(const GridNode& node) {
    WorldManager::Interactables claimants;
    _worldManager->GetWorldInteractablesAtLocation(node, claimants);
    // The search stops at the first item that accepts, so the creature is not given to two of
    // them. Claimants that are not a WorldInteractable are passed over.
    return std::ranges::any_of(claimants, [this](const Ref<IWorldInteractable>& claimant) {
        auto* item = claimant.As<WorldInteractable>();
        return item && item->OnQuimbleDroppedEvent(*this);
    });
}

} // namespace Tarn
