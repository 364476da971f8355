/*
 * Works with places along a path given as a parameter t, whose whole part names a segment and
 * whose fraction the place in it. `SplinePosition` keeps the current segment's points and computes
 * position and derivatives from them, reloading the points only when the segment changes.
 * `SplineFollower` drives one of these and can copy the result to its transform. `SplineMapper`
 * goes the other way: it projects a world position onto a line of mapped points to get a t, and
 * can turn a t back into a position.
 */
#include "framework/scene/SplinePosition.h"

#include "engine/render/DebugShapes.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace BrindleTools {

// The order matters: `SetTFast` compares with `>=`, so each degree includes the ones before it.
DESCRIBE_ENUM(SplineTrackingDegree, Position, Velocity, Acceleration, DeltaAcceleration);

DESCRIBE(SplineFollower) {
    type.Field("_t", &SplineFollower::_t).Field("_spline", &SplineFollower::_spline);
    type.Field("_enforceEachFrame", &SplineFollower::_enforceEachFrame);
    type.Field("_enforceRotation", &SplineFollower::_enforceRotation);
}

DESCRIBE(SplineMapper) {
    type.Field("_mapped", &SplineMapper::_mapped).PublicField("targetSpline", &SplineMapper::targetSpline);
    type.Field("_linear", &SplineMapper::_linear).Field("_color", &SplineMapper::_color);
    type.Field("_alwaysDrawGizmos", &SplineMapper::_alwaysDrawGizmos);
    type.Field("_boundsExpand", &SplineMapper::_boundsExpand);
}

void SplinePosition::setSpline(Spline* spline) {
    if (_spline.Get() == spline)
        return;
    _spline = spline;
    Refresh();
}

void SplinePosition::setTrackingDegree(SplineTrackingDegree degree) {
    // A changed degree needs the refresh, because values that were not tracked before have not
    // been computed for the current t.
    if (_trackingDegree == degree)
        return;
    _trackingDegree = degree;
    Refresh();
}

void SplinePosition::Refresh() {
    const float t = _t;
    ForceSetT(t);
}

void SplinePosition::ForceSetT(float t) {
    // The marker makes both the old t and the old segment look different, so `SetT` does not
    // return early and the nodes are read again. This is how a change in the spline's cache is
    // picked up at an unchanged t.
    _t = static_cast<float>(refreshMarker);
    _oldTi = refreshMarker;
    SetT(t);
}

void SplinePosition::SetT(float value) {
    if (value == _t)
        return;
    if (_spline)
        SetTFast(value);
    else
        _t = value;
}

// Needs a spline, which `SetT` checks before calling.
void SplinePosition::SetTFast(float value) {
    _t = Math::Clamp(value, 0, static_cast<float>(_spline->pointCount() - 1));
    _ti = Math::FloorToInt(_t);
    _tf = std::fmod(_t, 1.0F);
    // Moving from 1.2 to 1.8 stays in segment 1 and reuses the loaded points; moving to 2.1 loads
    // the next ones.
    if (_ti != _oldTi) {
        UpdateNodesFast(false);
        _oldTi = _ti;
        // The third derivative does not depend on the fraction, so it is computed once per
        // segment.
        if (_trackingDegree == SplineTrackingDegree::DeltaAcceleration)
            _dddt = SplineMath::BezierDddt(_p1, _c1, _c2, _p2);
    }
    _tftf = _tf * _tf;
    _u = 1 - _tf;
    _uu = _u * _u;
    _uuu = _u * _uu;
    _uut3 = _tf * _uu * 3;
    _utt3 = _u * _tftf * 3;
    _ttt = _tf * _tftf;
    _pos = SplineMath::BezierOptimized(_p1, _c1, _c2, _p2, _uuu, _uut3, _utt3, _ttt);
    if (_trackingDegree >= SplineTrackingDegree::Velocity) {
        _uu3 = _uu * 3;
        _ut6 = _tf * _u * 6;
        _tt3 = _tftf * 3;
        _dt = SplineMath::BezierDtOptimized(_p1, _c1, _c2, _p2, _uu3, _ut6, _tt3);
    }
    if (_trackingDegree >= SplineTrackingDegree::Acceleration) {
        _u6 = _u * 6;
        _t6 = _tf * 6;
        _ddt = SplineMath::BezierDdtOptimized(_p1, _c1, _c2, _p2, _u6, _t6);
    }
}

void SplinePosition::UpdateNodesFast(bool skipCheck) {
    const Spline::SplineNodePosition start = _spline->GetClampedPoint(_ti);
    const Spline::SplineNodePosition end = _spline->GetClampedPoint(_ti + 1);
    _p1 = start.position;
    _p2 = end.position;
    // At the last node both indices clamp to the same point. Collapsing the controls onto it makes
    // the derivatives zero there; the node's own handles would give a velocity that leads nowhere.
    // The limit is on the squared distance, so it stands for 0.00001 units.
    if (!skipCheck && (_p1 - _p2).sqrMagnitude() < 1e-10F) {
        _c1 = _p1;
        _c2 = _p1;
    } else {
        _c1 = start.ctrlFwd;
        _c2 = end.ctrlBack;
    }
}

