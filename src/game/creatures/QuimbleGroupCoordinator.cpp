/*
 * Shares out the positions around one owner among a limited number of creatures.
 * RegeneratePositions gets the positions from the owner's current action and offers them to the
 * location cache. RegisterClaimed then gives a creature one of them, SetStatus notes its arrival,
 * and UnregisterClaimed takes it out again. Members and slots are parallel lists, so one place in
 * both means the same creature, and they must grow and shrink together. Once the group is full and
 * all are ready, the members are told.
 */
#include "game/creatures/QuimbleGroupCoordinator.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/render/DebugShapes.h"
#include "engine/scene/Time.h"
#include "game/creatures/Quimble.h"
#include "game/creatures/QuimbleBaseAction.h"
#include "game/world/core/WorldLocationCacheManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// This is a squared distance, so it allows about 0.00001 units: enough for rounding, not for a
// nearby spot.
constexpr float kSamePositionSqrDistance = 1e-10F;
constexpr float kGizmoRadius = 0.2F;

} // namespace

DESCRIBE(QuimbleGroupCoordinator) {}

QuimbleGroupCoordinator::QuimbleGroupCoordinator(IWorldInteractable& owner, int maxMemberCount,
                                                 bool lockCapacityOnMaxMembers)
    : _owner(owner),
      _locationCache(ServiceLocator::Get<WorldManager>()->locationCache()),
      _maxMemberCount(maxMemberCount),
      _lockJoiningOnCapacityReached(lockCapacityOnMaxMembers),
      _startTime(Time::time()) {}

float QuimbleGroupCoordinator::time() const {
    return Time::time() - _startTime;
}

void QuimbleGroupCoordinator::RegeneratePositions(const Bounds& bounds) {
    // The old positions must be withdrawn while they are still stored, before new ones replace
    // them.
    ClearPositions();
    _bounds = bounds;
    if (const Ref<QuimbleBaseAction> action = _owner->interactionState())
        _positions = action->GeneratePositionsForActivity(*_owner, bounds, _maxMemberCount);
    for (int index = 0; index < std::ssize(_positions); ++index)
        Offer(index, true);
}

void QuimbleGroupCoordinator::ClearPositions() {
    // Offer finds the position by its index, so this has to come before the list is emptied.
    for (int index = 0; index < std::ssize(_positions); ++index)
        Offer(index, false);
    _positions.clear();
    for (Slot& slot : _slots)
        slot.index = -1;
}

void QuimbleGroupCoordinator::Offer(int index, bool isOffered) const {
    // A member whose positions were cleared has index -1, and there is nothing to offer or
    // withdraw for it.
    if (index < 0 || _positions.empty() || !_locationCache)
        return;
    // An index past the end wraps round: with four positions, 5 stands for position 1. A position
    // that has no grid node is left out of the cache.
    const GridNode node = PathingUtility::WorldPosToGraphNode(_positions[index % _positions.size()]);
    if (!node)
        return;
    if (isOffered)
        _locationCache->RegisterInteractionPosition(node, _owner);
    else
        _locationCache->UnregisterInteractionPosition(node, _owner);
}

// Asked of the owner's current action each time, so the answer can change with it. Having no
// action counts as sharing.
bool QuimbleGroupCoordinator::allowsSharing() const {
    const Ref<QuimbleBaseAction> action = _owner->interactionState();
    return !action || !action->oneQuimblePerInteractionTile;
}

int QuimbleGroupCoordinator::GetPositionIndex(Vector3 pos) const {
    const auto found = std::ranges::find_if(
        _positions, [pos](Vector3 position) { return (position - pos).sqrMagnitude() < kSamePositionSqrDistance; });
    return found == _positions.end() ? -1 : static_cast<int>(found - _positions.begin());
}

bool QuimbleGroupCoordinator::IsIndexOccupied(int index) const {
    // Several members may hold -1 at once, and that must not count as a taken position.
    return index >= 0 && std::ranges::find(_slots, index, &Slot::index) != _slots.end();
}

// Gives the lowest untaken index. With three positions and room for five members, the first three
// get 0, 1 and 2. The fourth and fifth both get 0 if sharing is allowed, and otherwise there is
// none for them.
int QuimbleGroupCoordinator::GetNextFreeIndex() const {
    if (GetMemberCount() >= _maxMemberCount || _positions.empty())
        return -1;
    for (int index = 0; index < std::ssize(_positions); ++index) {
        if (!IsIndexOccupied(index))
            return index;
    }
    return allowsSharing() ? 0 : -1;
}

bool QuimbleGroupCoordinator::IsClaimable() const {
    return !_isJoiningLocked && GetNextFreeIndex() != -1;
}

std::optional<Vector3> QuimbleGroupCoordinator::TryGetInteractionPosition(int index) const {
    // Asking before there are positions is reported as an error, while a negative index is an
    // ordinary "none" and stays silent.
    if (_positions.empty()) {
        const Ref<QuimbleBaseAction> action = _owner->interactionState();
        Log::Error((action ? action->name() : "") + " positions not set!", ObjectOf(_owner.Get()));
        return {};
    }
    if (index < 0)
        return {};
    return _positions[index % _positions.size()];
}

std::optional<Vector3> QuimbleGroupCoordinator::TryGetInteractionPosition(const Quimble& quimble) const {
    const int index = GetIndex(quimble);
    return index == -1 ? std::nullopt : TryGetInteractionPosition(index);
}

