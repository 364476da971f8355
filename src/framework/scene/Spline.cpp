/*
 * Samples a chain of cubic Bézier segments from a cached copy of its nodes' world positions and
 * control points. `Cache` drops dead nodes and takes the copy; the `Sample` functions all go
 * through `Evaluate`, which picks the segment from the whole part of t and the place in it from
 * the fraction. Adding, removing or moving nodes does not reach the samples until `Cache` runs
 * again.
 */
#include "framework/scene/Spline.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace BrindleTools {

DESCRIBE(SplineNode) {
    type.PublicField("controlPointForward", &SplineNode::controlPointForward);
    type.PublicField("controlPointBack", &SplineNode::controlPointBack);
    type.PublicField("flat", &SplineNode::flat).PublicField("normalized", &SplineNode::normalized);
}

DESCRIBE_VALUE(Spline::SplineNodePosition) {
    type.PublicField("position", &Spline::SplineNodePosition::position);
    type.PublicField("ctrlFwd", &Spline::SplineNodePosition::ctrlFwd);
    type.PublicField("ctrlBack", &Spline::SplineNodePosition::ctrlBack);
}

DESCRIBE(Spline) {
    type.PublicField("autoCPs", &Spline::autoCPs);
    type.Field("_points", &Spline::_points).Field("_color", &Spline::_color);
}

Spline::SplineNodePosition Spline::GetClampedPoint(int index) const {
    if (_cachedGlobalPoints.empty())
        return {};
    // An index past either end gives the nearest end point, so a caller may ask for the one after
    // the last.
    return _cachedGlobalPoints[std::clamp(index, 0, static_cast<int>(_cachedGlobalPoints.size()) - 1)];
}

SplineNode* Spline::GetClampedNode(int index) const {
    if (_points.empty())
        return nullptr;
    return _points[std::clamp(index, 0, pointCount() - 1)].Get();
}

void Spline::Cache() {
    // A node may also go after the first look, and a record cannot be taken of it.
    std::erase_if(_points, [](const Ref<SplineNode>& node) { return !node; });
    _runtimeNullChecked = true;
    if (_cachedGlobalPoints.size() != _points.size())
        _cachedGlobalPoints.assign(_points.size(), {});
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const SplineNode& node = *_points[i];
        _cachedGlobalPoints[i] = {node.transform().position(), node.globalCPForward(), node.globalCPBack()};
    }
}

void Spline::Evaluate(float t, Vector3* position, Vector3* tangent) const {
    // Zeroed first, so the early returns below leave a defined tangent.
    if (tangent)
        *tangent = Vector3::zero;
    if (_points.empty()) {
        if (position)
            *position = transform().position();
        return;
    }
    // With four nodes, t = 2.25 gives segment 2 and f = 0.25, between nodes 2 and 3.
    t = Math::Clamp(t, 0, static_cast<float>(pointCount() - 1));
    const int i = Math::FloorToInt(t);
    const float f = std::fmod(t, 1.0F);
    const int cached = static_cast<int>(_cachedGlobalPoints.size());
    // Catches the last node, which starts no segment, and nodes added since the last `Cache`. Both
    // give the last cached position with a zero tangent. With nodes but no cache the position is
    // the origin.
    if (cached == 0 || i < 0 || i >= cached - 1) {
        if (position)
            *position = cached == 0 ? Vector3::zero : _cachedGlobalPoints[i < 0 ? 0 : cached - 1].position;
        return;
    }
    const SplineNodePosition& a = _cachedGlobalPoints[i];
    const SplineNodePosition& b = _cachedGlobalPoints[i + 1];
    const float u = 1 - f;
    // The four weights sum to 1. For f = 0.25 they are 0.421875, 0.421875, 0.140625 and 0.015625.
    if (position)
        *position = SplineMath::BezierOptimized(a.position, a.ctrlFwd, b.ctrlBack, b.position, u * u * u, 3 * u * u * f,
                                                3 * u * f * f, f * f * f);
    if (tangent)
        *tangent = SplineMath::BezierDtOptimized(a.position, a.ctrlFwd, b.ctrlBack, b.position, 3 * u * u, 6 * u * f,
                                                 3 * f * f);
}

Vector3 Spline::Sample(float t) const {
    Vector3 position;
    Evaluate(t, &position, nullptr);
    return position;
}

Vector3 Spline::Sample(float t, Vector3& tangent) const {
    Vector3 position;
    Evaluate(t, &position, &tangent);
    return position;
}

Vector3 Spline::SampleDt(float t) const {
    // Zero at the ends and without a cache, as the sampling with a tangent gives.
    Vector3 tangent;
    Evaluate(t, nullptr, &tangent);
    return tangent;
}

SplineNode& Spline::AddPoint(Vector3 position) {
    return AddPointAt(pointCount(), position);
}

SplineNode& Spline::AddPointAt(int index, Vector3 position) {
    SceneObject& point = SceneObject::Create("SplinePoint");
    SplineNode& node = point.AddComponent<SplineNode>();
    point.transform().setPosition(position);
    point.transform().SetParent(&transform());
    // An index out of range is clamped, so a negative one inserts at the front and a large one
    // appends. Nodes after it move up by one, and so does their t.
    _points.insert(_points.begin() + std::clamp(index, 0, pointCount()), &node);
    return node;
}

void Spline::RemovePointAt(int index) {
    // Unlike adding, removing ignores an index out of range.
    if (index < 0 || index >= pointCount())
        return;
    // Destroys the node's whole scene object, not only the component. A node that has already gone
    // just loses its entry.
    if (_points[index])
        Destroy(&_points[index]->sceneObject());
    _points.erase(_points.begin() + index);
}

void Spline::DrawSpline(Vector3, Vector3, Vector3, Vector3, Color, int) {}

void Spline::DrawSplineDotted(Vector3, Vector3, Vector3, Vector3, Color, int) {}

} // namespace BrindleTools
