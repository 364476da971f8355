/*
 * Draws a radar chart as a UI mesh and sets one icon label beyond the end of each axis. Init()
 * stores the points, replaces the labels and marks the mesh dirty; BuildMesh() later fills the
 * polygon from the stored points. Both work out the angle of axis i as `_startAngle` plus i times
 * 360 / count, which keeps an icon and its corner on the same ray, so a change to one formula
 * needs the same change in the other. The outline and the spokes are separate helpers that add
 * their strips through DrawLine().
 */
#include "game/ui/epilogue/SpiderGraph.h"

#include "engine/core/Describe.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIMesh.h"

#include <cmath>

namespace Tarn {
namespace {

constexpr float kLabelDistance = 42;
constexpr float kLabelCentredWithin = 10;
constexpr float kShortestLine = 0.00001F;

Vector2 Direction(float degrees) {
    return {std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad)};
}

} // namespace

DESCRIBE(DataPoint) {
    type.PublicField("value", &DataPoint::value)
        .PublicField("label", &DataPoint::label)
        .PublicField("sprite", &DataPoint::sprite);
}

DESCRIBE(SpiderGraph) {
    using Self = SpiderGraph;
    type.Field("_dataPolygonColor", &Self::_dataPolygonColor)
        .Field("_intervalColor", &Self::_intervalColor)
        .Field("_labelTemplate", &Self::_labelTemplate)
        .Field("_lineThickness", &Self::_lineThickness)
        .Field("_startAngle", &Self::_startAngle);
}

// Both checks come before anything is cleared, so a rejected call leaves the old points, labels
// and mesh as they were. The points are stored before GenerateLabels() runs, because it reads
// `_dataPoints` and not the argument.
void SpiderGraph::Init(const std::vector<DataPoint>& points) {
    if (points.size() < 3)
        return Log::Error("Data points list must be initialized and have at least 3 points.", this);
    if (!_labelTemplate)
        return Log::Error("Label prefab must be assigned.", this);
    ClearPreviousElements();
    _dataPoints = points;
    _generatedLabels.reserve(points.size());
    GenerateLabels();
    MarkMeshDirty();
}

void SpiderGraph::ClearPreviousElements() {
    // A label may already have been destroyed elsewhere, so each reference is tested before its
    // object is destroyed.
    for (const Ref<Text>& label : _generatedLabels)
        if (label)
            Destroy(label->sceneObject());
    _generatedLabels.clear();
}

// Expects an empty `_generatedLabels`: it appends in the order of the points, so label i belongs
// to point i.
void SpiderGraph::GenerateLabels() {
    // As a float, so that 360 / count keeps its fraction: seven points lie about 51.43 degrees
    // apart, not 51.
    const auto count = static_cast<float>(_dataPoints.size());
    const float width = rectTransform().rect().width;
    for (std::size_t i = 0; i < _dataPoints.size(); ++i) {
        Text& label = Instantiate(*_labelTemplate, &transform());
        label.sceneObject().SetActive(true);
        label.setText("");
        if (UIImage* icon = label.GetComponentInChildren<UIImage>(Inactive::Include))
            icon->setSprite(_dataPoints[i].sprite.Get());
        _generatedLabels.emplace_back(&label);
        // With four points and a start angle of 90, the angles are 90, 180, 270 and 360. For a
        // rect 200 wide the labels sit 100 + 42 = 142 from the centre, the second one at x = -142.
        const float angle = 360 / count * static_cast<float>(i) + _startAngle;
        const Vector2 position = Direction(angle) * (width * 0.5F + kLabelDistance);
        RectTransform& rect = label.rectTransform();
        rect.setAnchoredPosition(position);
        // The pivot is the edge that faces the chart, so a label grows outward and doesn't cover
        // the polygon. Labels within 10 units of the vertical axis, such as those straight above
        // and below, are centred instead.
        if (position.x > kLabelCentredWithin) {
            label.setAlignment(Alignment::Left);
            rect.setPivot({0, 0.5F});
        } else if (position.x < -kLabelCentredWithin) {
            label.setAlignment(Alignment::Right);
            rect.setPivot({1, 0.5F});
        } else {
            label.setAlignment(Alignment::Center);
            rect.setPivot({0.5F, 0.5F});
        }
    }
}

Vector2 SpiderGraph::AxisPoint(int index, float radius, float angleStep) const {
    return Direction(static_cast<float>(index) * angleStep + _startAngle) * radius;
}

// Builds the polygon as a fan around the centre, one triangle for each pair of neighbouring axes.
// The triangles share no vertices: five points give 15 vertices and five triangles. Fewer than
// three points leave the mesh empty, as before the first Init().
void SpiderGraph::BuildMesh(UIMesh& mesh) {
    mesh.Clear();
    const int count = static_cast<int>(_dataPoints.size());
    if (count <= 2)
        return;
    const float radius = rectTransform().rect().width * 0.5F;
    const float step = 360.0F / static_cast<float>(count);
    const Color32 color = _dataPolygonColor;
    const Vector2 center{0, 0};
    for (int i = 0; i < count; ++i) {
        // Wraps around, so that the last axis joins the first: of five points, index 4 is followed
        // by 0.
        const int next = (i + 1) % count;
        const Vector2 here = AxisPoint(i, radius * _dataPoints[i].value, step);
        const Vector2 there = AxisPoint(next, radius * _dataPoints[next].value, step);
        const int first = mesh.AddVertex(center, color);
        mesh.AddVertex(center + here, color);
        mesh.AddVertex(center + there, color);
        mesh.AddTriangle(first, first + 1, first + 2);
    }
}

void SpiderGraph::DrawPolygon(UIMesh& mesh, Vector2 center, float radius, float angleStep, Color /*color*/) const {
    const int count = static_cast<int>(_dataPoints.size());
    for (int i = 0; i < count; ++i)
        DrawLine(mesh, center + AxisPoint(i, radius, angleStep), center + AxisPoint((i + 1) % count, radius, angleStep),
                 _lineThickness);
}

void SpiderGraph::DrawCetnerLines(UIMesh& mesh, Vector2 center, float radius, float angleStep, Color /*color*/) const {
    for (int i = 0; i < static_cast<int>(_dataPoints.size()); ++i)
        DrawLine(mesh, center, center + AxisPoint(i, radius, angleStep), _lineThickness);
}

// Adds the line as a rectangle of two triangles, widened by half the thickness on either side.
void SpiderGraph::DrawLine(UIMesh& mesh, Vector2 start, Vector2 end, float thickness) const {
    const Vector2 along = end - start;
    const float length = along.magnitude();
    // Points that nearly coincide have no usable direction. A zero vector avoids dividing by
    // almost zero and makes the rectangle collapse to no width.
    const Vector2 direction = length < kShortestLine ? Vector2{} : along / length;
    const Vector2 normal = Vector2{-direction.y, direction.x} * (thickness / 2);
    const Color32 color = _intervalColor;
    // The corners go around the rectangle, so the two triangles share the diagonal from the first
    // to the third. From (0, 0) to (10, 0) at thickness 2 they are (0, -1), (0, 1), (10, 1) and
    // (10, -1).
    const int first = mesh.AddVertex(start - normal, color);
    mesh.AddVertex(start + normal, color);
    mesh.AddVertex(end + normal, color);
    mesh.AddVertex(end - normal, color);
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

} // namespace Tarn
