#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
class Text;
class UIMesh;
} // namespace Engine

namespace Tarn {

/// One axis of a radar chart.
struct DataPoint {
    REFLECTED(DataPoint);

    DataPoint() = default;
    DataPoint(float value, std::string label, Ref<Sprite> sprite)
        : value(value), label(std::move(label)), sprite(sprite) {}

    /// Of the axis length, from 0 to 1.
    float value = 0;
    std::string label;
    Ref<Sprite> sprite;
};

/// A radar chart: a filled polygon of its points, and an icon at the end of each axis.
class SpiderGraph final : public Graphic {
    REFLECTED(SpiderGraph, Graphic);

public:
    /// Needs three points and a label template; otherwise it keeps what it shows.
    void Init(const std::vector<DataPoint>& points);
    void SetIntervalColor(Color color) { _intervalColor = color; }
    void SetPolygonColor(Color color) {
        _dataPolygonColor = color;
        MarkMeshDirty();
    }

    const std::vector<DataPoint>& dataPoints() const { return _dataPoints; }
    const std::vector<Ref<Text>>& generatedLabels() const { return _generatedLabels; }

    /// The outline through the axis points at `radius`, and the spokes to them. The build of the mesh draws neither.
    void DrawPolygon(UIMesh& mesh, Vector2 center, float radius, float angleStep, Color color) const;
    void DrawCetnerLines(UIMesh& mesh, Vector2 center, float radius, float angleStep, Color color) const;
    void DrawLine(UIMesh& mesh, Vector2 start, Vector2 end, float thickness) const;

protected:
    void BuildMesh(UIMesh& mesh) override;

private:
    void ClearPreviousElements();
    void GenerateLabels();
    Vector2 AxisPoint(int index, float radius, float angleStep) const;

    Color _dataPolygonColor{0, 1, 0, 1};
    Color _intervalColor{0.5F, 0.5F, 0.5F, 1};
    /// Holds an image among its children, which shows the axis's icon.
    Ref<Text> _labelTemplate;
    float _lineThickness = 2;
    /// Of the first axis, counter-clockwise from the right.
    float _startAngle = 90;
    std::vector<DataPoint> _dataPoints;
    std::vector<Ref<Text>> _generatedLabels;
};

} // namespace Tarn
