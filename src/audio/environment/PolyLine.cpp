/*
 * Finds the points of a line that are nearest to a position, and moves a few followers to them. In
 * each update the follower component picks a test position, asks the line for one point per
 * segment, settles which follower belongs to which segment, and then moves each towards its
 * segment's point. Start puts all followers in the `_unassigned` queue; the assigning methods move
 * them from there to `_followLookup` and, with `_fewestJumps`, back.
 */
#include "audio/environment/PolyLine.h"

#include "audio/runtime/AudioManager.h"

namespace Murmel {

DESCRIBE_ENUM(PolyLineFollower::TestPositionType, Listener, Player);

DESCRIBE(PolyLine) {
    type.Field("_points", &PolyLine::_points).Field("_transforms", &PolyLine::_transforms);
}

DESCRIBE(PolyLineFollower) {
    using F = PolyLineFollower;
    type.Field("_polyline", &F::_polyline).Field("_followers", &F::_followers);
    type.Field("_minDistance", &F::_minDistance).Field("_maxDistance", &F::_maxDistance);
    type.Field("_lerpSpeed", &F::_lerpSpeed).Field("_fewestJumps", &F::_fewestJumps).Field("_slerp", &F::_slerp);
    type.Field("_testPosition", &F::_testPosition);
}

Vector3 PolyLine::ClosestPointOnLine(Vector3 p0, Vector3 line0, Vector3 line1, float& t) {
    const Vector3 along = line1 - line0;
    const float lengthSquared = along.sqrMagnitude();
    // Two corners in one place would make this a division by 0, so the first of them is taken.
    // From (0,0,0) to (10,0,0), a `p0` of (4,3,0) gives 40 / 100 = 0.4, thus (4,0,0); one that
    // lies before the start gives less than 0 and is clamped.
    t = lengthSquared < Math::Epsilon ? 0 : Math::Clamp01(Vector3::Dot(p0 - line0, along) / lengthSquared);
    return line0 + along * t;
}

// The result lies in a buffer of the line's own, which the next call overwrites.
const std::vector<ClosestPoint>& PolyLine::GetClosestPoints(Vector3 testPosWorld) {
    _closestPoints.clear();
    const Vector3 local = transform().InverseTransformPoint(testPosWorld);
    for (int segment = 0; segment < segmentCount(); ++segment) {
        float t = 0;
        const Vector3 point =
            transform().TransformPoint(ClosestPointOnLine(local, _points[segment], _points[segment + 1], t));
        const float distanceSquared = (point - testPosWorld).sqrMagnitude();
        // Only a greater distance makes way, so segments at equal distances stay in their order:
        // squares of 9, 4 and 4 come out as segments 1, 2 and 0.
        const auto place = std::ranges::find_if(
            _closestPoints, [&](const ClosestPoint& other) { return other.distanceSquared > distanceSquared; });
        _closestPoints.insert(place, {segment, point, distanceSquared});
    }
    if (_closestPoints.empty())
        _closestPoints.push_back({.point = transform().position()});
    return _closestPoints;
}

void PolyLine::Update() {
    if (_transforms.size() != _points.size())
        return;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // A corner without a transform keeps its last place.
        if (_transforms[i])
            _points[i] = transform().InverseTransformPoint(_transforms[i]->position());
    }
}

void PolyLineFollower::Validate() {
    if (!_polyline || std::ssize(_followers) <= _polyline->segmentCount())
        return;
    _followers.pop_back();
    Log::Warning(Format("{0} can only have {1} followers because its polyline has {2} points", name(),
                        _polyline->segmentCount(), _polyline->points().size()),
                 this);
}

void PolyLineFollower::Start() {
    if (!_polyline)
        return;
    _unassigned.assign(_followers.begin(), _followers.end());
    for (const Ref<Transform>& follower : _followers) {
        if (follower)
            follower->setPosition(_polyline->transform().position());
    }
}

