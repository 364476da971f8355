#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"

#include <array>

namespace Engine {

class Camera;

/// Left, right, bottom, top, near and far, all facing inwards.
using FrustumPlanes = std::array<Plane, 6>;

/// What one pass over the drawables looks at: a camera's part of the world, or, after all cameras, the overlay, whose
/// coordinates are screen pixels.
struct View {
    /// Null for the overlay.
    Camera* camera = nullptr;
    /// Of what is drawn into, in pixels.
    Vector2Int size;
    Matrix4 worldToClip;
    FrustumPlanes frustum;
    Vector3 position;
    Vector3 forward = Vector3::forward;
    bool isOrthographic = true;
    /// The height of a pixel in the world; in perspective, at a depth of 1.
    float unitsPerPixel = 1;

    static View Overlay(Vector2Int size);

    bool isOverlay() const { return camera == nullptr; }
    /// Whether the camera's culling mask has that layer of scene objects. The overlay has none.
    bool ShowsLayer(int layer) const;
    /// Whether any of the box may be in sight.
    bool Sees(const Bounds& bounds) const;

    float DepthOf(Vector3 point) const { return Vector3::Dot(point - position, forward); }
    float PixelSizeAt(Vector3 point) const { return isOrthographic ? unitsPerPixel : unitsPerPixel * DepthOf(point); }
    /// The unit vector across a line through `point`, as the line looks from here.
    Vector3 Across(Vector3 point, Vector3 direction) const;
};

} // namespace Engine
