#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Geometry.h"
#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Tarn {

class IWorldInteractable;
class Quimble;
class WorldLocationCacheManager;

/// Whether a member has reached its position.
enum class QuimbleGroupCoordinatorStatus { None, Ready };

/// Hands out the positions at which creatures use one item, or join one creature, and knows who has arrived.
class QuimbleGroupCoordinator final : public Object {
    REFLECTED(QuimbleGroupCoordinator, Object);

public:
    using Status = QuimbleGroupCoordinatorStatus;

    Event<Quimble&> onQuimbleRegistered;
    Event<Quimble&> onQuimbleUnregistered;
    Event<Quimble&> onQuimbleStatusChanged;

    QuimbleGroupCoordinator(IWorldInteractable& owner, int maxMemberCount, bool lockCapacityOnMaxMembers);

    /// Empty while it has none, and then it cannot be claimed.
    const std::vector<Vector3>& positions() const { return _positions; }
    const Bounds& bounds() const { return _bounds; }
    /// In the order of joining.
    const std::vector<Ref<Quimble>>& members() const { return _members; }
    int maxMemberCount() const { return _maxMemberCount; }
    /// The seconds since it was made.
    float time() const;

    void RegeneratePositions(const Bounds& bounds);
    /// The members stay, without their positions.
    void ClearPositions();

    /// Indices are those of `positions`, and -1 stands for none.
    int GetPositionIndex(Vector3 pos) const;
    bool IsIndexOccupied(int index) const;
    int GetNextFreeIndex() const;
    std::optional<Vector3> TryGetInteractionPosition(int index) const;
    std::optional<Vector3> TryGetInteractionPosition(const Quimble& quimble) const;
    std::optional<Vector3> TryGetNextOpenInteractionPosition() const;
    OrderedMap<int, Vector3> GetAllOpenInteractionPositions() const;

    /// -1 asks for any position, and so does one that is taken and cannot be shared.
    void RegisterClaimed(Quimble& quimble, int index);
    void UnregisterClaimed(Quimble& quimble);
    int GetIndex(const Quimble& quimble) const;
    bool IsInGroup(const Quimble& quimble) const;
    int GetMemberCount() const { return static_cast<int>(_members.size()); }
    bool IsClaimedByAny() const { return !_members.empty(); }
    bool IsClaimable() const;

    void SetStatus(Quimble& quimble, Status status);
    /// Throws `InvalidArgument` for one that is no member.
    Status GetStatus(const Quimble& quimble) const;
    int CountInStatus(Status status) const;
    bool IsAnyInStatus(Status status) const;
    bool IsAllInStatus(Status status) const;

    /// For tools: draws the positions.
    void OnDrawGizmos() const;

private:
    struct Slot {
        int index = -1;
        Status status = Status::None;
    };

    void TearDown() override { ClearPositions(); }

    /// Its place in `_members`, or -1.
    int FindMember(const Quimble& quimble) const;
    bool allowsSharing() const;
    /// Tells the world whether searches may find that position.
    void Offer(int index, bool isOffered) const;
    void TellMembers(void (Quimble::*news)(QuimbleGroupCoordinator&));
    void CheckCallback();

    Ref<IWorldInteractable> _owner;
    Ref<WorldLocationCacheManager> _locationCache;
    std::vector<Ref<Quimble>> _members;
    /// One for each member.
    std::vector<Slot> _slots;
    int _maxMemberCount;
    std::vector<Vector3> _positions;
    Bounds _bounds;
    bool _isJoiningLocked = false;
    bool _lockJoiningOnCapacityReached;
    float _startTime;
};

} // namespace Tarn