void SplinePosition::ZeroOut() {
    _t = _tf = _u = 0;
    _ti = _oldTi = 0;
    _uuu = _uut3 = _utt3 = _ttt = _uu3 = _ut6 = _tt3 = _u6 = _t6 = 0;
}

void SplineFollower::BWAwake() {
    // `UpdateTick` and `SetTransform` read the first derivative, so the degree must be at least
    // `Velocity`.
    _cachedPosition.setTrackingDegree(SplineTrackingDegree::Acceleration);
}

void SplineFollower::BWUpdate(float) {
    // When this is off, the move functions only update the cached position, and the object stays
    // put until `SetTransform` is called.
    if (!_enforceEachFrame)
        return;
    UpdateTick();
    SetTransform();
}

void SplineFollower::UpdateTick() {
    // The spline is set before t, so that t is clamped to the new spline's range.
    if (_spline.Get() != _cachedPosition.spline())
        _cachedPosition.setSpline(_spline.Get());
    if (_cachedPosition.spline())
        _cachedPosition.SetT(_t);
    // The tangent's length is the distance covered per unit of t at this place, which
    // `MoveByDistance` divides by.
    _linearVelocityCoefficient = _cachedPosition.dt().magnitude();
}

void SplineFollower::SetTransform() {
    transform().setPosition(_cachedPosition.position());
    const Vector3 dt = _cachedPosition.dt();
    // A tangent near zero gives no direction to look along, so the last rotation is kept, as at
    // the last node.
    if (_enforceRotation && dt.sqrMagnitude() > Math::Epsilon)
        transform().setRotation(Quaternion::LookRotation(dt, Vector3::up));
}

void SplineFollower::SetSpline(Spline* spline) {
    _spline = spline;
    UpdateTick();
}

void SplineFollower::MoveByT(float deltaT) {
    _t += deltaT;
    UpdateTick();
}

void SplineFollower::MoveToT(float t) {
    _t = t;
    UpdateTick();
}

void SplineFollower::MoveByDistance(float dist) {
    // Moves forward only: zero and negative distances are ignored.
    if (dist <= Math::Epsilon || !_spline)
        return;
    // A first-order step that takes the speed as constant: at 4 units per t, a distance of 0.5
    // adds 0.125. Where the speed is near zero the distance is added to t directly, which avoids
    // the division and still lets the follower leave the spot.
    const float t = _linearVelocityCoefficient > 2 * Math::Epsilon ? _t + dist / _linearVelocityCoefficient : _t + dist;
    // Only t changes here. The speed is measured again by the next `UpdateTick`, so calls made
    // before it use the same one.
    _t = Math::Clamp(t, 0, static_cast<float>(_spline->pointCount() - 1));
}

void SplineMapper::BWAwake() {
    DebugShapes::onPass().Add(this, &SplineMapper::DrawGizmos);
}

void SplineMapper::DrawGizmos() const {
    if (!_alwaysDrawGizmos)
        return;
    // The drawing colour is shared, so it is put back at the end.
    const Color previous = DebugShapes::color();
    DebugShapes::setColor({_color.r, _color.g, _color.b, 0.1F});
    for (int i = 0; i < nodeCount(); ++i) {
        const SplineNode* node =
            targetSpline && i < targetSpline->pointCount() ? targetSpline->GetClampedNode(i) : nullptr;
        if (node)
            DebugShapes::DrawLine(MappedPoint(i, true), node->transform().position());
        if (i > 0)
            DebugShapes::DrawLine(MappedPoint(i - 1, true), MappedPoint(i, true));
    }
    DebugShapes::setColor(previous);
}

void SplineMapper::BWDelayedStart() {
    bool first = true;
    for (const Ref<Transform>& point : _mapped) {
        if (!point)
            continue;
        // The first live point starts the box; growing a default one instead would pull its own
        // starting place into the bounds.
        if (first)
            _bounds = Bounds(point->position(), Vector3::zero);
        else
            _bounds.Encapsulate(point->position());
        first = false;
    }
    _bounds.setSize(_bounds.size() + _boundsExpand);
}

// The index must be in range, as nothing here checks it.
Vector3 SplineMapper::MappedPoint(int index, bool useZ) const {
    // A point whose object has gone stands at the origin, as the closest-point search starts from there.
    const Ref<Transform>& point = _mapped[index];
    Vector3 position = point ? point->position() : Vector3::zero;
    if (!useZ)
        position.z = 0;
    return position;
}

