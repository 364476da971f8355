#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <vector>

namespace Tarn {

/// Draws shapes for developers, each for `duration` seconds of scaled time and at least once. While the engine's debug
/// shapes are off, they are dropped.
class GizmosDrawer final : public Component {
    REFLECTED(GizmosDrawer, Component);

public:
    /// Made now if there is none.
    static Ref<GizmosDrawer> instance();

    /// `size` is a cube's edge, and a sphere's radius.
    void DrawCube(Vector3 pos, float size, Color color, float duration);
    void DrawWireCube(Vector3 pos, float size, Color color, float duration);
    void DrawSphere(Vector3 pos, float size, Color color, float duration);
    void DrawWireSphere(Vector3 pos, float size, Color color, float duration);
    void DrawLine(Vector3 start, Vector3 end, Color color, float duration);

    int shapeCount() const { return static_cast<int>(_drawers.size()); }

private:
    struct Gizmo {
        enum class Shape { Cube, WireCube, Sphere, WireSphere, Line };

        Shape shape;
        Vector3 pos;
        /// Of a line.
        Vector3 end;
        float size;
        Color color;
        /// The seconds that it has left.
        float timer;

        void Draw() const;
    };

    void Awake();
    void Queue(const Gizmo& gizmo);
    void OnDrawGizmos();

    static constinit inline Ref<GizmosDrawer> _instance;

    std::vector<Gizmo> _drawers;
};

} // namespace Tarn
