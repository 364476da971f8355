#include "engine/render/View.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine {
namespace {

/// The overlay is flat, but its rectangles may be turned out of their plane.
constexpr float kOverlayDepth = 100000;

} // namespace

View View::Overlay(Vector2Int size) {
    const Vector2 corner(size);
    return {.size = size,
            .worldToClip = Matrix4::Orthographic(0, corner.x, 0, corner.y, -kOverlayDepth, kOverlayDepth),
            .frustum = {Plane(Vector3::right, 0), Plane(Vector3::left, corner.x), Plane(Vector3::up, 0),
                        Plane(Vector3::down, corner.y), Plane(Vector3::forward, kOverlayDepth),
                        Plane(Vector3::back, kOverlayDepth)}};
}

bool View::ShowsLayer(int layer) const {
    return camera && camera->cullingMask().Contains(layer);
}

bool View::Sees(const Bounds& bounds) const {
    // Written so that a box that is no number is out of sight.
    return std::ranges::all_of(frustum, [&](const Plane& plane) {
        const Vector3 reach = Vector3::Scale(plane.normal, bounds.extents);
        return plane.SignedDistance(bounds.center) + std::abs(reach.x) + std::abs(reach.y) + std::abs(reach.z) >= 0;
    });
}

Vector3 View::Across(Vector3 point, Vector3 direction) const {
    return Vector3::Cross(isOrthographic ? forward : (point - position).normalized(), direction.normalized())
        .normalized();
}

} // namespace Engine
