/*
 * Computes points and rectangles from its arguments alone, keeping no state. Several functions are
 * built on one another: anchoring and remapping go through the conversion between points and
 * fractions, and growing from the centre is shrinking by a negative amount.
 */
#include "framework/core/MathExtensions.h"

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace BrindleTools {

Vector3 MathExtensions::MoveToward(Vector3 from, Vector3 target, float amount, bool overshoot) {
    // A negative amount stays at `from` unless `overshoot` is set, when it moves away from the
    // target.
    const float step = overshoot ? amount : Math::Clamp(amount, 0, DistanceTo(from, target));
    return from + To(from, target).normalized() * step;
}

Vector3 MathExtensions::Clamp(Vector3 v, Vector3 min, Vector3 max) {
    return {Math::Clamp(v.x, min.x, max.x), Math::Clamp(v.y, min.y, max.y), Math::Clamp(v.z, min.z, max.z)};
}

Vector3 MathExtensions::Clamp(Vector3 v, const Bounds& bounds) {
    return Clamp(v, bounds.min(), bounds.max());
}

Vector2 MathExtensions::ConstrainPointToRect(Rect r, Vector2 point) {
    return {Math::Clamp(point.x, r.x, r.xMax()), Math::Clamp(point.y, r.y, r.yMax())};
}

Vector3 MathExtensions::ConstrainPointToRect(Rect r, Vector3 point) {
    return WithZ(ConstrainPointToRect(r, point.xy()), point.z);
}

Rect MathExtensions::AsInts(Rect r) {
    return {std::trunc(r.x), std::trunc(r.y), std::trunc(r.width), std::trunc(r.height)};
}

Rect MathExtensions::ExpandToFit(Rect r, Vector2 point) {
    const auto expand = [](float& start, float& size, float place) {
        if (place > start + size)
            size = place - start;
        // The far edge stays put: start 2 and size 3 with place 1 give start 1 and size 2 + 3 - 1
        // = 4. `std::exchange` supplies the old start.
        if (place < start)
            size = std::exchange(start, place) + size - place;
    };
    expand(r.x, r.width, point.x);
    expand(r.y, r.height, point.y);
    return r;
}

Rect MathExtensions::ShrinkTowardsCenter(Rect r, Vector2 difference) {
    // A width of 10 less 4 moves x by 2 and leaves 6; less 14, it ends as 0 at the centre.
    const Vector2 taken{Math::Min(difference.x, r.width), Math::Min(difference.y, r.height)};
    return {r.position() + taken * 0.5F, r.size() - taken};
}

Rect MathExtensions::ExpandFromCenter(Rect r, Vector2 difference) {
    return ShrinkTowardsCenter(r, -difference);
}

Rect MathExtensions::GridRect(Rect r, int x, int columns, int y, int rows, int width, int height) {
    // The float size is multiplied first, so the divisions are not integer ones; `columns` and
    // `rows` must not be 0.
    return {r.x + r.width * x / columns, r.y + r.height * y / rows, r.width * width / columns,
            r.height * height / rows};
}

Rect MathExtensions::PositionRelativeTo(Rect r, Rect target, float anchorX, float anchorY, float pivotX, float pivotY) {
    // With both x fractions 1, an `r` 20 wide on a target from 0 to 100 lands at 100 - 20 = 80.
    return WithPos(r, GetPosFromUV(target, {anchorX, anchorY}) - Vector2(r.width * pivotX, r.height * pivotY));
}

Rect MathExtensions::AsGUILine(Rect r, int lineIndex, int indent, float lineHeight, float spacing) {
    return {r.x + indent, r.y + lineIndex * lineHeight + lineIndex * spacing, r.width - indent, lineHeight};
}

Vector2 MathExtensions::GetUVFromPos(Rect r, Vector2 pos) {
    return {r.width == 0 ? 0 : (pos.x - r.x) / r.width, r.height == 0 ? 0 : (pos.y - r.y) / r.height};
}

Vector2 MathExtensions::GetPosFromUV(Rect r, Vector2 uv) {
    return {r.width == 0 ? r.x : r.x + r.width * uv.x, r.height == 0 ? r.y : r.y + r.height * uv.y};
}

Vector2 MathExtensions::Remap(Rect r, Vector2 pos, Rect newRect) {
    return GetPosFromUV(newRect, GetUVFromPos(r, pos));
}

Rect MathExtensions::Get2DBounds(const Camera& camera) {
    const float height = 2 * camera.orthographicSize();
    return GetCenteredRect(camera.transform().position().xy(), {height * camera.aspect(), height});
}

float MathExtensions::MovementWithDeadZone(float value, float min, float max) {
    // With limits 0.2 and 1, -0.6 gives -(0.4 / 0.8) = -0.5.
    return Math::Sign(value) * Math::InverseLerp(min, max, Math::Min(Math::Abs(value), 1.0F));
}

float MathExtensions::ParseFloat(const Value& value) {
    if (value.Is<int>() || value.Is<std::int64_t>())
        return static_cast<float>(static_cast<int>(value.instance().integer()));
    return value.Is<float>() || value.Is<double>() ? static_cast<float>(value.instance().number()) : 0;
}

bool MathHelper::IsPointInsideEllipsoid(Vector3 point, Vector3 ellipsoidOrigin, Vector3 abc) {
    const Vector3 offset = point - ellipsoidOrigin;
    // Dividing by the semi-axes turns the ellipsoid into a unit sphere, so the squared length is
    // compared with 1 and no root is needed.
    return Vector3(offset.x / abc.x, offset.y / abc.y, offset.z / abc.z).sqrMagnitude() < 1;
}

} // namespace BrindleTools
