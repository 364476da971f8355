/*
 * Converts points between world, viewport and screen, and describes a camera to the renderer as a
 * `View`. The conversions and the frustum rest on one measure, the half height of what is seen at
 * a given depth, which hides the difference between orthographic and perspective cameras. Enabled
 * cameras register themselves in a list that the static lookups read.
 */
#include "engine/render/Camera.h"

#include "engine/core/Describe.h"
#include "engine/platform/Screen.h"
#include "engine/render/Pipeline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

// In the order in which they were enabled. If several have the main tag, `main` answers the
// earliest.
std::vector<Ref<Camera>> enabledCameras;

float AspectOf(Vector2Int size) {
    // Whole numbers would lose the fraction: 1920 by 1080 would give 1 instead of 1.78.
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

} // namespace

DESCRIBE(Camera) {
    type.Field("isOrthographic", &Camera::_isOrthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("nearPlane", &Camera::_nearPlane)
        .Field("farPlane", &Camera::_farPlane)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("hasPostProcessing", &Camera::_hasPostProcessing)
        .Field("priority", &Camera::_priority)
        .Field("targetTexture", &Camera::_targetTexture)
        .Field("isOverlay", &Camera::_isOverlay)
        .Field("stack", &Camera::_stack);
}

Camera* Camera::main() {
    const auto found = std::ranges::find_if(
        enabledCameras, [](const Ref<Camera>& camera) { return camera->sceneObject().tag() == kMainTag; });
    return found == enabledCameras.end() ? nullptr : found->Get();
}

const std::vector<Ref<Camera>>& Camera::all() {
    return enabledCameras;
}

void Camera::OnEnable() {
    GetSystem<Pipeline>();
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, Ref(this));
}

Vector2Int Camera::pixelSize() const {
    return _targetTexture ? _targetTexture->size() : Screen::size();
}

float Camera::aspect() const {
    return AspectOf(pixelSize());
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    // Moved and turned into the camera's space without its scale, so z is the depth in world
    // units.
    const Vector3 local = transform().InverseTransformDirection(point - transform().position());
    const Vector2 half = HalfExtentsAt(local.z);
    // With half extents of 10 by 5, a local x of 5 gives 0.5 + 5 / 20 = 0.75. In perspective the
    // extents shrink to zero at depth 0, so the point needs some depth.
    return {0.5F + local.x / (2 * half.x), 0.5F + local.y / (2 * half.y), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Undoes the step above: 0.75 becomes 0.5 of the half width, so 5 of 10. The point's z is a
    // depth, and at 0 a perspective camera answers its own position.
    const Vector2 offset = Vector2::Scale(point.xy() * 2 - Vector2::one, HalfExtentsAt(point.z));
    return transform().position() + transform().TransformDirection(Vector3(offset, point.z));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Vector2 size(pixelSize());
    return {point.x / size.x, point.y / size.y, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return Vector3(Vector2::Scale(point.xy(), Vector2(pixelSize())), point.z);
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // How far the ray moves sideways for one unit of depth. Orthographic rays run parallel, so
    // theirs is zero.
    const Vector2 slope = _isOrthographic ? Vector2::zero : Vector2::Scale(point * 2 - Vector2::one, HalfExtentsAt(1));
    return {ViewportToWorldPoint(Vector3(point, _nearPlane)), transform().TransformDirection(Vector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(point)).xy());
}

Vector2 Camera::HalfExtentsAt(float depth) const {
    return Vector2(aspect(), 1) * HalfHeightAt(depth);
}

float Camera::HalfHeightAt(float depth) const {
    // The field of view is the full vertical angle: 60 degrees at depth 10 gives 10 * tan 30,
    // about 5.77. An orthographic camera sees the same height at any depth.
    return _isOrthographic ? _orthographicSize : depth * Math::Tan(_fieldOfView / 2 * Math::DegToRad);
}

FrustumPlanes Camera::frustumPlanes() const {
    return FrustumFor(aspect());
}

// Takes the aspect as an argument because `MakeView` can draw to a target of another shape than
// `pixelSize`.
FrustumPlanes Camera::FrustumFor(float aspect) const {
    const Vector3 position = transform().position();
    const Quaternion rotation = transform().rotation();
    const auto plane = [&](Vector3 normal, Vector3 point) {
        return Plane(rotation * normal, position + rotation * point);
    };
    // `offset` is the half extent at depth 0 and `slope` its growth for one unit of depth.
    // Orthographic cameras have no slope, perspective ones no offset. At 90 degrees and aspect 1
    // the slope is 1, so the normal (1, 0, 1) is at right angles to the edge point (-3, 0, 3).
    const auto side = [&](Vector3 inwards, float stretch) {
        const float offset = HalfHeightAt(0) * stretch;
        const float slope = HalfHeightAt(1) * stretch - offset;
        return plane(inwards + Vector3::forward * slope, inwards * -offset);
    };
    return {side(Vector3::right, aspect),
            side(Vector3::left, aspect),
            side(Vector3::up, 1),
            side(Vector3::down, 1),
            plane(Vector3::forward, Vector3::forward * _nearPlane),
            plane(Vector3::back, Vector3::forward * _farPlane)};
}

bool Camera::isUsable() const {
    const float halfHeight = HalfHeightAt(_nearPlane);
    // One infinite or undefined part spoils the whole sum, so a single test covers position,
    // rotation, height and planes.
    const float sum = transform().position().sqrMagnitude() + transform().forward().sqrMagnitude() + halfHeight;
    // The positive half height means that the near plane of a perspective camera must lie in front
    // of it. An orthographic one can have it at zero or behind.
    return std::isfinite(sum + _farPlane - _nearPlane) && halfHeight > 0 && _farPlane > _nearPlane;
}

std::optional<View> Camera::MakeView(Vector2Int targetSize) {
    if (!isUsable())
        return std::nullopt;

    const float aspect = AspectOf(targetSize);
    // At depth 1 for `unitsPerPixel`: an orthographic size of 5 on 100 pixels gives 10 / 100 =
    // 0.1. In perspective the value is per unit of depth.
    const Vector2 half = Vector2(aspect, 1) * HalfHeightAt(1);
    const Matrix4 projection = _isOrthographic
                                   ? Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, _nearPlane, _farPlane)
                                   : Matrix4::Perspective(_fieldOfView, aspect, _nearPlane, _farPlane);
    const Vector3 position = transform().position();
    // The inverse turn is applied after moving by the negative position, so the camera ends up at
    // the origin, looking along its own axes.
    const Matrix4 turn = Matrix4::Rotate(Quaternion::Inverse(transform().rotation()));
    return View{.camera = this,
                .size = targetSize,
                .worldToClip = projection * turn * Matrix4::Translate(-position),
                .frustum = FrustumFor(aspect),
                .position = position,
                .forward = transform().forward(),
                .isOrthographic = _isOrthographic,
                .unitsPerPixel = 2 * half.y / static_cast<float>(targetSize.y)};
}

} // namespace Engine