// Finds the nearest node, chooses the neighbour on whose side the position lies, and projects onto
// that segment. With nodes at x = 0, 10 and 20 and a position of (12, 1), node 1 is nearest, the
// next node lies ahead, and the result is 1 + 2 / 10 = 1.2. Answers -1 when the path is farther
// away than a positive `maxDist`; zero or less turns that limit off.
float SplineMapper::GetMappedT(Vector3 pos, int start, int end, bool useZ, float maxDist) const {
    const int n = nodeCount();
    if (n < 2)
        return 0;
    if (!useZ)
        pos.z = 0;
    float best = 9999999;
    int w = 0;
    Vector3 bestPoint;
    // `end` is exclusive, and a negative or too large one means all nodes. The range limits only
    // the nearest-node search; the neighbour may lie outside it.
    const int stop = end < 0 || end > n ? n : end;
    for (int i = std::max(start, 0); i < stop; ++i) {
        const Vector3 point = MappedPoint(i, useZ);
        const float d = (pos - point).sqrMagnitude();
        if (d < best) {
            best = d;
            w = i;
            bestPoint = point;
        } else if (_linear) {
            break;
        }
    }
    const auto towards = [](Vector3 from, Vector3 to) {
        const Vector3 offset = to - from;
        // Nodes that coincide give a zero direction instead of a division by zero.
        return offset.magnitude() <= 0.00001F ? Vector3::zero : offset.normalized();
    };
    const Vector3 c = bestPoint;
    Vector3 next;
    Vector3 previous;
    // Low enough to lose against a real projection, so an end node picks its only neighbour.
    // Having at least two nodes ensures there is one.
    float fwd = -200000;
    float back = -200000;
    if (w < n - 1) {
        next = MappedPoint(w + 1, useZ);
        fwd = Vector3::Dot(pos - c, towards(c, next));
    }
    if (w >= 1) {
        previous = MappedPoint(w - 1, useZ);
        back = Vector3::Dot(pos - c, towards(c, previous));
    }
    // A tie takes the segment behind. A position exactly on node 1 then gets base 0 plus a full
    // fraction, which is still 1.
    const bool ahead = fwd > back;
    const Vector3 a = ahead ? c : previous;
    const Vector3 b = ahead ? next : c;
    const float base = static_cast<float>(ahead ? w : w - 1);
    const Vector3 s = b - a;
    const float k = Vector3::Dot(pos - a, s);
    // The position projects at or before the segment's start, as on the outer side of a corner, so
    // there is no fraction to add.
    if (k <= 0) {
        if (maxDist > 0 && (pos - c).sqrMagnitude() > maxDist * maxDist)
            return -1;
        return base;
    }
    const float lengthSquared = s.sqrMagnitude();
    const Vector3 proj = lengthSquared < Math::Epsilon ? Vector3::zero : s * (k / lengthSquared);
    if (maxDist > 0 && (pos - (a + proj)).sqrMagnitude() > maxDist * maxDist)
        return -1;
    // The cap holds positions past the end: with the same nodes, x = 25 projects to 1.5 lengths of
    // the last segment and gives 1 + 1 = 2.
    return base + std::min(1.0F, proj.magnitude() / s.magnitude());
}

Vector3 SplineMapper::GetPositionForT(float t) const {
    if (_mapped.empty())
        return transform().position();
    const int last = nodeCount() - 1;
    t = Math::Clamp(t, 0, static_cast<float>(last));
    const int i = static_cast<int>(t);
    // The last node has no successor to blend with, so reading `i + 1` would run off the list.
    if (i >= last)
        return MappedPoint(last, true);
    return Vector3::Lerp(MappedPoint(i, true), MappedPoint(i + 1, true), t - static_cast<float>(i));
}

Transform& SplineMapper::AddNodeAt(int index, Vector3 pos) {
    Transform& point = SceneObject::Create("SplinePoint").transform();
    point.setPosition(pos);
    point.SetParent(&transform());
    _mapped.insert(_mapped.begin() + std::clamp(index, 0, nodeCount()), &point);
    return point;
}

void SplineMapper::RemoveNodeAt(int index) {
    if (index < 0 || index >= nodeCount())
        return;
    if (_mapped[index])
        Destroy(&_mapped[index]->sceneObject());
    _mapped.erase(_mapped.begin() + index);
}

void SplineMapper::ValidateSplineMapper() {
    for (int i = 0; i < transform().childCount(); ++i) {
        Transform& child = transform().GetChild(i);
        // Children that are not mapped are only renamed, not destroyed.
        if (std::ranges::find(_mapped, Ref<Transform>(&child)) == _mapped.end())
            child.sceneObject().setName(child.sceneObject().name() + " Unused");
    }
    // Runs backward so that a removal leaves the indices still to be visited valid. Node 0 is
    // never removed: points at 0, 0.03 and 0.06 lose the third and then the second.
    for (int i = nodeCount() - 1; i >= 1; --i) {
        if (Vector3::Distance(MappedPoint(i, true), MappedPoint(i - 1, true)) < 0.05F) {
            _log->Log(Format("Removing node at index {0} because it is too close to a neighbor node.", i));
            RemoveNodeAt(i);
        }
    }
}

} // namespace BrindleTools
