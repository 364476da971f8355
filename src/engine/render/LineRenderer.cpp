/*
 * Turns a row of points in world space into a band of quads, one for each segment, that is spread
 * across the view. Measuring and drawing each have the subclass trace its points afresh into the
 * shared `_points`, which `DirectionAt` reads, so tracing has to come first. A line traces its
 * given positions, and a trail the marks that it leaves in `LateUpdate`, from the newest to the
 * oldest.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

DESCRIBE(RibbonRenderer) {
    type.PublicField("width", &RibbonRenderer::width)
        .PublicField("widthCurve", &RibbonRenderer::widthCurve)
        .PublicField("color", &RibbonRenderer::color)
        .PublicField("gradient", &RibbonRenderer::gradient);
}

std::optional<Bounds> RibbonRenderer::Measure() const {
    const std::vector<Vector3>& points = TracedPoints();
    if (points.size() < 2)
        return std::nullopt;

    // Starting at the first point keeps the world's origin out of the bounds.
    Bounds bounds(points.front(), {});
    for (const Vector3 point : points)
        bounds.Encapsulate(point);
    // Starts from `width`, so keys below 1 never make the margin smaller. A width of 0.1 with keys
    // of 0.5 and 2 gives 0.2.
    float widest = width;
    for (const CurveKey& key : widthCurve.keys())
        widest = Math::Max(widest, width * key.value);
    bounds.Expand(widest);
    return bounds;
}

void RibbonRenderer::Draw(Batcher& batcher) {
    const std::vector<Vector3>& points = TracedPoints();
    // Four points have three segments, or four when closed. There have to be points: with none,
    // the subtraction would wrap round to a huge count.
    const std::size_t segmentCount = isClosed() ? points.size() : points.size() - 1;
    const auto vertexAt = [&](std::size_t joint, float side) {
        // In a closed ribbon of four points, joint 4 is point 0 again but with fraction 1. The
        // last quad thus ends at the end of the texture, the curve and the gradient instead of
        // jumping back to their start.
        const std::size_t index = joint % points.size();
        const float fraction = static_cast<float>(joint) / static_cast<float>(segmentCount);
        const Vector3 across = batcher.view().Across(points[index], DirectionAt(index)) * WidthAt(fraction);
        return Vertex{points[index] + across * (side - 0.5F), {fraction, side}, color * gradient.Evaluate(fraction)};
    };

    const Paint paint = PaintWith(nullptr);
    for (std::size_t i = 0; i < segmentCount; ++i)
        batcher.AddQuads(paint, std::array{vertexAt(i, 0), vertexAt(i + 1, 0), vertexAt(i + 1, 1), vertexAt(i, 1)});
}

const std::vector<Vector3>& RibbonRenderer::TracedPoints() const {
    // Clearing keeps the memory for the next call. The result is a reference to `_points`, so the
    // next call overwrites it.
    _points.clear();
    Trace(_points);
    return _points;
}

float RibbonRenderer::WidthAt(float fraction) const {
    return widthCurve.keys().empty() ? width : width * widthCurve.Evaluate(fraction);
}

Vector3 RibbonRenderer::DirectionAt(std::size_t index) const {
    const std::size_t last = _points.size() - 1;
    // At an open end the point stands in for its missing neighbour. Both directions are normalized
    // before they are added, so a long segment does not outweigh a short one: (1, 0, 0) and (0, 1,
    // 0) give (1, 1, 0), which is not of unit length.
    const Vector3 before = _points[index > 0 ? index - 1 : isClosed() ? last : 0];
    const Vector3 after = _points[index < last ? index + 1 : isClosed() ? 0 : last];
    return (_points[index] - before).normalized() + (after - _points[index]).normalized();
}

DESCRIBE(LineRenderer) {
    type.PublicField("positions", &LineRenderer::positions)
        .PublicField("usesWorldSpace", &LineRenderer::usesWorldSpace)
        .PublicField("loop", &LineRenderer::loop);
}

void LineRenderer::Trace(std::vector<Vector3>& points) const {
    for (const Vector3 position : positions)
        points.push_back(usesWorldSpace ? position : transform().TransformPoint(position));
}

DESCRIBE(TrailRenderer) {
    type.PublicField("lifetime", &TrailRenderer::lifetime)
        .PublicField("spacing", &TrailRenderer::spacing)
        .PublicField("isEmitting", &TrailRenderer::isEmitting)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Old marks go before a new one is considered. Once the last has expired, an object that
    // stands still leaves a fresh mark where it is.
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.time > lifetime; });

    const Vector3 position = transform().position();
    if (isEmitting && (_marks.empty() || Vector3::Distance(_marks.back().position, position) > spacing))
        _marks.push_back({position, now});
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Otherwise a trail that is enabled again elsewhere would stretch a band from its old place to
    // the new one.
    Clear();
}

void TrailRenderer::Trace(std::vector<Vector3>& points) const {
    // Between two marks the object itself is the first point, so the band reaches it. Right on the
    // newest mark it is left out, as it would add a segment without length. Once emitting stops,
    // the band stays behind and shortens as its marks expire.
    if (isEmitting && !_marks.empty() && _marks.back().position != transform().position())
        points.push_back(transform().position());
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark)
        points.push_back(mark->position);
}

} // namespace Engine
