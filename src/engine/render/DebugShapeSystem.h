#pragma once

#include "engine/core/Event.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Frame.h"

namespace Engine {

/// Keeps what `DebugShapes` is given until it has been drawn.
class DebugShapeSystem final : public System {
    REFLECTED(DebugShapeSystem, System);

public:
    bool isEnabled;
    Event<> onPass;
    Color color = Color::white;
    Matrix4 matrix;

    DebugShapeSystem();

    void AddLine(Vector3 from, Vector3 to, Color lineColor, float seconds);
    /// In the present colour, placed by the present matrix.
    void AddSolid(MeshShape shape, Vector3 center, Vector3 size);
    void Draw(Batcher& batcher) const;

private:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        double endTime = 0;
    };

    struct Solid {
        MeshShape shape = MeshShape::Cube;
        Matrix4 toWorld;
        Color color;
    };

    void RunPass();
    void DropFinished();

    std::vector<Line> _lines;
    std::vector<Solid> _solids;
};

} // namespace Engine
