/*
 * Draws cubes and spheres through `DebugShapes`, whose matrix and colour are shared state. Each
 * shape goes through one helper that sets both, draws and restores them; a solid shape does so
 * twice, first for the fill and then for the outline. The toggles at the end are each built from a
 * key and `true`.
 */
#include "framework/core/BrindleToolsGizmos.h"

#include "engine/render/DebugShapes.h"

namespace BrindleTools {
namespace BrindleToolsGizmos {
namespace {

constexpr float kFillAlpha = 0.2F;

/// Calls `draw` with this matrix and colour set, and then puts the old ones back.
template <class Draw>
void DrawWith(const Matrix4& matrix, Color color, Draw draw) {
    // Both are copies taken before the setters run, so the old values survive being overwritten.
    const Matrix4 cachedMatrix = DebugShapes::matrix();
    const Color cachedColor = DebugShapes::color();
    DebugShapes::setMatrix(matrix);
    DebugShapes::setColor(color);
    draw();
    DebugShapes::setMatrix(cachedMatrix);
    DebugShapes::setColor(cachedColor);
}

Color FillOf(Color color) {
    // Scales the alpha and does not replace it: 0.5 becomes 0.1, and a fully transparent colour
    // stays so.
    return color.WithAlpha(color.a * kFillAlpha);
}

} // namespace

void DrawSolidWireCube(const Matrix4& matrix, Vector3 center, Vector3 size, Color color) {
    DrawWith(matrix, FillOf(color), [&] { DebugShapes::DrawCube(center, size); });
    DrawWireCube(matrix, center, size, color);
}

void DrawSolidWireCube(Vector3 center, Vector3 size, Color color) {
    DrawSolidWireCube(DebugShapes::matrix(), center, size, color);
}

void DrawWireCube(const Matrix4& matrix, Vector3 center, Vector3 size, Color color) {
    DrawWith(matrix, color, [&] { DebugShapes::DrawWireCube(center, size); });
}

void DrawSolidWireSphere(const Matrix4& matrix, Vector3 position, float radius, Color color) {
    DrawWith(matrix, FillOf(color), [&] { DebugShapes::DrawSphere(position, radius); });
    DrawWith(matrix, color, [&] { DebugShapes::DrawWireSphere(position, radius); });
}

} // namespace BrindleToolsGizmos

BWPref<bool> ToggleGizmos::btGizmosEnabled("btGizmosEnabled", true);
BWPref<bool> ToggleGizmos::bwpGizmoEnabled("bwpGizmoEnabled", true);
BWPref<bool> ToggleGizmos::explicitTriggerGizmoEnabled("explicitTriggerGizmoEnabled", true);

} // namespace BrindleTools
