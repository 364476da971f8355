/*
 * Queues timed debug shapes and draws them in the engine's debug pass. The public draw calls only
 * build a `Gizmo` and hand it to `Queue`; `OnDrawGizmos` later draws what is queued, ages it and
 * drops what has run out. Callers share one drawer, which `instance` makes on demand and keeps
 * across scene loads.
 */
#include "game/debug/GizmosDrawer.h"

#include "engine/core/Describe.h"
#include "engine/render/DebugShapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/runtime/BWBaseBehaviour.h"

namespace Tarn {

DESCRIBE(GizmosDrawer) {}

Ref<GizmosDrawer> GizmosDrawer::instance() {
    if (!_instance) {
        SceneObject& object = SceneObject::Create("GizmosDrawer");
        BWBaseBehaviour::DontDestroyObjectOnLoad(object, false);
        _instance = object.AddComponent<GizmosDrawer>();
    }
    return _instance;
}

void GizmosDrawer::DrawCube(Vector3 pos, float size, Color color, float duration) {
    // The second position fills `end`, which only lines read.
    Queue({Gizmo::Shape::Cube, pos, pos, size, color, duration});
}

void GizmosDrawer::DrawWireCube(Vector3 pos, float size, Color color, float duration) {
    Queue({Gizmo::Shape::WireCube, pos, pos, size, color, duration});
}

void GizmosDrawer::DrawSphere(Vector3 pos, float size, Color color, float duration) {
    Queue({Gizmo::Shape::Sphere, pos, pos, size, color, duration});
}

void GizmosDrawer::DrawWireSphere(Vector3 pos, float size, Color color, float duration) {
    Queue({Gizmo::Shape::WireSphere, pos, pos, size, color, duration});
}

void GizmosDrawer::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    // The size of 1 is a filler, as `Draw` ignores it for lines.
    Queue({Gizmo::Shape::Line, start, end, 1, color, duration});
}

void GizmosDrawer::Gizmo::Draw() const {
    // The shape calls below take no colour, so it must be set before each one.
    DebugShapes::setColor(color);
    switch (shape) {
    case Shape::Cube: return DebugShapes::DrawCube(pos, {size, size, size});
    case Shape::WireCube: return DebugShapes::DrawWireCube(pos, {size, size, size});
    case Shape::Sphere: return DebugShapes::DrawSphere(pos, size);
    case Shape::WireSphere: return DebugShapes::DrawWireSphere(pos, size);
    case Shape::Line: return DebugShapes::DrawLine(pos, end);
    }
}

void GizmosDrawer::Awake() {
    DebugShapes::onPass().Add(this, &GizmosDrawer::OnDrawGizmos);
}

void GizmosDrawer::Queue(const Gizmo& gizmo) {
    // Shapes age only in the pass, so without one they would pile up.
    if (DebugShapes::isEnabled())
        _drawers.push_back(gizmo);
}

void GizmosDrawer::OnDrawGizmos() {
    for (Gizmo& gizmo : _drawers) {
        // Drawn before it ages, so even a duration of 0 shows once. With 0.1 seconds and frames of
        // 0.04 the timer goes 0.06, 0.02, -0.02, which makes three draws.
        gizmo.Draw();
        gizmo.timer -= Time::deltaTime();
    }
    // Runs after the loop, as erasing inside it would invalidate its iterators. A timer of exactly
    // 0 stays for another pass.
    std::erase_if(_drawers, [](const Gizmo& gizmo) { return gizmo.timer < 0; });
}

} // namespace Tarn
