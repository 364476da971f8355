/*
 * Collects lines and solids while it is enabled, hands them to a batcher on request, and drops
 * them at the end of the frame. The pass event fires in the layout phase, so shapes added by its
 * listeners are in the lists before that clean-up.
 */
#include "engine/render/DebugShapeSystem.h"

#include "engine/platform/Platform.h"
#include "engine/render/Batcher.h"
#include "engine/scene/Time.h"

namespace Engine {

DESCRIBE(DebugShapeSystem) {}

DebugShapeSystem::DebugShapeSystem() : isEnabled(Platform::isDebugBuild()) {
    RunIn(Phase::Layout, {this, &DebugShapeSystem::RunPass});
    RunIn(Phase::EndOfFrame, {this, &DebugShapeSystem::DropFinished});
}

void DebugShapeSystem::AddLine(Vector3 from, Vector3 to, Color lineColor, float seconds) {
    if (isEnabled)
        _lines.push_back({from, to, lineColor, Time::timeAsDouble() + seconds});
}

void DebugShapeSystem::AddSolid(MeshShape shape, Vector3 center, Vector3 size) {
    // The matrix and colour are taken now, so later changes to them leave this solid alone.
    if (isEnabled)
        _solids.push_back({shape, matrix * Matrix4::TRS(center, {}, size), color});
}

void DebugShapeSystem::Draw(Batcher& batcher) const {
    for (const Solid& solid : _solids) {
        const Mesh& mesh = MeshOf(solid.shape);
        batcher.AddTriangles({}, mesh.vertices(), mesh.indices(), {solid.toWorld, solid.color});
    }
    for (const Line& line : _lines)
        batcher.AddLine(line.from, line.to, line.color);
}

void DebugShapeSystem::RunPass() {
    if (isEnabled)
        onPass.Fire();
}

void DebugShapeSystem::DropFinished() {
    _solids.clear();
    // With 0 seconds the end time is the time of adding, so the line goes at the end of that same
    // frame. The negated test also drops a line whose end time is no number.
    std::erase_if(_lines, [](const Line& line) { return !(line.endTime > Time::timeAsDouble()); });
}

} // namespace Engine
