/*
 * Gives the debug shape system a set of free functions. Solids go to it as one mesh shape each,
 * while wire shapes are broken into single lines here. Colour and matrix live in the system, so
 * every caller shares them and a change lasts until the next one.
 */
#include "engine/render/DebugShapes.h"

#include "engine/render/DebugShapeSystem.h"

namespace Engine::DebugShapes {
namespace {

constexpr int kCircleSegments = 32;

DebugShapeSystem& Shapes() {
    return GetSystem<DebugShapeSystem>();
}

/// `(u, v)` in the plane across `axis`, and `w` along it.
Vector3 AroundAxis(int axis, float u, float v, float w) {
    // The axes follow each other in a ring: for axis 1, `w` goes into y, `u` into z and `v` into
    // x.
    Vector3 point;
    point[axis] = w;
    point[(axis + 1) % 3] = u;
    point[(axis + 2) % 3] = v;
    return point;
}

} // namespace

bool isEnabled() {
    return Shapes().isEnabled;
}

void setIsEnabled(bool isEnabled) {
    Shapes().isEnabled = isEnabled;
}

Event<>& onPass() {
    return Shapes().onPass;
}

Color color() {
    return Shapes().color;
}

void setColor(Color color) {
    Shapes().color = color;
}

const Matrix4& matrix() {
    return Shapes().matrix;
}

void setMatrix(const Matrix4& matrix) {
    Shapes().matrix = matrix;
}

void DrawLine(Vector3 from, Vector3 to) {
    // The matrix is applied here because the overload with a colour takes world space. Solids get
    // theirs in `AddSolid`.
    DrawLine(matrix().MultiplyAffine(from), matrix().MultiplyAffine(to), color());
}

void DrawLine(Vector3 from, Vector3 to, Color color, float seconds) {
    Shapes().AddLine(from, to, color, seconds);
}

void DrawCube(Vector3 center, Vector3 size) {
    Shapes().AddSolid(MeshShape::Cube, center, size);
}

void DrawWireCube(Vector3 center, Vector3 size) {
    const Vector3 min = center - size / 2;
    for (const int axis : {0, 1, 2}) {
        // Each corner gives one edge along the axis, from 0 to 1 of the size: a cube of size 2
        // around the origin has its edges from -1 to 1.
        for (const auto [u, v] : kQuadCorners)
            DrawLine(min + Vector3::Scale(size, AroundAxis(axis, u, v, 0)),
                     min + Vector3::Scale(size, AroundAxis(axis, u, v, 1)));
    }
}

void DrawSphere(Vector3 center, float radius) {
    // The size is a diameter, hence twice the radius.
    Shapes().AddSolid(MeshShape::Sphere, center, Vector3::one * (2 * radius));
}

void DrawWireSphere(Vector3 center, float radius) {
    for (const int axis : {0, 1, 2}) {
        const auto pointAt = [&](int step) {
            // Step 8 of 32 is a quarter turn, and step 32 comes back to the start, which closes
            // the ring.
            const float angle = 2 * Math::Pi * static_cast<float>(step) / kCircleSegments;
            return center + AroundAxis(axis, Math::Cos(angle), Math::Sin(angle), 0) * radius;
        };
        for (int step = 0; step < kCircleSegments; ++step)
            DrawLine(pointAt(step), pointAt(step + 1));
    }
}

} // namespace Engine::DebugShapes
