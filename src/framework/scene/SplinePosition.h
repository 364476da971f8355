#pragma once

#include "engine/math/Geometry.h"
#include "framework/scene/Spline.h"

namespace BrindleTools {

/// How many derivatives a `SplinePosition` keeps up to date.
enum class SplineTrackingDegree { Position, Velocity, Acceleration, DeltaAcceleration };

/// One parameter on one spline, with its segment and the powers of its fraction, so that a move within a segment
/// costs one Bézier sum. The segment is loaded again only when t leaves it, or on a forced refresh.
struct SplinePosition {
    static constexpr int refreshMarker = -1000010;

    Vector3 position() const { return _pos; }
    Vector3 dt() const { return _dt; }
    Vector3 ddt() const { return _ddt; }
    Vector3 dddt() const { return _dddt; }
    float t() const { return _t; }
    void setT(float value) { SetT(value); }
    Spline* spline() const { return _spline.Get(); }
    /// Both of these refresh it at its t.
    void setSpline(Spline* spline);
    SplineTrackingDegree trackingDegree() const { return _trackingDegree; }
    void setTrackingDegree(SplineTrackingDegree degree);

    void ForceSetT(float t);
    /// Nothing when t is what it has.
    void SetT(float value);
    void SetTFast(float value);
    void UpdateNodesFast(bool skipCheck);
    void ZeroOut();

private:
    void Refresh();

    Ref<Spline> _spline;
    float _t = 0;
    float _tf = 0;
    int _ti = 0;
    float _tftf = 0;
    float _u = 0;
    float _uu = 0;
    float _uuu = 0, _uut3 = 0, _utt3 = 0, _ttt = 0;
    float _uu3 = 0, _ut6 = 0, _tt3 = 0;
    float _u6 = 0, _t6 = 0;
    Vector3 _p1, _p2;
    Vector3 _c1, _c2;
    int _oldTi = 0;
    SplineTrackingDegree _trackingDegree = SplineTrackingDegree::Position;
    Vector3 _pos;
    Vector3 _dt, _ddt, _dddt;
};

/// Puts its object at its parameter on a spline, and may turn it along the curve.
class SplineFollower : public BWBehaviour {
    REFLECTED(SplineFollower, BWBehaviour);

public:
    float t() const { return _t; }
    Vector3 pos() const { return _cachedPosition.position(); }
    Vector3 dp() const { return _cachedPosition.dt(); }
    Vector3 ddp() const { return _cachedPosition.ddt(); }
    Vector3 dddp() const { return _cachedPosition.dddt(); }
    /// World units for each unit of t, where it is.
    float linearVelocityCoefficient() const { return _linearVelocityCoefficient; }

    void UpdateTick();
    void SetTransform();
    void SetSpline(Spline* spline);
    /// These leave its own t unclamped.
    void MoveByT(float deltaT);
    void MoveToT(float t);
    /// Forward only; the object follows at the next tick.
    void MoveByDistance(float dist);

    bool requiresGameInstance() const override { return false; }

private:
    void BWAwake();
    void BWUpdate(float deltaTime);

    float _t = 0;
    Ref<Spline> _spline;
    bool _enforceEachFrame = false;
    bool _enforceRotation = false;
    float _linearVelocityCoefficient = 1;
    SplinePosition _cachedPosition;
};

/// Maps a position in the world to a parameter of its target spline, through a path of points beside that spline,
/// one for each of its nodes.
class SplineMapper : public BWBehaviour {
    REFLECTED(SplineMapper, BWBehaviour);

public:
    Ref<Spline> targetSpline;

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    const std::vector<Ref<Transform>>& nodes() const { return _mapped; }
    const Bounds& bounds() const { return _bounds; }
    int nodeCount() const { return static_cast<int>(_mapped.size()); }

    /// The parameter of the closest point of the path among the points from `start` up to `end` (all of them when
    /// `end` is negative), or -1 when `maxDist` is positive and the path is farther than that.
    float GetMappedT(Vector3 pos, int start, int end, bool useZ, float maxDist) const;
    /// On the straight lines between the points. Needs at least one.
    Vector3 GetPositionForT(float t) const;

    Transform& AddNodeAt(int index, Vector3 pos);
    void RemoveNodeAt(int index);
    /// Marks the children that are not points, and drops points that lie too close to the one before.
    void ValidateSplineMapper();

    bool requiresGameInstance() const override { return false; }

private:
    void BWAwake();
    void BWDelayedStart();
    /// Developers' shapes: nothing is ever selected in the game, so only a mapper that is always drawn is drawn.
    void DrawGizmos() const;
    Vector3 MappedPoint(int index, bool useZ) const;

    std::vector<Ref<Transform>> _mapped;
    bool _linear = true;
    Color _color = Color::white;
    bool _alwaysDrawGizmos = false;
    Vector3 _boundsExpand{4, 2, 10};
    Bounds _bounds{Vector3::zero, Vector3::one * 10000};
};

} // namespace BrindleTools