std::optional<Vector3> QuimbleGroupCoordinator::TryGetNextOpenInteractionPosition() const {
    const int index = GetNextFreeIndex();
    return index == -1 ? std::nullopt : TryGetInteractionPosition(index);
}

// The keys keep their original indices: if position 1 of three is taken and cannot be shared, the
// result has 0 and 2. With sharing, taken positions are listed as well.
OrderedMap<int, Vector3> QuimbleGroupCoordinator::GetAllOpenInteractionPositions() const {
    OrderedMap<int, Vector3> open;
    for (int index = 0; index < std::ssize(_positions); ++index) {
        if (allowsSharing() || !IsIndexOccupied(index))
            open[index] = _positions[index];
    }
    return open;
}

// If two creatures both bring index 2 and it cannot be shared, the first gets it and the second
// gets the lowest free one. On either error nothing changes and no event fires.
void QuimbleGroupCoordinator::RegisterClaimed(Quimble& quimble, int index) {
    if (IsInGroup(quimble))
        return Log::Error("already in group!", &quimble);
    // A pick is a frame old when it is claimed, so two creatures can come with the same one.
    if (index == -1 || (!allowsSharing() && IsIndexOccupied(index)))
        index = GetNextFreeIndex();
    if (index == -1)
        return Log::Error("no free slots!", &quimble);

    _members.emplace_back(quimble);
    _slots.push_back({.index = index});
    // A position that can be shared stays on offer for the next creature.
    if (!allowsSharing())
        Offer(index, false);
    // Fired last, so listeners already find the creature in the group with its index.
    onQuimbleRegistered.Fire(quimble);
}

void QuimbleGroupCoordinator::UnregisterClaimed(Quimble& quimble) {
    if (const int member = FindMember(quimble); member != -1) {
        // Must come before the slot is erased, since the index is read from it.
        if (!allowsSharing())
            Offer(_slots[member].index, true);
        _members.erase(_members.begin() + member);
        _slots.erase(_slots.begin() + member);
    }
    // Also fires for a creature that was not a member.
    onQuimbleUnregistered.Fire(quimble);
    // The one that left is already off the list, so only those who remain are told.
    TellMembers(&Quimble::OnGroupActivityQuimbleUnregistered);
}

int QuimbleGroupCoordinator::FindMember(const Quimble& quimble) const {
    const auto found =
        std::ranges::find_if(_members, [&quimble](const Ref<Quimble>& member) { return member.Get() == &quimble; });
    return found == _members.end() ? -1 : static_cast<int>(found - _members.begin());
}

int QuimbleGroupCoordinator::GetIndex(const Quimble& quimble) const {
    const int member = FindMember(quimble);
    return member == -1 ? -1 : _slots[member].index;
}

bool QuimbleGroupCoordinator::IsInGroup(const Quimble& quimble) const {
    return FindMember(quimble) != -1;
}

void QuimbleGroupCoordinator::SetStatus(Quimble& quimble, Status status) {
    const int member = FindMember(quimble);
    // A creature outside the group is ignored here, while GetStatus throws for it.
    if (member == -1)
        return;
    _slots[member].status = status;
    onQuimbleStatusChanged.Fire(quimble);
    CheckCallback();
}

QuimbleGroupCoordinatorStatus QuimbleGroupCoordinator::GetStatus(const Quimble& quimble) const {
    const int member = FindMember(quimble);
    if (member == -1)
        throw InvalidArgument("The creature is not in this group.");
    return _slots[member].status;
}

int QuimbleGroupCoordinator::CountInStatus(Status status) const {
    return static_cast<int>(std::ranges::count(_slots, status, &Slot::status));
}

bool QuimbleGroupCoordinator::IsAnyInStatus(Status status) const {
    return CountInStatus(status) > 0;
}

// True for an empty group, since zero equals zero.
bool QuimbleGroupCoordinator::IsAllInStatus(Status status) const {
    return CountInStatus(status) == GetMemberCount();
}

void QuimbleGroupCoordinator::CheckCallback() {
    // Everyone being ready is not enough while places are open: with a maximum of 3, two ready
    // members still wait for a third.
    if (GetMemberCount() != _maxMemberCount || !IsAllInStatus(Status::Ready))
        return;
    TellMembers(&Quimble::OnGroupActivityReadyCallback);
    // Set only after the members have been told. No method here clears it, so a locked group stays
    // unclaimable even when members leave.
    _isJoiningLocked |= _lockJoiningOnCapacityReached;
}

void QuimbleGroupCoordinator::TellMembers(void (Quimble::*news)(QuimbleGroupCoordinator&)) {
    // What one of them does about it can make others leave.
    for (const Ref<Quimble>& member : std::vector(_members)) {
        if (member && IsInGroup(*member))
            ((*member).*news)(*this);
    }
}

void QuimbleGroupCoordinator::OnDrawGizmos() const {
    for (int index = 0; index < std::ssize(_positions); ++index) {
        // Red marks a position held by at least one member, though with sharing it may still be
        // open to others.
        DebugShapes::setColor(IsIndexOccupied(index) ? Color::red : Color::green);
        DebugShapes::DrawWireSphere(_positions[index], kGizmoRadius);
    }
}

} // namespace Tarn
