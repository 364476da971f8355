#pragma once

#include "audio/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Murmel {

class AudioManager;

/// The point of one segment that is nearest to a position, in world space.
struct ClosestPoint {
    /// Which tells it from the others, from one query to the next.
    int segment = 0;
    Vector3 point;
    float distanceSquared = 0;
};

/// The shape of a long source of sound, such as a river.
class PolyLine final : public Component {
    REFLECTED(PolyLine, Component);

public:
    /// The point of a segment that is nearest to `p0`; `t` gets its place along the segment, 0..1.
    static Vector3 ClosestPointOnLine(Vector3 p0, Vector3 line0, Vector3 line1, float& t);

    /// The corners, in its own space.
    const std::vector<Vector3>& points() const { return _points; }
    void setPoints(std::vector<Vector3> points) { _points = std::move(points); }
    /// When there is one for each corner, the corners follow them.
    const std::vector<Ref<Transform>>& transforms() const { return _transforms; }
    void setTransforms(std::vector<Ref<Transform>> transforms) { _transforms = std::move(transforms); }
    int segmentCount() const { return Math::Max(static_cast<int>(_points.size()) - 1, 0); }

    /// One for each segment, the nearest first; without segments, only the line's own position.
    const std::vector<ClosestPoint>& GetClosestPoints(Vector3 testPosWorld);

private:
    void Update();

    std::vector<Vector3> _points;
    std::vector<Ref<Transform>> _transforms;
    std::vector<ClosestPoint> _closestPoints;
};

/// Keeps a few emitters on the points of a line that are nearest to the listener, so that they stand in for all of it.
class PolyLineFollower final : public Component {
    REFLECTED(PolyLineFollower, Component);

public:
    enum class TestPositionType { Listener, Player };

    /// With a warning, drops the last follower if there are more than segments. For authoring.
    void Validate();

private:
    void Start();
    void Update();

    Vector3 TestPosition(const AudioManager& manager) const;
    void AssignByFewestJumps(std::span<const ClosestPoint> closests);
    void AssignUnassigned(std::span<const ClosestPoint> targets);
    void AssignByNearness(std::span<const ClosestPoint> targets);
    void Move(Transform& follower, Vector3 point, Vector3 testPosition) const;

    Ref<PolyLine> _polyline;
    std::vector<Ref<Transform>> _followers;
    /// The followers move only while the test position is this far from the line's own.
    float _minDistance = 0;
    float _maxDistance = 0;
    /// They move at once unless it is above 0.
    float _lerpSpeed = 3;
    /// A point that has become one of the nearest gets the follower of one that no longer is, wherever that may be.
    bool _fewestJumps = true;
    /// They move round the test position, not through it.
    bool _slerp = false;
    TestPositionType _testPosition = TestPositionType::Listener;

    /// The follower of each segment that has one.
    OrderedMap<int, Ref<Transform>> _followLookup;
    std::deque<Ref<Transform>> _unassigned;
};

} // namespace Murmel
