#pragma once

#include "engine/math/Color.h"
#include "framework/runtime/BWBehaviour.h"

#include <vector>

namespace BrindleTools {

/// Cubic Bézier curves and their derivatives, for floats and vectors alike. The `Optimized` forms take weights that
/// the caller computed once for its t.
namespace SplineMath {

template <class T>
T Bezier(T a, T a2, T b2, T b, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + a2 * (3 * u * u * t) + b2 * (3 * u * t * t) + b * (t * t * t);
}

template <class T>
T BezierOptimized(T a, T a2, T b2, T b, float uuu, float uut3, float utt3, float ttt) {
    return a * uuu + a2 * uut3 + b2 * utt3 + b * ttt;
}

template <class T>
T BezierDt(T a, T a2, T b2, T b, float t) {
    const float u = 1 - t;
    return (a2 - a) * (3 * u * u) + (b2 - a2) * (6 * u * t) + (b - b2) * (3 * t * t);
}

template <class T>
T BezierDtOptimized(T a, T a2, T b2, T b, float uu3, float ut6, float tt3) {
    return (a2 - a) * uu3 + (b2 - a2) * ut6 + (b - b2) * tt3;
}

template <class T>
T BezierDdt(T a, T a2, T b2, T b, float t) {
    const float u = 1 - t;
    return (b2 - a2 * 2 + a) * (6 * u) + (b - b2 * 2 + a2) * (6 * t);
}

template <class T>
T BezierDdtOptimized(T a, T a2, T b2, T b, float u6, float t6) {
    return (b2 - a2 * 2 + a) * u6 + (b - b2 * 2 + a2) * t6;
}

/// Constant over a segment.
template <class T>
T BezierDddt(T a, T a2, T b2, T b) {
    return ((a2 - b2) * 3 + b - a) * 6;
}

inline Vector3 Bezier(Vector3 a, Vector3 a2, Vector3 b2, Vector3 b, float t, Vector3& tangent) {
    tangent = BezierDt(a, a2, b2, b, t);
    return Bezier(a, a2, b2, b, t);
}

} // namespace SplineMath

/// One node of a `Spline`, with control points toward the next node and back toward the previous one, in its own
/// space.
class SplineNode final : public Component {
    REFLECTED(SplineNode, Component);

public:
    Vector3 controlPointForward{0, 0, 1};
    Vector3 controlPointBack{0, 0, -1};
    /// For editing tools.
    bool flat = true;
    bool normalized = true;

    Vector3 globalCPForward() const { return transform().TransformPoint(controlPointForward); }
    void setGlobalCPForward(Vector3 point) { controlPointForward = transform().InverseTransformPoint(point); }
    Vector3 globalCPBack() const { return transform().TransformPoint(controlPointBack); }
    void setGlobalCPBack(Vector3 point) { controlPointBack = transform().InverseTransformPoint(point); }
    Vector3 direction() const { return transform().forward(); }
    void SetSplineRef(const class Spline& /*parent*/) {}
};

/// A chain of cubic Bézier segments through its nodes. Its parameter runs from 0 at the first node to
/// `pointCount() - 1` at the last. It samples a copy of the nodes' poses that `Cache` takes, at its delayed start
/// and whenever a caller asks again.
class Spline : public BWBehaviour {
    REFLECTED(Spline, BWBehaviour);

public:
    /// A node's pose in the world.
    struct SplineNodePosition {
        Vector3 position;
        Vector3 ctrlFwd;
        Vector3 ctrlBack;
    };

    /// For editing tools.
    bool autoCPs = true;

    int pointCount() const { return static_cast<int>(_points.size()); }
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    const std::vector<SplineNodePosition>& cachedGlobalPoints() const { return _cachedGlobalPoints; }

    /// All zero while nothing is cached.
    SplineNodePosition GetClampedPoint(int index) const;
    /// Null without nodes.
    SplineNode* GetClampedNode(int index) const;

    void Cache();

    Vector3 Sample(float t) const;
    Vector3 Sample(float t, Vector3& tangent) const;
    Vector3 SampleDt(float t) const;

    /// These leave the cache as it is.
    SplineNode& AddPoint(Vector3 position);
    SplineNode& AddPointAt(int index, Vector3 position);
    void RemovePointAt(int index);

    /// Drawing for editing tools, which a game does not have.
    static void DrawSpline(Vector3 a, Vector3 a2, Vector3 b2, Vector3 b, Color color, int segments);
    static void DrawSplineDotted(Vector3 a, Vector3 a2, Vector3 b2, Vector3 b, Color color, int segments);

    bool requiresGameInstance() const override { return false; }

private:
    void BWDelayedStart() { Cache(); }
    /// Either of the two may be null.
    void Evaluate(float t, Vector3* position, Vector3* tangent) const;

    std::vector<Ref<SplineNode>> _points;
    Color _color = Color::white;
    std::vector<SplineNodePosition> _cachedGlobalPoints;
    bool _runtimeNullChecked = false;
};

} // namespace BrindleTools
