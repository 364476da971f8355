#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "framework/instancing/BWPref.h"

namespace BrindleTools {

/// Debug shapes for this frame. A solid one is filled at a fifth of the colour's alpha and then outlined. Each leaves
/// the colour and matrix of `DebugShapes` as it found them.
namespace BrindleToolsGizmos {

void DrawSolidWireCube(const Matrix4& matrix, Vector3 center, Vector3 size, Color color);
/// Under the current matrix.
void DrawSolidWireCube(Vector3 center, Vector3 size, Color color);
void DrawWireCube(const Matrix4& matrix, Vector3 center, Vector3 size, Color color);
void DrawSolidWireSphere(const Matrix4& matrix, Vector3 position, float radius, Color color);

} // namespace BrindleToolsGizmos

/// What the framework's components ask before they draw their gizmos.
namespace ToggleGizmos {

extern BWPref<bool> btGizmosEnabled;
extern BWPref<bool> bwpGizmoEnabled;
extern BWPref<bool> explicitTriggerGizmoEnabled;

} // namespace ToggleGizmos
} // namespace BrindleTools
