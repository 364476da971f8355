#pragma once

#include "engine/math/Geometry.h"
#include "framework/Prelude.h"

namespace Engine {
class Camera;
class Value;
} // namespace Engine

namespace BrindleTools {

/// Pure functions of vectors and rectangles. A rectangle's position is its lowest corner.
namespace MathExtensions {

// clang-format off
constexpr Vector3 xz3(Vector3 v) { return {v.x, 0, v.z}; }
constexpr Vector3 xy3(Vector3 v) { return {v.x, v.y, 0}; }
constexpr Vector3 yz3(Vector3 v) { return {0, v.y, v.z}; }
constexpr Vector2 xz(Vector3 v) { return v.xz(); }
constexpr Vector2 xy(Vector3 v) { return v.xy(); }
constexpr Vector2 yz(Vector3 v) { return {v.y, v.z}; }
constexpr Vector3 xyz(Vector2 v) { return Vector3(v); }
constexpr Vector2 inverse(Vector2 v) { return {v.y, v.x}; }

constexpr Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
constexpr Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
constexpr Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
constexpr Vector3 WithZ(Vector2 v, float z) { return Vector3(v, z); }

constexpr Vector3 To(Vector3 from, Vector3 to) { return to - from; }
constexpr float DistanceToSquared(Vector3 from, Vector3 to) { return To(from, to).sqrMagnitude(); }
inline float DistanceTo(Vector3 from, Vector3 to) { return To(from, to).magnitude(); }

constexpr Rect WithSize(Rect r, float width, float height) { return {r.x, r.y, width, height}; }
constexpr Rect WithWidth(Rect r, float width) { return WithSize(r, width, r.height); }
constexpr Rect WithHeight(Rect r, float height) { return WithSize(r, r.width, height); }
constexpr Rect AddSize(Rect r, Vector2 add) { return {r.position(), r.size() + add}; }
constexpr Rect AddWidth(Rect r, float add) { return AddSize(r, {add, 0}); }
constexpr Rect AddHeight(Rect r, float add) { return AddSize(r, {0, add}); }

constexpr Rect WithPos(Rect r, Vector2 pos) { return {pos, r.size()}; }
constexpr Rect WithPos(Rect r, float x, float y) { return WithPos(r, {x, y}); }
constexpr Rect WithX(Rect r, float x) { return WithPos(r, x, r.y); }
constexpr Rect WithY(Rect r, float y) { return WithPos(r, r.x, y); }
constexpr Rect AddPos(Rect r, Vector2 add) { return WithPos(r, r.position() + add); }
constexpr Rect AddPos(Rect r, float addX, float addY) { return AddPos(r, {addX, addY}); }
constexpr Rect AddX(Rect r, float x) { return AddPos(r, x, 0); }
constexpr Rect AddY(Rect r, float y) { return AddPos(r, 0, y); }

/// Scales the position too.
constexpr Rect WithScale(Rect r, float scale) { return {r.position() * scale, r.size() * scale}; }
constexpr Rect WithScaledSize(Rect r, float scale) { return {r.position(), r.size() * scale}; }

constexpr Rect Shrink(Rect r, float left, float right, float top, float bottom) {
    return {r.x + left, r.y + bottom, r.width - (left + right), r.height - (top + bottom)};
}
constexpr Rect ShrinkLeft(Rect r, float value) { return Shrink(r, value, 0, 0, 0); }
constexpr Rect ShrinkRight(Rect r, float value) { return Shrink(r, 0, value, 0, 0); }
constexpr Rect ShrinkTop(Rect r, float value) { return Shrink(r, 0, 0, value, 0); }
constexpr Rect ShrinkBottom(Rect r, float value) { return Shrink(r, 0, 0, 0, value); }

constexpr Rect GetCenteredRect(Vector2 pos, Vector2 size) { return {pos - size * 0.5F, size}; }
constexpr Rect GetCenteredRect(Vector2 pos, float size) { return GetCenteredRect(pos, {size, size}); }
// clang-format on

/// The point `amount` along the way. Without `overshoot` it stays between the two.
Vector3 MoveToward(Vector3 from, Vector3 target, float amount, bool overshoot = false);
Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max);
Vector3 Clamp(Vector3 v, const Bounds& bounds);
Vector2 ConstrainPointToRect(Rect r, Vector2 point);
/// Leaves z as it is.
Vector3 ConstrainPointToRect(Rect r, Vector3 point);

/// Truncated toward zero.
Rect AsInts(Rect r);
Rect ExpandToFit(Rect r, Vector2 point);
/// Takes `difference` off the size, about the centre, but no more than there is.
Rect ShrinkTowardsCenter(Rect r, Vector2 difference);
Rect ExpandFromCenter(Rect r, Vector2 difference);
/// The block of `width` by `height` cells from cell (x, y) of a grid laid over `r`.
Rect GridRect(Rect r, int x, int columns, int y, int rows, int width = 1, int height = 1);
/// Moves `r` so that its pivot lies on the anchor of `target`. Both are fractions of their rectangles.
Rect PositionRelativeTo(Rect r, Rect target, float anchorX, float anchorY, float pivotX, float pivotY);
Rect AsGUILine(Rect r, int lineIndex, int indent, float lineHeight, float spacing);

/// Between points and fractions of the rectangle, without clamping. An axis without size has the fraction 0.
Vector2 GetUVFromPos(Rect r, Vector2 pos);
Vector2 GetPosFromUV(Rect r, Vector2 uv);
/// The point at the same relative place in `newRect`.
Vector2 Remap(Rect r, Vector2 pos, Rect newRect);

/// What an orthographic camera sees of the x-y plane.
Rect Get2DBounds(const Camera& camera);

/// 0 for magnitudes up to `min`, rising to 1 at `max`, with the sign of `value`.
float MovementWithDeadZone(float value, float min, float max);

/// An `int`, `float` or `double`, or the low word of a 64-bit integer; 0 for anything else.
float ParseFloat(const Value& value);

} // namespace MathExtensions

namespace MathHelper {

inline constexpr float vectorEpsilon = 1e-5F;
inline constexpr float sqrVectorEpsilon = 1e-15F;

/// False on the surface. `abc` holds the three semi-axes.
bool IsPointInsideEllipsoid(Vector3 point, Vector3 ellipsoidOrigin, Vector3 abc);

} // namespace MathHelper
} // namespace BrindleTools