void PolyLineFollower::Update() {
    const AudioManager* manager = AudioManager::instance();
    if (!manager || !_polyline || _followers.empty())
        return;
    const Vector3 testPosition = TestPosition(*manager);
    const float distance = Vector3::Distance(testPosition, _polyline->transform().position());
    if (!(distance >= _minDistance && distance <= _maxDistance))
        return;
    // This check also keeps the spans below in bounds: past it there are at least as many points
    // as followers.
    if (std::ssize(_followers) > _polyline->segmentCount()) {
        Log::Error("[PolyLineFollower] _followers.Length is larger than _polyline.Points - 1", this);
        return;
    }

    const std::span closests = _polyline->GetClosestPoints(testPosition);
    if (_fewestJumps)
        AssignByFewestJumps(closests);
    else if (!_unassigned.empty())
        AssignUnassigned(closests.first(_followers.size()));
    else
        AssignByNearness(closests.first(_followers.size()));

    for (const ClosestPoint& closest : closests) {
        if (Transform* follower = _followLookup.GetOr(closest.segment).Get())
            Move(*follower, closest.point, testPosition);
    }
}

Vector3 PolyLineFollower::TestPosition(const AudioManager& manager) const {
    const bool usesPlayer = _testPosition == TestPositionType::Player && manager.playerTransform;
    return usesPlayer ? manager.playerTransform->position() : AudioManager::listenerPosition();
}

void PolyLineFollower::AssignByFewestJumps(std::span<const ClosestPoint> closests) {
    // With two followers on segments 0 and 1, and 1 and 2 now the nearest, segment 0 gives up its
    // follower and 2 gets it, while the one on 1 stays. Freeing has to come first, or the queue
    // would have nothing to hand out.
    for (const ClosestPoint& far : closests.subspan(_followers.size())) {
        if (const Ref<Transform>* follower = _followLookup.TryGet(far.segment)) {
            _unassigned.push_back(*follower);
            _followLookup.erase(far.segment);
        }
    }
    AssignUnassigned(closests.first(_followers.size()));
}

void PolyLineFollower::AssignUnassigned(std::span<const ClosestPoint> targets) {
    for (const ClosestPoint& target : targets) {
        // `emplace` fails for a segment that already has a follower, which leaves the front of the
        // queue for the next target.
        if (!_unassigned.empty() && _followLookup.emplace(target.segment, _unassigned.front()).second)
            _unassigned.pop_front();
    }
}

void PolyLineFollower::AssignByNearness(std::span<const ClosestPoint> targets) {
    // Each follower moves at most once. A target that has lost its own gets another in the next pass.
    OrderedSet<Ref<Transform>> used;
    const auto claimNearest = [&](const ClosestPoint& target) {
        std::optional<int> from;
        float least = Math::Infinity;
        for (const auto& [segment, follower] : _followLookup) {
            const bool isFree = follower && !used.contains(follower);
            // A follower that is used or gone counts as infinitely far, which is never less than
            // `least`, so it can't be picked.
            const float distance = isFree ? (follower->position() - target.point).sqrMagnitude() : Math::Infinity;
            if (distance < least) {
                least = distance;
                from = segment;
            }
        }
        if (!from)
            return;
        used.insert(_followLookup[target.segment] = _followLookup.at(*from));
        // The target had no entry before, so `from` is another segment and this can't remove the
        // new entry.
        _followLookup.erase(*from);
    };

    constexpr int kMostPasses = 100;
    std::size_t usedBefore = 0;
    for (int pass = 0;; ++pass) {
        // Each pass before this one has added to `used`, which holds no follower twice, so only
        // 100 or more followers can lead here.
        if (pass == kMostPasses) {
            Log::Error("closest points aren't getting properly assigned.", this);
            return;
        }
        usedBefore = used.size();
        for (const ClosestPoint& target : targets) {
            if (!_followLookup.contains(target.segment))
                claimNearest(target);
        }
        if (used.size() == usedBefore)
            return;
    }
}

void PolyLineFollower::Move(Transform& follower, Vector3 point, Vector3 testPosition) const {
    // At a speed of 3 and a frame of 0.02 seconds this is 0.06 of the way that is left, so a
    // follower slows down as it gets near.
    const float fraction = _lerpSpeed * Time::deltaTime();
    if (_lerpSpeed <= 0)
        follower.setPosition(point);
    else if (_slerp)
        follower.setPosition(testPosition +
                             Vector3::Slerp(follower.position() - testPosition, point - testPosition, fraction));
    else
        follower.setPosition(Vector3::Lerp(follower.position(), point, fraction));
}

} // namespace Murmel
