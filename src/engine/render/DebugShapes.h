#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix.h"

/// Shapes for developers, drawn over the main camera's picture in the frame in which they are added.
namespace Engine::DebugShapes {

/// While this is off, as it is at first outside debug builds, shapes are dropped and `onPass` is not fired.
bool isEnabled();
void setIsEnabled(bool isEnabled);

/// Fired in every frame just before drawing, for those that draw their shapes again and again.
Event<>& onPass();

/// What the next shapes are coloured with, and placed by.
Color color();
void setColor(Color color);
const Matrix4& matrix();
void setMatrix(const Matrix4& matrix);

void DrawLine(Vector3 from, Vector3 to);
void DrawCube(Vector3 center, Vector3 size);
void DrawWireCube(Vector3 center, Vector3 size);
void DrawSphere(Vector3 center, float radius);
void DrawWireSphere(Vector3 center, float radius);

/// A line in world space with its own colour, which stays for that much scaled time.
void DrawLine(Vector3 from, Vector3 to, Color color, float seconds = 0);

} // namespace Engine::DebugShapes
